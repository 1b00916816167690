/*
 * Edits the pool's entry list in place, where index 0 is The Results. Additions go through append,
 * which marks the pool unsaved and clears Possibilities::poss_calculated. Removals go through
 * entriesRemoved, which also flags scores and reports. The index checks and the participants
 * helper keep entry 0 out of every removal and mark.
 */
#include "bracket/EntryCommands.h"

#include "mainwindow/PoolDocument.h"
#include "model/HarborvaleGlobals.h"
#include "scoring/Possibilities.h"

#include <algorithm>

namespace EntryCommands {

namespace {

// The participants' entries of the indexes, each once, The Results never.
QList<std::shared_ptr<EntryClass>> participants(const PoolDocument& pool, const QList<int>& indexes)
{
    QList<std::shared_ptr<EntryClass>> entries;
    for (int index : indexes) {
        const std::shared_ptr<EntryClass> entry = index >= 1 ? pool.poolEntries.value(index) : nullptr;
        if (entry && !entries.contains(entry))
            entries.append(entry);
    }
    return entries;
}

// Entries left the pool: nothing computed from the old set of entries stands.
void entriesRemoved(PoolDocument& pool)
{
    pool.scoresNeedUpdating = true;
    pool.reportsNeedUpdating = true;
    Possibilities::poss_calculated = false;
}

// The appended entry is last, so a pool of 5 entries answers 5.
int append(PoolDocument& pool, std::shared_ptr<EntryClass> entry)
{
    pool.SetSaved(false);
    Possibilities::poss_calculated = false;
    pool.poolEntries.append(std::move(entry));
    return int(pool.poolEntries.size()) - 1;
}

} // namespace

int AddEntry(PoolDocument& pool, bool viriRiv)
{
    auto entry = std::make_shared<EntryClass>();
    // The ID comes from the pool's file store, not from the index, which shifts as entries are
    // deleted.
    entry->ID = HarborvaleGlobals::getNextID(*pool.fc);
    entry->viriRiv = viriRiv;
    entry->name = kNewEntryName;
    // With no Results, the finish counts stay as constructed; otherwise they match The Results'
    // count, filled with 0.
    if (const std::shared_ptr<EntryClass> results = pool.poolEntries.value(0))
        entry->finish.resize(results->finish.size(), 0);
    return append(pool, std::move(entry));
}

int DuplicateEntry(PoolDocument& pool, int source, const QString& name)
{
    const std::shared_ptr<EntryClass> original = pool.poolEntries.value(source);
    // A negative index or one past the end gives a null original, and -1 tells the caller nothing
    // was appended. Index 0 is accepted and copies The Results.
    if (!original)
        return -1;
    auto copy = std::make_shared<EntryClass>();
    HarborvaleGlobals::CopyEntry(*original, *copy);
    copy->ID = HarborvaleGlobals::getNextID(*pool.fc);
    copy->name = name;
    return append(pool, std::move(copy));
}

int DeleteEntries(PoolDocument& pool, const QList<int>& indexes)
{
    QList<int> removing;
    for (int index : indexes) {
        // An index listed twice is removed once, so the count answers distinct entries.
        if (index >= 1 && index < pool.poolEntries.size() && !removing.contains(index))
            removing.append(index);
    }
    // From the highest down, so the indexes still to go stay valid.
    std::sort(removing.begin(), removing.end(), std::greater<int>());
    for (int index : std::as_const(removing))
        pool.poolEntries.removeAt(index);
    if (!removing.isEmpty())
        entriesRemoved(pool);
    return int(removing.size());
}

int RemoveDuplicateEntries(PoolDocument& pool, bool byEmail)
{
    QList<std::shared_ptr<EntryClass>>& entries = pool.poolEntries;
    if (entries.size() < 3)
        return 0;
    struct Keyed
    {
        QString key;
        std::shared_ptr<EntryClass> entry;
    };
    QList<Keyed> keyed;
    QList<std::shared_ptr<EntryClass>> kept;
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const std::shared_ptr<EntryClass>& entry = entries[i];
        if (!entry)
            continue;
        // Entries without an address share none: they are never duplicates by e-mail.
        if (byEmail && entry->email.trimmed().isEmpty())
            kept.append(entry);
        else
            keyed.append({byEmail ? entry->email : entry->ToString(), entry});
    }
    // The sort is stable, so among equal keys the entry earlier in the pool comes first and is the
    // one kept. With entries 3 and 5 keyed alike but for letter case, 5 is dropped and removed
    // becomes 1.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.key.compare(b.key, Qt::CaseInsensitive) < 0;
    });
    int removed = 0;
    for (qsizetype i = 0; i < keyed.size(); ++i) {
        if (i > 0 && keyed[i].key.compare(keyed[i - 1].key, Qt::CaseInsensitive) == 0)
            ++removed;
        else
            kept.append(keyed[i].entry);
    }
    // Key order scrambled the survivors. Sorting by ID orders them, and The Results, never keyed,
    // goes back in front.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    kept.prepend(entries.first());
    entries = kept;
    if (removed > 0)
        entriesRemoved(pool);
    return removed;
}

void MarkPaid(PoolDocument& pool, const QList<int>& indexes)
{
    for (const auto& entry : participants(pool, indexes))
        entry->paid = true;
    pool.reportsNeedUpdating = true;
}

bool MarkBogus(PoolDocument& pool, const QList<int>& indexes)
{
    const QList<std::shared_ptr<EntryClass>> entries = participants(pool, indexes);
    // The first entry's flag decides for all: if it is bogus, every chosen entry is cleared;
    // otherwise every one is set. With none chosen, the answer is true and nothing changes.
    const bool bogus = entries.isEmpty() || !entries.first()->bogus;
    for (const auto& entry : entries) {
        entry->bogus = bogus;
        entry->paid = bogus;
    }
    pool.scoresNeedUpdating = true;
    return bogus;
}

} // namespace EntryCommands
