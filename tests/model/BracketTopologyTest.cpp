// The bracket's slot graph: fixed wiring, the game map, First Four wiring, locks and teams.
#include "model/BracketTopology.h"
#include "model/FileClass.h"
#include "model/PoolKeys.h"

#include "ModelFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Steps along nextTeamIdx from the slot to the champion slot; -1 when the path does not get
// there within the bracket's depth.
int stepsToChampion(const BracketTopology& bracket, int slot)
{
    for (int steps = 0; steps <= 8; ++steps) {
        if (slot == BracketTopology::kChampionSlot)
            return steps;
        slot = bracket.slot(slot).nextTeamIdx;
        if (slot <= 0)
            return -1;
    }
    return -1;
}

std::array<int, 4> firstFourMap(const BracketTopology& bracket)
{
    return {bracket.kGameIndexMap(64), bracket.kGameIndexMap(65), bracket.kGameIndexMap(66),
            bracket.kGameIndexMap(67)};
}

// What every rebuild must leave, whatever the key: each game's winner slot carries the game,
// its feeders lead to it, and every path ends at the champion.
void expectConsistentGraph(const BracketTopology& bracket, const std::string& label)
{
    for (int game = 1; game <= BracketTopology::kNumberOfGames; ++game) {
        const int winner = bracket.kGameIndexMap(game);
        if (winner == 0)
            continue;
        const BracketSlot& slot = bracket.slot(winner);
        EXPECT_EQ(slot.pickIndex, game) << label << " game " << game;
        EXPECT_EQ(bracket.slot(slot.highSeed).nextTeamIdx, winner) << label << " game " << game;
        EXPECT_EQ(bracket.slot(slot.lowSeed).nextTeamIdx, winner) << label << " game " << game;
    }
    for (int s = 1; s <= 64; ++s)
        EXPECT_EQ(stepsToChampion(bracket, s), 6) << label << " slot " << s;
    for (int pair = 0; pair < 4; ++pair) {
        const int first = BracketTopology::kFirstFourSlot + 2 * pair;
        if (bracket.slot(first).visible) {
            EXPECT_EQ(stepsToChampion(bracket, first), 7) << label << " slot " << first;
            EXPECT_EQ(stepsToChampion(bracket, first + 1), 7) << label << " slot " << first + 1;
        }
    }
    EXPECT_FALSE(bracket.slot(0).visible);
    EXPECT_TRUE(bracket.slot(0).locked);
}

} // namespace

TEST(BracketTopology, MainGamesHaveTheClosedFormWiring)
{
    BracketTopology bracket;
    bracket.Rebuild(PoolKeys::FirstFourIndexes.fallback.toString(), makeTeams(68));
    for (int game = 1; game <= 63; ++game) {
        const int winner = bracket.kGameIndexMap(game);
        ASSERT_EQ(winner, game + 64);
        EXPECT_EQ(bracket.slot(winner).highSeed, 2 * game - 1) << game;
        EXPECT_EQ(bracket.slot(winner).lowSeed, 2 * game) << game;
        EXPECT_EQ(bracket.slot(winner).pickIndex, game) << game;
        EXPECT_FALSE(bracket.slot(winner).locked);
    }
    EXPECT_EQ(bracket.slot(127).nextTeamIdx, 0);
    EXPECT_EQ(bracket.slot(1).nextTeamIdx, 65);
    EXPECT_EQ(bracket.slot(3).nextTeamIdx, 66);
    EXPECT_EQ(bracket.slot(126).nextTeamIdx, 127);
    EXPECT_EQ(bracket.slot(121).nextTeamIdx, 125);
    EXPECT_EQ(bracket.slot(124).nextTeamIdx, 126);
    expectConsistentGraph(bracket, "default");
}

TEST(BracketTopology, DefaultKeyWiresTheFirstFourIntoFourRegions)
{
    BracketTopology bracket;
    auto teams = makeTeams(68);
    bracket.Rebuild(PoolKeys::FirstFourIndexes.fallback.toString(), teams);
    EXPECT_EQ(firstFourMap(bracket), (std::array<int, 4>{6, 22, 34, 50}));

    const BracketSlot& six = bracket.slot(6);
    EXPECT_EQ(six.highSeed, 128);
    EXPECT_EQ(six.lowSeed, 129);
    EXPECT_EQ(six.pickIndex, 64);
    EXPECT_EQ(six.nextTeamIdx, 67); // still game 3's slot
    EXPECT_FALSE(six.locked);
    EXPECT_EQ(six.teamID, 0); // waits for its play-in winner
    EXPECT_EQ(bracket.slot(128).nextTeamIdx, 6);
    EXPECT_EQ(bracket.slot(129).nextTeamIdx, 6);

    for (int s = 1; s <= 64; ++s) {
        const bool fed = s == 6 || s == 22 || s == 34 || s == 50;
        EXPECT_EQ(bracket.slot(s).locked, !fed) << s;
        if (!fed) {
            EXPECT_EQ(bracket.GetTeamID(s), s);
            EXPECT_EQ(teams[s]->buttonIndex, s);
        }
    }
    const int pairTeams[4][2] = {{65, 6}, {66, 22}, {67, 34}, {68, 50}};
    for (int pair = 0; pair < 4; ++pair) {
        const int first = 128 + 2 * pair;
        EXPECT_TRUE(bracket.slot(first).visible && bracket.slot(first + 1).visible);
        EXPECT_TRUE(bracket.slot(first).locked && bracket.slot(first + 1).locked);
        EXPECT_EQ(bracket.GetTeamID(first), pairTeams[pair][0]);
        EXPECT_EQ(bracket.GetTeamID(first + 1), pairTeams[pair][1]);
        EXPECT_EQ(teams[pairTeams[pair][0]]->buttonIndex, first);
        EXPECT_EQ(teams[pairTeams[pair][1]]->buttonIndex, first + 1);
    }
}

TEST(BracketTopology, NoFirstFour)
{
    BracketTopology bracket;
    auto teams = makeTeams(68);
    bracket.Rebuild(",,,", teams);
    EXPECT_EQ(firstFourMap(bracket), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_GE(bracket.slot(0).pickIndex, 64); // only the spare takes their game numbers
    for (int s = 1; s <= 64; ++s) {
        EXPECT_TRUE(bracket.slot(s).locked) << s;
        EXPECT_EQ(bracket.slot(s).pickIndex, 0) << s;
        EXPECT_EQ(bracket.GetTeamID(s), s);
    }
    const int tableTargets[4] = {2, 18, 34, 50};
    for (int s = 128; s <= 135; ++s) {
        EXPECT_FALSE(bracket.slot(s).visible) << s;
        EXPECT_EQ(bracket.slot(s).nextTeamIdx, tableTargets[(s - 128) / 2]) << s;
    }
    // The play-in teams still stand in the first slot of their pair.
    EXPECT_EQ(bracket.GetTeamID(130), 66);
    EXPECT_EQ(teams[66]->buttonIndex, 130);
    expectConsistentGraph(bracket, ",,,");
}

TEST(BracketTopology, OnePairLeftOut)
{
    BracketTopology bracket;
    bracket.Rebuild("6,0,34,50", makeTeams(68));
    EXPECT_EQ(firstFourMap(bracket), (std::array<int, 4>{6, 0, 34, 50}));
    EXPECT_FALSE(bracket.slot(130).visible);
    EXPECT_FALSE(bracket.slot(131).visible);
    EXPECT_EQ(bracket.slot(130).nextTeamIdx, 18);
    EXPECT_TRUE(bracket.slot(22).locked);
    EXPECT_EQ(bracket.slot(22).highSeed, 0);
    EXPECT_EQ(bracket.GetTeamID(22), 22);
    EXPECT_EQ(bracket.slot(34).highSeed, 132);
    expectConsistentGraph(bracket, "6,0,34,50");
}

TEST(BracketTopology, OnlyDistinctFirstRoundSlotsWireAPair)
{
    const QList<std::pair<QString, std::array<int, 4>>> cases = {
        {"6,22,34,50", {6, 22, 34, 50}},
        {"0,65,99,128", {0, 0, 0, 0}},
        {"6,6,34,6", {6, 0, 34, 0}},
        {"-6,22,abc,50", {0, 22, 0, 50}},
        {" 1, 64 ,16,33", {1, 64, 16, 33}},
        {"6,22,34", {0, 0, 0, 0}},
        {"1,2,3,4,5", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"2147483647,0,0,-2147483648", {0, 0, 0, 0}},
        {"99,6,0,0", {0, 6, 0, 0}},
    };
    for (const auto& [key, targets] : cases) {
        EXPECT_EQ(BracketTopology::FirstFourTargets(key), targets) << key.toStdString();
        BracketTopology bracket;
        auto teams = makeTeams(68);
        bracket.Rebuild(key, teams);
        EXPECT_EQ(firstFourMap(bracket), targets) << key.toStdString();
        expectConsistentGraph(bracket, key.toStdString());
    }
}

TEST(BracketTopology, RewiringLeavesNoStaleFeeders)
{
    BracketTopology bracket;
    auto teams = makeTeams(68);
    bracket.Rebuild(PoolKeys::FirstFourIndexes.fallback.toString(), teams);
    bracket.Rebuild("7,22,34,50", teams);

    const BracketSlot& six = bracket.slot(6);
    EXPECT_EQ(six.highSeed, 0);
    EXPECT_EQ(six.lowSeed, 0);
    EXPECT_EQ(six.pickIndex, 0);
    EXPECT_TRUE(six.locked);
    EXPECT_EQ(six.teamID, 6);
    EXPECT_EQ(teams[6]->buttonIndex, 6);
    EXPECT_EQ(bracket.slot(7).highSeed, 128);
    EXPECT_EQ(bracket.slot(7).pickIndex, 64);
    EXPECT_EQ(bracket.GetTeamID(129), 7);
    EXPECT_EQ(teams[7]->buttonIndex, 129);
    expectConsistentGraph(bracket, "7,22,34,50");

    bracket.Rebuild(",,,", teams);
    EXPECT_EQ(bracket.slot(128).nextTeamIdx, 2);
    EXPECT_EQ(bracket.slot(7).highSeed, 0);
    EXPECT_EQ(bracket.GetTeamID(129), 0);
    for (int s = 1; s <= 64; ++s)
        EXPECT_EQ(bracket.slot(s).pickIndex, 0) << s;
}

TEST(BracketTopology, WinnerSlotsKeepTheirTeamsAcrossARebuild)
{
    BracketTopology bracket;
    auto teams = makeTeams(68);
    bracket.Rebuild(PoolKeys::FirstFourIndexes.fallback.toString(), teams);
    bracket.SetTeamID(65, 1);
    bracket.SetTeamID(6, -65);
    bracket.SetTeamID(127, 1);
    bracket.Rebuild(PoolKeys::FirstFourIndexes.fallback.toString(), teams);
    EXPECT_EQ(bracket.GetTeamID(65), 1);
    EXPECT_EQ(bracket.GetTeamID(127), 1);
    EXPECT_EQ(bracket.GetTeamID(6), 0); // a play-in target starts empty again
}

TEST(BracketTopology, ShortTeamListsAndBadNumbersFailSafely)
{
    BracketTopology bracket;
    bracket.Rebuild(PoolKeys::FirstFourIndexes.fallback.toString(), makeTeams(65));
    EXPECT_EQ(bracket.GetTeamID(128), 65);
    EXPECT_EQ(bracket.GetTeamID(130), 0);
    bracket.Rebuild(PoolKeys::FirstFourIndexes.fallback.toString(), {});
    EXPECT_EQ(bracket.GetTeamID(1), 0);

    EXPECT_THROW(bracket.slot(136), std::out_of_range);
    EXPECT_THROW(bracket.slot(-1), std::out_of_range);
    EXPECT_THROW(bracket.SetTeamID(136, 1), std::out_of_range);
    EXPECT_THROW(bracket.kGameIndexMap(0), std::out_of_range);
    EXPECT_THROW(bracket.kGameIndexMap(68), std::out_of_range);
}

TEST(BracketTopology, FirstFourKeyFromThePool)
{
    FileClass pool;
    EXPECT_EQ(BracketTopology::FirstFourIndexes(pool), "6,22,34,50");
    pool.SetString("First Four Next Team Indexes", "6,22");
    EXPECT_EQ(BracketTopology::RepairedFirstFourIndexes(BracketTopology::FirstFourIndexes(pool)), ",,,");
    EXPECT_EQ(BracketTopology::RepairedFirstFourIndexes("0,0,0,50"), "0,0,0,50");
}
