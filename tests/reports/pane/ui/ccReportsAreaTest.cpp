// The Reports page's report area offscreen: the HTML preview and its file, the focus after a page
// has loaded, and the free-text reports the user writes.
#include "ReportsPaneFixture.h"

#include "controls/ui/Canvas.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QSignalSpy>
#include <QWebEnginePage>

namespace {

// Returns the whole preview file the pane writes as UTF-8 text, or an empty string when the file
// cannot be opened, so a test expecting content fails on a preview that was never written.
QString areaPreviewText()
{
    QFile file(ccReports::PreviewFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A standings table whose name cells read "[0]", "[1]" ...
QStringList numberedStandings(int rows)
{
    QStringList lines;
    for (int row = 0; row < rows; ++row) {
        // Each row has 34 empty tab-joined cells with three filled: rank row + 1 in column 0, the
        // "[row]" marker in column 2, and 1000 - row in column 9. Row 3, for example, gives "4",
        // "[3]" and "997", so every name cell can be searched for on its own.
        QStringList cells(34);
        cells[0] = QString::number(row + 1);
        cells[2] = QStringLiteral("[%1]").arg(row);
        cells[9] = QString::number(1000 - row);
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines;
}

} // namespace

TEST_F(ReportsPaneTest, ThePreviewShowsTheSelectedReportUntilItIsSwitchedOff)
{
    ASSERT_TRUE(openSmall());
    // The spy counts DocumentComplete emissions cumulatively, so the first load is awaited at one
    // and the load after the next selection at two.
    QSignalSpy loaded(pane->htmlPreview(), &HTMLView::DocumentComplete);
    // No report selected: only the box changes.
    pane->cbHtmlPreview()->click();
    EXPECT_TRUE(pane->cbHtmlPreview()->isChecked());
    EXPECT_TRUE(pane->htmlRectbox()->isHidden());
    EXPECT_TRUE(pane->cReportParent()->isVisible());
    pane->cbHtmlPreview()->click();
    EXPECT_TRUE(messages.shown().isEmpty());

    select(0);
    pane->cbHtmlPreview()->click();
    EXPECT_TRUE(pane->htmlRectbox()->isVisible());
    EXPECT_TRUE(pane->htmlPreview()->isVisible());
    EXPECT_TRUE(pane->cReportParent()->isHidden());
    // WaitUntil polls until the view reports the load. Reading the page text before that point
    // would see the previous or an empty document.
    ASSERT_TRUE(WaitUntil([&] { return loaded.count() >= 1; }));
    EXPECT_TRUE(PlainText(*pane->htmlPreview()).contains(rc().Reports[0]->webName));
    // The view fills its frame inside the border.
    EXPECT_EQ(pane->htmlPreview()->geometry(), pane->htmlRectbox()->rect().adjusted(1, 1, -1, -1));

    // Another selection replaces the page; the view stays.
    select(2);
    ASSERT_TRUE(WaitUntil([&] { return loaded.count() >= 2; }));
    EXPECT_TRUE(PlainText(*pane->htmlPreview()).contains(rc().Reports[2]->webName));
    EXPECT_TRUE(pane->htmlRectbox()->isVisible());
    // While the preview is on, the newly selected report's table stays hidden under the view.
    EXPECT_FALSE(tableWidget(2).isVisible());

    // Switched off: the table again.
    pane->cbHtmlPreview()->click();
    EXPECT_TRUE(pane->htmlRectbox()->isHidden());
    EXPECT_TRUE(pane->htmlPreview()->isHidden());
    EXPECT_TRUE(pane->cReportParent()->isVisible());
    EXPECT_TRUE(tableWidget(2).isVisible());

    // A free-text report shows its text again, ready for typing.
    rc().AddCustomReport(QStringLiteral("Prizes are paid in June."));
    // The free-text report was just appended, so its index is the last one, size - 1.
    select(int(rc().Reports.size()) - 1);
    pane->cbHtmlPreview()->click();
    // With the preview on, the text area is hidden. Switching it off restores the area enabled and
    // with its text, so typing can resume.
    EXPECT_TRUE(pane->efReport()->isHidden());
    pane->cbHtmlPreview()->click();
    EXPECT_TRUE(pane->efReport()->isVisible());
    EXPECT_TRUE(pane->efReport()->isEnabled());
    EXPECT_EQ(pane->efReport()->toPlainText(), QStringLiteral("Prizes are paid in June."));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ReportsPaneTest, AfterAPageHasLoadedTheReportListTakesTheFocus)
{
    ASSERT_TRUE(openSmall());
    // The window is made active first because keyboard focus only counts inside the active window.
    // Without this, the focus checks would fail whatever the pane does.
    QApplication::setActiveWindow(window);
    pane->efReport()->setVisible(true);
    pane->efReport()->setEnabled(true);
    pane->efReport()->setFocus();
    ASSERT_FALSE(reportList().hasFocus());

    // The load handler is called directly as the view would call it. It arms a single-shot 20 ms
    // timer instead of moving the focus at once.
    pane->htmlPreview_DocumentComplete(QStringLiteral("file:///preview"));
    QTimer* timer = pane->TimerSetFocus();
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 20);
    // The timer fires.
    timer->stop();
    pane->TimerSetFocus_Action();
    EXPECT_TRUE(reportList().hasFocus());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(ReportsPaneTest, ThePreviewShowsAtMostTheRowsCountPlusOne)
{
    ASSERT_TRUE(openSmall());
    // With no stored rows count, the default applies. For 1500 rows the page holds [0] through
    // [1000], which is 1001 rows: the limit of 1000 plus one.
    ASSERT_FALSE(fc().HasKey(QStringLiteral("Web Table Rows Count")));
    select(0);
    rc().ChangeDataSource(numberedStandings(1500), 0);
    pane->PreviewHTMLaction();
    QString page = areaPreviewText();
    EXPECT_TRUE(page.contains(QLatin1String("[0]")));
    EXPECT_TRUE(page.contains(QLatin1String("[1000]")));
    EXPECT_FALSE(page.contains(QLatin1String("[1001]")));
    EXPECT_TRUE(pane->efReport()->isHidden());
    EXPECT_TRUE(tableWidget(0).isHidden());

    // For 300 rows, below the limit, every row appears, [0] through [299], and nothing beyond.
    rc().ChangeDataSource(numberedStandings(300), 0);
    pane->PreviewHTMLaction();
    page = areaPreviewText();
    EXPECT_TRUE(page.contains(QLatin1String("[299]")));
    EXPECT_FALSE(page.contains(QLatin1String("[300]")));
}

TEST_F(ReportsPaneTest, TheResultsReportPreviewsTheResultsBracket)
{
    ASSERT_TRUE(openGenerated({.seed = 5, .teamsLeft = 4, .entries = 8}));
    select(5);
    // At least three sub-reports are needed so that index 2 exists to choose.
    ASSERT_GE(pane->pmSubReport()->count(), 3);
    pane->pmSubReport()->setCurrentIndex(2);
    pane->cbHtmlPreview()->click();
    // Report 5's sub-report choice, made before switching to report 8, must not carry over. The
    // page shows the results bracket and not that sub-report's name.
    select(8);
    const QString page = areaPreviewText();
    EXPECT_TRUE(page.contains(QLatin1String("The Results")));
    EXPECT_FALSE(page.contains(rc().GetSubreportName(5, 2)));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ReportsPaneTest, AResultsBracketThatCannotBeMadeIsToldOnce)
{
    ASSERT_TRUE(openSmall());
    select(8);
    // A result naming a team the pool does not have.
    window->pool().poolEntries()[0]->setPicks(1, 99);
    // The bad pick makes the bracket file fail. Exactly one message is shown, and the text area
    // stays hidden.
    pane->PreviewHTMLaction();
    EXPECT_EQ(messages.messages(),
              QStringList{QStringLiteral("Could not create the 'Bracket' file as it appears to be in use.")});
    EXPECT_TRUE(pane->efReport()->isHidden());
}

TEST_F(ReportsPaneTest, APreviewFileThatCannotBeWrittenIsSaid)
{
    ASSERT_TRUE(openSmall());
    select(0);
    // The preview's folder is made immutable so writing the preview fails. File systems without
    // that attribute cannot lock it, and the test is skipped.
    const ImmutableItem locked(QFileInfo(ccReports::PreviewFile()).absolutePath());
    if (!locked.locked())
        GTEST_SKIP() << "the file system keeps no immutable attribute";
    pane->PreviewHTMLaction();
    ASSERT_EQ(messages.messages(), QStringList{QStringLiteral("The HTML Viewer could not be launched. ")});
    EXPECT_EQ(messages.shown().first().icon, MessageDialog::Icon::Caution);
    EXPECT_TRUE(tableWidget(0).isHidden());
}

TEST_F(ReportsPaneTest, OnlyTheUsersOwnTextIsStored)
{
    ASSERT_TRUE(openSmall());
    // The small pool starts with nine reports, so the four blank ones take indices 9 to 12 and the
    // key names the last of them.
    for (int added = 0; added < 4; ++added)
        rc().AddCustomReport(QString());
    const QString key = QStringLiteral("Editfield Report (12)");

    // What the report manager puts into the area is no edit.
    save();
    select(12);
    EXPECT_TRUE(pane->efReport()->toPlainText().startsWith(QLatin1String("{ Type or paste")));
    EXPECT_TRUE(window->pool().Saved());

    // Selecting all and typing replaces the placeholder. Each keystroke stores the text under the
    // key at once and marks the pool unsaved.
    pane->efReport()->selectAll();
    QTest::keyClicks(pane->efReport(), QStringLiteral("Hi"));
    EXPECT_EQ(fc().GetString(key, QString()), QStringLiteral("Hi"));
    EXPECT_FALSE(window->pool().Saved());
    save();
    QTest::keyClick(pane->efReport(), Qt::Key_Backspace);
    EXPECT_EQ(fc().GetString(key, QString()), QStringLiteral("H"));
    EXPECT_FALSE(window->pool().Saved());
    // Erasing the last character keeps the key with an empty value, so the "absent" default is not
    // returned.
    QTest::keyClick(pane->efReport(), Qt::Key_Backspace);
    EXPECT_TRUE(fc().HasKey(key));
    EXPECT_EQ(fc().GetString(key, QStringLiteral("absent")), QString());

    // The results report's explanation and the notice of a report without data are the pane's.
    save();
    select(8);
    // The area is enabled by hand so the keystrokes reach it. The change stays on screen but
    // stores no key for report 8 and leaves the pool saved.
    pane->efReport()->setEnabled(true);
    const QString explanation = pane->efReport()->toPlainText();
    QTest::keyClicks(pane->efReport(), QStringLiteral("x"));
    EXPECT_NE(pane->efReport()->toPlainText(), explanation);
    EXPECT_FALSE(fc().HasKey(QStringLiteral("Editfield Report (8)")));
    EXPECT_TRUE(window->pool().Saved());

    // The emptied report shows empty, not the placeholder.
    select(12);
    // The key now exists with an empty value, so the area shows empty rather than the placeholder.
    EXPECT_TRUE(pane->efReport()->toPlainText().isEmpty());
    EXPECT_TRUE(window->pool().Saved());
}
