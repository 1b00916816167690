#pragma once
// FileTypes: the document file types, registered once at start-up: team files, pictures, the
// pools of every year and the mail scripts. Also the dialog filters built from type names and
// the rule by which Save decides between writing in place and Save As.

#include "app/FileType.h"

#include "model/FileClass.h"

#include <memory>

namespace FileTypes {

using Type = std::shared_ptr<const FileType>;

inline Type pPoolTeams;
inline Type pAllFiles;
inline Type pImageGif;
inline Type pImageJpeg;
inline Type pImagePict;
inline Type pImageBmp;
inline Type pHarborvaleDocumentHv4;
inline Type pHarborvaleDocumentHv5;
inline Type pHarborvaleDocumentHv6;
inline Type pHarborvaleDocumentHv7;
inline Type pHarborvaleDocumentHv8;
inline Type pHarborvaleDocumentHv9;
inline Type pPHPFile;
inline Type pASPFile;
inline Type pHarborvaleDocumentHvl; // the current pool document type

// Creates the fifteen types in table order.
void Initialize();

Type PHPFile();
Type ASPFile();
Type HarborvaleDocumentHvl();

// Every registered type, the document types then the report types, in registration order.
QList<Type> Registered();

// A filter (type names joined by ";") as the dialog's name filters, one per type in the
// filter's order; names that no registered type carries are left out.
QStringList NameFilters(const QString& filter);
// The same for an open dialog: a filter of several types first offers them all at once.
QStringList OpenNameFilters(const QString& filter);

// Save writes in place only to a file whose name ends in the current pool extension, in any
// letter case; any other file, and a pool without one, goes through Save As.
bool SavesInPlace(const FolderItem& poolFile);
// The name Save As suggests: the pool file's name without its extension ("Untitled" without a
// file) followed by the current pool extension.
QString SuggestedSaveName(const FolderItem& poolFile);

} // namespace FileTypes
