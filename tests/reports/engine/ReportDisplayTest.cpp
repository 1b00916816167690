// Which view of the selected report the reports pane shows: tables loaded once per rebuild,
// sub-reports through the pop-up and its re-entry, custom text, the notice of a report without a
// table, and the sort column of a report table.
#include "ReportManagerFixture.h"

#include "reports/styles/XMLStyledText.h"

namespace {

class ReportDisplayTest : public ReportManagerTest
{
protected:
    void SetUp() override
    {
        ReportManagerTest::SetUp();
        // Each test starts from the catalogue with its tables rebuilt.
        rc().Reports = catalogue();
        rebuildTables(rc(), 4);
    }

    // Selects the report's row of the report list, as a click does.
    void select(int report)
    {
        // listIndex is the report's position in the pane's list, which can differ from the report
        // number.
        pane.reportList.listIndex = pane.listedReports().indexOf(report);
        ASSERT_NE(pane.reportList.listIndex, -1) << "report " << report << " is not listed";
        // The change event reads the new listIndex, so it has to run after the assignment.
        rc().lbReportListChangeEvent();
    }
    void selectNone()
    {
        // -1 selects no row.
        pane.reportList.listIndex = -1;
        rc().lbReportListChangeEvent();
    }

    FakeReportsPane pane{rc()};
};

// The column in which the standings and what-if tables show the entry's name.
constexpr int kNameColumn = 2;

} // namespace

TEST_F(ReportDisplayTest, ClearingTheSelectionEmptiesAndDisablesTheFieldList)
{
    select(0);
    ASSERT_TRUE(pane.box(0).visible);
    ASSERT_GT(pane.fieldList.ListCount(), 0);

    // Clearing the selection sets the report, data source and current report indexes to -1 and
    // hides every view.
    selectNone();

    EXPECT_EQ(pane.fieldList.ListCount(), 0);
    EXPECT_FALSE(pane.fieldList.enabled);
    EXPECT_FALSE(pane.subReportVisible);
    EXPECT_FALSE(pane.editorVisible);
    EXPECT_FALSE(pane.box(0).visible);
    EXPECT_EQ(rc().ReportIndex, -1);
    EXPECT_EQ(rc().DSIndex, -1);
    EXPECT_EQ(rc().current_report, -1);
}

TEST_F(ReportDisplayTest, AReportWithoutATableShowsTheNoticeOverThePreviousView)
{
    // Report 7's table never exists.
    pane.reportList.AddRows({{"Reserved", "Reserved", "7", "999999"}});
    select(0);
    // The load count before selecting 7 shows later whether returning to 0 reloaded the table.
    const int loads = pane.box(0).addRowsCalls;

    select(7);

    EXPECT_TRUE(pane.editorVisible);
    EXPECT_FALSE(pane.editorEnabled);
    EXPECT_EQ(pane.editorXml, ReportManager::NoDataNotice());
    const auto notice = XMLStyledText::LoadStyleFromString(pane.editorXml);
    ASSERT_TRUE(notice && notice->runs.size() == 1);
    const StyledText::Run& run = notice->runs[0];
    EXPECT_EQ(run.font, "Arial");
    EXPECT_EQ(run.size, 12);
    EXPECT_EQ(run.color, QColor(0x99, 0x00, 0x00));
    EXPECT_TRUE(run.bold && !run.italic && !run.underline);
    EXPECT_TRUE(run.text.startsWith("The selected report does not contain any data."));
    EXPECT_TRUE(run.text.endsWith("when building a Website, for example."));
    // Box 0 stays visible and current_report stays 0, so the notice is shown over the old table.
    EXPECT_TRUE(pane.box(0).visible);
    EXPECT_EQ(rc().current_report, 0);

    // Returning to report 0 hides the notice and shows the table again from what is already
    // loaded.
    select(0);
    EXPECT_FALSE(pane.editorVisible);
    EXPECT_TRUE(pane.box(0).visible);
    EXPECT_EQ(pane.box(0).addRowsCalls, loads) << "shown again without a reload";
}

TEST_F(ReportDisplayTest, APlainTableLoadsOncePerRebuildAndSubReportTablesOnEverySelection)
{
    // A cleared ReportLoaded flag forces exactly one load on the next selection.
    rc().Reports[0]->ReportLoaded = false; // its table was just rebuilt
    const int loads = pane.box(0).addRowsCalls;
    select(0);
    EXPECT_EQ(pane.box(0).addRowsCalls, loads + 1);
    EXPECT_EQ(rc().DSIndex, 0);
    select(2);
    EXPECT_FALSE(pane.box(0).visible);
    select(0);
    // The flag is set after that load, so coming back from report 2 only shows the table again.
    EXPECT_EQ(pane.box(0).addRowsCalls, loads + 1);
    EXPECT_TRUE(pane.box(0).visible);

    rc().Reports[0]->ReportLoaded = false;
    select(2);
    select(0);
    EXPECT_EQ(pane.box(0).addRowsCalls, loads + 2);

    const int whatIfLoads = pane.box(5).addRowsCalls;
    // Report 5 has sub-reports, so each of its two selections reloads, giving two more loads.
    select(5);
    select(0);
    select(5);
    EXPECT_EQ(pane.box(5).addRowsCalls, whatIfLoads + 2);
}

TEST_F(ReportDisplayTest, ThePopUpNamesEverySubReportAndOpensAtTheStoredOne)
{
    ReportClass& whatIf = *rc().Reports[5];
    // With 2 sub-reports the pop-up lists three entries, numbered 0 to 2.
    whatIf.subreportCount = 2;
    whatIf.subreport = 1;

    select(5);

    EXPECT_EQ(pane.subReports, QStringList({"R5 outcome 0", "R5 outcome 1", "R5 outcome 2"}));
    EXPECT_EQ(pane.subReportIndex, 1);
    EXPECT_EQ(pane.subReportChanges, 1) << "selecting the row re-entered once";
    EXPECT_TRUE(pane.subReportVisible);
    EXPECT_TRUE(pane.box(5).visible);
    EXPECT_EQ(pane.box(5).Cell(0, kNameColumn), "R5-1 1");
    // The data source is the report's source index plus the chosen sub-report: with subreport 1,
    // sourceIndex + 1.
    EXPECT_EQ(rc().DSIndex, whatIf.sourceIndex + 1);
    EXPECT_TRUE(pane.fieldList.enabled);
    EXPECT_GT(pane.fieldList.ListCount(), 0);
    EXPECT_TRUE(messages.shown().isEmpty());

    // A choice stored while more outcomes were left opens the first sub-report.
    whatIf.subreport = 6;
    select(0);
    select(5);
    EXPECT_EQ(pane.subReportIndex, 0);
    // The out-of-range choice 6 is reset to 0 and stored back in the report.
    EXPECT_EQ(whatIf.subreport, 0);
    EXPECT_EQ(pane.box(5).Cell(0, kNameColumn), "R5-0 1");
}

TEST_F(ReportDisplayTest, GroupedReportsShareTheChosenSubReport)
{
    // Report 5 is grouped with report 6, so a choice made in either one is stored in both.
    ASSERT_TRUE(rc().Reports[5]->GroupWithNext);
    select(5);
    pane.setSubReportListIndex(2);
    EXPECT_EQ(rc().Reports[5]->subreport, 2);
    EXPECT_EQ(rc().Reports[6]->subreport, 2);
    EXPECT_EQ(pane.box(5).Cell(0, kNameColumn), "R5-2 1");

    // Report 6 opens at the choice made while report 5 was shown.
    select(6);
    EXPECT_EQ(pane.subReportIndex, 2);
    EXPECT_EQ(pane.box(6).Cell(0, kNameColumn), "R6-2 1");
    EXPECT_FALSE(pane.box(5).visible);
    pane.setSubReportListIndex(3);
    EXPECT_EQ(rc().Reports[5]->subreport, 3);
    EXPECT_EQ(rc().Reports[6]->subreport, 3);
}

TEST_F(ReportDisplayTest, CustomTextAndTheResultsReportShowNoTable)
{
    rc().AddCustomReport(QString());
    // With its setting removed, custom report 9 shows the placeholder text.
    pool.RemoveSetting(ReportManager::CustomReportKey(9));
    select(5);

    select(9);
    EXPECT_TRUE(pane.editorVisible);
    EXPECT_TRUE(pane.editorEnabled);
    EXPECT_EQ(pane.editorText, ReportManager::CustomReportPlaceholder());
    EXPECT_EQ(pane.fieldList.ListCount(), 0);
    EXPECT_FALSE(pane.fieldList.enabled);
    EXPECT_FALSE(pane.subReportVisible);
    EXPECT_FALSE(pane.box(5).visible);

    // The setting is read at each selection, so the new text appears after report 9 is selected
    // again.
    pool.SetSetting(ReportManager::CustomReportKey(9), "Pay by Friday");
    select(0);
    select(9);
    EXPECT_EQ(pane.editorText, "Pay by Friday");

    select(5);
    // Report 8 shows no table and leaves the pop-up as report 5 left it.
    select(8);
    EXPECT_EQ(pane.fieldList.ListCount(), 0);
    EXPECT_FALSE(pane.fieldList.enabled);
    EXPECT_TRUE(pane.subReportVisible) << "the pop-up is left as it was";
    EXPECT_FALSE(pane.box(5).visible);
    EXPECT_EQ(rc().current_report, 8);
}

TEST_F(ReportDisplayTest, TheViewComesBackAfterThePreview)
{
    select(0);
    // Hiding the box stands for the preview; MakeReportVisible shows the current report's view
    // again.
    pane.box(0).setVisible(false);
    rc().MakeReportVisible();
    EXPECT_TRUE(pane.box(0).visible);

    rc().AddCustomReport("Notes");
    select(9);
    // The editor is shown and enabled again with its text unchanged.
    pane.editorVisible = false;
    pane.editorEnabled = false;
    rc().MakeReportVisible();
    EXPECT_TRUE(pane.editorVisible);
    EXPECT_TRUE(pane.editorEnabled);
    EXPECT_EQ(pane.editorText, "Notes") << "nothing is reloaded";
}

TEST_F(ReportDisplayTest, AStoredSortColumnBeyondTheTableSortsByTheFirst)
{
    MemoryTableView list;
    list.setColumnCount(5);
    list.InitSort();
    list.AddRows({{"1"}, {"3"}, {"2"}});
    ReportClass& standings = *rc().Reports[0];
    // The stored column 7 is past the five columns, so sorting falls back to column 0 and stores
    // 0; the stored direction -1 still applies, giving "3", "2", "1".
    standings.sortcolumn = 7;
    standings.sortdirection = -1;

    rc().SortReportListbox(list, 0);

    EXPECT_EQ(standings.sortcolumn, 0);
    EXPECT_EQ(list.SortedColumn(), 0);
    EXPECT_EQ(QStringList({list.Cell(0, 0), list.Cell(1, 0), list.Cell(2, 0)}), QStringList({"3", "2", "1"}));
}

TEST_F(ReportDisplayTest, APressedHeadingStoresTheSortAndReordersTheTable)
{
    select(0);
    MemoryTableView& box = pane.box(0);
    // The direction is set on the box before the heading press, and UpdateSortColumn stores it in
    // the report.
    box.setColumnSortDirection(kNameColumn, -1);

    rc().UpdateSortColumn(kNameColumn, box);

    EXPECT_EQ(rc().Reports[0]->sortcolumn, kNameColumn);
    EXPECT_EQ(rc().Reports[0]->sortdirection, -1);
    EXPECT_EQ(box.SortedColumn(), kNameColumn);
    const QStringList shown = {box.Cell(0, kNameColumn), box.Cell(1, kNameColumn), box.Cell(2, kNameColumn)};
    EXPECT_EQ(shown, QStringList({"Entry 3", "Entry 2", "Entry 1"}));
    // The report's data source is reordered the same way, so the table and the box show the same
    // rows.
    const HTMLDataSource& table = *rc().DataSource[0];
    EXPECT_EQ(
        QStringList({table.Cell(0, kNameColumn), table.Cell(1, kNameColumn), table.Cell(2, kNameColumn)}),
        shown);
}
