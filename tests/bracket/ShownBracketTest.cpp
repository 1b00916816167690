// Pick entry on the shown bracket, without widgets: clicks and their cascade, clearing, "don't
// count" picks, the results' eliminated flags, clearing every pick, showing an entry with its
// marks, and the completeness check.
#include "../pool/PoolDocumentFixture.h"

#include "bracket/ShownBracket.h"
#include "model/PoolKeys.h"
#include "scoring/MovementSettings.h"
#include "model/PoolKeys.h"

namespace {

// Winner slots of the games on team 1's path: games 1, 33, 49, 57 (and team 3's game 2).
constexpr int kGame1 = 65, kGame2 = 66, kGame33 = 97, kGame49 = 113, kGame57 = 121;

class ShownBracketTest : public PoolDocumentTest
{
protected:
    // Opens the pool and shows its entry of that index (-1: none); the pool starts saved.
    void open(PoolFileBuilder& pool, int shown)
    {
        doc = newDocument();
        ASSERT_TRUE(doc->OpenPoolFile(pool.write(path(QStringLiteral("pool %1.hvl").arg(++pools)))));
        bracket.Bind(*doc);
        bracket.Rewire();
        bracket.SlotChanged = [this](int s) { changed.append(s); };
        doc->SetTheKey(shown == 0);
        if (shown >= 0)
            bracket.Show(shown);
        settle(*doc);
        changed.clear();
    }

    EntryClass& entry(int index) { return *doc->poolEntries()[index]; }
    bool eliminated(int team) const { return doc->poolTeams()[team]->eliminated; }
    // The teams in the slots, in the order asked.
    QList<int> teams(std::initializer_list<int> places) const
    {
        QList<int> ids;
        for (int s : places)
            ids.append(bracket.GetTeamID(s));
        return ids;
    }
    QList<int> picks(int index, std::initializer_list<int> games)
    {
        QList<int> ids;
        for (int g : games)
            ids.append(entry(index).picksArray[g]);
        return ids;
    }

    std::unique_ptr<PoolDocument> doc;
    ShownBracket bracket;
    QList<int> changed;
    int pools = 0;
};

PoolFileBuilder poolWithAnn()
{
    PoolFileBuilder pool;
    pool.addEntry(QStringLiteral("Ann")).ID = 0;
    return pool;
}

} // namespace

TEST_F(ShownBracketTest, AClickMovesTheTeamOnAndTheDisplacedTeamIsReplacedInEveryLaterRound)
{
    PoolFileBuilder pool = poolWithAnn();
    open(pool, 1);

    bracket.Click(1, false);
    EXPECT_EQ(teams({kGame1, kGame33}), QList<int>({1, 0}));
    bracket.Click(kGame1, false);
    bracket.Click(kGame33, false);
    bracket.Click(kGame49, false);
    EXPECT_EQ(teams({kGame1, kGame33, kGame49, kGame57}), QList<int>({1, 1, 1, 1}));
    EXPECT_EQ(picks(1, {1, 33, 49, 57}), QList<int>({1, 1, 1, 1}));
    EXPECT_FALSE(doc->Saved());
    EXPECT_TRUE(doc->scoresNeedUpdating());

    // The other team of game 1 takes every round that showed the displaced team.
    changed.clear();
    bracket.Click(2, false);
    EXPECT_EQ(teams({kGame1, kGame33, kGame49, kGame57}), QList<int>({2, 2, 2, 2}));
    EXPECT_EQ(picks(1, {1, 33, 49, 57}), QList<int>({2, 2, 2, 2}));
    EXPECT_EQ(changed, QList<int>({kGame1, kGame33, kGame49, kGame57}));

    // A click on the team already in the next slot sets the same team down the path again.
    bracket.Click(2, false);
    EXPECT_EQ(teams({kGame1, kGame33, kGame49, kGame57}), QList<int>({2, 2, 2, 2}));

    // The cascade stops at the first round that showed another team.
    bracket.Click(3, false);
    bracket.Click(kGame2, false);
    EXPECT_EQ(teams({kGame2, kGame33, kGame49, kGame57}), QList<int>({3, 3, 3, 3}));
    bracket.Click(4, false);
    bracket.Click(1, false);
    EXPECT_EQ(teams({kGame1, kGame2, kGame33, kGame49}), QList<int>({1, 4, 4, 4}));
    EXPECT_EQ(picks(1, {1, 2, 33, 49}), QList<int>({1, 4, 4, 4}));

    // The champion slot feeds nothing: a click there changes no slot.
    changed.clear();
    bracket.Click(127, false);
    EXPECT_TRUE(changed.isEmpty());
}

TEST_F(ShownBracketTest, TheCascadeFollowsTheDisplacedTeamByItsIDNotItsName)
{
    PoolFileBuilder pool = poolWithAnn();
    pool.teams[1]->name = QStringLiteral("Twin");
    pool.teams[3]->name = QStringLiteral("Twin");
    open(pool, 1);
    bracket.Click(1, false);
    bracket.Click(3, false);
    bracket.Click(kGame2, false);
    bracket.Click(kGame33, false);
    ASSERT_EQ(teams({kGame1, kGame33, kGame49}), QList<int>({1, 3, 3}));
    EXPECT_EQ(bracket.Text(kGame1), bracket.Text(kGame33));

    // Team 1 leaves game 1's slot; team 3 of the same name stays where it was picked.
    bracket.Click(2, false);
    EXPECT_EQ(teams({kGame1, kGame33, kGame49}), QList<int>({2, 3, 3}));
    EXPECT_EQ(picks(1, {1, 33, 49}), QList<int>({2, 3, 3}));
}

TEST_F(ShownBracketTest, AltClickEmptiesTheSlotAndTheNextAndEveryLaterRoundOfTheNextSlotsTeam)
{
    PoolFileBuilder pool = poolWithAnn();
    open(pool, 1);
    for (int s : {1, 3, kGame2, kGame33, kGame49})
        bracket.Click(s, false);
    ASSERT_EQ(teams({kGame1, kGame2, kGame33, kGame49, kGame57}), QList<int>({1, 3, 3, 3, 3}));

    // The next round held the other team of game 1: it is emptied all the same.
    bracket.Click(kGame1, true);
    EXPECT_EQ(teams({kGame1, kGame2, kGame33, kGame49, kGame57}), QList<int>({0, 3, 0, 0, 0}));
    EXPECT_EQ(picks(1, {1, 2, 33, 49, 57}), QList<int>({0, 3, 0, 0, 0}));

    for (int s : {kGame2, kGame33, kGame49})
        bracket.Click(s, false);
    bracket.Click(kGame33, true);
    EXPECT_EQ(teams({kGame2, kGame33, kGame49, kGame57}), QList<int>({3, 0, 0, 0}));

    // The champion slot is emptied alone.
    for (int s = kGame2; s != 0; s = bracket.slot(s).nextTeamIdx)
        bracket.Click(s, false);
    ASSERT_EQ(bracket.GetTeamID(127), 3);
    bracket.Click(127, true);
    EXPECT_EQ(bracket.GetTeamID(127), 0);
    EXPECT_EQ(entry(1).picksArray[63], 0);
    EXPECT_EQ(bracket.GetTeamID(125), 3);
}

TEST_F(ShownBracketTest, SlotsWithFixedTeamsPassTheirTeamOnButCannotBeClearedOrOfferAMenu)
{
    PoolFileBuilder pool = poolWithAnn();
    open(pool, 1);
    // The First Four team in slot 128 moves into the first-round slot its pair feeds.
    bracket.Click(128, false);
    EXPECT_EQ(bracket.GetTeamID(6), 65);
    EXPECT_EQ(entry(1).picksArray[64], 65);
    bracket.Click(6, false);
    EXPECT_EQ(bracket.GetTeamID(67), 65);
    EXPECT_EQ(entry(1).picksArray[3], 65);

    settle(*doc);
    changed.clear();
    for (int s : {1, 128, 129}) {
        bracket.Click(s, true);
        EXPECT_FALSE(bracket.ContextualMenu(s, false).offered) << "slot " << s;
    }
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(doc->Saved());
    EXPECT_EQ(teams({1, 128, 129}), QList<int>({1, 65, 6}));

    // The slot a First Four winner enters takes picks like any winner slot.
    EXPECT_TRUE(bracket.ContextualMenu(6, false).offered);
    bracket.Click(6, true);
    EXPECT_EQ(teams({6, 67}), QList<int>({0, 0}));
    EXPECT_EQ(picks(1, {64, 3}), QList<int>({0, 0}));
}

TEST_F(ShownBracketTest, ContextualMenuFollowsTheSlotTheEntryAndTheLock)
{
    PoolFileBuilder pool = poolWithAnn();
    pool.win(1, 1);
    open(pool, 1);
    bracket.Click(1, false);

    struct Case
    {
        int slot;
        int shown;
        bool entriesLocked;
        ShownBracket::SlotMenu expected;
    };
    const Case cases[] = {
        {kGame1, 1, false, {true, true, true, false}},
        {kGame2, 1, false, {true, false, false, false}}, // empty
        {kGame1, 1, true, {false, false, false, false}}, // an entry while brackets are locked
        {kGame1, 0, true, {true, true, false, false}},   // the results: never locked, no "don't count"
        {1, 1, false, {false, false, false, false}},     // a fixed team
    };
    for (const Case& c : cases) {
        bracket.Show(c.shown);
        const ShownBracket::SlotMenu menu = bracket.ContextualMenu(c.slot, c.entriesLocked);
        EXPECT_EQ(menu.offered, c.expected.offered) << "slot " << c.slot << ", entry " << c.shown;
        EXPECT_EQ(menu.clearEnabled, c.expected.clearEnabled) << "slot " << c.slot;
        EXPECT_EQ(menu.dontCountEnabled, c.expected.dontCountEnabled) << "slot " << c.slot;
    }
    bracket.Reset();
    EXPECT_FALSE(bracket.ContextualMenu(kGame1, false).offered);
}

TEST_F(ShownBracketTest, DontCountTurnsThePicksSignWhichScoresNothingAndIsNeverCarriedOn)
{
    PoolFileBuilder pool = poolWithAnn();
    pool.win(1, 33);
    open(pool, 1);
    bracket.Click(1, false);
    bracket.Click(kGame1, false);
    ASSERT_EQ(entry(1).score, 1 + 2);

    settle(*doc);
    bracket.DontCountPick(kGame1);
    EXPECT_EQ(bracket.GetTeamID(kGame1), -1);
    EXPECT_EQ(entry(1).picksArray[1], -1);
    EXPECT_TRUE(bracket.ContextualMenu(kGame1, false).dontCountChecked);
    EXPECT_EQ(entry(1).score, 2);
    EXPECT_TRUE(doc->scoresNeedUpdating());
    EXPECT_FALSE(doc->Saved());
    // Later rounds keep their own picks.
    EXPECT_EQ(bracket.GetTeamID(kGame33), 1);

    // A "don't count" pick moves on as the team itself.
    bracket.Click(kGame1, false);
    EXPECT_EQ(bracket.GetTeamID(kGame33), 1);
    EXPECT_EQ(bracket.GetTeamID(kGame1), -1);

    bracket.DontCountPick(kGame1);
    EXPECT_EQ(entry(1).picksArray[1], 1);
    EXPECT_FALSE(bracket.ContextualMenu(kGame1, false).dontCountChecked);
    EXPECT_EQ(entry(1).score, 1 + 2);

    // Clearing a "don't count" pick clears the rounds that showed its team.
    bracket.DontCountPick(kGame1);
    bracket.ClearPick(kGame1);
    EXPECT_EQ(teams({kGame1, kGame33}), QList<int>({0, 0}));
}

TEST_F(ShownBracketTest, ResultsClicksDecideEachGamesEliminatedFlags)
{
    PoolFileBuilder pool = poolWithAnn();
    open(pool, 0);
    for (int team = 1; team <= 4; ++team)
        ASSERT_FALSE(eliminated(team));

    bracket.Click(1, false);
    bracket.Click(3, false);
    EXPECT_EQ(picks(0, {1, 2}), QList<int>({1, 3}));
    EXPECT_FALSE(eliminated(1));
    EXPECT_TRUE(eliminated(2));
    EXPECT_FALSE(eliminated(3));
    EXPECT_TRUE(eliminated(4));

    bracket.Click(kGame1, false);
    EXPECT_FALSE(eliminated(1));
    EXPECT_TRUE(eliminated(3));

    // Clicking the winner again changes nothing: it stays in.
    bracket.Click(1, false);
    EXPECT_EQ(teams({kGame1, kGame33}), QList<int>({1, 1}));
    EXPECT_FALSE(eliminated(1));

    // A changed result: the new winner goes on where the old one had, the old one is out.
    bracket.Click(2, false);
    EXPECT_EQ(teams({kGame1, kGame33}), QList<int>({2, 2}));
    EXPECT_TRUE(eliminated(1));
    EXPECT_FALSE(eliminated(2));
    EXPECT_TRUE(eliminated(3));

    // Clearing a result frees both teams of that game.
    bracket.Click(kGame33, true);
    EXPECT_EQ(entry(0).picksArray[33], 0);
    EXPECT_FALSE(eliminated(2));
    EXPECT_FALSE(eliminated(3));
    EXPECT_EQ(doc->UpdateTeamsLeft(), 68 - 2);

    // A team that lost its next game stays out when its first game is entered again.
    bracket.Click(kGame2, false);
    ASSERT_EQ(bracket.GetTeamID(kGame33), 3);
    bracket.Click(2, false);
    EXPECT_TRUE(eliminated(2));
    EXPECT_FALSE(eliminated(3));

    // A fixed team set in its slot never moves a flag.
    doc->poolTeams()[1]->eliminated = true;
    bracket.SetTeamID(128, 65);
    bracket.SetTeamID(1, 1);
    EXPECT_TRUE(eliminated(1));
}

TEST_F(ShownBracketTest, EnteringAResultRunsTheBaselineCheckAndLeavingTheResultsRescoresEveryone)
{
    PoolFileBuilder pool = poolWithAnn();
    pool.win(1, 1, pool.entries[1].get());
    pool.store.SetBoolean(PoolKeys::PromptForBaselines.name, true);
    pool.store.SetString(PoolKeys::MovementBaseline.name, QStringLiteral(",66,"));
    open(pool, 0);
    ASSERT_EQ(entry(1).score, 0);

    bracket.Click(1, false);
    EXPECT_EQ(baselinesShown, 0); // 67 teams left: no baseline point
    EXPECT_TRUE(doc->scoresNeedUpdating());
    EXPECT_EQ(entry(0).score, 1);
    EXPECT_EQ(entry(1).score, 0);

    bracket.Show(1);
    EXPECT_FALSE(doc->scoresNeedUpdating());
    EXPECT_EQ(entry(1).score, 1);

    bracket.Show(0);
    bracket.Click(3, false);
    EXPECT_EQ(baselinesShown, 1); // 66 teams left

    // A "don't count" change is no result: no baseline check.
    bracket.Show(1);
    bracket.DontCountPick(kGame1);
    EXPECT_EQ(baselinesShown, 1);
}

TEST_F(ShownBracketTest, ClearPicksEmptiesTheEntryAndAlwaysLeavesThePoolUnsavedWithStaleScores)
{
    PoolFileBuilder pool = poolWithAnn();
    pool.win(1, 63, pool.entries[1].get());
    pool.win(1, 33);
    pool.win(3, 2);
    open(pool, 1);
    ASSERT_GT(entry(1).score, 0);

    bracket.ClearPicks();
    EXPECT_EQ(entry(1).picksArray, QList<int>(68, 0));
    for (int game = 1; game <= 67; ++game)
        EXPECT_EQ(bracket.GetTeamID(bracket.topology().kGameIndexMap(game)), 0) << "game " << game;
    EXPECT_EQ(entry(1).score, 0);
    EXPECT_FALSE(doc->Saved());
    EXPECT_TRUE(doc->scoresNeedUpdating());

    // An entry with nothing to clear: still a change of the pool.
    settle(*doc);
    bracket.ClearPicks();
    EXPECT_FALSE(doc->Saved());
    EXPECT_TRUE(doc->scoresNeedUpdating());
}

TEST_F(ShownBracketTest, ClearPicksOnTheResultsFreesEveryTeamAndRescoresThePool)
{
    PoolFileBuilder pool = poolWithAnn();
    pool.win(1, 33, pool.entries[1].get());
    pool.win(1, 33);
    pool.win(3, 2);
    open(pool, 0);
    ASSERT_TRUE(eliminated(2));
    ASSERT_EQ(entry(1).score, 1 + 2);

    bracket.ClearPicks();
    EXPECT_EQ(entry(0).picksArray, QList<int>(68, 0));
    for (int team = 1; team <= 68; ++team)
        EXPECT_FALSE(eliminated(team)) << "team " << team;
    EXPECT_EQ(entry(1).score, 0);
    EXPECT_FALSE(doc->scoresNeedUpdating());
    EXPECT_FALSE(doc->Saved());
}

TEST_F(ShownBracketTest, ShowingAnEntryDrawsItsPicksWithTheirMarksAndWritesNothing)
{
    PoolFileBuilder pool = poolWithAnn();
    pool.win(1, 33);
    pool.win(4, 2);
    EntryClass& ann = *pool.entries[1];
    ann.setPicks(1, 1);  // right
    ann.setPicks(2, 3);  // wrong
    ann.setPicks(33, 3); // wrong
    ann.setPicks(49, 2); // open, but team 2 is out
    ann.setPicks(50, 5); // open
    ann.setPicks(51, -9);
    pool.store.SetBoolean(QStringLiteral("GUI Bkt Correct & Incorrect"), true);
    // Opening offers to make "don't count" picks match the results: keep it as it is.
    messages.answer(MessageDialog::Button::Cancel);
    open(pool, -1);
    const QList<int> stored = entry(1).picksArray;

    bracket.Show(1);
    EXPECT_EQ(teams({kGame1, kGame2, kGame33, kGame49, 114, 115}), QList<int>({1, 3, 3, 2, 5, -9}));
    EXPECT_EQ(bracket.Text(115), QStringLiteral("Team 9"));
    const QList<int> states = {bracket.PickState(kGame1), bracket.PickState(kGame2),
                               bracket.PickState(kGame33), bracket.PickState(kGame49),
                               bracket.PickState(114)};
    EXPECT_EQ(states, QList<int>({1, 2, 2, 2, 0}));
    EXPECT_EQ(entry(1).picksArray, stored);
    EXPECT_TRUE(doc->Saved());

    // Without the marks every pick is plain.
    doc->SetSetting(PoolKeys::ShowCorrectPicks, false);
    bracket.Show(0);
    bracket.Show(1);
    EXPECT_EQ(bracket.PickState(kGame1), 0);
    EXPECT_EQ(bracket.PickState(kGame2), 0);

    // Showing none empties the slots that take picks, and touches no entry.
    bracket.Reset();
    EXPECT_EQ(bracket.currentIndex, -1);
    EXPECT_EQ(teams({kGame1, 6, 127, 1, 128, 129}), QList<int>({0, 0, 0, 1, 65, 6}));
    EXPECT_EQ(entry(1).picksArray, stored);
}

TEST_F(ShownBracketTest, CompletenessCountsEveryGameInPlayAndDontCountPicksAsMade)
{
    EntryClass full;
    for (int game = 1; game <= 67; ++game)
        full.setPicks(game, 1);
    struct Case
    {
        const char* label;
        int emptyGame; // 0: none
        int dontCountGame;
        QString firstFour;
        bool complete;
    };
    const Case cases[] = {
        {"every game picked", 0, 0, QStringLiteral("6,22,34,50"), true},
        {"game 1 empty", 1, 0, QStringLiteral("6,22,34,50"), false},
        {"the final empty", 63, 0, QStringLiteral("6,22,34,50"), false},
        {"a First Four game in use empty", 65, 0, QStringLiteral("6,22,34,50"), false},
        {"an unused First Four game empty", 65, 0, QStringLiteral("6,0,34,50"), true},
        {"no First Four at all", 67, 0, QStringLiteral(",,,"), true},
        {"a don't-count pick", 0, 12, QStringLiteral("6,22,34,50"), true},
    };
    for (const Case& c : cases) {
        EntryClass entry = full;
        if (c.emptyGame)
            entry.setPicks(c.emptyGame, 0);
        if (c.dontCountGame)
            entry.setPicks(c.dontCountGame, -4);
        EXPECT_EQ(ShownBracket::IsComplete(entry, c.firstFour), c.complete) << c.label;
    }
}

TEST_F(ShownBracketTest, OnlyLeavingAParticipantForAnotherEntryIsChecked)
{
    PoolFileBuilder pool = poolWithAnn();
    pool.addEntry(QStringLiteral("Bob"));
    open(pool, -1);
    EXPECT_FALSE(bracket.MustVerify(1)); // nothing shown
    bracket.Show(0);
    EXPECT_FALSE(bracket.MustVerify(1)); // The Results
    bracket.Show(1);
    EXPECT_TRUE(bracket.MustVerify(2));
    EXPECT_TRUE(bracket.MustVerify(0));
    EXPECT_TRUE(bracket.MustVerify(-1));
    EXPECT_FALSE(bracket.MustVerify(1)); // the shown entry chosen again
    doc->SetSetting(PoolKeys::VerifyBrackets, false);
    EXPECT_FALSE(bracket.MustVerify(2));
}
