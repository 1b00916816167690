/*
 * Builds and writes a bracket export. ExportList puts pool entry 0 first, then each entry its
 * indexes name, and ExportBrackets stores that list as "Pool Entries" in a new store and enciphers
 * the store's data into the file.
 */
#include "bracket/BracketExport.h"

#include "model/EntryClass.h"
#include "model/FileCipher.h"

namespace BracketExport {

QList<std::shared_ptr<EntryClass>> ExportList(const QList<std::shared_ptr<EntryClass>>& poolEntries,
                                              const QList<int>& indexes)
{
    QList<std::shared_ptr<EntryClass>> list{poolEntries.value(0)};
    for (int index : indexes) {
        // QList::value gives null for an index past the end, so such indexes are passed over, as
        // are 0 and negative ones.
        if (const std::shared_ptr<EntryClass> entry = index >= 1 ? poolEntries.value(index) : nullptr)
            list.append(entry);
    }
    return list;
}

bool ExportBrackets(const QList<std::shared_ptr<EntryClass>>& entries, const FolderItem& file,
                    QObject* parent)
{
    FileClass store;
    store.Set_HV_Array_Entry(QStringLiteral("Pool Entries"), entries);
    return FileCipher::EncryptFile(store.WriteDataString(parent), file);
}

} // namespace BracketExport
