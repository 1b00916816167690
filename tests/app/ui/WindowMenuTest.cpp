// The Window menu: one entry per open window, Minimize, Zoom and Bring All to Front.
#include "ShellTestSupport.h"

#include "app/Menu.h"
#include "app/MenuItems.h"
#include "app/ui/WindowMenuItem.h"
#include "app/ui/WindowMenuManager.h"

#include <QDialog>
#include <QScreen>

namespace {

using WindowMenuTest = ShellTest;

// Keeps only the WindowMenuItem entries, in menu order, skipping the fixed commands and the
// separators.
QList<WindowMenuItem*> windowEntries()
{
    QList<WindowMenuItem*> entries;
    MenuItem* menu = MenuItems::WindowMenu();
    for (int i = 0; i < menu->Count(); ++i) {
        if (auto* entry = qobject_cast<WindowMenuItem*>(menu->Item(i)))
            entries.append(entry);
    }
    return entries;
}

} // namespace

TEST_F(WindowMenuTest, EachOpenWindowHasAnEntryThatFollowsItsTitleAndLeavesAfterClose)
{
    // Windows with the same title still get one entry each, in the order they were shown.
    PoolLikeWindow first("Office Pool"), second("Office Pool");
    first.show();
    second.show();
    QList<WindowMenuItem*> entries = windowEntries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->Text(), "Office Pool");
    EXPECT_EQ(entries[1]->Text(), "Office Pool");
    EXPECT_EQ(entries[0]->mWindow, &first);
    // The entries stand after the fixed part's closing separator.
    EXPECT_EQ(MenuItems::WindowMenu()->Count(), 7);

    // Each entry brings its own window forward.
    entries[1]->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&second));
    entries[0]->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&first));

    // A title change reaches the entry only on RefreshMenus.
    first.setWindowTitle("Renamed Pool");
    App()->RefreshMenus();
    EXPECT_EQ(entries[0]->Text(), "Renamed Pool");

    second.close();
    App()->RefreshMenus();
    entries = windowEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->mWindow, &first);

    // Shown again, a closed window joins the menu again, once.
    second.show();
    // Hiding and showing again must not add a second entry for the same window.
    second.hide();
    second.show();
    EXPECT_EQ(windowEntries().size(), 2);
    first.close();
    second.close();
    App()->RefreshMenus();
    EXPECT_TRUE(windowEntries().isEmpty());
}

TEST_F(WindowMenuTest, MinimizeAndZoomServeOnlyWindowMenuWindows)
{
    MenuItem* minimize = MenuItems::WindowMinimize();
    MenuItem* zoom = MenuItems::WindowZoom();
    PoolLikeWindow plain("Plain");
    ASSERT_TRUE(activate(&plain));
    App()->RefreshMenus();
    EXPECT_TRUE(minimize->isEnabled());
    EXPECT_TRUE(zoom->isEnabled());

    // Without the maximise hint Zoom is disabled but Minimize stays enabled. A plain QDialog,
    // shown next, is not such a window, so both go.
    PoolLikeWindow fixed("No maximise button");
    fixed.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ASSERT_TRUE(activate(&fixed));
    App()->RefreshMenus();
    EXPECT_TRUE(minimize->isEnabled());
    EXPECT_FALSE(zoom->isEnabled());

    QDialog dialog;
    ASSERT_TRUE(activate(&dialog));
    App()->RefreshMenus();
    EXPECT_FALSE(minimize->isEnabled());
    EXPECT_FALSE(zoom->isEnabled());
}

TEST_F(WindowMenuTest, ZoomFillsTheScreenAndZoomsBackToTheSameBounds)
{
    PoolLikeWindow window("Pool");
    window.setGeometry(40, 60, 300, 200);
    ASSERT_TRUE(activate(&window));
    const QRect before = window.geometry();
    // The expectation below uses the screen FindBestScreen picks. For an available area of (0, 0,
    // 1920, 1080), Zoom gives (0, 22, 1920, 1058): 22 off the top and the same off the height.
    const QRect available =
        QGuiApplication::screens().at(WindowMenuManager::FindBestScreen(&window))->availableGeometry();

    MenuItems::WindowZoom()->trigger();
    EXPECT_EQ(window.geometry(),
              QRect(available.x(), available.y() + 22, available.width(), available.height() - 22));
    EXPECT_TRUE(window.Zoom.IsZoomed);
    MenuItems::WindowZoom()->trigger();
    // Zooming back restores exactly the geometry read before the first zoom.
    EXPECT_EQ(window.geometry(), before);
    EXPECT_FALSE(window.Zoom.IsZoomed);
}

TEST_F(WindowMenuTest, MinimizeMinimisesAWindowThatCanBeMinimised)
{
    PoolLikeWindow window("Pool");
    ASSERT_TRUE(activate(&window));
    MenuItems::WindowMinimize()->trigger();
    EXPECT_TRUE(window.isMinimized());
    // Its Window-menu entry brings it back.
    windowEntries().first()->trigger();
    EXPECT_FALSE(window.isMinimized());

    PoolLikeWindow fixed("Fixed");
    // Only a title hint and no minimise hint, so Minimize must leave the window as it is.
    fixed.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    WindowMenuManager::Minimize(&fixed);
    EXPECT_FALSE(fixed.isMinimized());
}

TEST_F(WindowMenuTest, BringAllToFrontKeepsTheWindowsOrder)
{
    PoolLikeWindow a("A"), b("B"), c("C");
    ASSERT_TRUE(activate(&c));
    ASSERT_TRUE(activate(&b));
    ASSERT_TRUE(activate(&a));
    // Activated c, then b, then a, so a is in front and FrontToBack's first three are a, b, c.
    const QList<QWidget*> order = {&a, &b, &c};
    EXPECT_EQ(WindowMenuManager::FrontToBack().mid(0, 3), order);

    // Afterwards the order is unchanged, a is still active and every window is visible.
    Menu::Instance().FindItem("WindowBringAlltoFront")->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&a));
    EXPECT_EQ(WindowMenuManager::FrontToBack().mid(0, 3), order);
    for (QWidget* window : order)
        EXPECT_TRUE(window->isVisible());
}
