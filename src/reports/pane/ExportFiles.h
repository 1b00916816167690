#pragma once
// ExportFiles: how the reports pane's exports write the file the user named and show it: the
// file is written whole or not at all, a failure is told with its cause, and the folder that
// holds a new file opens in the desktop's file manager.

#include "model/FileClass.h"

#include <QString>

class QObject;

namespace ExportFiles {

// Writes the text as UTF-8 over the file, whole or not at all. When it cannot, tells the user
// over the parent: the message, and which file could not be written and why. False then.
bool WriteText(const FolderItem& file, const QString& text, QObject* parent, const QString& message);

// Tells the user over the parent that the file could not be written, and why.
void TellNotWritten(const QString& message, const QString& path, const QString& cause, QObject* parent);

// Whether the pool wants the folder of a file it made opened (PoolKeys::ShowCreatedFiles).
bool RevealsCreatedFiles(const FileClass& poolStore);

// Opens the folder that holds the file in the desktop's file manager.
void RevealFolderOf(const FolderItem& file);

} // namespace ExportFiles
