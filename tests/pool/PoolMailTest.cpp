// The e-mail page's change of the entries: clearing paid marks, as one change that leaves the
// reports stale, The Results and indexes the pool does not have passed over.
#include "PoolDocumentFixture.h"

namespace {

using PoolMailTest = OpenedPoolTest;

TEST_F(PoolMailTest, MarkUnpaidClearsTheMarksAsOneChangeOfTheEntries)
{
    PoolFileBuilder file;
    for (const char* name : {"A", "B", "C"})
        file.addEntry(QLatin1String(name)).paid = true;
    file.entries[0]->paid = true;
    PoolDocument& pool = open(file);
    int announced = 0;
    QObject::connect(&pool, &PoolDocument::entriesChanged, [&announced] { ++announced; });

    pool.MarkUnpaid({0, 1, 3, 9});
    EXPECT_TRUE(entry(0).paid) << "The Results are no participant";
    EXPECT_FALSE(entry(1).paid);
    EXPECT_TRUE(entry(2).paid);
    EXPECT_FALSE(entry(3).paid);
    EXPECT_EQ(staleness(pool), QList<bool>({true, false, true, false}));
    EXPECT_EQ(announced, 1);
}

} // namespace
