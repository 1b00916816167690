// The settings window's frame: its pages and their heights, the animated page changes, the page
// and height it remembers, the ways it is opened and closed, and a picture of every page.
#include "PrefsFixture.h"

#include "controls/ui/Listbox.h"
#include "settings/PrefsPages.h"
#include "settings/ui/PrefsToolbar.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace {

// Each toolbar item is triggered from the last down to the first, so every step after the first
// leaves a different page. The page switches at once, while the height only settles once the clock
// finishes.
TEST_F(PrefsTest, EveryToolbarItemShowsItsPageAndAnimatesToItsHeight)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    const PrefsToolbar* toolbar = prefs->cclPrefs()->PrefsToolbar1();
    ASSERT_EQ(toolbar->Items().size(), 9);
    // The expected settled content height for each item, in toolbar order; Reports, at 510, is the
    // tallest.
    const int heights[] = {435, 448, 440, 377, 377, 510, 480, 370, 370};
    const QStringList captions = {"Teams",   "Scoring",  "Appearance", "Field Names", "Payouts",
                                  "Reports", "Printing", "Email",      "Internet"};
    for (int item = 8; item >= 0; --item) {
        QAction* action = toolbar->Items()[item];
        EXPECT_EQ(action->text(), captions[item]);
        EXPECT_FALSE(action->isCheckable());
        action->trigger();
        EXPECT_EQ(page(*prefs), item);
        clock.finish();
        EXPECT_EQ(prefs->ContentHeight(), heights[item]) << captions[item].toStdString();
        // Only the height animates: the width stays 657 on every page.
        EXPECT_EQ(prefs->width(), 657);
    }
    // The buttons follow the window's bottom edge.
    EXPECT_EQ(prefs->centralWidget()->height() - prefs->bOK()->y(), 40);

    // The upper-case name still reaches the Reports page, so GoToPanel's lookup ignores case.
    prefs->cclPrefs()->GoToPanel(QStringLiteral("TBREPORTS"));
    EXPECT_EQ(page(*prefs), PrefsPages::kReports);
    clock.finish();
    EXPECT_EQ(prefs->ContentHeight(), 510);
    // An unknown item name leaves the current page in place, and no animation timer is left
    // running.
    prefs->cclPrefs()->GoToPanel(QStringLiteral("tbNoSuchPage"));
    EXPECT_EQ(page(*prefs), PrefsPages::kReports);
    EXPECT_FALSE(AKCore::AnimTimer);
}

TEST_F(PrefsTest, ThePageAndHeightAreRememberedInThePoolWithoutMarkingItUnsaved)
{
    FakePoolWindow* window = openPool();
    ASSERT_TRUE(window->pool().Saved());
    {
        auto prefs = openPrefs(window);
        // A fresh pool opens on Teams at 435.
        EXPECT_EQ(page(*prefs), PrefsPages::kTeams);
        EXPECT_EQ(prefs->ContentHeight(), 435);
        prefs->cclPrefs()->PrefsToolbar1()->tbReports->trigger();
        clock.finish();
        // Cancel applies no edits, but it still records which page and height were showing.
        prefs->bCancel()->click();
        EXPECT_FALSE(prefs->isVisible());
    }
    // The store holds both values as strings: "5" is the index of kReports, and "510" is its
    // height.
    EXPECT_EQ(store(window).GetString(QStringLiteral("Prefs Panel Index"), {}), QStringLiteral("5"));
    EXPECT_EQ(store(window).GetString(QStringLiteral("Prefs Window Height"), {}), QStringLiteral("510"));
    // Writing these two keys does not mark the pool unsaved.
    EXPECT_TRUE(window->pool().Saved());

    auto again = openPrefs(window);
    EXPECT_EQ(page(*again), PrefsPages::kReports);
    EXPECT_EQ(again->ContentHeight(), 510);
}

TEST_F(PrefsTest, TwoQuickClicksShowTheSecondPageAtOnceAndEndAtItsHeight)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    ASSERT_EQ(prefs->ContentHeight(), 435);
    // The second trigger comes before any tick of the first animation has run.
    prefs->cclPrefs()->PrefsToolbar1()->tbReports->trigger();
    prefs->cclPrefs()->PrefsToolbar1()->tbPrinting->trigger();
    EXPECT_EQ(page(*prefs), PrefsPages::kPrinting);
    QList<int> heights;
    // Record the height after each tick until the clock reports that no more are pending.
    while (clock.tick())
        heights.append(prefs->ContentHeight());
    // Up to the first target, then down to the second.
    const qsizetype top = heights.indexOf(510);
    // An index of at least 1 proves the height climbed for one or more ticks before it peaked. For
    // example, a sequence of 435 … 510 … 480 peaks after starting at 435.
    ASSERT_GE(top, 1) << "never reached 510";
    EXPECT_TRUE(std::is_sorted(heights.begin(), heights.begin() + top + 1));
    EXPECT_TRUE(std::is_sorted(heights.begin() + top, heights.end(), std::greater<int>()));
    // The animation still ends at the Printing page's 480.
    EXPECT_EQ(heights.last(), 480);
}

TEST_F(PrefsTest, ThePoolWindowsSettingsOpenModallyOnTheReportsPageAndClose)
{
    FakePoolWindow* window = openPool();
    QPointer<wPrefsWin> shown;
    QList<int> heights;
    int shownPage = -1;
    // This handler runs while the modal window is up. It records the page and every animated
    // height, then cancels.
    modals.then<wPrefsWin>([&](wPrefsWin& prefs) {
        shown = &prefs;
        EXPECT_EQ(prefs.windowModality(), Qt::WindowModal);
        EXPECT_EQ(prefs.parentWidget(), window);
        shownPage = page(prefs);
        heights.append(prefs.ContentHeight());
        while (clock.tick())
            heights.append(prefs.ContentHeight());
        prefs.bCancel()->click();
    });
    // What the reports pane's "Options..." asks of its window.
    window->ShowPreferences(QStringLiteral("tbReports"));
    EXPECT_EQ(modals.runs(), 1);
    EXPECT_EQ(shownPage, PrefsPages::kReports);
    // A first value, a final value and at least one step in between show that the window really
    // animated.
    ASSERT_GE(heights.size(), 3);
    // The window appears at the Teams height of 435 and grows to the Reports height of 510.
    EXPECT_EQ(heights.first(), 435);
    EXPECT_EQ(heights.last(), 510);
    // Cancelling the modal leaves the pool's page setting on Reports.
    EXPECT_EQ(window->pool().Setting(PoolKeys::PrefsPanelIndex).toInt(), PrefsPages::kReports);
    // The window was closed and is gone.
    EXPECT_FALSE(shown);
}

TEST_F(PrefsTest, WithoutAPageTheWindowOpensOnThePageItShowedLast)
{
    FakePoolWindow* window = openPool();
    // The remembered page is set to Printing and its height to 480, ahead of opening the window
    // with no page named.
    window->pool().SetSetting(PoolKeys::PrefsPanelIndex, PrefsPages::kPrinting);
    window->pool().SetSetting(PoolKeys::PrefsWindowHeight, 480);
    int shownPage = -1;
    int shownHeight = 0;
    modals.then<wPrefsWin>([&](wPrefsWin& prefs) {
        shownPage = page(prefs);
        shownHeight = prefs.ContentHeight();
        // Escape answers as Cancel.
        QTest::keyClick(&prefs, Qt::Key_Escape);
    });
    // An empty page name falls back to the stored page and height.
    wPrefsWin::Edit(*window, QString());
    EXPECT_EQ(shownPage, PrefsPages::kPrinting);
    EXPECT_EQ(shownHeight, 480);
    EXPECT_TRUE(window->pool().Saved()) << "the page and height are the window's own";
}

TEST_F(PrefsTest, TheCloseButtonAndEscapeCloseWithoutApplying)
{
    FakePoolWindow* window = openPool();
    // The same checks run twice: once closing the window directly, once pressing Escape.
    for (const bool escape : {false, true}) {
        auto prefs = openPrefs(window);
        // Unchecking this box is an edit that must not reach the store when the window closes this
        // way.
        box(*prefs, QStringLiteral("cbDisplayDate"))->setChecked(false);
        prefs->cclPrefs()->PrefsToolbar1()->tbInternet->trigger();
        clock.finish();
        if (escape)
            QTest::keyClick(prefs.get(), Qt::Key_Escape);
        else
            prefs->close();
        EXPECT_FALSE(prefs->isVisible());
        // Without Apply, the "Web Display Date" key is never written.
        EXPECT_FALSE(store(window).HasKey(QStringLiteral("Web Display Date"))) << escape;
        // Even so, the Internet page's height of 370 is stored on close.
        EXPECT_EQ(store(window).GetInteger(QStringLiteral("Prefs Window Height"), 0), 370);
        EXPECT_TRUE(window->pool().Saved());
    }
}

TEST_F(PrefsTest, APoolWithFewerRegionNamesShowsTheMissingOnesEmpty)
{
    PoolFileBuilder pool;
    // This pool stores only two of the four region names.
    pool.store.SetArrayString(QStringLiteral("Region Names"),
                              {QStringLiteral("EAST"), QStringLiteral("WEST")});
    FakePoolWindow* window = openPool(pool);
    auto prefs = openPrefs(window);
    const QStringList shown = {prefs->cclPrefs()->stRegion(0)->text(), prefs->cclPrefs()->stRegion(1)->text(),
                               prefs->cclPrefs()->stRegion(2)->text(),
                               prefs->cclPrefs()->stRegion(3)->text()};
    // The third and fourth region fields show empty text instead of failing.
    EXPECT_EQ(shown, QStringList({"EAST", "WEST", "", ""}));
    const Listbox* regions = prefs->cclPrefs()->lbRegion();
    // The four regions, then the First Four that the pool plays.
    ASSERT_EQ(regions->ListCount(), 5);
    EXPECT_EQ(regions->Cell(1, 0), QStringLiteral("WEST"));
    EXPECT_EQ(regions->Cell(3, 0), QString());
    EXPECT_EQ(regions->Cell(4, 0), QStringLiteral("First Four"));
    EXPECT_EQ(regions->Heading(0), QStringLiteral("Regions"));
}

TEST_F(PrefsTest, ScreenshotsOfEveryPage)
{
    FakePoolWindow* window = openPool();
    auto prefs = openPrefs(window);
    // Every page in PrefsPages::Pages() is visited by its item name. Each picture is taken after
    // its animation ends, and its file name pairs the page number with the item name.
    for (const PrefsPages::Page& shown : PrefsPages::Pages()) {
        prefs->cclPrefs()->GoToPanel(shown.item);
        clock.finish();
        const QImage image = prefs->grab().toImage();
        EXPECT_EQ(image.width(), 657);
        keepArtifact(image, QStringLiteral("prefs-%1-%2.png").arg(shown.page).arg(shown.item));
    }
}

} // namespace
