// The report manager's table store on a reports pane in memory: the rebuild, naming, replacing
// and refreshing of tables, and the filling of the report list.
#include "ReportManagerFixture.h"

#include "reports/engine/ReportDefinitions.h"

namespace {

class ReportTablesTest : public ReportManagerTest
{
protected:
    void SetUp() override
    {
        ReportManagerTest::SetUp();
        rc().Reports = catalogue();
        pane.CreateListboxes();
    }

    // A copy of the standings as the user made it, stored with the pool.
    void addStandingsCopy()
    {
        auto copy = rc().CopyReport(*rc().Reports[0]);
        copy->index = copy->lbOrder = int(rc().Reports.size());
        copy->copiedSourceIndex = 0;
        copy->sourceIndex = 99; // from an earlier session
        copy->name = "Standings Copy";
        rc().Reports.append(copy);
    }

    // The report each table was built from, in table order.
    QList<int> tableReports()
    {
        QList<int> reports;
        for (const auto& t : rc().DataSource)
            reports.append(t->DSReportIndex);
        return reports;
    }

    FakeReportsPane pane{rc()};
};

} // namespace

TEST_F(ReportTablesTest, ARebuildPlacesEveryReportsTablesAndLoadsThem)
{
    const struct
    {
        int teamsLeft;
        int whatIfTables; // per what-if report
    } cases[] = {{4, 8}, {2, 2}, {17, 1}, {3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.teamsLeft << " teams left");
        rc().Reports = catalogue();
        addStandingsCopy();
        // A custom text report and a report without a view get no table.
        for (int kind : {ReportManager::kCustomText, ReportManager::kResultsBracket}) {
            auto other = std::make_shared<ReportClass>();
            other->index = int(rc().Reports.size());
            other->subreport = kind;
            other->sourceIndex = -1;
            rc().Reports.append(other);
        }

        rebuildTables(rc(), c.teamsLeft);

        const int n = c.whatIfTables;
        QList<int> expected = {0, 1, 2, 3, 4};
        expected += QList<int>(n, 5);
        expected += QList<int>(n, 6);
        expected += 9;
        EXPECT_EQ(tableReports(), expected);
        for (int r = 0; r <= 4; ++r)
            EXPECT_EQ(rc().Reports[r]->sourceIndex, r);
        EXPECT_EQ(rc().Reports[5]->sourceIndex, 5);
        EXPECT_EQ(rc().Reports[6]->sourceIndex, 5 + n);
        EXPECT_EQ(rc().Reports[5]->subreportCount, n - 1);

        const ReportClass& copy = *rc().Reports[9];
        EXPECT_EQ(copy.sourceIndex, 5 + 2 * n);
        EXPECT_EQ(*rc().DataSource[copy.sourceIndex]->DataRecord, *rc().DataSource[0]->DataRecord);

        // One list box per report, every table loaded into its report's.
        ASSERT_EQ(rc().lbReports.size(), 12);
        for (int r : {0, 1, 2, 3, 4, 5, 6, 9})
            EXPECT_TRUE(rc().Reports[r]->ReportLoaded) << r;
        EXPECT_EQ(pane.box(9).ListCount(), 3);
        EXPECT_EQ(pane.box(2).ListCount(), 4);
        EXPECT_EQ(rc().DSIndex, 4 + 2 * n);
        EXPECT_EQ(rc().ReportIndex, 6);
    }
    EXPECT_EQ(pane.createListboxesCalls, 2) << "once at binding, once for the copy";
}

TEST_F(ReportTablesTest, ACopyWhoseReportHasNoTableGetsAnEmptyOne)
{
    addStandingsCopy();
    rc().Reports[9]->copiedSourceIndex = 50;
    rc().Reports[9]->lbOrder = 9;

    rebuildTables(rc(), 17);

    const ReportClass& copy = *rc().Reports[9];
    EXPECT_EQ(copy.sourceIndex, 7);
    EXPECT_EQ(rc().DataSource[7]->ListCount(), 0);
    EXPECT_EQ(copy.lbOrder, -1);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ReportTablesTest, WhatIfTablesKeepTheirNamesThroughAFieldReorderAndARefresh)
{
    rebuildTables(rc(), 4);
    EXPECT_EQ(rc().DataSource[5]->Cell(0, 33), "R5 outcome 0");
    rc().ReportIndex = 5;
    pane.subReportIndex = 2;
    ReportClass& whatIf = *rc().Reports[5];
    ReportDefinitions::AddFields(whatIf, pane.fieldList);

    // The rank row dragged to the bottom of the field list.
    QList<QStringList> rows;
    for (int row = 0; row < pane.fieldList.ListCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells.append(pane.fieldList.Cell(row, c));
        rows.append(cells);
    }
    rows.move(0, rows.size() - 1);
    pane.fieldList.DeleteAllRows();
    pane.fieldList.AddRows(rows);
    rc().ReorderReportFields(pane.fieldList);
    rc().Refresh();

    EXPECT_EQ(whatIf.fields[0]->order, 33);
    EXPECT_EQ(whatIf.fields[1]->order, 0);
    EXPECT_EQ(pane.box(5).Heading(33), "Rank");
    EXPECT_EQ(pane.box(5).Cell(0, 1), "R5-2 1") << "the sub-report chosen in the pop-up";
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(rc().DataSource[5 + k]->SubreportName, QStringLiteral("R5 outcome %1").arg(k));
        EXPECT_EQ(rc().DataSource[13 + k]->SubreportName, QStringLiteral("R6 outcome %1").arg(k));
    }
}

TEST_F(ReportTablesTest, RefreshShowsTheSubReportOfThePopUpOrTheOnlyTable)
{
    rebuildTables(rc(), 4);
    rc().ReportIndex = 5;
    pane.subReportIndex = 3;
    rc().Refresh();
    EXPECT_EQ(pane.box(5).Cell(0, 2), "R5-3 1");

    rc().ReportIndex = 0;
    rc().Reports[0]->fields[2]->webName = "Participant";
    rc().Refresh();
    EXPECT_EQ(pane.box(0).Heading(2), "Participant");

    rc().ReportIndex = 5;
    pane.subReportIndex = 8; // beyond the report's tables
    EXPECT_THROW(rc().Refresh(), std::out_of_range);
}

TEST_F(ReportTablesTest, TheTableStoreCountsAndNamesOnlyWhatIsThere)
{
    rc().RemoveDataSources();
    EXPECT_EQ(rc().GetNextDataSourceIndex(), 0);
    rc().Reports[0]->ReportLoaded = true;
    rc().AddDataSource(standingsTable(2), 0);
    EXPECT_FALSE(rc().Reports[0]->ReportLoaded);
    rc().AddDataSource({}, 5);
    EXPECT_EQ(rc().GetNextDataSourceIndex(), 2);

    // The last table has no rows: nothing is named, not even the table before it.
    rc().SetLastDSColumn("A over B");
    EXPECT_EQ(rc().DataSource[1]->SubreportName, "");
    EXPECT_EQ(rc().DataSource[0]->SubreportName, "");
    EXPECT_EQ(rc().DataSource[0]->Cell(0, 33), "");

    rc().AddDataSource(standingsTable(2, true), 0);
    rc().SetLastDSColumn("C over D");
    EXPECT_EQ(rc().DataSource[2]->SubreportName, "C over D");
    EXPECT_EQ(rc().DataSource[2]->Cell(1, 33), "C over D");
    EXPECT_EQ(rc().DataSource[2]->DataRecordLines(), standingsTable(2, true))
        << "the raw rows keep what was given";

    rc().RemoveDataSources();
    EXPECT_EQ(rc().GetNextDataSourceIndex(), 0);
}

// A what-if table loaded on a second thread while the next one's rows are made is the table
// loaded here, named alike; rows of unequal length, or whose cells a field cannot read, are
// loaded here, a failure said at once as AddDataSourceCells says it.
TEST_F(ReportTablesTest, ATableLoadedAsideIsTheTableLoadedHere)
{
    const auto cellsOf = [](const HTMLDataSource& t) {
        QList<QStringList> rows;
        for (int r = 0; r < t.ListCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < t.ColumnCount(); ++c)
                cells << t.Cell(r, c) << t.CellTag(r, c) << QString::number(t.CellItalic(r, c));
            rows.append(cells);
        }
        return rows;
    };
    QStringList ragged = standingsTable(3, true);
    ragged[1] = ragged[1].section(QLatin1Char('\t'), 0, 4);
    const struct
    {
        QStringList lines;
        int firstFieldsCell;
        QStringList said;
    } cases[] = {
        {standingsTable(40, true, "Linked#lnk#bracket7.html"), 0, {}},
        {ragged, 0, {}},
        {standingsTable(3, true), 40, {"Problem occured in LoadDataSource. Please report this error."}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        rc().Reports[5]->fields[0]->sourceCol = c.firstFieldsCell;
        rc().RemoveDataSources();
        rc().AddDataSourceCells(DataSourceClass::RowsOfLines(c.lines), 5);
        rc().SetLastDSColumn("A over B");
        EXPECT_EQ(messages.messages(), c.said);
        messages.clear();
        rc().Reports[5]->sourceIndex = 1;
        rc().Reports[5]->ReportLoaded = true;

        rc().AddTableLoadedAside(DataSourceClass::RowsOfLines(c.lines), 5, "A over B");
        EXPECT_EQ(messages.messages(), c.said) << "said before the caller goes on";
        EXPECT_FALSE(rc().Reports[5]->ReportLoaded);
        rc().AddTableLoadedAside(DataSourceClass::RowsOfLines(c.lines), 5, "C over D");
        rc().FinishTablesLoadedAside();
        messages.clear();
        ASSERT_EQ(rc().DataSource.size(), 3);
        EXPECT_EQ(cellsOf(*rc().DataSource[1]), cellsOf(*rc().DataSource[0]));
        EXPECT_EQ(rc().DataSource[1]->SubreportName, "A over B");
        EXPECT_EQ(rc().DataSource[2]->SubreportName, "C over D");
        EXPECT_EQ(rc().DataSource[2]->Cell(0, 33), "C over D");
        EXPECT_EQ(rc().DataSource[1]->DataRecordLines(), c.lines);
    }
}

TEST_F(ReportTablesTest, ChangeDataSourceReplacesTheTableAndShowsItKeepingTheLoadedFlag)
{
    rebuildTables(rc(), 17);
    rc().ReportIndex = 4;
    ASSERT_TRUE(rc().Reports[4]->ReportLoaded);
    const auto before = rc().DataSource[4];

    rc().ChangeDataSource({"1\t Rnd of 32 (Wes)\tT1", "2\t Rnd of 32 (Wes)\tT3", "63\t Champion\tT1"}, 4);

    EXPECT_NE(rc().DataSource[4], before);
    EXPECT_EQ(rc().DataSource[4]->ListCount(), 3);
    EXPECT_EQ(pane.box(4).ListCount(), 3);
    EXPECT_EQ(pane.box(4).Cell(2, 1), " Champion");
    EXPECT_TRUE(rc().Reports[4]->ReportLoaded);
    EXPECT_EQ(rc().DataSource.size(), 7) << "no table added";
}

TEST_F(ReportTablesTest, TheReportListShowsEveryReportWithSomethingToShowWithoutGaps)
{
    addStandingsCopy();
    rc().Reports[9]->lbOrder = 9;
    rebuildTables(rc(), 17);

    // The what-ifs have one empty table each and report 7 no table at all.
    EXPECT_EQ(pane.listedReports(), (QList<int>{0, 1, 2, 3, 4, 8, 9}));
    for (int row = 0; row < pane.reportList.ListCount(); ++row) {
        EXPECT_EQ(rc().Reports[pane.listedReports()[row]]->lbOrder, row);
        EXPECT_EQ(pane.reportList.Cell(row, 0), rc().Reports[pane.listedReports()[row]]->name);
    }
    for (int r : {5, 6, 7})
        EXPECT_EQ(rc().Reports[r]->lbOrder, -1) << r;
    EXPECT_TRUE(pane.reportList.CellCheck(0, 0));
    EXPECT_FALSE(pane.reportList.CellCheck(4, 0)) << "the comparison is left out of the web site";

    // Once the what-ifs have rows they come back, at the lowest free rows.
    rebuildTables(rc(), 4);
    EXPECT_EQ(pane.listedReports(), (QList<int>{0, 1, 2, 3, 4, 8, 9, 5, 6}));
}

TEST_F(ReportTablesTest, ADamagedListingStillListsEveryReport)
{
    rc().Reports[1]->lbOrder = 0; // the row of report 0 as well
    rc().Reports[2]->lbOrder = 40;
    rc().Reports[3]->lbOrder = -7;
    rebuildTables(rc(), 4);
    EXPECT_EQ(pane.listedReports().size(), 8);
    for (int r : {0, 1, 2, 3})
        EXPECT_TRUE(pane.listedReports().contains(r)) << r;
}

TEST_F(ReportTablesTest, TheReportListGivesStoredReportsTheCatalogueFieldsTheyLackButNeverTheLast)
{
    // Nine custom text reports of two fields each.
    QStringList lines = {"catalogue", "", "Reports\t9"};
    for (int k = 0; k < 9; ++k) {
        lines += {QStringLiteral("R%1\tTRUE\tR%1\t2\t-1\t-2\tFALSE").arg(k), "A\tTRUE\tA\t0\t1\t1*\t0\t0",
                  "B\tTRUE\tB\t1\t1\t1*\t1\t0", ""};
    }
    rc().catalogue = lines.join('\r');
    rc().Reports = catalogue();
    for (const auto& r : rc().Reports)
        r->fields.resize(1);
    rc().Reports[3]->fields.append(std::make_shared<FieldClass>());
    rc().Reports[3]->fields.append(std::make_shared<FieldClass>());

    rc().LoadReportList();

    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(rc().Reports[k]->fields.size(), k == 3 ? 3 : 2) << k;
    EXPECT_EQ(rc().Reports[8]->fields.size(), 1);
    EXPECT_EQ(pane.listedReports(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ReportTablesTest, HeadersAndFootersReachEveryReport)
{
    rc().SetHeadersAndFooters("<header/>", "<footer/>");
    for (const auto& r : rc().Reports) {
        EXPECT_EQ(r->header, "<header/>");
        EXPECT_EQ(r->footer, "<footer/>");
    }
    rc().Reports.clear();
    rc().SetHeadersAndFooters("<header/>", "<footer/>");
    EXPECT_TRUE(rc().Reports.isEmpty());
}
