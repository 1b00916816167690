// The animation kit on real widgets with a fake clock: a window grows without moving, and
// controls are placed in their window's coordinates.
#include "../AKClockFixture.h"
#include "controls/ui/AKCoreWidgets.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using AKWidgets = AKClockFixture;

// Records every move and resize the window gets.
class Window : public QWidget
{
public:
    int moves = 0;
    QList<int> heights;

protected:
    void moveEvent(QMoveEvent*) override { ++moves; }
    void resizeEvent(QResizeEvent*) override { heights.append(height()); }
};

} // namespace

TEST_F(AKWidgets, PageChangeGrowsTheWindowWithoutMovingIt)
{
    Window window;
    window.setGeometry(100, 120, 300, 200);
    window.show();
    const QRect start = AKCore::ContentRect(&window);
    window.moves = 0;
    window.heights.clear();

    const QRect target(start.left(), start.top(), start.width(), start.height() + 50);
    AKCore::Animate(&window, target, 0.15, 0);
    while (AKCore::AnimTimer)
        tick();
    EXPECT_EQ(AKCore::ContentRect(&window), target);
    EXPECT_EQ(window.moves, 0);
    // Frames at 0, 40, 80 and 120 ms (the first sets nothing new), then the exact target.
    EXPECT_EQ(window.heights, QList<int>({214, 227, 240, 250}));
}

TEST_F(AKWidgets, ControlsArePlacedInTheirWindowsCoordinates)
{
    QWidget window;
    window.resize(400, 300);
    QWidget box(&window);
    box.setGeometry(50, 40, 200, 200);
    QWidget control(&box);
    control.setGeometry(10, 20, 30, 40);
    EXPECT_EQ(AKCore::ContentRect(&control), QRect(60, 60, 30, 40));
    AKCore::ContentRect(&control, QRect(70, 80, 35, 45));
    EXPECT_EQ(control.geometry(), QRect(20, 40, 35, 45));

    auto task = AKCore::NewMoveTask(&control);
    EXPECT_EQ(task->NewRect, QRect(70, 80, 35, 45));
    EXPECT_EQ(task->Duration, 0);
}

TEST_F(AKWidgets, AWindowClosedWhileItAnimatesIsLeftAlone)
{
    auto* window = new QWidget;
    window->setGeometry(0, 0, 100, 100);
    AKCore::Animate(window, QRect(0, 0, 100, 300), 0.05, 0);
    tick();
    delete window;
    while (AKCore::AnimTimer)
        tick();
    EXPECT_TRUE(AKCore::Tasks.isEmpty());
}

TEST_F(AKWidgets, AnimateWithoutAWindowFails)
{
    EXPECT_THROW(AKCore::Animate(static_cast<QWidget*>(nullptr), QRect(), 1, 0), std::invalid_argument);
    EXPECT_TRUE(AKCore::Tasks.isEmpty());
}
