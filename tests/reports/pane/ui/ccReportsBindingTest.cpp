// The Reports page bound to its pool window: the splitters it restores and stores with the pool,
// the two report settings it reads, a table for every report, and the settings window it opens.
#include "ReportsPaneFixture.h"

#include "app/ui/WindowMenuWindow.h"
#include "controls/ui/ReportListbox.h"
#include "controls/ui/SmartSplitter.h"

TEST_F(ReportsPaneTest, SplittersComeBackWhereThePoolWasSavedWithThem)
{
    ASSERT_TRUE(openSmall());
    // A pool never saved with them: where the layout puts them.
    EXPECT_EQ(pane->ssReportsHorz()->position(), 236);
    EXPECT_EQ(pane->ssReportsVert()->position(), 186);
    EXPECT_FALSE(fc().HasKey(QStringLiteral("ssReportsHorz")));

    pane->ssReportsHorz()->setPosition(300);
    pane->ssReportsVert()->setPosition(250);
    // Moving a bar is no edit of the pool.
    save();
    EXPECT_EQ(fc().GetInteger(QStringLiteral("ssReportsHorz"), 0), 300);
    EXPECT_EQ(fc().GetInteger(QStringLiteral("ssReportsVert"), 0), 250);

    const FolderItem file = fc().theFile;
    closeWindows(messages);
    ASSERT_TRUE(openFile(file));
    EXPECT_EQ(pane->ssReportsHorz()->position(), 300);
    EXPECT_EQ(pane->ssReportsVert()->position(), 250);
    // The report list follows the horizontal bar.
    EXPECT_EQ(reportList().height(), 264);
}

TEST_F(ReportsPaneTest, TheOverlaidControlsTakeTheTableAreasPlaceAndFollowIt)
{
    ASSERT_TRUE(openSmall());
    const auto placeOf = [this](const QWidget* control) {
        return QRect(control->mapTo(pane.data(), QPoint(0, 0)), control->size());
    };
    const auto expectOverTheTables = [&](const char* when) {
        const QRect table = placeOf(pane->ReportsClone(0));
        EXPECT_EQ(placeOf(pane->efReport()), table) << when;
        EXPECT_EQ(placeOf(pane->htmlRectbox()), table) << when;
        const QRect title = placeOf(pane->stReportName());
        EXPECT_EQ(title.left(), table.left()) << when;
        EXPECT_EQ(title.width(), table.width()) << when;
        EXPECT_EQ(title.top(), 11) << when;
    };
    expectOverTheTables("bound");
    window->resize(window->width() + 40, window->height() + 30);
    expectOverTheTables("resized");
    pane->ssReportsVert()->setPosition(260);
    expectOverTheTables("the bar moved");
}

TEST_F(ReportsPaneTest, ThePagesExtensionIsThePoolsAsItIsNow)
{
    ASSERT_TRUE(openSmall());
    EXPECT_EQ(pane->HTML_EXT(), QStringLiteral(".htm"));
    closeWindows(messages);

    ASSERT_TRUE(openGenerated({.seed = 4, .teamsLeft = 64, .entries = 3}, [](OutcomePool& pool) {
        pool.store.SetString(PoolKeys::ReportExtension.name, QStringLiteral(".html"));
    }));
    const ReportsPane& asTheWindowSeesIt = *window->reportsPane();
    EXPECT_EQ(asTheWindowSeesIt.HTML_EXT(), QStringLiteral(".html"));
    // A change of the setting, from the settings window or any other caller, holds at once.
    pool().SetSetting(PoolKeys::ReportExtension, QStringLiteral(".htm"));
    EXPECT_EQ(asTheWindowSeesIt.HTML_EXT(), QStringLiteral(".htm"));
}

TEST_F(ReportsPaneTest, APoolOfTwelveReportsHasTwelveTables)
{
    ASSERT_TRUE(openSmall());
    for (int added = 0; added < 3; ++added)
        rc().AddCustomReport(QStringLiteral("Notes %1").arg(added));
    save();
    const FolderItem file = fc().theFile;
    closeWindows(messages);

    ASSERT_TRUE(openFile(file));
    ASSERT_EQ(rc().Reports.size(), 12);
    EXPECT_EQ(pane->lbReports.size(), 12);
    // Each table is a member of the pane's tables, none of them the layout's.
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(pane->lbReports[i], pane->ReportsClone(0));
}

TEST_F(ReportsPaneTest, OptionsOpensTheSettingsWindowOnItsReportsPage)
{
    ASSERT_TRUE(openSmall());
    pane->bPrintOptions()->click();
    EXPECT_EQ(parts.calls, QStringList{QStringLiteral("preferences tbReports")});
    // The Edit menu reaches the preview while it has the focus.
    for (const QString& name : HTMLView::EditCommandNames())
        EXPECT_TRUE(window->HasMenuHandler(name)) << name.toStdString();
}

TEST_F(ReportsPaneTest, StylesIsOffWithoutAStyleEditor)
{
    parts.NewReportsPane = [&](QWidget* parent) {
        pane = new ccReports(parent);
        pane->NewStyleEditor = nullptr;
        return pane.data();
    };
    ASSERT_TRUE(openSmall());
    EXPECT_FALSE(pane->bModifyStyles()->isEnabled());
}

// The style editor's place is kept with the pool, whichever way the editor was dismissed.
TEST_F(ReportsPaneTest, TheStyleEditorOpensAtItsStoredPlaceAndKeepsIt)
{
    QPointer<WindowMenuWindow> shown;
    Qt::WindowModality modality = Qt::NonModal;
    parts.NewReportsPane = [&](QWidget* parent) {
        pane = new ccReports(parent);
        pane->NewStyleEditor = [&](PoolWindowServices&) {
            auto editor = std::make_unique<WindowMenuWindow>();
            editor->resize(300, 200);
            shown = editor.get();
            return editor;
        };
        return pane.data();
    };
    ASSERT_TRUE(openSmall());
    ASSERT_TRUE(pane->bModifyStyles()->isEnabled());
    pool().SetSetting(PoolKeys::StylesWindow, QRect(40, 60, 420, 380));
    save();
    pane->ShowStyleEditor = [&](WindowMenuWindow& editor) {
        EXPECT_EQ(&editor, shown.data());
        modality = editor.windowModality();
        EXPECT_EQ(editor.size(), QSize(420, 380));
        editor.resize(500, 400);
    };
    pane->bModifyStyles()->click();
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_TRUE(
        fc().GetString(QStringLiteral("CSS Styles Window"), QString()).endsWith(QLatin1String("500,400")));
    EXPECT_TRUE(window->pool().Saved());
}
