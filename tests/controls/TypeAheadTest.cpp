// Type-ahead selection on a fake tick counter.
#include "controls/TypeAhead.h"

#include <gtest/gtest.h>

namespace {

struct Typing
{
    QStringList rows{"Bob", "alice", "Carol"};
    qint64 now = 1000;
    TypeAhead typeAhead{[this] { return now; }};

    int type(const QString& key, qint64 after = 5)
    {
        now += after;
        return typeAhead.Type(key, int(rows.size()), [this](int r) { return rows[r]; });
    }
};

} // namespace

TEST(TypeAhead, SelectsTheFirstRowThatStartsWithOrSortsAfterThePrefix)
{
    Typing t;
    EXPECT_EQ(t.type("a", 100), 1);
    EXPECT_EQ(t.type("b", 100), 0);
    EXPECT_EQ(t.type("o"), 0); // "bo" within half a second
    EXPECT_EQ(t.typeAhead.mTypeBuffer(), "bo");
    EXPECT_EQ(t.type("c", 100), 2);
    EXPECT_EQ(t.type("B", 100), 0);  // case does not matter
    EXPECT_EQ(t.type("z"), 2);       // "bz": Carol sorts after it
    EXPECT_EQ(t.type("z", 100), -1); // after every row: no change
}

TEST(TypeAhead, ThirtyTicksApartStartsANewPrefix)
{
    Typing t;
    t.type("c", 100);
    EXPECT_EQ(t.type("a", 29), 2); // "ca" sorts before Carol
    EXPECT_EQ(t.typeAhead.mTypeBuffer(), "ca");
    EXPECT_EQ(t.type("a", 30), 1); // a new burst: "a"
    EXPECT_EQ(t.typeAhead.mTypeBuffer(), "a");
}

TEST(TypeAhead, ResetKeyLeadsTheNextPrefix)
{
    Typing t;
    t.typeAhead.Reset(QString(QChar(31))); // an arrow key
    // Within half a second the letter follows the arrow's character, which sorts before every
    // row: the first row of the sorted copy.
    EXPECT_EQ(t.type("c"), 1);
}

TEST(TypeAhead, CopyIsSortedAndRebuiltWhenTheRowsChange)
{
    Typing t;
    t.rows = {"b", "A", "c", "a", "B"};
    t.type("x", 100);
    EXPECT_EQ(t.typeAhead.mCachedRows(), QList<QString>({"a", "A", "B", "b", "c"}));
    EXPECT_EQ(t.typeAhead.mCachedRowIndices(), QList<int>({3, 1, 4, 0, 2}));
    t.rows.append("d");
    EXPECT_EQ(t.type("d"), -1); // "xd" is after every row, but the copy holds the new row
    EXPECT_EQ(t.typeAhead.mCachedRows().size(), 6);

    Typing empty;
    empty.rows.clear();
    EXPECT_EQ(empty.type("a", 100), -1);
    EXPECT_TRUE(empty.typeAhead.mCachedRows().isEmpty());
}

TEST(TypeAhead, WhichKeysCount)
{
    EXPECT_TRUE(TypeAhead::Counts(" ", false));
    EXPECT_TRUE(TypeAhead::Counts("~", false));
    EXPECT_FALSE(TypeAhead::Counts("a", true));
    for (int code : {8, 9, 13, 27, 28, 31, 127, 233})
        EXPECT_FALSE(TypeAhead::Counts(QString(QChar(code)), false)) << code;
    EXPECT_FALSE(TypeAhead::Counts("", false));
}
