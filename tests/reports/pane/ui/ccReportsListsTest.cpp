// The Reports page's two lists: what a selection shows and enables, the remembered selection,
// reordering reports and fields by dragging, checking reports and fields, and sorting a table.
#include "ReportsPaneFixture.h"

#include "reports/engine/HTMLDataSource.h"
#include "reports/styles/StyledText.h"

#include <QTextDocument>

namespace {

} // namespace

// Selects reports in turn, checking which buttons each kind enables or shows and that the title
// takes the report's name. Then a report whose name is a link disables print, save and duplicate
// and puts back the prompt title.
TEST_F(ReportsPaneTest, ASelectionSetsTheButtonsAndTheTitle)
{
    ASSERT_TRUE(openSmall());
    // The report manager's rows replaced the layout's placeholders.
    for (int row = 0; row < reportList().ListCount(); ++row)
        EXPECT_NE(reportList().Cell(row, 0), QStringLiteral("What If Scenarios"));
    // The custom report is appended, so its index is the last one.
    rc().AddCustomReport(QStringLiteral("Our notes"));
    const int custom = int(rc().Reports.size()) - 1;
    // One row per report: its index, and whether Duplicate is enabled, Compare visible and Print
    // enabled.
    struct Case
    {
        int report;
        bool duplicate;
        bool compare;
        bool print; // free text prints once the printing text area is there
    };
    // Reports 0 and 1 can be duplicated, 2 and 4 not; only 4 shows Compare; the custom free-text
    // report is the only one that cannot print.
    const Case cases[] = {{0, true, false, true},
                          {1, true, false, true},
                          {2, false, false, true},
                          {4, false, true, true},
                          {custom, true, false, false}};
    for (const Case& c : cases) {
        // The first selection after the page came up, row 0 included, shows its report.
        select(c.report);
        EXPECT_EQ(pane->ReportIndex, c.report);
        EXPECT_EQ(pane->bDuplicate()->isEnabled(), c.duplicate) << c.report;
        EXPECT_EQ(pane->bCompare()->isVisible(), c.compare) << c.report;
        EXPECT_EQ(pane->bReportPrint()->isEnabled(), c.print) << c.report;
        // Save As is enabled for every one of these reports.
        EXPECT_TRUE(pane->bReportSaveAs()->isEnabled()) << c.report;
        EXPECT_EQ(pane->stReportName()->text(), rc().Reports[c.report]->name) << c.report;
    }

    // A link: nothing to print or save; the report manager still hears of the selection.
    rc().Reports[2]->name = QStringLiteral("HTTPS://example.org/scores");
    // Selecting another report first makes the return to 2 a fresh selection, so the renamed
    // report is read again; the link is spelled with an upper-case scheme.
    select(4);
    select(2);
    // ReportIndex still follows the selection even though nothing can be printed or saved.
    EXPECT_EQ(pane->ReportIndex, 2);
    EXPECT_FALSE(pane->bReportPrint()->isEnabled());
    EXPECT_FALSE(pane->bReportSaveAs()->isEnabled());
    EXPECT_FALSE(pane->bDuplicate()->isEnabled());
    EXPECT_FALSE(pane->bCompare()->isVisible());
    EXPECT_EQ(pane->stReportName()->text(), QStringLiteral("Select a Report to View"));
}

// Uses a generated pool with seed 5, 4 teams left and 8 entries. Report 5 shows the sub-report
// menu; report 8 hides it and shows the explanatory text, which must match TournamentResultsText
// run for run.
TEST_F(ReportsPaneTest, TheResultsReportExplainsItself)
{
    ASSERT_TRUE(openGenerated({.seed = 5, .teamsLeft = 4, .entries = 8}));
    select(5);
    ASSERT_TRUE(pane->pmSubReport()->isVisible());
    select(8);
    EXPECT_FALSE(pane->pmSubReport()->isVisible());
    ASSERT_TRUE(pane->efReport()->isVisible());

    // The text area's document is turned back into styled runs, so fonts and colours are compared
    // as well as words.
    const StyledText shown = StyledText::FromDocument(*pane->efReport()->document());
    const StyledText expected = ccReports::TournamentResultsText();
    ASSERT_EQ(shown.runs.size(), 9);
    ASSERT_EQ(expected.runs.size(), 9);
    const QColor maroon(0x80, 0, 0);
    const QColor navy(0, 0, 0x80);
    for (int i = 0; i < 9; ++i) {
        const StyledText::Run& run = shown.runs[i];
        EXPECT_EQ(run.size, 12) << i;
        EXPECT_EQ(run.text, expected.runs[i].text) << i;
        // The runs alternate: even ones plain black, odd ones bold, with the first highlight
        // maroon and the rest navy; all are 12 points, none italic or underlined.
        const bool highlighted = i % 2 == 1;
        EXPECT_EQ(run.bold, highlighted) << i;
        EXPECT_EQ(run.color, i == 1 ? maroon : highlighted ? navy : QColor(Qt::black)) << i;
        EXPECT_FALSE(run.italic) << i;
        EXPECT_FALSE(run.underline) << i;
    }
    EXPECT_EQ(shown.runs[1].text, QStringLiteral("The Results"));
    EXPECT_EQ(shown.runs[3].text, QStringLiteral("Save As..."));
    // The text ends with a carriage return after its last sentence.
    EXPECT_TRUE(shown.Text().endsWith(QLatin1String("Tournament Results bracket.\r")));
}

TEST_F(ReportsPaneTest, TheSelectionLeftOnTheReportsPageComesBack)
{
    ASSERT_TRUE(openSmall());
    select(2);
    const int row = rowOf(2);
    // The stored value is the list row of report 2, not the report index, since the list may order
    // reports differently.
    EXPECT_EQ(fc().GetInteger(QStringLiteral("Last Selected Report"), -1), row);

    window->GoToPanel(wMainWin::kPoolManagerPage);
    // Leaving the page clears the list's selection but not the stored row.
    EXPECT_EQ(reportList().ListIndex(), -1);
    EXPECT_EQ(fc().GetInteger(QStringLiteral("Last Selected Report"), -1), row);

    window->GoToPanel(wMainWin::kReportsPage);
    // Coming back restores the row and, through it, the report index.
    EXPECT_EQ(reportList().ListIndex(), row);
    EXPECT_EQ(pane->ReportIndex, 2);
}

// Dragging a report row renumbers lbOrder for the rows between source and drop, marks the pool
// unsaved and keeps the dragged row selected; a drop on its own row changes nothing.
TEST_F(ReportsPaneTest, DraggingAReportRenumbersTheListOrder)
{
    ASSERT_TRUE(openSmall());
    ASSERT_GE(reportList().ListCount(), 6);
    // The report the page's list shows in the row.
    const auto reportAt = [&](int row) { return reportList().Cell(row, 2).toInt(); };
    const auto orders = [&] {
        QList<int> listed;
        for (int row = 0; row < reportList().ListCount(); ++row)
            listed.append(rc().Reports[reportAt(row)]->lbOrder);
        return listed;
    };
    QList<int> reports;
    for (int row = 0; row < reportList().ListCount(); ++row)
        reports.append(reportAt(row));
    // Before any drag, the order numbers run 0, 1, 2 and on down the list.
    for (int row = 0; row < reports.size(); ++row)
        ASSERT_EQ(orders()[row], row);

    // Row 5 up to row 2: rows 2 to 4 move down one, the dragged report takes 2.
    save();
    // Saving just before each drag makes Saved() tell only what the drag did.
    drag(reportList(), 5, 2);
    // Row 5 dropped on row 2 takes order 2, and the rows at 2, 3 and 4 become 3, 4 and 5.
    EXPECT_EQ(rc().Reports[reports[5]]->lbOrder, 2);
    for (int row : {2, 3, 4})
        EXPECT_EQ(rc().Reports[reports[row]]->lbOrder, row + 1) << row;
    EXPECT_EQ(reportAt(2), reports[5]);
    EXPECT_EQ(reportList().ListIndex(), 2);
    // The remembered row follows the dragged report to its new row.
    EXPECT_EQ(fc().GetInteger(QStringLiteral("Last Selected Report"), -1), 2);
    EXPECT_FALSE(window->pool().Saved());

    // Row 2 down to row 5: rows 3 to 5 move up one, the dragged report takes 5.
    QList<int> before;
    for (int row = 0; row < reportList().ListCount(); ++row)
        before.append(reportAt(row));
    save();
    // Row 2 dropped on row 5 takes order 5, and the rows at 3, 4 and 5 become 2, 3 and 4.
    drag(reportList(), 2, 5);
    EXPECT_EQ(rc().Reports[before[2]]->lbOrder, 5);
    for (int row : {3, 4, 5})
        EXPECT_EQ(rc().Reports[before[row]]->lbOrder, row - 1) << row;
    EXPECT_EQ(reportAt(5), before[2]);
    EXPECT_FALSE(window->pool().Saved());

    // A drop on the row itself changes nothing.
    save();
    const QList<int> unchanged = orders();
    // On the same row the orders are unchanged and the pool stays saved.
    drag(reportList(), 3, 3);
    EXPECT_EQ(orders(), unchanged);
    EXPECT_TRUE(window->pool().Saved());
}

// Dragging a field reorders only the list and sets reordered. The next selection change in the
// field list applies the new order to the report's fields, the stored "Reports" array and the
// table, and leaves the pool unsaved.
TEST_F(ReportsPaneTest, ADroppedFieldIsAppliedAtTheNextChangeWithASelection)
{
    ASSERT_TRUE(openSmall());
    select(0);
    ReportClass& standings = *rc().Reports[0];
    const QString dragged = fieldList().Cell(1, 0);
    // Column 2 of the field list holds the field's index in the report's fields.
    const int draggedField = fieldList().Cell(1, 2).toInt();
    // The order the pool holds in its store, as its "Reports".
    const auto storedOrder = [&] {
        // Reads the array back from the store; an empty array gives a null first element, and the
        // lambda then gives -1.
        QList<std::shared_ptr<ReportClass>> stored;
        fc().Get_Report_Array(QStringLiteral("Reports"), stored);
        return stored.value(0) ? stored[0]->fields.value(draggedField)->order : -1;
    };
    save();
    // After the save, the store holds the field at its starting order 1.
    ASSERT_EQ(storedOrder(), 1);

    drag(fieldList(), 1, 3);
    EXPECT_EQ(fieldList().Cell(3, 0), dragged);
    // Not yet applied: the definitions and the table keep their order.
    EXPECT_EQ(standings.fields[draggedField]->order, 1);
    EXPECT_TRUE(pane->reordered);
    // The drag alone does not dirty the pool.
    EXPECT_TRUE(window->pool().Saved());

    // A change of selection is what applies the pending reorder.
    fieldList().setListIndex(0);
    EXPECT_EQ(standings.fields[draggedField]->order, 3);
    EXPECT_FALSE(pane->reordered);
    EXPECT_EQ(storedOrder(), 3);
    // The table's column 3 now carries the dragged field's web name.
    EXPECT_EQ(table(0).Heading(3), standings.fields[draggedField]->webName);
    EXPECT_FALSE(window->pool().Saved());
}

TEST_F(ReportsPaneTest, AHeadingPressSortsTheTableAndIsKeptButTheListsNeverSort)
{
    ASSERT_TRUE(openSmall());
    select(0);
    // Column 9 of the standings table is the score.
    constexpr int kScore = 9;
    Listbox& standings = tableWidget(0);
    ASSERT_GT(standings.ColumnActualWidth(kScore), 0);
    // Two presses make the sort run both ways. Each time, the report stores the column and the
    // direction the table shows, and the first and last scores must agree with that direction.
    for (int press = 0; press < 2; ++press) {
        save();
        clickHeading(standings, kScore);
        const ReportClass& report = *rc().Reports[0];
        EXPECT_EQ(report.sortcolumn, kScore);
        EXPECT_EQ(report.sortdirection, standings.ColumnSortDirection(kScore));
        const double first = standings.Cell(0, kScore).toDouble();
        const double last = standings.Cell(standings.ListCount() - 1, kScore).toDouble();
        // A positive direction means ascending, so the first score is at most the last; otherwise
        // it is at least the last.
        EXPECT_TRUE(report.sortdirection > 0 ? first <= last : first >= last);
        EXPECT_FALSE(window->pool().Saved());
    }

    const auto column = [](const Listbox& list) {
        QStringList cells;
        for (int row = 0; row < list.ListCount(); ++row)
            cells.append(list.Cell(row, 0));
        return cells;
    };
    const QStringList reports = column(reportList());
    const QStringList fields = column(fieldList());
    save();
    // Two presses on each list's first heading would try both directions, yet the lists keep their
    // order and the pool stays saved.
    for (Listbox* list : {static_cast<Listbox*>(&reportList()), &fieldList()}) {
        clickHeading(*list, 0);
        clickHeading(*list, 0);
    }
    EXPECT_EQ(column(reportList()), reports);
    EXPECT_EQ(column(fieldList()), fields);
    EXPECT_TRUE(window->pool().Saved());
}

// The table's list box shows the table's own cells, read where they stand through an order of
// its own: it shows the table cell for cell, a heading press reorders the table that the pages
// read with it, and after an entry is renamed and the tables rebuilt it shows the new rows.
TEST_F(ReportsPaneTest, TheTableListShowsTheTablesOwnCellsThroughEachSortAndRebuild)
{
    ASSERT_TRUE(openSmall());
    select(0);
    constexpr int kName = 2;
    Listbox& standings = tableWidget(0);
    // Compares the table list box with the report's data source: first the counts of rows and
    // columns, then each cell's text, tag and italic flag.
    const auto showsTheTable = [&] {
        const HTMLDataSource& shown = *rc().DataSource.at(rc().Reports[0]->sourceIndex);
        EXPECT_NE(standings.ShownCells(), nullptr) << "a copy in place of the table's cells";
        ASSERT_EQ(standings.ListCount(), shown.ListCount());
        ASSERT_EQ(standings.ColumnCount(), shown.ColumnCount());
        for (int r = 0; r < shown.ListCount(); ++r) {
            for (int c = 0; c < shown.ColumnCount(); ++c) {
                ASSERT_EQ(standings.Cell(r, c), shown.Cell(r, c)) << r << ", " << c;
                ASSERT_EQ(standings.CellTag(r, c).toString(), shown.CellTag(r, c)) << r << ", " << c;
                ASSERT_EQ(standings.CellItalic(r, c), shown.CellItalic(r, c)) << r << ", " << c;
            }
        }
    };
    const auto names = [&] {
        QStringList column;
        for (int r = 0; r < standings.ListCount(); ++r)
            column.append(standings.Cell(r, kName));
        return column;
    };
    // True when no neighbouring pair rises by the list's own text comparison; equal neighbours
    // pass.
    const auto descending = [](const QStringList& texts) {
        for (qsizetype i = 1; i < texts.size(); ++i) {
            if (ListboxModel::CompareText(texts[i - 1], texts[i]) < 0)
                return false;
        }
        return true;
    };
    showsTheTable();
    ASSERT_GE(standings.ListCount(), 3);

    clickHeading(standings, kName);
    // One press may sort either way, so a second press is made only when it came out ascending,
    // leaving the column descending.
    if (standings.ColumnSortDirection(kName) > 0)
        clickHeading(standings, kName);
    ASSERT_EQ(standings.ColumnSortDirection(kName), -1);
    EXPECT_TRUE(descending(names())) << names().join(", ").toStdString();
    showsTheTable();

    // Finds the first entry from index 1 whose viriRiv is false; that one is renamed.
    int renamed = 1;
    while (renamed < pool().poolEntries().size() && pool().poolEntries().at(renamed)->viriRiv)
        ++renamed;
    ASSERT_LT(renamed, pool().poolEntries().size());
    const QString oldName = pool().poolEntries().at(renamed)->name;
    ASSERT_TRUE(names().contains(oldName));
    pool().SetEntryName(renamed, QStringLiteral("Zz Renamed"));
    // Renaming marks the reports stale, and RefreshPage rebuilds them.
    ASSERT_TRUE(pool().reportsNeedUpdating());
    window->RefreshPage();

    EXPECT_FALSE(names().contains(oldName));
    // The descending sort survives the rebuild, and the new name is expected first in it.
    EXPECT_EQ(names().value(0), QStringLiteral("Zz Renamed")) << names().join(", ").toStdString();
    EXPECT_TRUE(descending(names())) << names().join(", ").toStdString();
    showsTheTable();
}

// Unchecking a report's box takes it out of the site; toggling, checking and unchecking field
// boxes set the fields' show flags and the table's column widths.
TEST_F(ReportsPaneTest, CheckBoxesPutReportsIntoTheSiteAndShowColumns)
{
    ASSERT_TRUE(openSmall());
    const int row = rowOf(2);
    ASSERT_TRUE(rc().Reports[2]->show);
    save();
    // Unchecking through the model's check-state role is what a click on the box itself would do.
    reportList().table()->setData(reportList().table()->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_FALSE(rc().Reports[2]->show);
    EXPECT_FALSE(window->pool().Saved());

    // Toggle Selected with rows 1 and 3 selected, row 1 checked and row 3 not.
    select(0);
    Listbox& fields = fieldList();
    // Each box set by hand is followed by the cell action a click would bring, so field 1 starts
    // shown and field 3 hidden.
    fields.setCellCheck(1, 0, true);
    pane->lbFields_CellAction(1, 0);
    fields.setCellCheck(3, 0, false);
    pane->lbFields_CellAction(3, 0);
    // Rows 1 and 3 are selected together.
    fields.setListIndex(1);
    fields.setSelected(3, true);
    save();
    // Toggling flips every selected row: row 1 goes off and row 3 on.
    EXPECT_FALSE(pane->_FieldsToggleSelected_Action());
    ReportClass& standings = *rc().Reports[0];
    EXPECT_FALSE(fields.CellCheck(1, 0));
    EXPECT_TRUE(fields.CellCheck(3, 0));
    EXPECT_FALSE(standings.fields[fields.Cell(1, 2).toInt()]->show);
    EXPECT_TRUE(standings.fields[fields.Cell(3, 2).toInt()]->show);
    // A hidden field's table column gets the width text "0"; a shown one takes its width from
    // column 4 of its field-list row.
    EXPECT_EQ(tableWidget(0).ColumnWidthText(1), QStringLiteral("0"));
    EXPECT_EQ(tableWidget(0).ColumnWidthText(3), fields.Cell(3, 4));
    EXPECT_GT(tableWidget(0).ColumnActualWidth(3), 0);
    EXPECT_FALSE(window->pool().Saved());

    // Check All and Uncheck All walk every row.
    pane->_FieldsUncheckAll_Action();
    for (int r = 0; r < fields.ListCount(); ++r)
        EXPECT_FALSE(fields.CellCheck(r, 0)) << r;
    // After Check All, every table column has a width; the loop reads the table's column r for
    // field-list row r.
    pane->_FieldsCheckAll_Action();
    for (int r = 0; r < fields.ListCount(); ++r)
        EXPECT_GT(tableWidget(0).ColumnActualWidth(r), 0) << r;
}

// A report-manager error inside the field handler becomes one message with an explanation, and the
// pane still answers later selections.
TEST_F(ReportsPaneTest, AFailureOfTheReportManagerIsToldAndEndsOnlyTheHandler)
{
    ASSERT_TRUE(openSmall());
    select(0);
    // A field list that names a field the report does not have.
    fieldList().setCell(0, 2, QStringLiteral("99"));
    // Field index 99 names nothing in the report, so the cell action that this uncheck fires
    // fails.
    fieldList().table()->setData(fieldList().table()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    ASSERT_EQ(messages.messages(),
              QStringList{QStringLiteral(
                  "ERROR: Problem occured in lbFields_CellAction. Please report this error.")});
    EXPECT_FALSE(messages.shown().first().explanation.isEmpty());
    // The pane goes on.
    select(2);
    EXPECT_EQ(pane->ReportIndex, 2);
}
