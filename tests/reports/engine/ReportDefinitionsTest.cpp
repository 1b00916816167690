// The reports pane's field list and report list filled from a definition.
#include "reports/engine/ReportDefinitions.h"
#include "MemoryTableView.h"
#include "ReportFixtures.h"

#include <gtest/gtest.h>

namespace {

// The pane's two lists have six columns.
struct PaneList : MemoryTableView
{
    // setColumnCount runs in the constructor so every PaneList has its six columns before any
    // filling.
    PaneList() { setColumnCount(6); }
};

} // namespace

TEST(AddFields, ListsFieldsInOutputOrderWithTheirIndex)
{
    ReportClass report = definition({{"A", 1, 0, "2*", 3, true}, {"B", 0, 2, "40", 2, false}});
    PaneList list;
    // Three stale rows must be gone afterwards, leaving exactly the two fields.
    list.AddRows({{"stale"}, {"stale"}, {"stale"}});

    ReportDefinitions::AddFields(report, list);

    ASSERT_EQ(list.ListCount(), 2);
    // The row order follows each field's second value: B has 0 and takes row 0, A has 1 and takes
    // row 1.
    EXPECT_EQ(rowOf(list, 0), QStringList({"B field", "B", "1", "2", "40", "2"}));
    EXPECT_EQ(rowOf(list, 1), QStringList({"A field", "A", "0", "3", "2*", "0"}));
    // The check in column 0 follows the field's show flag: B is false and A is true.
    EXPECT_FALSE(list.CellCheck(0, 0));
    EXPECT_TRUE(list.CellCheck(1, 0));
    EXPECT_EQ(list.addRowsCalls, 2); // the stale rows, then the fields in one step
    // The list is hidden once while it is filled and then shown again.
    EXPECT_EQ(list.hiddenCount, 1);
    EXPECT_TRUE(list.visible);
}

TEST(AddFields, ColumnType3IsAColumnButNotAListedField)
{
    // The middle field has column type 3, so it is left out of the list while HTMLDataSource still
    // counts all three columns.
    ReportClass report = definition({{"Rank", 0, 0}, {"Hidden key", 2, 1, "0", 0, false, 3}, {"Name", 1, 2}});
    PaneList list;

    ReportDefinitions::AddFields(report, list);

    ASSERT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.Cell(0, 1), "Rank");
    EXPECT_EQ(list.Cell(1, 1), "Name");
    HTMLDataSource table(report);
    EXPECT_EQ(table.ColumnCount(), 3);
}

TEST(AddFields, NoListedFieldsLeavesTheListEmptyAndVisible)
{
    // Both an empty definition and one whose only field has type 3 list nothing.
    for (const ReportClass& report : {definition({}), definition({{"Key", 0, 0, "1*", 0, true, 3}})}) {
        PaneList list;
        list.AddRows({{"old"}});
        list.setVisible(false);

        ReportDefinitions::AddFields(report, list);

        EXPECT_EQ(list.ListCount(), 0);
        // The list is made visible even though it was hidden before AddFields.
        EXPECT_TRUE(list.visible);
    }
}

TEST(AddFields, AFieldWhoseOrderIsOutsideTheRowsIsNotShown)
{
    // A's order is 5, past the two rows, so row 1 stays empty while B fills row 0.
    ReportClass report = definition({{"A", 5, 0}, {"B", 0, 1}});
    PaneList list;

    ReportDefinitions::AddFields(report, list);

    ASSERT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.Cell(0, 1), "B");
    EXPECT_EQ(list.Cell(1, 1), "");
    EXPECT_TRUE(list.visible);
}

TEST(AddReportRow, FillsTheRowWithNameTitleNumberAndTable)
{
    ReportClass standings;
    standings.name = "Standings";
    standings.webName = "Current Standings";
    standings.index = 4;
    standings.sourceIndex = 7;
    standings.show = true;
    ReportClass text = standings;
    text.name = "Custom Report";
    text.index = 9;
    text.sourceIndex = -1;
    text.show = false;
    PaneList list;
    // Three empty rows; AddReportRow writes only the row it is given, so row 1 stays empty.
    list.AddRows({{}, {}, {}});

    ReportDefinitions::AddReportRow(standings, 0, list);
    ReportDefinitions::AddReportRow(text, 2, list);

    EXPECT_EQ(rowOf(list, 0).mid(0, 4), QStringList({"Standings", "Current Standings", "4", "7"}));
    EXPECT_TRUE(list.CellCheck(0, 0));
    // The title was copied from standings; the source index -1 is shown as "-1".
    EXPECT_EQ(rowOf(list, 2).mid(0, 4), QStringList({"Custom Report", "Current Standings", "9", "-1"}));
    // The check follows show, which is false for the custom report.
    EXPECT_FALSE(list.CellCheck(2, 0));
    EXPECT_EQ(list.Cell(1, 0), "");
}
