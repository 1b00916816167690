// Which view of the selected report the Reports page shows: sub-reports through the pop-up and
// its re-entry, grouped reports sharing the chosen one, custom text, and the notice of a listed
// report without a table.
#include "ReportsPaneFixture.h"

#include "reports/styles/StyledText.h"
#include "reports/styles/XMLStyledText.h"

namespace {

// The column in which the what-if tables show the entry's name.
constexpr int kNameColumn = 2;

class ReportsDisplayTest : public ReportsPaneTest
{
protected:
    QStringList popUpRows()
    {
        QStringList rows;
        for (int k = 0; k < pane->pmSubReport()->count(); ++k)
            rows.append(pane->pmSubReport()->itemText(k));
        return rows;
    }
    // The name in the first row of a table.
    QString firstName(int position) { return rc().table(position).Cell(0, kNameColumn); }
};

} // namespace

TEST_F(ReportsDisplayTest, ThePopUpNamesEverySubReportAndGroupedReportsShareTheChosenOne)
{
    ASSERT_TRUE(openGenerated({.seed = 5, .teamsLeft = 4, .entries = 12, .viriRivShare = 0.4}));
    ReportClass& whatIf = *rc().Reports[5];
    ASSERT_TRUE(whatIf.GroupWithNext);
    ASSERT_EQ(whatIf.subreportCount, 7);
    whatIf.subreport = 3;

    select(5);
    QStringList names;
    for (int k = 0; k <= whatIf.subreportCount; ++k)
        names.append(rc().GetSubreportName(5, k));
    EXPECT_EQ(popUpRows(), names);
    EXPECT_EQ(pane->pmSubReport()->currentIndex(), 3);
    EXPECT_TRUE(pane->pmSubReport()->isVisible());
    EXPECT_TRUE(tableWidget(5).isVisible());
    EXPECT_EQ(tableWidget(5).Cell(0, kNameColumn), firstName(whatIf.sourceIndex + 3));
    EXPECT_EQ(pane->DSIndex, whatIf.sourceIndex + 3);
    EXPECT_TRUE(fieldList().isEnabled());
    EXPECT_GT(fieldList().ListCount(), 0);

    // The choice made in one of two grouped reports is the other's too.
    pane->pmSubReport()->setCurrentIndex(2);
    EXPECT_EQ(whatIf.subreport, 2);
    EXPECT_EQ(rc().Reports[6]->subreport, 2);
    EXPECT_EQ(tableWidget(5).Cell(0, kNameColumn), firstName(whatIf.sourceIndex + 2));
    select(6);
    EXPECT_EQ(pane->pmSubReport()->currentIndex(), 2);
    EXPECT_FALSE(tableWidget(5).isVisible());
    EXPECT_EQ(tableWidget(6).Cell(0, kNameColumn), firstName(rc().Reports[6]->sourceIndex + 2));

    // A choice stored while more outcomes were left opens the first sub-report.
    whatIf.subreport = 20;
    select(0);
    select(5);
    EXPECT_EQ(pane->pmSubReport()->currentIndex(), 0);
    EXPECT_EQ(whatIf.subreport, 0);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();
}

TEST_F(ReportsDisplayTest, CustomTextShowsItsTextOrWhatToWriteAndNoFields)
{
    ASSERT_TRUE(openSmall());
    rc().AddCustomReport(QString());
    pane->CreateListboxes();
    const int custom = int(rc().Reports.size()) - 1;
    pool().RemoveSetting(ReportManager::CustomReportKey(custom));
    select(0);

    select(custom);
    EXPECT_TRUE(pane->efReport()->isVisible());
    EXPECT_TRUE(pane->efReport()->isEnabled());
    EXPECT_TRUE(pane->efReport()->toPlainText().startsWith(QStringLiteral("{ Type or paste the custom report")));
    EXPECT_EQ(fieldList().ListCount(), 0);
    EXPECT_FALSE(fieldList().isEnabled());
    EXPECT_FALSE(tableWidget(0).isVisible());

    pool().SetSetting(ReportManager::CustomReportKey(custom), QStringLiteral("Pay by Friday"));
    select(0);
    select(custom);
    EXPECT_EQ(pane->efReport()->toPlainText(), QStringLiteral("Pay by Friday"));
}

TEST_F(ReportsDisplayTest, AListedReportWithoutATableShowsTheNoticeOverTheViewBefore)
{
    ASSERT_TRUE(openSmall());
    select(0);
    ASSERT_TRUE(tableWidget(0).isVisible());
    const int row = reportList().ListIndex();
    // Report 7 has no table; listed all the same, as a damaged pool might list it.
    QList<std::shared_ptr<ReportClass>> listed;
    for (int r = 0; r < rc().reportList().Count(); ++r)
        listed.append(rc().reportList().At(r));
    rc().Reports[7]->sourceIndex = 999;
    listed.append(rc().Reports[7]);
    rc().reportList().Fill(listed);
    select(0);

    select(7);
    EXPECT_TRUE(pane->efReport()->isVisible());
    EXPECT_FALSE(pane->efReport()->isEnabled());
    const StyledText notice = StyledText::FromDocument(*pane->efReport()->document());
    EXPECT_TRUE(notice.Text().startsWith(QStringLiteral("The selected report does not contain any data.")));
    ASSERT_FALSE(notice.runs.isEmpty());
    EXPECT_TRUE(notice.runs[0].bold);
    EXPECT_EQ(notice.runs[0].color, QColor(0x99, 0x00, 0x00));
    EXPECT_TRUE(tableWidget(0).isVisible()) << "the view before stays under the notice";
    EXPECT_EQ(pane->current_report, 0);

    select(0);
    EXPECT_FALSE(pane->efReport()->isVisible());
    EXPECT_TRUE(tableWidget(0).isVisible());
    EXPECT_EQ(reportList().ListIndex(), row);
}
