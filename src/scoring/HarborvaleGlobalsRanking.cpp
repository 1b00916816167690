#include "scoring/HarborvaleGlobalsRanking.h"

#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace HarborvaleGlobals {

namespace {

using Entries = QList<std::shared_ptr<EntryClass>>;
using Ranked = QList<RankedEntry>;

// The two kinds of list rank alike: a list of entries (copies) writes the rank into each entry,
// a list of ranked records into the record, and reads the score and bogus flag it holds.
EntryClass& entryAt(const Entries& entries, qsizetype position)
{
    if (position < 0 || position >= entries.size() || !entries[position])
        throw std::invalid_argument("no entry at this position of the list");
    return *entries[position];
}
const RankedEntry& entryAt(const Ranked& entries, qsizetype position)
{
    if (position < 0 || position >= entries.size() || !entries[position].entry)
        throw std::invalid_argument("no entry at this position of the list");
    return entries[position];
}
double scoreOf(const std::shared_ptr<EntryClass>& entry) { return entry->score; }
double scoreOf(const RankedEntry& entry) { return entry.score; }
const EntryClass& entryOf(const std::shared_ptr<EntryClass>& entry) { return *entry; }
const EntryClass& entryOf(const RankedEntry& entry) { return *entry.entry; }
QString& rankOf(const std::shared_ptr<EntryClass>& entry) { return entry->rank; }
QString& rankOf(RankedEntry& entry) { return entry.rank; }

// Hoare's partition around the middle entry's score: afterwards first..j score at least the
// pivot and i..last at most. Both scans stop at an entry equal to the pivot, so runs of equal
// scores are split between the two sides.
template <typename List> void partition(List& entries, qsizetype first, qsizetype last, qsizetype& i, qsizetype& j)
{
    const double pivot = entryAt(entries, (first + last) / 2).score;
    i = first;
    j = last;
    while (i <= j) {
        while (entryAt(entries, i).score > pivot)
            ++i;
        while (entryAt(entries, j).score < pivot)
            --j;
        if (i <= j) {
            if (i != j)
                entries.swapItemsAt(i, j);
            ++i;
            --j;
        }
    }
}

// A failure ends the splitting of this stretch only; the stretches split before it stay sorted.
template <typename List> void sortStretch(List& entries, qsizetype first, qsizetype last)
{
    while (first < last) {
        qsizetype i = 0;
        qsizetype j = 0;
        try {
            partition(entries, first, last, i, j);
        } catch (const std::exception&) {
            MsgBoxPC(QStringLiteral("ERROR: Sort Entries by score"), nullptr, QString());
            return;
        }
        // Recurse into the shorter side and loop on the longer, so that no input (all scores
        // equal, already sorted, or built to defeat the middle pivot) nests deeper than log n.
        if (j - first < last - i) {
            sortStretch(entries, first, j);
            first = i;
        } else {
            sortStretch(entries, i, last);
            last = j;
        }
    }
}

// Orders a score group by its tie-breaker distance. A distance that is not a number (answers
// too large to read) goes last.
bool closerFirst(double a, double b)
{
    if (std::isnan(b))
        return !std::isnan(a);
    return a < b;
}

template <typename List>
void rankList(List& entries, int tiebreaker, int teamsLeft, const EntryClass& results, const FileClass& poolStore,
              RankTexts* rankTexts = nullptr)
{
    const qsizetype count = entries.size();
    // Both passes take their texts from one set: the one given, or this list's own.
    RankTexts ownTexts;
    RankTexts& texts = rankTexts ? *rankTexts : ownTexts;
    CompetitionRanks(
        count, [&](qsizetype i) { return entryAt(entries, i).bogus; },
        [&](qsizetype i) { return entryAt(entries, i).score == entryAt(entries, i + 1).score; },
        [&](qsizetype i, const QString& rank) { rankOf(entries[i]) = rank; }, &texts);

    const double resultsAnswer = Globals::Val(results.tie);
    const bool closest = tiebreaker == kTiebreakerClosestToNumber && resultsAnswer != 0;
    const bool percentage = tiebreaker == kTiebreakerPickPercentage;
    if (teamsLeft != 1 || !(closest || percentage))
        return;

    // Each entry is keyed by its score group and its distance from the tie-breaker's ideal, kept
    // apart so that no distance, however large, moves an entry out of its score group.
    struct Keyed
    {
        int group;
        double distance;
        typename List::value_type entry;
    };
    QList<Keyed> keyed;
    keyed.reserve(count);
    int group = 1;
    for (qsizetype i = 0; i < count; ++i) {
        entryAt(entries, i); // a position holding no entry throws
        const EntryClass& entry = entryOf(entries[i]);
        const double distance = closest ? std::abs(resultsAnswer - Globals::Val(entry.tie))
                                        : 100 - Globals::Val(entry.correctPicksPct);
        keyed.append({group, distance, entries[i]});
        if (i + 1 < count && entryAt(entries, i + 1).score != scoreOf(entries[i]))
            ++group;
    }
    // Equal keys keep their order in the list.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.group != b.group ? a.group < b.group : closerFirst(a.distance, b.distance);
    });
    for (qsizetype i = 0; i < count; ++i)
        entries[i] = std::move(keyed[i].entry);

    // The pass ends at the first entry whose first-pass rank lies beyond the bound.
    const double bound = poolStore.GetBoolean(PoolKeys::TiebreakerFirstPlace) ? 1 : double(count - 1);
    int rank = 1;
    int place = 1;
    for (qsizetype j = 0; j < count; ++j) {
        QString& entryRank = rankOf(entries[j]);
        if (Globals::Val(entryRank) > bound)
            break;
        if (entryRank == kNoRank)
            continue;
        entryRank = texts(rank);
        ++place;
        // The tie is tested against the next entry that takes a place: a bogus entry between
        // two others must not carry the first one's rank over to the third.
        qsizetype next = j + 1;
        while (next < count && rankOf(entries[next]) == kNoRank)
            ++next;
        if (next == count)
            continue;
        const bool tied = scoreOf(entries[next]) == scoreOf(entries[j]) &&
                          entryOf(entries[next]).tie.compare(entryOf(entries[j]).tie, Qt::CaseInsensitive) == 0;
        if (!tied)
            rank = place;
    }
}

} // namespace

void SortEntriesByScore(Entries& tempEntries, double first, double last)
{
    sortStretch(tempEntries, Globals::ToInt32(first), Globals::ToInt32(last));
}

void SortEntriesByScore(Ranked& entries, double first, double last)
{
    sortStretch(entries, Globals::ToInt32(first), Globals::ToInt32(last));
}

void SetRankings2(QList<std::shared_ptr<EntryClass>>& entries, int tiebreaker, int teamsLeft,
                  const EntryClass& results, const FileClass& poolStore)
{
    rankList(entries, tiebreaker, teamsLeft, results, poolStore);
}

void SetRankings2(QList<RankedEntry>& entries, int tiebreaker, int teamsLeft, const EntryClass& results,
                  const FileClass& poolStore, RankTexts* rankTexts)
{
    rankList(entries, tiebreaker, teamsLeft, results, poolStore, rankTexts);
}

} // namespace HarborvaleGlobals
