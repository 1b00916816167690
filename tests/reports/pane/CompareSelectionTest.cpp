// The choice of entries to compare and the seed sums, over entries made in the test.
#include "reports/pane/CompareSelection.h"
#include "reports/pane/SeedSums.h"

#include "model/EntryClass.h"
#include "model/TeamClass.h"

#include <gtest/gtest.h>

namespace {

// Builds an entry whose viriRiv flag is the quickPick argument; that flag shows as the "*" mark in
// the compare rows.
std::shared_ptr<EntryClass> entry(const QString& name, double score = 0, bool quickPick = false)
{
    auto made = std::make_shared<EntryClass>();
    made->name = name;
    made->score = score;
    made->viriRiv = quickPick;
    return made;
}

// Teams 1 to 64 seeded 1 to 16 in each region; team 0 (no team) has seed 0.
QList<std::shared_ptr<TeamClass>> seededTeams()
{
    QList<std::shared_ptr<TeamClass>> teams;
    for (int id = 0; id <= 68; ++id) {
        auto team = std::make_shared<TeamClass>();
        team->ID = id;
        // Ids 1 to 64 cycle through seeds 1 to 16, so id 17 is seed 1 and id 64 seed 16; ids 65 to
        // 68 continue the cycle with seeds 1 to 4.
        team->seed = id == 0 ? 0 : (id - 1) % 16 + 1;
        teams.append(team);
    }
    return teams;
}

} // namespace

TEST(CompareSelectionTest, ListsEveryEntryWithItsIndexMarkAndScore)
{
    const QList<std::shared_ptr<EntryClass>> entries = {entry("The Results", 40), entry("Ann", 12.5),
                                                        entry("Quick", 12, true)};
    const QList<QStringList> rows = CompareSelection::Rows(entries);
    ASSERT_EQ(rows.size(), 3);
    // Each row holds the position in the list, the mark, the name and the score without trailing
    // zeros.
    EXPECT_EQ(rows[0], QStringList({"0", "", "The Results", "40"}));
    EXPECT_EQ(rows[1], QStringList({"1", "", "Ann", "12.5"}));
    EXPECT_EQ(rows[2], QStringList({"2", "*", "Quick", "12"}));
}

TEST(CompareSelectionTest, CountsTheSelectionAndKeepsTheFirstSixtyOne)
{
    EXPECT_EQ(CompareSelection::SelectedLabel(3, 25), QStringLiteral("3 of 25 selected"));
    EXPECT_EQ(CompareSelection::SelectedLabel(1, 1), QStringLiteral("1 of 1 selected"));
    // No selection gives an empty label rather than "0 of 25".
    EXPECT_EQ(CompareSelection::SelectedLabel(0, 25), QString());

    QList<int> seventy;
    for (int i = 0; i < 70; ++i)
        seventy.append(100 - i);
    const QList<int> chosen = CompareSelection::Chosen(seventy);
    // Chosen keeps the first 61 in the order given: the values run downward and come back
    // unsorted.
    EXPECT_EQ(chosen, seventy.mid(0, 61));
    EXPECT_EQ(CompareSelection::Chosen({7, 0, 3}), QList<int>({7, 0, 3}));
}

TEST(SeedSumsTest, SumsTheSeedsPickedRoundByRoundTheResultsFirst)
{
    const QList<std::shared_ptr<TeamClass>> teams = seededTeams();
    auto results = entry("The Results");
    auto champion = entry("Three seed champion");
    for (int game = 1; game <= 63; ++game)
        champion->setPicks(game, 1);
    // The champion picks team 1, a 1 seed, in games 1 to 62 and team 3, a 3 seed, in the final, so
    // its rounds sum to 32, 16, 8, 4, 2 and 3.
    champion->setPicks(63, 3);
    auto ones = entry("Four one seeds");
    // Games 57 to 60 take teams 1, 17, 33 and 49, each a 1 seed, so the fourth round sums to 4;
    // game 61 then adds 3 and the unpicked game 62 adds team 0's seed of 0.
    for (int game = 57; game <= 60; ++game)
        ones->setPicks(game, 16 * (game - 57) + 1);
    // A "don't count" pick counts as its team.
    ones->setPicks(61, -3);

    const QList<QStringList> rows = SeedSums::Rows({results, champion, ones}, teams);
    ASSERT_EQ(rows.size(), 3);
    // The results entry has no picks, so every round adds team 0's seed, which is 0 here.
    EXPECT_EQ(rows[0], QStringList({"The Results", "", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(rows[1], QStringList({"Three seed champion", "", "32", "16", "8", "4", "2", "3"}));
    EXPECT_EQ(rows[2], QStringList({"Four one seeds", "", "0", "0", "0", "4", "3", "0"}));
}

TEST(SeedSumsTest, AMissingPickOrAnUnknownTeamCountsTheSeedOfNoTeam)
{
    QList<std::shared_ptr<TeamClass>> teams = seededTeams();
    // Giving team 0 seed 2 makes it visible: 32 first-round games sum to 64 and the final to 2.
    teams[0]->seed = 2;
    auto empty = entry("No picks");
    auto unknown = entry("Unknown team");
    for (int game = 1; game <= 63; ++game)
        unknown->setPicks(game, 99);
    const QStringList sums = {"64", "32", "16", "8", "4", "2"};
    // mid(2) drops the name and the empty second column, leaving the six round sums.
    EXPECT_EQ(SeedSums::Rows({empty}, teams).at(0).mid(2), sums);
    EXPECT_EQ(SeedSums::Rows({unknown}, teams).at(0).mid(2), sums);
}
