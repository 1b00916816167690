// The Reports page's layout offscreen: its controls as built, placed in the pool window's spot,
// and the table list boxes made for the reports.
#include "ReportsPaneFixture.h"

#include "controls/ui/Canvas.h"
#include "controls/ui/DesignFonts.h"
#include "controls/ui/ReportListbox.h"
#include "reports/styles/ui/HTMLField.h"

#include <QFrame>

namespace {

QRect placeIn(const QWidget& pane, const QWidget* control)
{
    return QRect(control->mapTo(&pane, QPoint(0, 0)), control->size());
}

} // namespace

TEST(ccReportsLayoutTest, BuildsItsControlsWithTheirPlacesAndStates)
{
    ccReports pane;
    // isVisible is false for every child of a pane that was never shown, so the pane is shown
    // first for the shown column to mean anything; the rows marked false must stay hidden even
    // then.
    pane.show();
    struct Row
    {
        QWidget* control;
        const char* name;
        QRect place;
        bool shown;
    };
    // The layout's table is 10 pixels narrower than its canvas, 774 against 784, at the same top
    // left.
    const Row rows[] = {
        {pane.cReportParent(), "cReportParent", {202, 37, 784, 561}, true},
        {pane.ReportsClone(0), "ReportsClone", {202, 37, 774, 561}, false},
        {pane.ssReportsVert(), "ssReportsVert", {186, 14, 12, 601}, true},
        {pane.lbFields(), "lbFields", {20, 249, 165, 369}, true},
        {pane.ssReportsHorz(), "ssReportsHorz", {21, 236, 163, 15}, true},
        {pane.lbReportList(), "lbReportList", {20, 37, 165, 200}, true},
        {pane.bDuplicate(), "bDuplicate", {20, 13, 80, 20}, true},
        {pane.bReportSaveAs(), "bReportSaveAs", {324, 632, 80, 20}, true},
        {pane.bReportCreateWeb(), "bReportCreateWeb", {202, 632, 110, 20}, true},
        {pane.bReportPrint(), "bReportPrint", {416, 632, 80, 20}, true},
        {pane.bPrintOptions(), "bPrintOptions", {896, 632, 80, 20}, true},
        {pane.bModifyStyles(), "bModifyStyles", {804, 632, 80, 20}, true},
        {pane.efStyledText(0), "efStyledText", {646, 632, 143, 20}, false},
        {pane.cbHtmlPreview(), "cbHtmlPreview", {202, 602, 108, 20}, true},
        {pane.bSumSeeds(), "bSumSeeds", {896, 13, 80, 20}, false},
        {pane.stReportName(), "stReportName", {414, 11, 378, 20}, true},
        {pane.htmlRectbox(), "htmlRectbox", {627, 545, 163, 69}, false},
        // The view fills its frame inside the border.
        {pane.htmlPreview(), "htmlPreview", {628, 546, 161, 67}, false},
        {pane.bAutoUpdate(), "bAutoUpdate", {20, 630, 125, 22}, true},
        {pane.efReport(), "efReport", {823, 529, 145, 86}, false},
        {pane.pmSubReport(), "pmSubReport", {202, 14, 200, 20}, false},
        {pane.bCompare(), "bCompare", {202, 13, 125, 20}, false},
    };
    for (const Row& row : rows) {
        // ASSERT stops the loop at a missing control before any check below touches it; the name
        // streamed after each check tells which row failed.
        ASSERT_TRUE(row.control) << row.name;
        EXPECT_EQ(row.control->objectName(), QLatin1String(row.name));
        EXPECT_EQ(placeIn(pane, row.control), row.place) << row.name;
        EXPECT_EQ(row.control->isVisible(), row.shown) << row.name;
    }
    // The layout's table lives inside the report canvas, and the preview view lives inside its
    // bordered frame, which is why placeIn must map through parents to give their places on the
    // page.
    EXPECT_EQ(pane.ReportsClone(0)->parentWidget(), pane.cReportParent());
    EXPECT_EQ(pane.htmlPreview()->parentWidget(), pane.htmlRectbox());
    EXPECT_FALSE(pane.efReport()->isEnabled());
    EXPECT_TRUE(pane.efReport()->toPlainText().isEmpty());
    EXPECT_EQ(pane.efReport()->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(pane.ReportsClone(0)->TextFont(), QStringLiteral("Arial"));
    // TextSize is a double, compared with the size DesignFonts gives for 10 points rather than
    // with 10 itself.
    EXPECT_DOUBLE_EQ(pane.ReportsClone(0)->TextSize(), DesignFonts::Points(10));
    EXPECT_EQ(pane.efStyledText(0)->toPlainText(), QStringLiteral("test"));
    EXPECT_FALSE(pane.cbHtmlPreview()->isChecked());
    EXPECT_EQ(pane.cbHtmlPreview()->text(), QStringLiteral("HTML Preview"));
    EXPECT_EQ(pane.stReportName()->text(), QStringLiteral("Reports"));
    EXPECT_EQ(pane.bReportCreateWeb()->font(), DesignFonts::SmallSystem());
    EXPECT_TRUE(pane.bAutoUpdate()->isCheckable());
    EXPECT_FALSE(pane.bAutoUpdate()->isChecked());

    // The report list: its headings and placeholders, only its first column shown.
    SortingListbox* reports = pane.lbReportList();
    // The report list has four headed columns and three placeholder rows from the layout; column 0
    // has a width and column 1 none, so only the first shows.
    EXPECT_EQ(reports->ColumnCount(), 4);
    EXPECT_EQ(reports->Heading(0), QStringLiteral("Available Reports"));
    EXPECT_EQ(reports->Heading(3), QStringLiteral("DataDourceID"));
    EXPECT_EQ(reports->ListCount(), 3);
    EXPECT_EQ(reports->Cell(2, 0), QStringLiteral("What If Scenarios"));
    EXPECT_GT(reports->ColumnActualWidth(0), 0);
    EXPECT_EQ(reports->ColumnActualWidth(1), 0);
    // The field list has six columns, and its column 4 is hidden by a zero width.
    EXPECT_EQ(pane.lbFields()->ColumnCount(), 6);
    EXPECT_EQ(pane.lbFields()->Heading(5), QStringLiteral("sourceID"));
    EXPECT_EQ(pane.lbFields()->ColumnActualWidth(4), 0);

    // Each timer is paired with its expected period in milliseconds; none may be running after
    // construction.
    const struct
    {
        QTimer* timer;
        int period;
    } timers[] = {{pane.timerStopScript(), 1000},
                  {pane.timerRunAutoUpdate(), 1000},
                  {pane.TimerSetFocus(), 20},
                  {pane.timerStartScript(), 1000}};
    for (const auto& timer : timers) {
        EXPECT_FALSE(timer.timer->isActive()) << timer.timer->objectName().toStdString();
        EXPECT_EQ(timer.timer->interval(), timer.period) << timer.timer->objectName().toStdString();
    }
    // No member beyond the layout's, until one is made.
    EXPECT_EQ(pane.ReportsClone(1), nullptr);
    // Only index 0 of the styled texts exists until NewStyledText appends one at index 1, which
    // starts hidden with the same text as the layout's.
    EXPECT_EQ(pane.efStyledText(1), nullptr);
    HTMLField* header = pane.NewStyledText();
    EXPECT_EQ(pane.efStyledText(1), header);
    EXPECT_TRUE(header->isHidden());
    EXPECT_EQ(header->toPlainText(), QStringLiteral("test"));
}

// The expected numbers amount to the width shrinking by 20 and the height growing by 55.
// Right-locked controls move 20 left and bottom-locked ones 55 down, stretching ones change size
// by the same amounts, and the report list, locked top-left, stays put.
TEST(ccReportsLayoutTest, PlacedInThePoolWindowsSpotItsControlsFollowTheirLocks)
{
    ccReports pane;
    pane.show();
    pane.resize(976, 723);
    EXPECT_EQ(placeIn(pane, pane.bPrintOptions()).topLeft(), QPoint(876, 687));
    EXPECT_EQ(placeIn(pane, pane.bReportSaveAs()).topLeft(), QPoint(324, 687));
    EXPECT_EQ(placeIn(pane, pane.cReportParent()), QRect(202, 37, 764, 616));
    EXPECT_EQ(pane.lbFields()->height(), 424);
    EXPECT_EQ(pane.stReportName()->width(), 358);
    EXPECT_EQ(placeIn(pane, pane.lbReportList()), QRect(20, 37, 165, 200));
    // The hidden table keeps the report area's place inside the canvas.
    EXPECT_EQ(placeIn(pane, pane.ReportsClone(0)), QRect(202, 37, 754, 616));
}

// Checks that CreateListboxes makes one hidden table per report, parented to the canvas and placed
// where the layout's table stands. It makes tables only for the shortfall, and the tables follow
// the canvas after the splitter moves.
TEST_F(ReportsPaneTest, EveryReportGetsATableAtTheFirstTablesPlace)
{
    ASSERT_TRUE(openSmall());
    ReportManager& manager = rc();
    // Every report of the pool has its table, made when the pane was bound.
    EXPECT_EQ(pane->lbReports.size(), manager.Reports.size());

    // Eleven reports and no tables: eleven hidden tables where the layout's table stands.
    const QList<ReportsClone*> bound = pane->lbReports;
    // The bound tables are kept aside and the list is emptied, so every table after the call is
    // new and none of the old ones may turn up again.
    pane->lbReports.clear();
    // Pads the pool to eleven reports by repeating the first one.
    while (manager.Reports.size() < 11)
        manager.Reports.append(manager.Reports.first());
    pane->CreateListboxes();
    ASSERT_EQ(pane->lbReports.size(), 11);
    // The layout's own table is the reference place; it is not one of the made tables.
    const QRect place = placeIn(*pane, pane->ReportsClone(0));
    for (ReportsClone* made : pane->lbReports) {
        ASSERT_TRUE(made);
        EXPECT_FALSE(bound.contains(made));
        EXPECT_TRUE(made->isHidden());
        EXPECT_EQ(placeIn(*pane, made), place);
        EXPECT_EQ(made->parentWidget(), pane->cReportParent());
        EXPECT_NE(made, pane->ReportsClone(0));
    }
    // Again, and with more tables than reports: nothing is made or taken away.
    pane->CreateListboxes();
    // A second call with eleven tables for eleven reports makes nothing, and with ten reports
    // against eleven tables none is removed.
    EXPECT_EQ(pane->lbReports.size(), 11);
    manager.Reports.removeLast();
    pane->CreateListboxes();
    EXPECT_EQ(pane->lbReports.size(), 11);

    // Once the bar has moved, a new table takes the canvas's new place and size.
    pane->ssReportsVert()->setPosition(300);
    // The canvas starts 16 pixels right of the bar's position, 186 + 16 = 202 in the layout, so a
    // bar at 300 puts it at 316.
    const QRect canvas = placeIn(*pane, pane->cReportParent());
    EXPECT_EQ(canvas.left(), 316);
    // Ten reports become twelve against eleven tables, so exactly one table is made and appended
    // last.
    manager.Reports.append(manager.Reports.first());
    manager.Reports.append(manager.Reports.first());
    pane->CreateListboxes();
    ASSERT_EQ(pane->lbReports.size(), 12);
    const QRect moved = placeIn(*pane, pane->lbReports.last());
    EXPECT_EQ(moved, placeIn(*pane, pane->ReportsClone(0)));
    // The new table is the canvas less 10 pixels on the right, the same 784 to 774 gap the layout
    // has.
    EXPECT_EQ(moved, canvas.adjusted(0, 0, -10, 0));
    // The tables shown so far followed the canvas too.
    EXPECT_EQ(placeIn(*pane, pane->lbReports.first()), moved);
    EXPECT_TRUE(pane->ReportsClone(0)->isHidden());
}
