// The sorting list and the report table as their hosts use them.
#include "controls/ui/SortingListbox.h"
#include "controls/ui/ReportListbox.h"

#include <gtest/gtest.h>

namespace {

// Reads column c top to bottom in the list's current row order, so after a Sort it shows the order
// the sort produced; an empty list gives an empty QStringList.
QStringList columnOf(const Listbox& list, int c)
{
    QStringList texts;
    for (int r = 0; r < list.ListCount(); ++r)
        texts.append(list.Cell(r, c));
    return texts;
}

} // namespace

TEST(SortingListbox, EntryPickerSortsByScoreHighestFirst)
{
    SortingListbox list;
    list.setColumnCount(4);
    list.AddRows(
        {{"1", "", "Ann", "9"}, {"2", "", "bob", "100"}, {"3", "", "Cy", "10"}, {"4", "", "Di", "10"}});
    // Initialize sizes ColType to the four columns (see the test below), so ColType[3] can only be
    // written after it.
    list.Initialize();
    // Type 1 compares the scores as numbers, so 100 > 10 > 9; descending puts bob first, and the
    // two rows scoring 10 are expected in the order they were added.
    list.ColType[3] = 1;
    list.setSortedColumn(3);
    list.setColumnSortDirection(3, -1);
    list.Sort();
    EXPECT_EQ(columnOf(list, 2), QStringList({"bob", "Cy", "Di", "Ann"}));
}

TEST(SortingListbox, WithoutInitializeTheTextOrderDecides)
{
    SortingListbox list;
    list.AddRows({{"100"}, {"9"}, {"10"}});
    list.setSortedColumn(0);
    list.Sort();
    // Without Initialize the column compares as text, character by character, so "10" < "100" <
    // "9".
    EXPECT_EQ(columnOf(list, 0), QStringList({"10", "100", "9"}));
}

TEST(SortingListbox, InitializeKeepsSettingsOfColumnsThatRemain)
{
    SortingListbox list;
    list.setColumnCount(2);
    list.Initialize();
    list.ColType = {1, 2};
    list.ColumnTieBreaker = {-1, 0};
    // Growing to three columns keeps the first two settings and pads the new column with 0;
    // shrinking to one drops the rest.
    list.setColumnCount(3);
    list.Initialize();
    EXPECT_EQ(list.ColType, QList<int>({1, 2, 0}));
    EXPECT_EQ(list.ColumnTieBreaker, QList<int>({-1, 0, 0}));
    list.setColumnCount(1);
    list.Initialize();
    EXPECT_EQ(list.ColType, QList<int>({1}));
}

TEST(SortingListbox, ListIndexChangedTellsRealChanges)
{
    SortingListbox list;
    list.AddRows({{"a"}, {"b"}});
    list.setListIndex(0);
    EXPECT_FALSE(list.ListIndexChanged()); // remembered row starts at 0
    list.setListIndex(1);
    EXPECT_TRUE(list.ListIndexChanged());

    // After Initialize, selecting row 0 counts as a change, so the remembered row is no longer 0;
    // each ListIndexChanged call then stores the current row, which is why the second call reports
    // false.
    list.Initialize();
    list.setListIndex(0);
    EXPECT_TRUE(list.ListIndexChanged());
    EXPECT_FALSE(list.ListIndexChanged());
    list.setListIndex(-1);
    EXPECT_TRUE(list.ListIndexChanged());
    EXPECT_EQ(list.currentListIndex, -1);
    EXPECT_FALSE(list.ListIndexChanged());
}

TEST(ReportListbox, TotalsAndDashesStayLastWhicheverWayTheHeadingSorts)
{
    ReportListbox list;
    list.setColumnCount(3);
    // InitSort sets every column to type 1 (numeric) with no tie-breaker.
    list.InitSort();
    EXPECT_EQ(list.ColType, QList<int>({1, 1, 1}));
    EXPECT_EQ(list.ColumnTieBreaker, QList<int>({0, 0, 0}));
    list.ColType[1] = 0; // the name column sorts as text
    // Equal values in column 2 then fall back to the name column: ascending gives Cy (7), then Ann
    // and cy (both 12, ordered by name), then Abe (40), and after them the "--" row and the totals
    // row.
    list.ColumnTieBreaker[2] = 1;
    list.AddRows({{"1", "Ann", "12"},
                  {"", "*****   TOTALS   *****", "300"},
                  {"--", "Bea", "--"},
                  {"2", "cy", "12"},
                  {"3", "Cy", "7"},
                  {"4", "Abe", "40"}});
    list.setSortedColumn(2);
    list.Sort();
    EXPECT_EQ(columnOf(list, 1), QStringList({"Cy", "Ann", "cy", "Abe", "Bea", "*****   TOTALS   *****"}));
    list.setColumnSortDirection(2, -1);
    list.Sort();
    // Descending reverses the tie-breaker's text order too.
    EXPECT_EQ(columnOf(list, 1), QStringList({"Abe", "cy", "Ann", "Cy", "Bea", "*****   TOTALS   *****"}));
    // Sorting the name column descending still leaves the totals row at the bottom.
    list.setSortedColumn(1);
    list.setColumnSortDirection(1, -1);
    list.Sort();
    EXPECT_EQ(columnOf(list, 1).last(), "*****   TOTALS   *****");
    EXPECT_EQ(columnOf(list, 1).first(), "cy");
}
