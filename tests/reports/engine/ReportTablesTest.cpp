// The report manager's table store: the rebuild and sorting, naming, replacing and refreshing of
// tables, and the filling of the report list, with no Reports page.
#include "MemoryTableView.h"
#include "ReportManagerFixture.h"

#include "reports/engine/ReportDefinitions.h"

#include <QSignalSpy>

namespace {

class ReportTablesTest : public ReportManagerTest
{
protected:
    void SetUp() override
    {
        ReportManagerTest::SetUp();
        rc().Reports = catalogue();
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

    // The texts of a column, top to bottom.
    static QStringList column(const DataSourceClass& table, int c)
    {
        QStringList texts;
        for (int r = 0; r < table.ListCount(); ++r)
            texts.append(table.Cell(r, c));
        return texts;
    }
};

// The column in which the standings and what-if tables show the entry's name.
constexpr int kNameColumn = 2;

} // namespace

TEST_F(ReportTablesTest, ARebuildPlacesEveryReportsTables)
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
        EXPECT_EQ(rc().DataSource[copy.sourceIndex]->ListCount(), 3);
        // Nothing has shown the tables yet.
        for (const auto& r : rc().Reports)
            EXPECT_FALSE(r->ReportLoaded) << r->index;
    }
}

// Every table comes out of the rebuild in the order its report's list box would sort it, by the
// stored column and direction, with no list box to do it: a copy by its own sort, a what-if
// outcome made only when first read as well, and a stored column beyond the table by the first.
TEST_F(ReportTablesTest, ARebuildSortsEveryTableAsItsListWould)
{
    addStandingsCopy();
    rc().Reports[0]->sortcolumn = kNameColumn;
    rc().Reports[0]->sortdirection = -1;
    rc().Reports[9]->sortcolumn = kNameColumn;
    rc().Reports[9]->sortdirection = 1;
    rc().Reports[5]->sortcolumn = kNameColumn;
    rc().Reports[5]->sortdirection = -1;
    rc().Reports[1]->sortcolumn = 70;
    rc().Reports[1]->sortdirection = -1;
    QSignalSpy released(&rc(), &ReportManager::tablesReleased);

    rebuildTables(rc(), 4, 12);

    EXPECT_EQ(released.count(), 1) << "what shows the old tables lets go of them first";
    EXPECT_EQ(rc().Reports[1]->sortcolumn, 0);
    const QStringList byNameDown = column(*rc().DataSource[0], kNameColumn);
    EXPECT_NE(byNameDown.first(), "Entry 1");
    EXPECT_EQ(byNameDown.last(), "Entry 1");
    for (int t = 0; t < rc().DataSource.size(); ++t) {
        const HTMLDataSource& table = *rc().DataSource[t];
        const ReportClass& definition = *rc().Reports[table.DSReportIndex];
        MemoryTableView list;
        table.LoadListbox(list);
        list.setSortedColumn(definition.sortcolumn);
        list.setColumnSortDirection(definition.sortcolumn, definition.sortdirection);
        list.Sort();
        QStringList listed;
        for (int r = 0; r < list.ListCount(); ++r)
            listed.append(list.Cell(r, kNameColumn));
        EXPECT_EQ(column(table, kNameColumn), listed) << "table " << t;
    }
    EXPECT_EQ(column(*rc().DataSource[rc().Reports[9]->sourceIndex], kNameColumn).first(), "Entry 1");

    // A what-if outcome's table made when first read is sorted as the build's own were.
    const int position = rc().GetNextDataSourceIndex();
    const auto maker = std::make_shared<const ReportManager::TableMaker>(
        [](const QList<int>& positions) -> std::optional<QList<ReportRows>> {
            return QList<ReportRows>(positions.size(),
                                     DataSourceClass::RowsOfLines(standingsTable(12, true, "Late")));
        });
    rc().AddPendingTable(5, "later", maker);
    rc().BuildPendingTables();
    EXPECT_EQ(column(*rc().DataSource[position], kNameColumn).last(), "Late 1");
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
    ReportClass& whatIf = *rc().Reports[5];
    MemoryTableView fieldList;
    fieldList.setColumnCount(6);
    ReportDefinitions::AddFields(whatIf, fieldList);

    // The rank row dragged to the bottom of the field list.
    QList<int> rows;
    for (int row = 0; row < fieldList.ListCount(); ++row)
        rows.append(fieldList.Cell(row, 2).toInt());
    rows.move(0, rows.size() - 1);
    rc().ReorderReportFields(5, rows);
    const HTMLDataSource& shown = rc().Refresh(5, 2);

    EXPECT_EQ(whatIf.fields[0]->order, 33);
    EXPECT_EQ(whatIf.fields[1]->order, 0);
    EXPECT_EQ(shown.Headings().value(33), "Rank");
    EXPECT_EQ(shown.Cell(0, 1), "R5-2 1") << "the sub-report chosen";
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(rc().DataSource[5 + k]->SubreportName, QStringLiteral("R5 outcome %1").arg(k));
        EXPECT_EQ(rc().DataSource[13 + k]->SubreportName, QStringLiteral("R6 outcome %1").arg(k));
    }
}

TEST_F(ReportTablesTest, RefreshAppliesTheDefinitionToTheChosenSubReportOrTheOnlyTable)
{
    rebuildTables(rc(), 4);
    EXPECT_EQ(rc().Refresh(5, 3).Cell(0, 2), "R5-3 1");

    rc().Reports[0]->fields[2]->webName = "Participant";
    EXPECT_EQ(rc().Refresh(0, 3).Headings().value(2), "Participant");
    EXPECT_EQ(rc().DataSource[0]->Headings().value(2), "Participant");

    // A sub-report beyond the report's tables.
    EXPECT_THROW(rc().Refresh(5, 8), std::out_of_range);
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

TEST_F(ReportTablesTest, ChangeDataSourceReplacesTheTableKeepingTheLoadedFlag)
{
    rebuildTables(rc(), 17);
    rc().Reports[4]->ReportLoaded = true; // shown on the Reports page
    const auto before = rc().DataSource[4];

    rc().ChangeDataSource({"1\t Rnd of 32 (Wes)\tT1", "2\t Rnd of 32 (Wes)\tT3", "63\t Champion\tT1"}, 4);

    EXPECT_NE(rc().DataSource[4], before);
    EXPECT_EQ(rc().DataSource[4]->ListCount(), 3);
    EXPECT_EQ(rc().DataSource[4]->Cell(2, 1), " Champion");
    EXPECT_TRUE(rc().Reports[4]->ReportLoaded);
    EXPECT_EQ(rc().DataSource.size(), 7) << "no table added";
}

TEST_F(ReportTablesTest, TheReportListShowsEveryReportWithSomethingToShowWithoutGaps)
{
    addStandingsCopy();
    rc().Reports[9]->lbOrder = 9;
    rebuildTables(rc(), 17);

    // The what-ifs have one empty table each and report 7 no table at all.
    const ReportList& list = rc().reportList();
    EXPECT_EQ(listedReports(rc()), (QList<int>{0, 1, 2, 3, 4, 8, 9}));
    for (int row = 0; row < list.Count(); ++row)
        EXPECT_EQ(list.At(row)->lbOrder, row);
    for (int r : {5, 6, 7})
        EXPECT_EQ(rc().Reports[r]->lbOrder, -1) << r;
    EXPECT_TRUE(list.Shown(0));
    EXPECT_FALSE(list.Shown(4)) << "the comparison is left out of the web site";
    EXPECT_EQ(list.ShownReports(), (QList<int>{0, 1, 2, 3, 8, 9}));

    // Once the what-ifs have rows they come back, at the lowest free rows.
    QSignalSpy filled(&list, &ReportList::filled);
    rebuildTables(rc(), 4);
    EXPECT_EQ(listedReports(rc()), (QList<int>{0, 1, 2, 3, 4, 8, 9, 5, 6}));
    EXPECT_EQ(filled.count(), 1);
}

TEST_F(ReportTablesTest, ADamagedListingStillListsEveryReport)
{
    rc().Reports[1]->lbOrder = 0; // the row of report 0 as well
    rc().Reports[2]->lbOrder = 40;
    rc().Reports[3]->lbOrder = -7;
    rebuildTables(rc(), 4);
    EXPECT_EQ(listedReports(rc()).size(), 8);
    for (int r : {0, 1, 2, 3})
        EXPECT_TRUE(listedReports(rc()).contains(r)) << r;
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
    EXPECT_EQ(listedReports(rc()), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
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
