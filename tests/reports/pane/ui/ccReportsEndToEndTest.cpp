// The Reports page as the application shows it: a pool file with entries and results four teams
// from the end, opened in its pool window; its standings, summary and what-if scenarios, and
// screenshots of the page with and without the HTML preview.
#include "ReportsPaneFixture.h"

#include "controls/RowComparison.h"

#include <QSignalSpy>

TEST_F(ReportsPaneTest, APoolFileOpensWithItsReportsReadyOnTheReportsPage)
{
    PoolShape shape;
    shape.seed = 11;
    shape.teamsLeft = 4;
    shape.entries = 25;
    shape.viriRivShare = 0.2;
    ASSERT_TRUE(openGenerated(shape));
    window->resize(1100, 820);
    ASSERT_EQ(window->CurrentPage(), wMainWin::kReportsPage);

    // The standings, ranked: rank rising, score falling, down the table.
    select(0);
    Listbox& standings = tableWidget(0);
    ASSERT_TRUE(standings.isVisible());
    ASSERT_GE(standings.ListCount(), 15);
    const ReportClass& definition = *rc().Reports[0];
    const auto columnOf = [&](const QString& name) {
        for (const auto& field : definition.fields) {
            if (field->name == name)
                return field->order;
        }
        return -1;
    };
    const int rank = columnOf(QStringLiteral("Rank"));
    const int score = columnOf(QStringLiteral("Score"));
    double lastRank = 0;
    double lastScore = 1e9;
    int ranked = 0;
    for (int row = 0; row < standings.ListCount(); ++row) {
        if (standings.Cell(row, rank).trimmed().isEmpty() || standings.Cell(row, rank) == QLatin1String("--"))
            continue;
        const double rankHere = RowComparison::NumberValue(standings.Cell(row, rank));
        const double scoreHere = RowComparison::NumberValue(standings.Cell(row, score));
        EXPECT_GE(rankHere, lastRank) << row;
        EXPECT_LE(scoreHere, lastScore) << row;
        lastRank = rankHere;
        lastScore = scoreHere;
        ++ranked;
    }
    EXPECT_GE(ranked, 12);
    EXPECT_EQ(pane->stReportName()->text(), definition.name);
    EXPECT_GT(fieldList().ListCount(), 20);
    ASSERT_TRUE(keepPaneScreenshot(*window, QStringLiteral("reports-page")));

    // The summary: a row per team, the standings hidden.
    select(2);
    EXPECT_TRUE(tableWidget(2).isVisible());
    EXPECT_FALSE(standings.isVisible());
    EXPECT_GE(tableWidget(2).ListCount(), 64);

    // The what-ifs: one sub-report per outcome of the three games left.
    select(5);
    QComboBox* chooser = pane->pmSubReport();
    ASSERT_TRUE(chooser->isVisible());
    ASSERT_EQ(chooser->count(), 8);
    chooser->setCurrentIndex(3);
    Listbox& whatIf = tableWidget(5);
    EXPECT_TRUE(whatIf.isVisible());
    ASSERT_GT(whatIf.ListCount(), 0);
    EXPECT_EQ(rc().Reports[5]->subreport, 3);
    EXPECT_EQ(chooser->currentText(), rc().GetSubreportName(5, 3));
    EXPECT_GT(fieldList().ListCount(), 0);

    // The standings as the web site would show them.
    select(0);
    QSignalSpy loaded(pane->htmlPreview(), &HTMLView::DocumentComplete);
    pane->cbHtmlPreview()->click();
    ASSERT_TRUE(WaitForDocument(loaded));
    EXPECT_TRUE(PlainText(*pane->htmlPreview()).contains(definition.webName));
    ASSERT_TRUE(keepPaneScreenshot(*window, QStringLiteral("reports-page-preview"), pane->htmlPreview()));
}
