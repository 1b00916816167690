#pragma once
// WebEntryFormFiles: what the web entry form wizard writes where the manager chooses: the form
// page (with the Advanced method's send-mail script), the Simple method's link as text, in the
// browser or as "SimpleLink.htm", and the shared forms the data server hosts. Files are written
// whole or not at all, in UTF-8 with CR LF line ends, as web hosts take them.

#include "webform/WebEntryFormBuilder.h"

#include "model/FileClass.h"

#include <QByteArray>
#include <QString>

class QObject;

namespace WebEntryFormFiles {

// The text with every line end (CR, LF or CR LF) made CR LF, in UTF-8; no line end is added.
QByteArray ForWebHost(const QString& text);
// Writes the text for a web host; when that fails, tells the user ("Could not create" and the
// file's name) and answers false.
bool WriteForWebHost(const FolderItem& file, const QString& text, QObject* parent);

// The form page of the builder's choices, after the Advanced method's script; opens the folder
// that holds the page. A page that cannot be built writes nothing.
void Create_Web_Entry_Files(const WebEntryFormBuilder& builder, QObject* parent);
// Save the send-mail script where the manager chooses; the folder that holds it, or the
// dialog's start folder when the manager cancelled or the script could not be written.
FolderItem Create_ASP_Script(const WebEntryFormBuilder& builder);
FolderItem Create_PHP_Script(const WebEntryFormBuilder& builder);
// The part of a script setting after its last "/".
QString SuggestedScriptName(const QString& setting);

// The Simple method's link: on the clipboard, in the browser, and as "SimpleLink.htm".
void CopySimpleURL(const QString& url);
void OpenSimpleURL(const QString& url);
void CreateSimpleLinkFile(const QString& title, const QString& url, QObject* parent);

// The shared forms, built from a changed copy of the choices: no choice and no pool setting
// changes. The PHP page under the pool's shared form name (and, on request, its First Four
// twin), refused (after telling the user) when the team list gave a name that is no plain file
// name; a page of that name in the folder is replaced only when the manager agrees. The ASP
// pages with their own send-mail script.
void GeneratePHPWebEntryFiles(const WebEntryFormPool& pool, const WebEntryFormChoices& choices, QObject* parent);
void GenerateASPWebEntryFiles(const WebEntryFormPool& pool, const WebEntryFormChoices& choices, QObject* parent);
// The First Four twin's name: the first ".php" of the name made "_ff.php".
QString FirstFourTwin(const QString& name);

} // namespace WebEntryFormFiles
