// Entry copies, the kind counts, the pool's entry numbering and the finish-count sizes.
#include "model/HarborvaleGlobals.h"

#include "model/PoolKeys.h"

#include <algorithm>
#include <limits>

namespace HarborvaleGlobals {

namespace {

// Resizes the target to the source's bounds and copies elements 1 on: element 0 of the finish
// counts and of the rank history counts nothing and stays the target's own.
template <typename T> void copyFromElementOne(const QList<T>& source, QList<T>& target)
{
    target.resize(source.size());
    std::copy(source.begin() + std::min<qsizetype>(1, source.size()), source.end(),
              target.begin() + std::min<qsizetype>(1, target.size()));
}

} // namespace

void CopyEntry(const EntryClass& source, EntryClass& target)
{
    target.email = source.email;
    target.name = source.name;
    target.ID = source.ID;
    target.viriRiv = source.viriRiv;
    target.scores = source.scores;
    target.score = source.score;
    target.upsetsScore = source.upsetsScore;
    target.bestScore = source.bestScore;
    target.bestPossScore = source.bestPossScore;
    target.picksArray = source.picksArray;
    target.correctPicks = source.correctPicks;
    copyFromElementOne(source.finish, target.finish);
    target.info = source.info;
    target.tie = source.tie;
    target.paid = source.paid;
    target.bogus = source.bogus;
    copyFromElementOne(source.base, target.base);
    target.rank = source.rank;
    target.correctPicksPct = source.correctPicksPct;
}

void CopyBracketTypes(const QList<std::shared_ptr<EntryClass>>& source,
                      QList<std::shared_ptr<EntryClass>>& target, bool viriRiv, bool appendResults)
{
    bool appended = false;
    for (qsizetype i = 1; i < source.size(); ++i) {
        if (!source[i] || source[i]->viriRiv != viriRiv)
            continue;
        auto copy = std::make_shared<EntryClass>();
        CopyEntry(*source[i], *copy);
        target.append(copy);
        appended = true;
    }
    // The results go last, bogus, so the ranking shows them with "--" and gives them no place.
    if (appendResults && appended && !source.isEmpty() && source[0]) {
        auto results = std::make_shared<EntryClass>();
        CopyEntry(*source[0], *results);
        results->bogus = true;
        target.append(results);
    }
}

void CopyBracketTypes(const QList<std::shared_ptr<EntryClass>>& source, QList<RankedEntry>& target,
                      bool viriRiv, const EntryClass* results)
{
    target.reserve(target.size() + source.size());
    bool appended = false;
    for (qsizetype i = 1; i < source.size(); ++i) {
        const EntryClass* entry = source[i].get();
        if (!entry || entry->viriRiv != viriRiv)
            continue;
        target.append({entry, entry->score, entry->bogus, QString()});
        appended = true;
    }
    if (results && appended)
        target.append({results, results->score, true, QString()});
}

int BracketCountType(bool viriRiv, const QList<std::shared_ptr<EntryClass>>& entries)
{
    return int(std::count_if(entries.begin() + std::min<qsizetype>(1, entries.size()), entries.end(),
                             [viriRiv](const auto& entry) { return entry && entry->viriRiv == viriRiv; }));
}

int getNextID(FileClass& poolStore)
{
    const int last = poolStore.GetInteger(PoolKeys::NextID);
    // A counter at the top of the range stays there rather than wrapping to negative IDs.
    const int next = last == std::numeric_limits<int>::max() ? last : last + 1;
    poolStore.SetInteger(PoolKeys::NextID.name, next);
    return next;
}

bool ReAssignIDs(FileClass& poolStore, const QList<std::shared_ptr<EntryClass>>& poolEntries)
{
    // As getNextID for each entry in turn, the counter kept here and stored once at the end.
    int last = PoolKeys::NextID.fallback.toInt();
    bool changed = false;
    for (qsizetype i = 1; i < poolEntries.size(); ++i) {
        if (last != std::numeric_limits<int>::max())
            ++last;
        if (EntryClass* entry = poolEntries[i].get()) {
            changed = changed || entry->ID != last;
            entry->ID = last;
        }
    }
    poolStore.SetInteger(PoolKeys::NextID.name, last);
    return changed;
}

void ReDimEntryFinishes(const QList<std::shared_ptr<EntryClass>>& entries, int places)
{
    const qsizetype size = qsizetype(std::max(places, -1)) + 1;
    for (const auto& entry : entries)
        if (entry)
            entry->finish.resize(size, 0);
}

} // namespace HarborvaleGlobals
