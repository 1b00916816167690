// Baselines: ranking each group into the histories, the list kept in step with them, deleting
// snapshots, late entries and the reset.
#include "scoring/RankSnapshots.h"

#include "model/FileClass.h"

#include "StandingsFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace RS = RankSnapshots;

namespace {

// The pool's entries: the results first, then the participants.
QList<std::shared_ptr<EntryClass>> pool(const QList<EntrySketch>& participants)
{
    // Participants start at index 1, behind the results row, which is the layout that histories()
    // and the snapshot functions expect.
    auto entries = makeList(participants);
    entries.prepend(makeEntry({"The Results", 0}));
    return entries;
}

// "A: 1 2" for every participant: its name and its history after the placeholder.
QString histories(const QList<std::shared_ptr<EntryClass>>& entries)
{
    QStringList parts;
    // Index 0 is skipped because it holds the results entry, whose history is never ranked.
    for (qsizetype i = 1; i < entries.size(); ++i)
        parts +=
            entries[i]->name + QLatin1Char(':') + QStringList(entries[i]->base.mid(1)).join(QLatin1Char(' '));
    return parts.join(QLatin1String(", "));
}

// Column 0 holds each snapshot's label, such as "32 Teams Left", so this yields one label per
// baseline row.
QStringList rowsOf(const ListBoxContents& list)
{
    QStringList rows;
    for (int r = 0; r < list.rows.size(); ++r)
        rows += list.cellText(r, 0);
    return rows;
}

// A ranking table sorted by score: score text and bogus flag per row.
ListBoxContents table(const QList<std::pair<QString, bool>>& scores)
{
    // The rank column is left empty for Set_Rankings to fill, and the index column numbers rows
    // from 1 in the order given.
    ListBoxContents t;
    t.columnCount = 4;
    t.rows.resize(scores.size());
    for (int r = 0; r < scores.size(); ++r) {
        t.setCell(r, RS::kIndexColumn, QString::number(r + 1));
        t.setCell(r, RS::kBogusColumn, scores[r].second ? "true" : "false");
        t.setCell(r, RS::kScoreColumn, scores[r].first);
    }
    return t;
}

QStringList ranksOfTable(const ListBoxContents& t)
{
    QStringList ranks;
    for (int r = 0; r < t.rows.size(); ++r)
        ranks += t.cellText(r, RS::kRankColumn);
    return ranks;
}

} // namespace

TEST(RankSnapshots, CompetitionRanksOfASortedTable)
{
    // Ranks follow competition style. Tied scores share a rank and the next rank skips ahead, so
    // 100, 90, 90, 80 gives 1, 2, 2, 4. A bogus row shows "--" and takes no rank, so 100, bogus
    // 100, 90 gives 1, --, 2.
    const QList<std::pair<QList<std::pair<QString, bool>>, QStringList>> cases = {
        {{{"50", false}}, {"1"}},
        {{{"50", true}}, {"--"}},
        {{{"70", false}, {"70", false}, {"70", false}}, {"1", "1", "1"}},
        {{{"100", false}, {"100", true}, {"90", false}}, {"1", "--", "2"}},
        {{{"100", false}, {"90", false}, {"90", false}, {"80", false}}, {"1", "2", "2", "4"}},
    };
    for (const auto& [rows, expected] : cases) {
        ListBoxContents t = table(rows);
        RS::Set_Rankings(t, RS::kBogusColumn);
        EXPECT_EQ(ranksOfTable(t), expected);
    }
}

TEST(RankSnapshots, TheTableSortsScoresByValue)
{
    // Scores must be compared as numbers. Sorted as text, "9" would come first and "100" would
    // fall below "12.5".
    auto entries = pool({{"A", 9}, {"B", 100}, {"C", 10}, {"D", 12.5}});
    ListBoxContents t;
    RS::Fill_Dummy_Listbox(t, entries, false);
    QStringList order;
    for (int r = 0; r < t.rows.size(); ++r)
        order += t.cellText(r, RS::kIndexColumn) + "=" + t.cellText(r, RS::kScoreColumn);
    EXPECT_EQ(order, QStringList({"2=100", "4=12.5", "3=10", "1=9"}));

    // The 99 shows that the call wrote a result. Rows 3 and 2 hold 9 and 10, so the score column
    // yields -1. The index column is not handled, so that call returns false.
    int result = 99;
    EXPECT_TRUE(RS::lbDummy_CompareRows(t, 3, 2, RS::kScoreColumn, result));
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(RS::lbDummy_CompareRows(t, 3, 2, RS::kIndexColumn, result));
}

TEST(RankSnapshots, EachGroupIsRankedApartFromOne)
{
    // The bogus M3 shows "--" and takes no rank among ordinary entries, so M2 (70) is 1 and M1 and
    // M4 (50) share 2. The quick picks V1 (70) and V2 (60) are ranked on their own, starting again
    // at 1.
    auto entries = pool({{"M1", 50},
                         {"M2", 70},
                         {"V1", 70, "", false, "", true},
                         {"M3", 70, "", true},
                         {"V2", 60, "", false, "", true},
                         {"M4", 50}});
    ASSERT_TRUE(RS::Set_Baseline(entries));
    EXPECT_EQ(histories(entries), "M1:2, M2:1, V1:1, M3:--, V2:2, M4:2");
    EXPECT_EQ(entries[0]->base, QList<QString>{QString()});

    // A pool that holds only quick picks still ranks them from 1.
    auto quickPicksOnly = pool({{"V1", 10, "", false, "", true}, {"V2", 20, "", false, "", true}});
    ASSERT_TRUE(RS::Set_Baseline(quickPicksOnly));
    EXPECT_EQ(histories(quickPicksOnly), "V1:2, V2:1");
}

TEST(RankSnapshots, CreatingAddsARowAndAnElementEachTime)
{
    auto entries = pool({{"A", 10}, {"B", 20}});
    ListBoxContents list = RS::LoadBaselineList(FileClass());
    // Each call appends one row to the list and one element to every history. Before the second
    // call A rises to 30 and overtakes B, so the ranks swap.
    ASSERT_TRUE(RS::CreateBaseline(entries, list, 32));
    entries[1]->score = 30;
    ASSERT_TRUE(RS::CreateBaseline(entries, list, 32));

    EXPECT_EQ(rowsOf(list), QStringList({"32 Teams Left", "32 Teams Left"}));
    EXPECT_EQ(histories(entries), "A:2 1, B:1 2");
    EXPECT_TRUE(RS::BracketsHaveSameBaselines(entries, list));
}

TEST(RankSnapshots, DeletingRemovesTheSameElementsFromEveryHistory)
{
    auto entries = pool({{"A", 10}, {"B", 20}});
    ListBoxContents list = RS::LoadBaselineList(FileClass());
    // Swapping the two scores after each snapshot makes the ranks alternate from one baseline to
    // the next.
    for (int teamsLeft : {32, 16, 8}) {
        ASSERT_TRUE(RS::CreateBaseline(entries, list, teamsLeft));
        std::swap(entries[1]->score, entries[2]->score);
    }
    ASSERT_EQ(histories(entries), "A:2 1 2, B:1 2 1");
    // base[0] is the placeholder, so base[2] is the 16-team element. Setting it to "5" shows that
    // this is the element kept.
    entries[1]->base[2] = "5"; // tells the middle element apart

    // Selecting the 32- and 8-team rows should leave only the 16-team row and its history element.
    list.rows[0].selected = true;
    list.rows[2].selected = true;
    ASSERT_TRUE(RS::CheckBaselines(entries, list));
    RS::RemoveSelectedBaselines(entries, list);
    EXPECT_EQ(rowsOf(list), QStringList{"16 Teams Left"});
    EXPECT_EQ(histories(entries), "A:5, B:2");
    // The results entry keeps only its placeholder, since it never gets history elements.
    EXPECT_EQ(entries[0]->base.size(), 1);

    list.rows[0].selected = true;
    RS::RemoveSelectedBaselines(entries, list);
    EXPECT_TRUE(list.rows.isEmpty());
    EXPECT_EQ(histories(entries), "A:, B:");
}

TEST(RankSnapshots, ALateEntryGetsDashesForTheBaselinesItMissed)
{
    auto entries = pool({{"A", 10}, {"B", 20}});
    ListBoxContents list = RS::LoadBaselineList(FileClass());
    ASSERT_TRUE(RS::CreateBaseline(entries, list, 32));
    ASSERT_TRUE(RS::CreateBaseline(entries, list, 16));

    entries.append(makeEntry({"Late", 30}));
    auto halfway = makeEntry({"Halfway", 5});
    // Halfway's history is one element short, so CheckBaselines pads it at the front with "--".
    // Late has no elements and gets "--" for both baselines.
    halfway->base.append("3"); // joined for the second baseline only
    entries.append(halfway);

    EXPECT_TRUE(RS::CheckBaselines(entries, list));
    EXPECT_EQ(histories(entries), "A:2 2, B:1 1, Late:-- --, Halfway:-- 3");
    EXPECT_EQ(rowsOf(list).size(), 2);

    // The new baseline ranks all four entries by score: Late 30, B 20, A 10, Halfway 5.
    ASSERT_TRUE(RS::CreateBaseline(entries, list, 8));
    EXPECT_EQ(histories(entries), "A:2 2 3, B:1 1 2, Late:-- -- 1, Halfway:-- 3 4");
}

TEST(RankSnapshots, HistoriesThatCannotBeReconciledAreReset)
{
    struct Case
    {
        const char* what;
        int rows;
        QList<int> historyLengths;
    };
    // Only a history shorter than the list can be padded. These cases cannot be matched to the
    // list, so CheckBaselines returns false and clears both the list and every history.
    const QList<Case> cases = {
        {"a history longer than the list", 2, {2, 3}},
        {"a list longer than every history", 3, {2, 2}},
        {"no list but a history", 0, {0, 1}},
    };
    for (const auto& c : cases) {
        auto entries = pool({{"A", 10}, {"B", 20}});
        for (int i = 0; i < c.historyLengths.size(); ++i) {
            for (int k = 0; k < c.historyLengths[i]; ++k)
                entries[i + 1]->base.append(QString::number(k + 1));
        }
        ListBoxContents list;
        list.columnCount = 1;
        for (int r = 0; r < c.rows; ++r)
            list.rows.append({{{RS::BaselineRowText(64 - r), {}}}, false});

        EXPECT_FALSE(RS::CheckBaselines(entries, list)) << c.what;
        EXPECT_TRUE(list.rows.isEmpty()) << c.what;
        EXPECT_EQ(histories(entries), "A:, B:") << c.what;
    }
}

TEST(RankSnapshots, AFailedBaselineChangesNothing)
{
    ScriptedMessages messages;
    auto entries = pool({{"A", 10}, {"Q", 5, "", false, "", true}, {"B", 20}});
    // A null entry makes CreateBaseline fail. The list and the other entries' histories must then
    // stay unchanged.
    entries.append(nullptr);
    ListBoxContents list = RS::LoadBaselineList(FileClass());
    EXPECT_FALSE(RS::CreateBaseline(entries, list, 32));
    EXPECT_EQ(messages.messages(), QStringList{"ERROR: Problem Calculating Baselines"});
    EXPECT_TRUE(list.rows.isEmpty());
    // The null entry is removed first because histories() dereferences every entry after the
    // results row.
    entries.removeLast();
    EXPECT_EQ(histories(entries), "A:, Q:, B:");
}
