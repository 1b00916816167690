#pragma once
// The standings order, part of the pool-wide helpers (HarborvaleGlobals): a working list of
// entry copies sorted by score and ranked with the pool's tie-breaker.

#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "scoring/RankTexts.h"

#include <QList>
#include <QString>

#include <memory>

namespace HarborvaleGlobals {

// The pool's tie-breaker, its setting PoolKeys::Tiebreaker.
enum TiebreakerMode {
    kTiebreakerNone = 0,
    kTiebreakerManual = 1,
    kTiebreakerClosestToNumber = 2,
    kTiebreakerPickPercentage = 3,
};

// The rank of an entry that takes no place.
inline const QString kNoRank = QStringLiteral("--");

// Orders the working list tempEntries (copies, never the pool's own entries) from first to last
// (both included) by score, highest first, by exchanging references in place; positions outside
// the stretch are not touched. Equal scores end in the order the partitioning leaves them.
// Positions are whole numbers passed as doubles. A position outside the list or holding no entry
// ends the splitting of that stretch with the message "ERROR: Sort Entries by score"; the other
// stretches are still sorted, and nothing reaches the caller.
void SortEntriesByScore(QList<std::shared_ptr<EntryClass>>& tempEntries, double first, double last);
// The same order for ranked records (CopyBracketTypes), by the scores they hold: records of the
// same scores end in the order their entries' copies would.
void SortEntriesByScore(QList<RankedEntry>& entries, double first, double last);

// Gives every entry of a list sorted by score its rank text: competition ranks (1, 2, 2, 4),
// bogus entries "--" and no place. With one team left and a tie-breaker that can decide
// (closest to the results' non-zero answer, or pick percentage), entries of equal score are then
// reordered by it and ranked again: only the first-place group when the pool's first-place-only
// setting (PoolKeys::TiebreakerFirstPlace) is on, else the whole list. An entry whose tie answer is also equal keeps sharing its
// rank. The results entry is the pool's own, not one of the list. A list position holding no
// entry throws std::invalid_argument; ranks written before it stay.
void SetRankings2(QList<std::shared_ptr<EntryClass>>& entries, int tiebreaker, int teamsLeft,
                  const EntryClass& results, const FileClass& poolStore);
// The same ranks, and order, for ranked records: the ranks go into the records, the entries are
// only read (their tie-breaker answers and pick percentages).
void SetRankings2(QList<RankedEntry>& entries, int tiebreaker, int teamsLeft, const EntryClass& results,
                  const FileClass& poolStore, RankTexts* rankTexts = nullptr);

// Competition ranks for count items in score order: items of equal score share a place and the
// next place skips the shared ones; a bogus item gets "--" and takes no place. sameScoreAsNext(i)
// tells whether item i + 1 scores the same as item i. The texts come from rankTexts when given.
template <typename IsBogus, typename SameScoreAsNext, typename SetRank>
void CompetitionRanks(qsizetype count, IsBogus isBogus, SameScoreAsNext sameScoreAsNext, SetRank setRank,
                      RankTexts* rankTexts = nullptr)
{
    // Items of one place share one text, also without texts kept across lists.
    RankTexts ownTexts;
    RankTexts& texts = rankTexts ? *rankTexts : ownTexts;
    int rank = 1;
    int place = 1;
    for (qsizetype i = 0; i < count; ++i) {
        if (isBogus(i)) {
            setRank(i, kNoRank);
        } else {
            setRank(i, texts(rank));
            ++place;
        }
        if (i + 1 < count && !sameScoreAsNext(i))
            rank = place;
    }
}

} // namespace HarborvaleGlobals
