#pragma once
// ReportGlobals: the built-in defaults of the pool's eight templates (style sheets, page frames,
// web entry forms), the previous version's template files, restoring the defaults, and the words
// for a page file that could not be written.

#include "model/Globals.h"

#include <QString>
#include <QStringList>

class FileClass;
class PoolDocument;
class QObject;

namespace ReportGlobals {

// The eight template names, which are also their pool keys, in the template editor's order.
const QStringList& TemplateNames();

// The built-in default of a template named in any letter case: the whole text of its shipped
// file. Only the two bracket bodies read the pool (PoolKeys::HorizontalBrackets); without a pool
// they show a message and give the empty text. Any other name gives the empty text.
QString GetTemplate(const QString& templateName, const FileClass* poolStore);

// The pool's own text of a template (its name is its key; a stored empty text is the template),
// else its built-in default.
QString TemplateContents(const FileClass& poolStore, const QString& templateName);

// The text of a file that the previous version left in its data folder ("Harborvale 2013" beside
// this version's), exactly as read; the empty text when the folder or the file is not there.
QString ConvertTemplate(const QString& fileName);

// "Restore Default Templates...": once the user confirms over the parent window, writes the
// defaults of the first seven templates into the pool (the No-Submit form keeps its text) and
// marks the pool unsaved. True when the templates were reset.
bool RestoreDefaultTemplates(PoolDocument& pool, QObject* parent);

// The line by which the page templates import the main style sheet, by its file name (which is
// also its pool key); pages carry the sheet itself in its place.
const QString& MasterStylesImport();

// Why a page or export file was not written, as the user is told it: "the disk is full" ...
QString WriteFailureText(Globals::WriteFailure failure);

} // namespace ReportGlobals
