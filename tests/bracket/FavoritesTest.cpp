// Favourites and the most-picked bracket, filled through the shown bracket: the better-seeded
// position wins up to a round, and each game of a new entry goes to the team the counted entries
// picked most often to win in that round.
#include "../pool/PoolDocumentFixture.h"

#include "bracket/Favorites.h"
#include "bracket/ShownBracket.h"

namespace {

class FavoritesTest : public OpenedPoolTest
{
protected:
    void show(int index)
    {
        bracket.Bind(*doc);
        bracket.Rewire();
        doc->SetTheKey(index == 0);
        bracket.Show(index);
        settle(*doc);
    }

    QList<int> picks(int index, int first, int last)
    {
        QList<int> stored;
        for (int game = first; game <= last; ++game)
            stored.append(entry(index).picksArray[game]);
        return stored;
    }

    ShownBracket bracket;
};

} // namespace

TEST_F(FavoritesTest, AllRoundsGivesEveryRegionToItsOneSeedAndTheFinalRoundsToTheUpperSlot)
{
    PoolFileBuilder pool;
    pool.addEntry(QStringLiteral("Ann"));
    open(pool);
    show(1);

    Favorites::PickTheFavorites(bracket, *doc, -1);
    // Region 0: positions 1, 8, 5, 4, 6, 3, 7, 2 win the first round (the upper teams) ...
    EXPECT_EQ(picks(1, 1, 8), QList<int>({1, 3, 5, 7, 9, 11, 13, 15}));
    // ... 5 v 4, 6 v 3 and 7 v 2 go to the lower slot, 1 v 8 to the upper ...
    EXPECT_EQ(picks(1, 33, 36), QList<int>({1, 7, 11, 15}));
    // ... then 1 v 4 to the 1 and 3 v 2 to the 2, and the regional final to the 1.
    EXPECT_EQ(picks(1, 49, 50), QList<int>({1, 15}));
    EXPECT_EQ(picks(1, 57, 60), QList<int>({1, 17, 33, 49}));
    EXPECT_EQ(picks(1, 61, 63), QList<int>({1, 33, 1}));
    // The First Four games come last, each to the upper team of its pair.
    EXPECT_EQ(picks(1, 64, 67), QList<int>({65, 66, 67, 68}));
    EXPECT_EQ(bracket.GetTeamID(127), 1);
    EXPECT_FALSE(doc->Saved());
}

TEST_F(FavoritesTest, ALaterRoundIsLeftAsItWasBeyondTheLastGameFilled)
{
    PoolFileBuilder pool;
    EntryClass& ann = pool.addEntry(QStringLiteral("Ann"));
    ann.setPicks(1, 2);
    ann.setPicks(33, 2);
    ann.setPicks(49, 2);
    open(pool);
    show(1);

    Favorites::PickTheFavorites(bracket, *doc, 32);
    EXPECT_EQ(picks(1, 1, 1), QList<int>({1}));
    EXPECT_EQ(picks(1, 33, 33), QList<int>({2}));
    EXPECT_EQ(entry(1).picksArray[64], 0);

    Favorites::PickTheFavorites(bracket, *doc, 48);
    EXPECT_EQ(picks(1, 33, 33), QList<int>({1}));
    EXPECT_EQ(picks(1, 49, 49), QList<int>({2}));
    EXPECT_EQ(entry(1).picksArray[64], 0);
}

TEST_F(FavoritesTest, FavouritesOnTheResultsEliminateTheLosersAndRescoreEveryEntry)
{
    PoolFileBuilder pool;
    pool.addEntry(QStringLiteral("Ann")).setPicks(1, 1);
    open(pool);
    show(0);
    ASSERT_EQ(entry(1).score, 0);

    Favorites::PickTheFavorites(bracket, *doc, 32);
    EXPECT_EQ(entry(0).picks(1), 1);
    EXPECT_TRUE(doc->poolTeams()[2]->eliminated);
    EXPECT_FALSE(doc->poolTeams()[1]->eliminated);
    EXPECT_EQ(entry(1).score, 1);
    EXPECT_FALSE(doc->scoresNeedUpdating());
    // The four first-round games against a First Four winner not yet known eliminate no one.
    EXPECT_EQ(doc->Teams_Left(), 68 - 28);
}

TEST_F(FavoritesTest, TheMostPickedBracketTakesTheMainEntriesMostFrequentWinnerPerRound)
{
    PoolFileBuilder pool;
    EntryClass& ann = pool.addEntry(QStringLiteral("Ann"));
    EntryClass& bob = pool.addEntry(QStringLiteral("Bob"));
    EntryClass& cat = pool.addEntry(QStringLiteral("Cat"));
    cat.bogus = true; // bogus main entries count too
    // Game 1 (1 v 2): two for the underdog. Game 2 (3 v 4): one each, so the favourite.
    ann.setPicks(1, 2);
    bob.setPicks(1, -2); // a don't-count pick counts for its team
    cat.setPicks(1, 1);
    ann.setPicks(2, 4);
    bob.setPicks(2, 3);
    // Game 33 (winners of games 1 and 2): team 3 twice, team 2 once.
    ann.setPicks(33, 2);
    bob.setPicks(33, 3);
    cat.setPicks(33, 3);
    // First Four game 64 (65 v 6) and game 3 (5 v the First Four winner).
    for (EntryClass* e : {&ann, &bob, &cat})
        e->setPicks(64, 65);
    ann.setPicks(3, 65);
    bob.setPicks(3, 65);
    cat.setPicks(3, 5);
    // Quick picks and The Results are not counted.
    for (int i = 0; i < 3; ++i) {
        EntryClass& quick = pool.addEntry(QStringLiteral("QP"));
        quick.viriRiv = true;
        quick.setPicks(2, 4);
    }
    pool.results().setPicks(2, 4);
    pool.results().setPicks(3, 6);
    open(pool);

    const Favorites::PickCounts counts = Favorites::MostPickedCounts(doc->poolEntries(), false);
    EXPECT_EQ(counts[2][1], 2);
    EXPECT_EQ(counts[4][1], 1);
    EXPECT_EQ(counts[65][0], 3);
    // Every game the three left open counts for team 0.
    EXPECT_EQ(counts[0][1], 3 * 32 - 8);

    const int added = doc->AddEntry(false);
    show(added);
    Favorites::FillMostPicked(bracket, counts);
    EXPECT_EQ(picks(added, 1, 4), QList<int>({2, 3, 65, 7}));
    EXPECT_EQ(entry(added).picksArray[33], 3);
    EXPECT_EQ(entry(added).picksArray[64], 65);
    // A game nobody picked goes to the favourite, never to "no team".
    EXPECT_EQ(entry(added).picksArray[5], 9);
    EXPECT_EQ(entry(added).picksArray[63], 3);
}
