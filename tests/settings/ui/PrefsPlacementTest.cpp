// Where the settings window and the new-pool wizard open on a 1280 x 800 screen: over their pool
// window and wholly on the screen on every page, with a picture of the tallest page kept under
// artifacts/placement/ in the build folder.
#include "PrefsFixture.h"

#include "FakeScreens.h"

#include "settings/PrefsPages.h"
#include "settings/ui/wWizard.h"

#include <QPushButton>
#include <QScrollArea>

namespace {

const QRect kScreen(0, 0, 1280, 800);

TEST_F(PrefsTest, OnEveryPageTheSettingsWindowStaysOverItsPoolWindowAndOnTheScreen)
{
    FakeScreens screens({kScreen});
    FakePoolWindow* window = openPool();
    // Where the pool window was on the first evening: low on the screen, its bottom beyond it.
    window->setWindowTitle(QStringLiteral("Office Pool"));
    window->setGeometry(280, 300, 976, 725);
    auto prefs = openPrefs(window);
    // A modal window goes without the pool window's menu bar, as dialogs do.
    EXPECT_EQ(prefs->menuWidget(), nullptr);
    EXPECT_FALSE(prefs->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    const QRect poolFrame = WindowPlacer::Frame(*window);
    for (const PrefsPages::Page& shown : PrefsPages::Pages()) {
        SCOPED_TRACE(shown.item.toStdString());
        prefs->cclPrefs()->GoToPanel(shown.item);
        clock.finish();
        EXPECT_TRUE(FakeScreens::FrameInside(*prefs, kScreen));
        EXPECT_EQ(WindowPlacer::Frame(*prefs).center().x(), poolFrame.center().x());
        // OK stays in reach.
        const QRect ok(prefs->bOK()->mapToGlobal(QPoint(0, 0)), prefs->bOK()->size());
        EXPECT_TRUE(kScreen.contains(ok));
        if (shown.item == QStringLiteral("tbReports")) {
            EXPECT_EQ(prefs->ContentHeight(), 510);
            EXPECT_TRUE(FakeScreens::Keep(FakeScreens::Picture(kScreen, {window, prefs.get()}),
                                          QStringLiteral("preferences-reports-page-1280x800")));
        }
    }
}

TEST_F(PrefsTest, OnAScreenShorterThanAPageTheSettingsWindowIsShortenedAndScrolls)
{
    const QRect shortScreen(0, 0, 1024, 480);
    FakeScreens screens({shortScreen});
    FakePoolWindow* window = openPool();
    window->setGeometry(20, 20, 976, 440);
    auto prefs = openPrefs(window);
    prefs->cclPrefs()->GoToPanel(QStringLiteral("tbReports"));
    clock.finish();
    EXPECT_TRUE(FakeScreens::FrameInside(*prefs, shortScreen));
    EXPECT_EQ(WindowPlacer::Frame(*prefs).height(), shortScreen.height());
    // The page keeps its height and scrolls: OK is reached by scrolling, and the height kept with
    // the pool is the page's.
    EXPECT_EQ(prefs->ContentHeight(), 510);
    EXPECT_EQ(prefs->bOK()->parentWidget()->height(), 510);
    prefs->ContentScroller()->ensureWidgetVisible(prefs->bOK());
    const QRect ok(prefs->bOK()->mapTo(prefs->ContentScroller()->viewport(), QPoint(0, 0)),
                   prefs->bOK()->size());
    EXPECT_TRUE(prefs->ContentScroller()->viewport()->rect().contains(ok));

    // A page that fits needs no scrolling.
    prefs->cclPrefs()->GoToPanel(QStringLiteral("tbEmail"));
    clock.finish();
    EXPECT_EQ(prefs->ContentHeight(), 370);
    EXPECT_EQ(prefs->bOK()->parentWidget()->height(), prefs->ContentScroller()->viewport()->height());
}

TEST_F(PrefsTest, WithTwoScreensTheSettingsWindowStartsRightOfItsPoolWindowsLeftEdge)
{
    const QRect second(1280, 0, 1920, 1080);
    FakeScreens screens({kScreen, second});
    FakePoolWindow* window = openPool();
    window->setGeometry(1400, 100, 976, 725);
    auto prefs = openPrefs(window);
    EXPECT_EQ(WindowPlacer::Frame(*prefs).left(), WindowPlacer::Frame(*window).left() + 100);
    EXPECT_TRUE(FakeScreens::FrameInside(*prefs, second));
}

TEST_F(PrefsTest, TheNewPoolWizardOpensOverItsPoolWindowOnTheScreen)
{
    FakeScreens screens({kScreen});
    FakePoolWindow* window = newWindow();
    window->setGeometry(250, 60, 976, 725);
    window->show();
    bool placed = false;
    modals.then<wWizard>([&](wWizard& wizard) {
        EXPECT_TRUE(FakeScreens::FrameInside(wizard, kScreen));
        EXPECT_EQ(WindowPlacer::Frame(wizard).center(), WindowPlacer::Frame(*window).center());
        placed = true;
        wizard.bFinish()->click();
    });
    window->document.OpenNewStartupWizard([window] { return wWizard::Run(*window); });
    EXPECT_TRUE(placed);
    window->hide();
}

} // namespace
