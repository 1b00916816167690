// Ranking a standings list: competition ranks, bogus entries, and the tie-breaker's second pass
// in each mode, for the first place only or the whole list.
#include "scoring/HarborvaleGlobalsRanking.h"

#include "StandingsFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace HG = HarborvaleGlobals;

namespace {

// One ranking run: the entries as makeList builds them, already sorted by score from the top; the
// tie-breaker mode; the teams left; the results entry's tie answer; the first-place-only switch;
// and the expected ranks, read back in the list's order after ranking, which can differ from the
// input order.
struct RankCase
{
    const char* what;
    QList<EntrySketch> entries; // in score order
    int mode;
    int teamsLeft;
    QString resultsTie;
    bool firstPlaceOnly;
    QString ranks; // in the final order
};

// Ranks through a fresh results entry carrying only the tie answer and a fresh store carrying only
// the first-place switch, then reads the ranks back with ranksOf.
QString rank(const RankCase& c)
{
    auto list = makeList(c.entries);
    EntryClass results;
    results.tie = c.resultsTie;
    FileClass pool;
    pool.SetBoolean("Tiebreaker First Place", c.firstPlaceOnly);
    HG::SetRankings2(list, c.mode, c.teamsLeft, results, pool);
    return ranksOf(list);
}

// Scores 100, 100, 100, 90, 90 with answers 150, 138, 150, 141, 120.
const QList<EntrySketch> kCloseFinish = {
    {"A", 100, "150"}, {"B", 100, "138"}, {"C", 100, "150"}, {"D", 90, "141"}, {"E", 90, "120"}};
// A 90, B 80, C 80, D 70, E 60 (bogus), F 60.
const QList<EntrySketch> kSixEntries = {{"A", 90}, {"B", 80},           {"C", 80},
                                        {"D", 70}, {"E", 60, "", true}, {"F", 60}};

} // namespace

// Competition ranks: tied scores share a rank and the next score skips past them, so B and C share
// 2 and D is 4. Bogus E shows -- and takes no place, so F is 5. With two teams left, with results
// answers of 0 or empty, or in the manual and none modes, ties stay as scored.
TEST(SetRankings2, WorkedExamples)
{
    // Against 140, A and C are 10 away and B is 2 away, so B moves first and A and C share 2. On
    // the whole list D (1 away) gets 4 and E (20 away) gets 5, while first place only leaves D and
    // E tied at 4.
    const QList<RankCase> cases = {
        {"no tie-breaker", kSixEntries, HG::kTiebreakerNone, 1, "140", false,
         "A 1, B 2, C 2, D 4, E --, F 5"},
        {"two teams left", kSixEntries, HG::kTiebreakerClosestToNumber, 2, "140", false,
         "A 1, B 2, C 2, D 4, E --, F 5"},
        {"closest, first place only", kCloseFinish, HG::kTiebreakerClosestToNumber, 1, "140", true,
         "B 1, A 2, C 2, D 4, E 4"},
        {"closest, whole list", kCloseFinish, HG::kTiebreakerClosestToNumber, 1, "140", false,
         "B 1, A 2, C 2, D 4, E 5"},
        {"results answer 0", kCloseFinish, HG::kTiebreakerClosestToNumber, 1, "0", true,
         "A 1, B 1, C 1, D 4, E 4"},
        {"results answer 0, whole list", kCloseFinish, HG::kTiebreakerClosestToNumber, 1, "0", false,
         "A 1, B 1, C 1, D 4, E 4"},
        {"results answer empty", kCloseFinish, HG::kTiebreakerClosestToNumber, 1, "", false,
         "A 1, B 1, C 1, D 4, E 4"},
        {"manual keeps ties", kCloseFinish, HG::kTiebreakerManual, 1, "140", false,
         "A 1, B 1, C 1, D 4, E 4"},
        {"none keeps ties", kCloseFinish, HG::kTiebreakerNone, 1, "140", false, "A 1, B 1, C 1, D 4, E 4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rank(c), c.ranks) << c.what;
}

// Bogus entries keep their place in the list but show -- and are skipped when places are counted,
// so the next real entry takes the rank it would have had without them.
TEST(SetRankings2, BogusEntriesTakeNoPlace)
{
    const QList<RankCase> cases = {
        {"one entry", {{"A", 10}}, HG::kTiebreakerClosestToNumber, 1, "140", false, "A 1"},
        {"one bogus entry",
         {{"A", 10, "140", true}},
         HG::kTiebreakerClosestToNumber,
         1,
         "140",
         false,
         "A --"},
        {"bogus between",
         {{"A", 100}, {"K", 95, "", true}, {"B", 90}},
         HG::kTiebreakerNone,
         1,
         "",
         false,
         "A 1, K --, B 2"},
        {"bogus tied below",
         {{"A", 100}, {"K", 90, "", true}, {"B", 90}},
         HG::kTiebreakerNone,
         1,
         "",
         false,
         "A 1, K --, B 2"},
        // The results' bogus copy is a group of its own, and "--" in both passes.
        {"key between groups",
         {{"A", 100, "150"}, {"K", 95, "140", true}, {"B", 90, "141"}, {"C", 90, "120"}},
         HG::kTiebreakerClosestToNumber,
         1,
         "140",
         false,
         "A 1, K --, B 2, C 3"},
        // A bogus duplicate of X must not hand X's rank to Y.
        {"bogus duplicate",
         {{"X", 100, "150"}, {"X'", 100, "150", true}, {"Y", 100, "160"}},
         HG::kTiebreakerClosestToNumber,
         1,
         "140",
         false,
         "X 1, X' --, Y 2"},
        {"bogus duplicate, first place only",
         {{"X", 100, "150"}, {"X'", 100, "150", true}, {"Y", 100, "160"}, {"Z", 90, "140"}},
         HG::kTiebreakerClosestToNumber,
         1,
         "140",
         true,
         "X 1, X' --, Y 2, Z 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rank(c), c.ranks) << c.what;
}

// In the percentage mode the higher percentage, the fifth field, goes first, yet the rank is still
// shared when the tie texts are equal. With two teams left, both order and shared rank stay as
// scored. First place only still splits the whole top score group: B 1 away, A 10 and C 20 give 1,
// 2 and 3.
TEST(SetRankings2, TieBreakerInsideScoreGroups)
{
    // Equal answers, compared as text, share a rank and push the next one down: C's 150 joins A's
    // at 1 and B falls to 3. Answers that differ only by a leading space count as different.
    // Answers too large to read rank after C's 150 and share 2 with each other.
    const QList<RankCase> cases = {
        // Equally close from either side: equal keys, different answers, different ranks.
        {"equally close",
         {{"A", 100, "130"}, {"B", 100, "150"}},
         HG::kTiebreakerClosestToNumber,
         1,
         "140",
         false,
         "A 1, B 2"},
        {"same answer shares",
         {{"A", 100, "150"}, {"B", 100, "160"}, {"C", 100, "150"}},
         HG::kTiebreakerClosestToNumber,
         1,
         "140",
         false,
         "A 1, C 1, B 3"},
        {"answers differ as text",
         {{"A", 100, " 150"}, {"B", 100, "150"}},
         HG::kTiebreakerClosestToNumber,
         1,
         "140",
         false,
         "A 1, B 2"},
        // 1,500 away is still inside its own score group, never below a lower score.
        {"distance of 1,500",
         {{"A", 100, "1640"}, {"B", 100, "150"}, {"C", 90, "140"}},
         HG::kTiebreakerClosestToNumber,
         1,
         "140",
         false,
         "B 1, A 2, C 3"},
        {"distance of 1,500, first place only",
         {{"A", 100, "1640"}, {"B", 100, "150"}, {"C", 90, "140"}},
         HG::kTiebreakerClosestToNumber,
         1,
         "140",
         true,
         "B 1, A 2, C 3"},
        {"answer too large to read",
         {{"A", 100, "1e999"}, {"B", 100, "1e999"}, {"C", 100, "150"}},
         HG::kTiebreakerClosestToNumber,
         1,
         "1e999",
         false,
         "C 1, A 2, B 2"},
        {"percentage, same tie text",
         {{"A", 100, "", false, "70.0%"}, {"B", 100, "", false, "75.0%"}},
         HG::kTiebreakerPickPercentage,
         1,
         "",
         false,
         "B 1, A 1"},
        {"percentage, different tie texts",
         {{"A", 100, "1", false, "70.0%"}, {"B", 100, "2", false, "75.0%"}},
         HG::kTiebreakerPickPercentage,
         1,
         "",
         false,
         "B 1, A 2"},
        {"percentage, no tie-breaker with two teams",
         {{"A", 100, "1", false, "70.0%"}, {"B", 100, "2", false, "75.0%"}},
         HG::kTiebreakerPickPercentage,
         2,
         "",
         false,
         "A 1, B 1"},
        {"first place only, three-way tie",
         {{"A", 100, "150"}, {"B", 100, "139"}, {"C", 100, "160"}, {"D", 90, "140"}, {"E", 80, "140"}},
         HG::kTiebreakerClosestToNumber,
         1,
         "140",
         true,
         "B 1, A 2, C 3, D 4, E 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rank(c), c.ranks) << c.what;
}

// A null entry after the real ones makes SetRankings2 throw std::invalid_argument, and the ranks
// already given to the entries before it are kept.
TEST(SetRankings2, AMissingEntryIsPassedToTheCallerWithTheRanksSoFar)
{
    auto list = makeList({{"A", 100}, {"B", 90}});
    list.append(nullptr);
    EntryClass results;
    FileClass pool;
    EXPECT_THROW(HG::SetRankings2(list, HG::kTiebreakerNone, 4, results, pool), std::invalid_argument);
    EXPECT_EQ(list[0]->rank, "1");
    EXPECT_EQ(list[1]->rank, "2");
}
