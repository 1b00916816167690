// The pool window's pages offscreen: choosing a page, what a change of page does, the backdrop,
// help tags, and what a resize by the user changes.
#include "PoolWindowFixture.h"

#include "app/MenuItems.h"
#include "mainwindow/ui/MainToolbar.h"
#include "model/PoolKeys.h"

#include <QAction>

#include <QStackedWidget>

#include <utility>

namespace {

TEST_F(PoolWindowTest, GoToPanelShowsThePageAndKeepsTheBracketPaneInStep)
{
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    QWidget* bracket = window->ccBracket();
    struct Step
    {
        const char* what;
        std::function<void()> act;
        int page;
        bool bracketShown;
    };
    // Looking at a page is no change of the pool: it stays saved.
    const QList<Step> steps = {
        {"the page showing, 0", [&] { window->GoToPanel(0); }, 0, true},
        {"0 to 3", [&] { window->GoToPanel(3); }, 3, true},
        {"the page showing, 3: the bracket pane is hidden", [&] { window->GoToPanel(3); }, 3, false},
        {"3 to 0", [&] { window->GotoBracket(); }, 0, true},
        {"page 5 set directly", [&] { window->ppWindow()->setCurrentIndex(5); }, 5, true},
        {"5 to 2 hides the bracket pane", [&] { window->GoToPanel(2); }, 2, false},
        // However page 0 is reached, it shows the bracket.
        {"page 0 set directly", [&] { window->ppWindow()->setCurrentIndex(0); }, 0, true},
    };
    for (const Step& step : steps) {
        settle(window->pool());
        step.act();
        EXPECT_EQ(window->ppWindow()->currentIndex(), step.page) << step.what;
        EXPECT_EQ(!bracket->isHidden(), step.bracketShown) << step.what;
        EXPECT_TRUE(window->pool().Saved()) << step.what;
        EXPECT_FALSE(window->MainToolbar1()->Item(2)->isEnabled()) << step.what;
        EXPECT_EQ(window->pool().Setting(PoolKeys::PagePanel).toInt(), step.page) << step.what;
    }
}

TEST_F(PoolWindowTest, TheReportsPageComesUpToDateAndSelectsTheLastSelectedReport)
{
    parts.installPanes();
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    PoolDocument& pool = window->pool();
    SortingListbox* reports = parts.reports->lbReportList();
    const struct
    {
        const char* stored; // "Last Selected Report", nullptr: none
        int selected;
    } cases[] = {{nullptr, -1}, {"2", 2}, {"3", 3}, {"4", -1}, {"-7", -1}};
    for (const auto& c : cases) {
        if (c.stored)
            pool.SetSetting(PoolKeys::LastSelectedReport, QLatin1String(c.stored));
        window->GotoBracket();
        pool.SetEntryTiebreaker(1, QStringLiteral("5"));
        ASSERT_TRUE(pool.scoresNeedUpdating());
        window->GoToPanel(wMainWin::kReportsPage);
        EXPECT_EQ(reports->ListIndex(), c.selected) << (c.stored ? c.stored : "none");
        EXPECT_FALSE(pool.scoresNeedUpdating());
        EXPECT_EQ(pool.Teams_Left(), 68);
    }

    // The pool manager's page leaves the report list without a selection and refreshes its list;
    // the stored report stays.
    window->GoToPanel(wMainWin::kPoolManagerPage);
    EXPECT_EQ(reports->ListIndex(), -1);
    EXPECT_EQ(parts.reports->inactivated, 1);
    EXPECT_EQ(parts.email->displayChanges, 1);
    EXPECT_EQ(pool.Setting(PoolKeys::LastSelectedReport).toInt(), -7);
}

TEST_F(PoolWindowTest, TheBackdropIsTheTileAColourOrNoneAsThePoolSays)
{
    BackdropTile tile;
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    QWidget* content = window->centralWidget();
    PoolDocument& pool = window->pool();

    // The window follows the pool's setting as it changes, whoever changes it.
    pool.SetSetting(PoolKeys::BackgroundState, 0);
    EXPECT_TRUE(content->autoFillBackground());
    EXPECT_EQ(content->palette().window().textureImage().size(), window->size());

    pool.SetSetting(PoolKeys::BackgroundState, 1);
    EXPECT_EQ(content->palette().window().color(), QColor(233, 233, 233));
    pool.SetSetting(PoolKeys::BackgroundColor, QColor(10, 120, 30));
    EXPECT_EQ(content->palette().window().color(), QColor(10, 120, 30));

    // A state the window does not know leaves the background as it was.
    pool.SetSetting(PoolKeys::BackgroundState, 7);
    window->DrawBracketBackdrop();
    EXPECT_EQ(content->palette().window().color(), QColor(10, 120, 30));

    pool.SetSetting(PoolKeys::BackgroundState, 2);
    EXPECT_FALSE(content->autoFillBackground());
    EXPECT_EQ(content->palette().window().color(), QPalette().window().color());
}

TEST_F(PoolWindowTest, HelpTagsSwitchTheListsTheBracketPaneTheCheckMarkAndTheSetting)
{
    parts.installPanes();
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    // Opening switched them on, as the pool says by default.
    EXPECT_EQ(parts.bracket->helpTags, QList<bool>({true}));
    EXPECT_TRUE(parts.reports->lbReportList()->toolTip().startsWith(
        QStringLiteral("To reorder reports select and drag the report")));
    EXPECT_TRUE(parts.reports->lbFields()->toolTip().startsWith(QStringLiteral("To reorder fields")));
    EXPECT_TRUE(MenuItems::Lookup(QStringLiteral("HelpHelpTags"))->Checked());
    // Switched on where the pool stores no switch, which reads as on: shown all the same.
    window->pool().RemoveSetting(PoolKeys::DisplayHelpTags);
    parts.bracket->helpTags.clear();
    window->ToggleHelpTags(true);
    EXPECT_EQ(parts.bracket->helpTags, QList<bool>({true}));
    EXPECT_TRUE(window->pool().HasSetting(PoolKeys::DisplayHelpTags));

    window->ToggleHelpTags(false);
    EXPECT_TRUE(parts.reports->lbReportList()->toolTip().isEmpty());
    EXPECT_TRUE(parts.reports->lbFields()->toolTip().isEmpty());
    EXPECT_EQ(parts.bracket->helpTags, QList<bool>({true, false}));
    EXPECT_FALSE(MenuItems::Lookup(QStringLiteral("HelpHelpTags"))->Checked());
    EXPECT_FALSE(window->pool().Setting(PoolKeys::DisplayHelpTags).toBool());
    // The switch alone is no change of the pool; the menu command makes it one.
    EXPECT_TRUE(window->pool().Saved());

    // The setting changed by anyone else switches them too.
    window->pool().SetSetting(PoolKeys::DisplayHelpTags, true);
    EXPECT_EQ(parts.bracket->helpTags.last(), true);
    EXPECT_FALSE(parts.reports->lbFields()->toolTip().isEmpty());
    EXPECT_TRUE(MenuItems::Lookup(QStringLiteral("HelpHelpTags"))->Checked());
}

TEST_F(PoolWindowTest, OnlyTheUsersResizeRedrawsTheBackdropAndMarksThePoolUnsaved)
{
    BackdropTile tile;
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    window->pool().SetSetting(PoolKeys::BackgroundState, 0);
    settle(window->pool());
    // Opening fitted the window to the offscreen screen, which is narrower: a size of its own.
    ASSERT_LT(window->width(), 976);
    EXPECT_TRUE(window->pool().initializingFile());
    EXPECT_TRUE(window->pool().Saved());

    window->resize(window->size() + QSize(120, 40));
    EXPECT_FALSE(window->pool().initializingFile());
    EXPECT_FALSE(window->pool().Saved());
    EXPECT_EQ(window->centralWidget()->palette().window().textureImage().size(), window->size());
    // The bounds are the pool's.
    EXPECT_EQ(window->pool().Setting(PoolKeys::PoolWindow).toRect(), window->geometry());
}

} // namespace
