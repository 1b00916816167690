#pragma once
// BracketExport: the exported bracket file, a pool file that holds nothing but an entry array:
// The Results first, then the chosen entries in the entry list's order, enciphered in the pool
// file's framing so that another pool imports it like a pool file.

#include "model/FileClass.h"

#include <QList>

#include <memory>

class EntryClass;
class QObject;

namespace BracketExport {

// The name the save dialog suggests.
inline const QString kSuggestedName = QStringLiteral("Brackets Export.hvl");

// The entries of an export: The Results, then the entries of the indexes in their order (0 and
// indexes the pool does not have are passed over).
QList<std::shared_ptr<EntryClass>> ExportList(const QList<std::shared_ptr<EntryClass>>& poolEntries,
                                              const QList<int>& indexes);

// Writes the entries as "Pool Entries" into the file, with the store's progress window over
// parent. False (after the cipher's message) when the file cannot be written; the old file then
// stays whole.
bool ExportBrackets(const QList<std::shared_ptr<EntryClass>>& entries, const FolderItem& file,
                    QObject* parent);

} // namespace BracketExport
