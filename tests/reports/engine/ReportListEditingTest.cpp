// Editing the list of reports: custom text reports, copies, deletion, dragging, the include box,
// showing and hiding fields, and the questions asked about a report.
#include "ReportManagerFixture.h"

#include <QSignalSpy>

namespace {

// Adds two readers of the manager's state to the shared fixture: the stored text of a custom
// report and the list position of every report.
class ReportListEditingTest : public ReportManagerTest
{
protected:
    // Reads the pool setting under the custom-report key of that number. It returns "(none)" when
    // no such setting exists, so a removed text can be told apart from an empty one.
    QString text(int report)
    {
        const PoolKey key = ReportManager::CustomReportKey(report);
        return pool.HasSetting(key) ? pool.Setting(key).toString() : QStringLiteral("(none)");
    }
    // Collects each report's lbOrder in Reports order. -1 means the report has no row on the list.
    QList<int> lbOrders()
    {
        QList<int> orders;
        for (const auto& r : rc().Reports)
            orders.append(r->lbOrder);
        return orders;
    }
};

} // namespace

TEST_F(ReportListEditingTest, ACustomReportTakesTheNextNumberAndStoresItsText)
{
    // Twelve custom reports fill indexes 0 to 11, so the next two added take indexes 12 and 13.
    for (int i = 0; i < 12; ++i)
        rc().AddCustomReport(QStringLiteral("report %1").arg(i));
    // A stale text is stored under key 13 first, to show that adding report 13 overwrites it with
    // "news".
    pool.SetSetting(ReportManager::CustomReportKey(13), "left from before");

    // An empty text is stored as the placeholder rather than as an empty string, as the check on
    // report 12 below expects.
    rc().AddCustomReport("");
    rc().AddCustomReport("news");

    const ReportClass& added = *rc().Reports[12];
    EXPECT_EQ(added.index, 12);
    EXPECT_EQ(added.lbOrder, 12);
    EXPECT_EQ(added.name, "Custom Report");
    EXPECT_EQ(added.webName, "Custom Report");
    EXPECT_TRUE(added.show);
    EXPECT_EQ(added.sourceIndex, -1);
    EXPECT_EQ(added.subreport, ReportManager::kCustomText);
    EXPECT_EQ(added.copiedSourceIndex, -1);
    EXPECT_EQ(added.sortdirection, 1);
    EXPECT_EQ(added.header, "");
    ASSERT_EQ(added.fields.size(), 1);
    EXPECT_EQ(*added.fields[0], (FieldClass{true, 1, 0, 0, 0, "Content", "Content", "1*", 0}));
    EXPECT_EQ(text(12), ReportManager::CustomReportPlaceholder());
    EXPECT_EQ(text(13), "news");
    // 12 + 2 = 14 rows, with the newest report on the last row.
    EXPECT_EQ(listedReports(rc()).size(), 14);
    EXPECT_EQ(listedReports(rc()).last(), 13);
}

TEST_F(ReportListEditingTest, ThePlaceholderIsSixParagraphsInBraces)
{
    const QString placeholder = ReportManager::CustomReportPlaceholder();
    ASSERT_TRUE(placeholder.startsWith("{ Type or paste the custom report contents here."));
    ASSERT_TRUE(placeholder.endsWith("menu}\r"));
    // chopped(1) drops the final "\r", so splitting on the blank-line separator "\r\r" gives
    // exactly six paragraphs. Paragraphs 1 to 4 keep a trailing space.
    const QStringList paragraphs = placeholder.chopped(1).split("\r\r");
    ASSERT_EQ(paragraphs.size(), 6);
    for (int p = 1; p <= 4; ++p)
        EXPECT_TRUE(paragraphs[p].endsWith(' ')) << p;
    EXPECT_TRUE(paragraphs[0].endsWith("https://html-editor.example"));
    EXPECT_TRUE(paragraphs[3].startsWith("For example, if \"http://"));
    // Line breaks in the placeholder are carriage returns only.
    EXPECT_FALSE(placeholder.contains('\n'));
}

TEST_F(ReportListEditingTest, DeletingAReportMovesTheTextsOfTheReportsAfterIt)
{
    // The catalogue holds reports 0 to 8, so the three custom reports become 9, 10 and 11.
    rc().Reports = catalogue();
    for (const char* body : {"text 9", "text 10", "text 11"})
        rc().AddCustomReport(body);

    // Deleting report 9 shifts reports 10 and 11 down to 9 and 10, and their stored texts move to
    // the lower keys with them.
    rc().DeleteReport(9);

    ASSERT_EQ(rc().Reports.size(), 11);
    EXPECT_EQ(rc().Reports[9]->index, 9);
    EXPECT_EQ(rc().Reports[10]->index, 10);
    EXPECT_EQ(text(9), "text 10");
    EXPECT_EQ(text(10), "text 11");
    EXPECT_EQ(text(11), "(none)") << "no text stays behind under the old last number";
    // The list is filled again so that the rows reflect the renumbered reports.
    rc().LoadReportList();
    const QList<int> listed = listedReports(rc());
    EXPECT_TRUE(listed.contains(9) && listed.contains(10));
    EXPECT_FALSE(listed.contains(11));
}

TEST_F(ReportListEditingTest, DeletingACopiedTableRenumbersTheTextAfterIt)
{
    rc().Reports = catalogue();
    // With 17 teams left, each what-if gets one empty table. The copy of report 0 becomes report 9
    // and "notes" becomes report 10.
    rebuildTables(rc(), 17);
    rc().DuplicateReport(*rc().Reports[0]);
    rc().AddCustomReport("notes");

    ASSERT_TRUE(ReportManager::ReportCanBeRemoved(9));
    // Removing the copy moves the text of "notes" from key 10 down to key 9.
    rc().DeleteReport(9);

    ASSERT_EQ(rc().Reports.size(), 10);
    EXPECT_EQ(rc().Reports[9]->subreport, ReportManager::kCustomText);
    EXPECT_EQ(text(9), "notes");
    EXPECT_EQ(text(10), "(none)");
}

TEST_F(ReportListEditingTest, DeletingAReportClosesItsRowAndLeavesUnlistedReportsUnlisted)
{
    rc().Reports = catalogue();
    for (int i = 0; i < 3; ++i)
        rc().AddCustomReport("");
    // Report 7 is unlisted (-1) and report 10 sits on row 3.
    const QList<int> orders = {0, 1, 2, 4, 5, 6, 7, -1, 8, 9, 3, 10};
    for (int i = 0; i < orders.size(); ++i)
        rc().Reports[i]->lbOrder = orders[i];

    // Deleting report 10 frees row 3, so every row above 3 drops by one: 4..10 become 3..9. The
    // unlisted -1 stays -1.
    rc().DeleteReport(10);
    EXPECT_EQ(lbOrders(), (QList<int>{0, 1, 2, 3, 4, 5, 6, -1, 7, 8, 9}));

    // Built-in reports stay whatever is asked.
    rc().DeleteReport(8);
    // Report 8 is built in, so the count stays at 11.
    EXPECT_EQ(rc().Reports.size(), 11);
}

TEST_F(ReportListEditingTest, DraggingAReportShiftsTheRowsBetween)
{
    for (int i = 0; i < 8; ++i)
        rc().AddCustomReport("");
    QSignalSpy moved(&rc().reportList(), &ReportList::moved);

    // The report on row 5 moves up to row 2, and reports 2, 3 and 4 each move down one row. The
    // moved signal carries (5, 2).
    rc().SetReportOrder(2, 5);
    EXPECT_EQ(lbOrders(), (QList<int>{0, 1, 3, 4, 5, 2, 6, 7}));
    EXPECT_EQ(listedReports(rc()), (QList<int>{0, 1, 5, 2, 3, 4, 6, 7}));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0), (QVariantList{5, 2}));

    // A list filled again keeps the order.
    rc().LoadReportList();
    EXPECT_EQ(listedReports(rc()), (QList<int>{0, 1, 5, 2, 3, 4, 6, 7}));
    // The reverse call puts report 5 back on row 5 and restores the identity order.
    rc().SetReportOrder(5, 2);
    EXPECT_EQ(lbOrders(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Row 8 lies past the eight rows, so the call throws.
    EXPECT_THROW(rc().SetReportOrder(8, 0), std::out_of_range);
}

TEST_F(ReportListEditingTest, TheLowestFreeRow)
{
    // With no reports, the lowest free row is 0.
    EXPECT_EQ(rc().GetVacantLbOrder(), 0);
    for (int i = 0; i < 4; ++i)
        rc().AddCustomReport("");
    for (int i = 0; i < 4; ++i)
        rc().Reports[i]->lbOrder = QList<int>{3, 0, -1, 1}[i];
    EXPECT_EQ(rc().GetVacantLbOrder(), 2);
    for (const auto& r : rc().Reports)
        r->lbOrder = -1;
    EXPECT_EQ(rc().GetVacantLbOrder(), 0);
}

TEST_F(ReportListEditingTest, TheIncludeBoxSetsTheReportsShowFlag)
{
    for (int i = 0; i < 3; ++i)
        rc().AddCustomReport("");
    // Report 2 sits on row 1 and report 1 on row 2. ChangeReportProperties takes a row, so the
    // call below hides report 2.
    rc().Reports[1]->lbOrder = 2;
    rc().Reports[2]->lbOrder = 1;
    rc().LoadReportList();
    QSignalSpy changed(&rc().reportList(), &ReportList::shownChanged);

    rc().ChangeReportProperties(1, false);
    EXPECT_FALSE(rc().Reports[2]->show);
    EXPECT_TRUE(rc().Reports[1]->show);
    EXPECT_FALSE(rc().reportList().Shown(1));
    // ShownReports lists reports 0 and 1, which are still shown.
    EXPECT_EQ(rc().reportList().ShownReports(), (QList<int>{0, 1}));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0), (QVariantList{1, false}));
    // Setting the same value again emits no further signal.
    rc().ChangeReportProperties(1, false);
    EXPECT_EQ(changed.count(), 1) << "no change, nothing announced";
}

TEST_F(ReportListEditingTest, ShowingAndHidingAFieldRebuildsTheColumnWidths)
{
    // A report with three sub-report tables whose third field is hidden.
    ReportClass definitionOfThree =
        definition({{"A", 0, 0, "2*"}, {"B", 1, 1, "50"}, {"C", 2, 2, "10%", 0, false}});
    // subreportCount 2 means three tables, sub-reports 0 to 2, which is why three data sources are
    // added.
    auto whatIf = std::make_shared<ReportClass>(definitionOfThree);
    whatIf->subreport = 0;
    whatIf->subreportCount = 2;
    rc().Reports = {whatIf};
    for (int s = 0; s < 3; ++s)
        rc().AddDataSource({"1\t2\t3"}, 0);
    const QString shown = rc().DataSource[0]->ColumnWidths;
    // The hidden third field contributes 0, and the first build joins the widths without spaces.
    ASSERT_EQ(shown, "2*,50,0");

    // Row 1 (field 1) is hidden. Its width becomes 0, and the string is rebuilt with ", "
    // separators.
    const QString hidden = rc().ChangeReportColumnWidth(0, 1, 1, false, shown);
    EXPECT_EQ(hidden, "2*, 0, 0");
    EXPECT_FALSE(whatIf->fields[1]->show);

    // Showing field 2 brings back its stored width of 10%.
    const QString both = rc().ChangeReportColumnWidth(0, 2, 2, true, hidden);
    EXPECT_EQ(both, "2*, 0, 10%");
    EXPECT_TRUE(whatIf->fields[2]->show);
    // Every table of the report receives the new widths, not just the first.
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(rc().DataSource[s]->ColumnWidths, "2*, 0, 10%") << s;
    EXPECT_EQ(whatIf->fields[1]->width, "50") << "a hidden field keeps its width";

    // A row beyond the table's columns changes nothing; a field the report lacks is refused.
    EXPECT_EQ(rc().ChangeReportColumnWidth(0, 3, 0, false, both), "2*, 0, 10%");
    EXPECT_TRUE(whatIf->fields[0]->show);
    // The report has no field 7, so the call throws.
    EXPECT_THROW(rc().ChangeReportColumnWidth(0, 0, 7, false, both), std::out_of_range);
}

TEST_F(ReportListEditingTest, ADuplicateHasATableOfItsOwnWithTheSameRows)
{
    rc().Reports = catalogue();
    // The rebuild leaves seven tables: five fixed ones plus one empty table per what-if. The
    // copy's own table is therefore appended at index 7.
    rebuildTables(rc(), 17);
    const ReportClass& standings = *rc().Reports[0];

    rc().DuplicateReport(standings);

    ASSERT_EQ(rc().Reports.size(), 10);
    const ReportClass& copy = *rc().Reports[9];
    EXPECT_EQ(copy.name, "Standings Copy");
    EXPECT_EQ(copy.webName, standings.webName);
    EXPECT_EQ(copy.show, standings.show);
    EXPECT_EQ(copy.index, 9);
    EXPECT_EQ(copy.copiedSourceIndex, 0);
    EXPECT_EQ(copy.sourceIndex, 7);
    ASSERT_EQ(copy.fields.size(), standings.fields.size());
    for (int i = 0; i < copy.fields.size(); ++i)
        EXPECT_EQ(*copy.fields[i], *standings.fields[i]) << i;
    ASSERT_EQ(rc().DataSource.size(), 8);
    // The copy's table holds the same rows as report 0's table.
    EXPECT_EQ(*rc().DataSource[7]->DataRecord, *rc().DataSource[0]->DataRecord);
    EXPECT_FALSE(copy.ReportLoaded);
    EXPECT_TRUE(listedReports(rc()).contains(9));
    // Changing the copy's field leaves the original's field untouched. This shows that the fields
    // were copied, not shared.
    rc().Reports[9]->fields[0]->show = !standings.fields[0]->show;
    EXPECT_NE(copy.fields[0]->show, standings.fields[0]->show);
}

TEST_F(ReportListEditingTest, ADuplicateOfAnEmptyTableIsNotListed)
{
    rc().Reports = catalogue();
    // Zero entries leave report 1's standings table empty, so its copy is given lbOrder -1.
    rebuildTables(rc(), 17, 0);

    rc().DuplicateReport(*rc().Reports[1]);

    EXPECT_EQ(rc().Reports[9]->lbOrder, -1);
    EXPECT_FALSE(listedReports(rc()).contains(9));
    EXPECT_EQ(rc().DataSource[rc().Reports[9]->sourceIndex]->ListCount(), 0);
}

TEST_F(ReportListEditingTest, QuestionsAboutAReport)
{
    rc().Reports = catalogue();
    rc().AddCustomReport("");
    // One name starts with an upper-case scheme; another has a scheme after other text. Both count
    // as links, and the built-in report 0 does not.
    rc().Reports[9]->name = "HTTP://x";
    rc().Reports[2]->name = "Summary https://";

    EXPECT_TRUE(rc().ReportIsALink(9));
    EXPECT_TRUE(rc().ReportIsALink(2));
    EXPECT_FALSE(rc().ReportIsALink(0));
    EXPECT_THROW(rc().ReportIsALink(-1), std::out_of_range);

    // ReportCanBeRemoved is static and takes only an index. Report 8 is the built-in results
    // bracket, while index 9 is removable.
    EXPECT_FALSE(ReportManager::ReportCanBeRemoved(8));
    EXPECT_TRUE(rc().ReportIsType(ReportManager::kResultsBracket, 8));
    EXPECT_TRUE(ReportManager::ReportCanBeRemoved(9));
    // GetReportIndex maps a list row back to its report. Row 99 does not exist and gives -1.
    EXPECT_EQ(rc().GetReportIndex(rc().reportList().RowOf(9)), 9);
    EXPECT_EQ(rc().GetReportIndex(99), -1);

    // The what-if report 5 has sub-reports; the comparison report 4 has none.
    EXPECT_TRUE(rc().ReportHasSubreports(5));
    EXPECT_FALSE(rc().ReportHasSubreports(4));
    EXPECT_TRUE(rc().ReportIsType(ReportManager::kCustomText, 9));
}
