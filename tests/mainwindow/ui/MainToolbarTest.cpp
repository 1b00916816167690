// The pool window's toolbar offscreen: its items, which of them a window without another
// subsystem's part can use, and what a click on each does.
#include "PoolWindowFixture.h"

#include "mainwindow/ui/MainToolbar.h"

#include <QAction>
#include <QStackedWidget>

namespace {

TEST(MainToolbar, HoldsTwelveButtonsInFourGroupsWithTheirCaptionsAndIcons)
{
    MainToolbar toolbar;
    const struct
    {
        const char* name;
        const char* caption;
    } items[] = {
        {"tbNew", "New"},          {"tbOpen", "Open..."},      {"tbSave", "Save"},
        {"ToolItem2", nullptr},    {"tbBrackets", "Brackets"}, {"tbReports", "Reports"},
        {"tbManager", "Manager"},  {"ToolItem3", nullptr},     {"tbTeams", "Teams"},
        {"tbWebForm", "Web Form"}, {"tbDatabase", "Import"},   {"ToolItem7", nullptr},
        {"tbPrint", "Print"},      {"tbPrefs", "Preferences"}, {"tbFTP", "FTP"},
    };
    ASSERT_EQ(toolbar.Count(), 15);
    for (int index = 0; index < toolbar.Count(); ++index) {
        QAction* item = toolbar.Item(index);
        EXPECT_EQ(item->objectName(), QLatin1String(items[index].name)) << index;
        EXPECT_TRUE(item->isEnabled()) << index;
        if (!items[index].caption) {
            EXPECT_TRUE(item->isSeparator()) << index;
            continue;
        }
        EXPECT_FALSE(item->isSeparator()) << index;
        EXPECT_EQ(item->text(), QLatin1String(items[index].caption)) << index;
        EXPECT_FALSE(item->icon().isNull()) << index;
    }
    // The one item whose state follows the pool.
    EXPECT_EQ(toolbar.Item(2), toolbar.tbSave);
    EXPECT_EQ(toolbar.Item(QStringLiteral("TBWEBFORM")), toolbar.tbWebForm);
}

TEST_F(PoolWindowTest, ItemsWhoseSubsystemIsMissingAreDisabled)
{
    {
        wMainWin* window = openPool();
        ASSERT_TRUE(window);
        MainToolbar& toolbar = *window->MainToolbar1();
        for (QAction* item : {toolbar.tbNew, toolbar.tbOpen, toolbar.tbBrackets})
            EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        for (QAction* item : {toolbar.tbReports, toolbar.tbManager, toolbar.tbTeams, toolbar.tbWebForm,
                              toolbar.tbDatabase, toolbar.tbPrint, toolbar.tbPrefs, toolbar.tbFTP})
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
        // Opened and saved.
        EXPECT_FALSE(toolbar.tbSave->isEnabled());
        // A disabled item does nothing even when its action is triggered from code.
        toolbar.tbFTP->trigger();
        EXPECT_EQ(window->ppWindow()->currentIndex(), 0);
        window->close();
    }
    parts.installAll();
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    for (QAction* item : window->MainToolbar1()->actions()) {
        if (item != window->MainToolbar1()->tbSave) {
            EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        }
    }
}

TEST_F(PoolWindowTest, EachItemRunsItsCommand)
{
    parts.installAll();
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    MainToolbar& toolbar = *window->MainToolbar1();
    struct Click
    {
        QAction* item;
        int page;           // the page afterwards
        const char* called; // what it started elsewhere, if anything
    };
    const QList<Click> clicks = {
        {toolbar.tbDatabase, wMainWin::kImportPage, nullptr},
        {toolbar.tbManager, wMainWin::kPoolManagerPage, nullptr},
        {toolbar.tbFTP, wMainWin::kFtpPage, nullptr},
        {toolbar.tbBrackets, wMainWin::kBracketPage, nullptr},
        {toolbar.tbTeams, wMainWin::kBracketPage, "teams"},
        // The entry list shows The Results since the pool opened: a row is selected.
        {toolbar.tbPrint, wMainWin::kBracketPage, "print choice 2 1"},
        {toolbar.tbPrefs, wMainWin::kBracketPage, "preferences"},
        {toolbar.ToolItem3, wMainWin::kBracketPage, nullptr},
    };
    for (const Click& click : clicks) {
        parts.calls.clear();
        parts.interchange->calls.clear();
        click.item->trigger();
        EXPECT_EQ(window->ppWindow()->currentIndex(), click.page) << click.item->objectName().toStdString();
        const QStringList called = parts.calls + parts.interchange->calls;
        EXPECT_EQ(called, click.called ? QStringList{QLatin1String(click.called)} : QStringList())
            << click.item->objectName().toStdString();
    }
    EXPECT_EQ(parts.email->displayChanges, 1);

    // Save writes the pool and turns itself off.
    window->pool().WindowStateChanged();
    EXPECT_TRUE(toolbar.tbSave->isEnabled());
    toolbar.tbSave->trigger();
    EXPECT_TRUE(window->pool().Saved());
    EXPECT_FALSE(toolbar.tbSave->isEnabled());
}

TEST_F(PoolWindowTest, ReportsNeedsAnEntryAndHidesTheWebFormWhichWebFormShowsAgain)
{
    parts.installAll();
    {
        wMainWin* window = openPool({});
        ASSERT_TRUE(window);
        window->MainToolbar1()->tbReports->trigger();
        EXPECT_EQ(messages.messages(), QStringList({"File must have at least one entry to view reports."}));
        EXPECT_EQ(messages.shown().constFirst().parent, window);
        EXPECT_EQ(window->ppWindow()->currentIndex(), wMainWin::kBracketPage);
        EXPECT_FALSE(window->cclWebEntryForm()->isHidden());
        EXPECT_TRUE(window->pool().Saved());
        window->close();
    }
    messages.clear();
    wMainWin* window = openPool();
    ASSERT_TRUE(window);
    MainToolbar& toolbar = *window->MainToolbar1();
    toolbar.tbReports->trigger();
    EXPECT_EQ(window->ppWindow()->currentIndex(), wMainWin::kReportsPage);
    EXPECT_TRUE(window->cclWebEntryForm()->isHidden());
    EXPECT_FALSE(window->ccBracket()->isHidden());

    // Again while the reports show: no change of page, but the bracket pane is hidden.
    settle(window->pool());
    toolbar.tbReports->trigger();
    EXPECT_TRUE(window->pool().Saved());
    EXPECT_TRUE(window->ccBracket()->isHidden());

    // Web Form shows its pane again, then the command shows its page (the pool's teams are not
    // this year's: the warning first).
    toolbar.tbWebForm->trigger();
    EXPECT_FALSE(window->cclWebEntryForm()->isHidden());
    EXPECT_EQ(window->ppWindow()->currentIndex(), wMainWin::kWebFormPage);
    EXPECT_EQ(parts.interchange->calls, QStringList({"year warning"}));
    EXPECT_EQ(parts.webForm->initialized, 2);
    EXPECT_TRUE(messages.shown().isEmpty());
}

} // namespace
