// Entry copies, the kind counts, the pool's entry numbering and the finish-count sizes.
#include "model/HarborvaleGlobals.h"

#include "ModelFixtures.h"

#include <gtest/gtest.h>

#include <limits>

using namespace HarborvaleGlobals;

// CopyEntry makes a deep copy: every field matches the source, including its signature, and later
// edits to the target's lists or texts leave the source as it was.
TEST(EntryCopies, CopyHasEveryPropertyAndSharesNothing)
{
    EntryClass source;
    source.email = "a@b";
    source.name = "Ann";
    source.ID = 9;
    source.viriRiv = true;
    source.scores = {1, 2, 3, 4, 5, 6, 7};
    source.score = 28;
    source.upsetsScore = 3;
    source.bestScore = 60;
    source.bestPossScore = 55;
    source.setPicks(1, 5);
    source.setPicks(2, -12);
    source.correctPicks[1] = true;
    source.info = {"i0", "i1", "i2", "i3", "i4"};
    source.tie = "140";
    source.paid = true;
    source.bogus = true;
    source.rank = "4";
    source.correctPicksPct = "50.0%";

    EntryClass target;
    CopyEntry(source, target);
    EXPECT_EQ(target.email, "a@b");
    EXPECT_EQ(target.name, "Ann");
    EXPECT_EQ(target.ID, 9);
    EXPECT_TRUE(target.viriRiv && target.paid && target.bogus);
    EXPECT_EQ(target.scores, source.scores);
    EXPECT_EQ(target.score, 28);
    EXPECT_EQ(target.upsetsScore, 3);
    EXPECT_EQ(target.bestScore, 60);
    EXPECT_EQ(target.bestPossScore, 55);
    EXPECT_EQ(target.picksArray[1], 5);
    EXPECT_EQ(target.picksArray[2], -12);
    EXPECT_EQ(target.correctPicks, source.correctPicks);
    EXPECT_EQ(target.info, source.info);
    EXPECT_EQ(target.tie, "140");
    EXPECT_EQ(target.rank, "4");
    EXPECT_EQ(target.correctPicksPct, "50.0%");
    EXPECT_EQ(target.ToString(), source.ToString());

    // Changing the copy leaves the source untouched.
    target.setPicks(1, 7);
    target.scores[3] = 99;
    target.info[0] = "changed";
    target.finish[1] = 5;
    target.base.append("2");
    target.rank = "1";
    EXPECT_EQ(source.picks(1), 5);
    EXPECT_EQ(source.scores[3], 4);
    EXPECT_EQ(source.info[0], "i0");
    EXPECT_EQ(source.finish[1], 0);
    EXPECT_EQ(source.base.size(), 1);
    EXPECT_EQ(source.rank, "4");
}

// Element 0 of finish and base keeps the target's own value, while the remaining elements come
// from the source (9 and "source" are dropped); an empty source list empties the target list.
TEST(EntryCopies, FinishCountsAndRankHistoryKeepTheTargetsElementZero)
{
    EntryClass source;
    source.finish = {9, 4, 2, 1};
    source.base = {"source", "3", "1"};
    EntryClass target;
    target.base[0] = "own";
    CopyEntry(source, target);
    EXPECT_EQ(target.finish, (QList<int>{0, 4, 2, 1}));
    EXPECT_EQ(target.base, (QList<QString>{"own", "3", "1"}));

    EntryClass none;
    none.finish = {};
    none.base = {};
    CopyEntry(none, target);
    EXPECT_TRUE(target.finish.isEmpty());
    EXPECT_TRUE(target.base.isEmpty());
}

// makeEntries puts the results entry at index 0. With (false, true) the copies are the two entries
// whose viriRiv is false, followed by a bogus copy of the results, and the pool's own results
// entry stays unmarked. With (true, false) only the viriRiv entry is copied and no results entry
// is added.
TEST(EntryCopies, BracketTypesTakeOneKindAndTheResultsLast)
{
    auto pool = makeEntries({"Hand 1", "Quick", "Hand 2"});
    pool[2]->viriRiv = true;
    pool[0]->setPicks(63, 4);

    QList<std::shared_ptr<EntryClass>> hand;
    CopyBracketTypes(pool, hand, false, true);
    ASSERT_EQ(hand.size(), 3);
    EXPECT_EQ(hand[0]->name, "Hand 1");
    EXPECT_EQ(hand[1]->name, "Hand 2");
    EXPECT_EQ(hand[2]->name, "The Results");
    EXPECT_TRUE(hand[2]->bogus);
    EXPECT_EQ(hand[2]->picks(63), 4);
    EXPECT_NE(hand[0], pool[1]);
    EXPECT_FALSE(pool[0]->bogus);

    QList<std::shared_ptr<EntryClass>> quick;
    CopyBracketTypes(pool, quick, true, false);
    ASSERT_EQ(quick.size(), 1);
    EXPECT_EQ(quick[0]->name, "Quick");

    // No entry of the kind: not even the results are added.
    QList<std::shared_ptr<EntryClass>> none;
    // When no entry is of the chosen kind, the list stays empty even though the results were asked
    // for.
    CopyBracketTypes(makeEntries({"Hand"}), none, true, true);
    EXPECT_TRUE(none.isEmpty());
}

// Element 0 is never counted: setting its viriRiv does not raise the true count above 1, and a
// list holding only the results counts 0 for either kind, as does an empty list.
TEST(EntryCopies, CountByKind)
{
    auto pool = makeEntries({"a", "b", "c"});
    pool[0]->viriRiv = true;
    pool[3]->viriRiv = true;
    EXPECT_EQ(BracketCountType(true, pool), 1);
    EXPECT_EQ(BracketCountType(false, pool), 2);
    auto resultsOnly = makeEntries({});
    EXPECT_EQ(BracketCountType(false, resultsOnly), 0);
    resultsOnly[0]->viriRiv = true;
    EXPECT_EQ(BracketCountType(true, resultsOnly), 0);
    EXPECT_EQ(BracketCountType(true, {}), 0);
}

// A store without "Next ID" gives 0 first and saves that value, and each later call gives one
// more; at INT_MAX the value stays at INT_MAX instead of wrapping.
TEST(EntryIDs, NextIDCountsFromZero)
{
    FileClass store;
    EXPECT_EQ(getNextID(store), 0);
    EXPECT_EQ(store.GetInteger("Next ID", -5), 0);
    EXPECT_EQ(getNextID(store), 1);
    EXPECT_EQ(getNextID(store), 2);

    store.SetInteger("Next ID", std::numeric_limits<int>::max());
    EXPECT_EQ(getNextID(store), std::numeric_limits<int>::max());
}

// ReAssignIDs keeps element 0's ID (7), numbers the other entries 0, 1, 2, and stores the last
// number, so getNextID goes on with 3; with no participants it stores −1, so the next ID is 0.
TEST(EntryIDs, ReAssignNumbersTheParticipantsFromZero)
{
    FileClass store;
    store.SetInteger("Next ID", 40);
    auto pool = makeEntries({"a", "b", "c"});
    pool[0]->ID = 7;
    pool[1]->ID = 12;
    ReAssignIDs(store, pool);
    EXPECT_EQ(pool[0]->ID, 7);
    EXPECT_EQ(pool[1]->ID, 0);
    EXPECT_EQ(pool[2]->ID, 1);
    EXPECT_EQ(pool[3]->ID, 2);
    EXPECT_EQ(store.GetInteger("Next ID", 0), 2);
    EXPECT_EQ(getNextID(store), 3);

    ReAssignIDs(store, makeEntries({}));
    EXPECT_EQ(store.GetInteger("Next ID", 0), -1);
}

// Each finish list is resized to the number of places plus one: 3 places give four elements,
// cutting off the higher counts; 5 places pad with zeros; 0 places leave one element; a negative
// count empties the list.
TEST(EntryFinishes, ResizedToThePayingPlacesKeepingCounts)
{
    auto pool = makeEntries({"a"});
    pool[1]->finish = {0, 3, 2, 1, 4, 5};
    ReDimEntryFinishes(pool, 3);
    EXPECT_EQ(pool[0]->finish, (QList<int>{0, 0, 0, 0}));
    EXPECT_EQ(pool[1]->finish, (QList<int>{0, 3, 2, 1}));
    ReDimEntryFinishes(pool, 5);
    EXPECT_EQ(pool[1]->finish, (QList<int>{0, 3, 2, 1, 0, 0}));
    ReDimEntryFinishes(pool, 0);
    EXPECT_EQ(pool[1]->finish, QList<int>{0});
    ReDimEntryFinishes(pool, -4);
    EXPECT_TRUE(pool[1]->finish.isEmpty());
}
