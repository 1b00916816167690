/*
 * Searches entries for a text in the fields the user chose, and keeps those choices in the pool's
 * settings as one boolean per field key. field() maps field numbers 0 to 6 onto the entry's name,
 * e-mail and info list, and Matches tests them in that order.
 */
#include "bracket/FindBracket.h"

#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

namespace FindBracket {

namespace {

QString field(const EntryClass& entry, int n)
{
    if (n == 0)
        return entry.name;
    if (n == 1)
        return entry.email;
    // Fields 2 to 6 read info items 0 to 4. QList::value answers an empty string when the entry
    // holds fewer items, so a missing item matches no non-empty text.
    return entry.info.value(n - 2);
}

} // namespace

QString FieldCaption(const FileClass& poolStore, int field)
{
    return poolStore.GetString(PoolKeys::EntryFieldName(field));
}

Choices StoredChoices(const FileClass& poolStore)
{
    Choices choices{};
    for (int n = 0; n < kFieldCount; ++n)
        choices[size_t(n)] = poolStore.GetBoolean(PoolKeys::FindChoice(n));
    return choices;
}

void StoreChoices(PoolDocument& pool, const Choices& choices)
{
    for (int n = 0; n < kFieldCount; ++n)
        pool.SetSetting(PoolKeys::FindChoice(n), choices[size_t(n)]);
}

QList<int> Matches(const QList<std::shared_ptr<EntryClass>>& entries, const QString& text,
                   const Choices& choices)
{
    QList<int> found;
    if (text.isEmpty())
        return found;
    // Starts at 1, skipping The Results, and passes over null entries.
    for (qsizetype i = 1; i < entries.size(); ++i) {
        if (!entries[i])
            continue;
        for (int n = 0; n < kFieldCount; ++n) {
            if (choices[size_t(n)] && field(*entries[i], n).contains(text, Qt::CaseInsensitive)) {
                found.append(int(i));
                // The first matching field records the entry and stops, so an entry matching
                // several fields is listed once.
                break;
            }
        }
    }
    return found;
}

} // namespace FindBracket
