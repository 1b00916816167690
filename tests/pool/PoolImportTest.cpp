/*
 * Tests how entries from outside are brought into an opened pool and how copies are written back
 * over existing entries. Each test opens the same two-participant pool, imports or updates, then
 * checks names, IDs, the stored "Next ID" counter, how picks are cleaned, and the staleness flags
 * and announcements. The ID tests trace how a taken ID is replaced from the counter and how a kept
 * ID raises the counter.
 */
#include "PoolDocumentFixture.h"

#include "model/PoolKeys.h"

#include <QSignalSpy>

#include <limits>

namespace {

// Builds an entry as an import delivers it: only name, ID and the given (game, team) picks are
// set.
std::shared_ptr<EntryClass> incoming(const QString& name, int id, QList<std::pair<int, int>> picks = {})
{
    auto entry = std::make_shared<EntryClass>();
    entry->name = name;
    entry->ID = id;
    for (const auto& [game, team] : picks)
        entry->setPicks(game, team);
    return entry;
}

} // namespace

class PoolImportTest : public OpenedPoolTest
{
protected:
    // Ann has ID 3 and Bob has ID 4, but the counter is stored as 4, so the first ID handed out is
    // 5.
    PoolDocument& openPool()
    {
        PoolFileBuilder file;
        file.addEntry("Ann").ID = 3;
        file.addEntry("Bob").ID = 4;
        file.store.SetInteger(QStringLiteral("Next ID"), 4);
        return open(file);
    }
};

TEST_F(PoolImportTest, AppendKeepsFreeIDsAndGivesTakenOnesTheNextAsOneChange)
{
    PoolDocument& pool = openPool();
    QSignalSpy entries(&pool, &PoolDocument::entriesChanged);
    // 9 is free; 3 is Ann's, so Di takes the next ID; the second 9 is Cy's by then.
    const int before = pool.ImportEntries(
        {incoming("Cy", 9, {{1, -5}, {2, 99}, {3, -69}, {4, 68}}), incoming("Di", 3), incoming("Ed", 9)},
        false, PoolDocument::ImportIDs::KeepFree);
    // The returned 2 is the number of participants before the import, Ann and Bob.
    EXPECT_EQ(before, 2);
    EXPECT_EQ(names(), QStringList({"The Results", "Ann", "Bob", "Cy", "Di", "Ed"}));
    EXPECT_EQ(ids().mid(3), QList<int>({9, 5, 6}));
    // The counter rises to 9, the highest ID kept, so the second 9 is given 6 from the counter.
    EXPECT_EQ(pool.fc().GetInteger(PoolKeys::NextID), 9);
    // Picks that name no team of the pool are no picks; a "don't count" pick stays one.
    EXPECT_EQ(entry(3).picksArray.mid(1, 4), QList<int>({-5, 0, 0, 68}));
    EXPECT_EQ(entry(3).finish.size(), entry(0).finish.size());
    EXPECT_EQ(entries.count(), 1);
    EXPECT_EQ(staleness(pool), QList<bool>({true, true, true, true}));
}

// Trace: Cy keeps 5, which raises the counter to 5, so Di gets 6. Ed's 6 is then taken and becomes
// 7. Fay keeps 40, and the next AddEntry gets 41.
TEST_F(PoolImportTest, KeptIDsRaiseTheCounterSoLaterEntriesNeverShareThem)
{
    PoolDocument& pool = openPool();
    // Di's 3 is taken and the next ID, 5, is Cy's, kept from the file: Di gets 6, then Ed's 6 is taken.
    pool.ImportEntries({incoming("Cy", 5), incoming("Di", 3), incoming("Ed", 6), incoming("Fay", 40)}, false,
                       PoolDocument::ImportIDs::KeepFree);
    EXPECT_EQ(ids().mid(3), QList<int>({5, 6, 7, 40}));
    EXPECT_EQ(pool.fc().GetInteger(PoolKeys::NextID), 40);
    EXPECT_EQ(pool.poolEntries()[pool.AddEntry(false)]->ID, 41);
}

// With overwrite, Ann and Bob go first. Their freed 3 is not reused; both imports take IDs from
// the counter, 5 and 6.
TEST_F(PoolImportTest, OverwriteReplacesEveryParticipantUnderNewIDs)
{
    PoolDocument& pool = openPool();
    pool.ImportEntries({incoming("Cy", 3), incoming("Di", 3)}, true, PoolDocument::ImportIDs::KeepFree);
    EXPECT_EQ(names(), QStringList({"The Results", "Cy", "Di"}));
    EXPECT_EQ(ids().mid(1), QList<int>({5, 6}));
}

TEST_F(PoolImportTest, AnImportOfNothingStillCountsAsAChange)
{
    PoolDocument& pool = openPool();
    pool.ImportEntries({}, false, PoolDocument::ImportIDs::New);
    EXPECT_FALSE(pool.Saved());
    EXPECT_EQ(names().size(), 3);
}

// Entries are addressed by index, and index 0, The Results, can be updated too. The copy's ID of
// 77 is ignored.
TEST_F(PoolImportTest, UpdatesGiveEntriesTheCopiesFieldsButKeepIDsAsOneChange)
{
    PoolDocument& pool = openPool();
    QSignalSpy entries(&pool, &PoolDocument::entriesChanged);
    auto ann = std::make_shared<EntryClass>(entry(1));
    ann->name = "Anne";
    ann->paid = true;
    ann->ID = 77;
    ann->setPicks(7, 12);
    auto results = std::make_shared<EntryClass>(entry(0));
    results->setPicks(1, 1);
    pool.UpdateEntries({{1, ann}, {0, results}});
    EXPECT_EQ(entry(1).name, "Anne");
    EXPECT_TRUE(entry(1).paid);
    EXPECT_EQ(entry(1).ID, 3);
    EXPECT_EQ(entry(1).picksArray[7], 12);
    EXPECT_EQ(entry(0).picksArray[1], 1);
    EXPECT_EQ(entries.count(), 1);
    EXPECT_TRUE(pool.scoresNeedUpdating());
}

// Once Cy's ID brings the counter to the largest int, new IDs come from the lowest free ones
// instead: Di gets 1 and Ed gets 2.
TEST_F(PoolImportTest, ACounterAtTheTopOfTheRangeStillGivesFreeIDs)
{
    PoolDocument& pool = openPool();
    const int top = std::numeric_limits<int>::max();
    pool.ImportEntries({incoming("Cy", top)}, false, PoolDocument::ImportIDs::KeepFree);
    pool.ImportEntries({incoming("Di", 3), incoming("Ed", 3)}, false, PoolDocument::ImportIDs::KeepFree);
    EXPECT_EQ(ids(), QList<int>({0, 3, 4, top, 1, 2}));
}
