// Zoom's figures: the screen a window belongs to and the bounds it toggles between.
#include "app/WindowMenuGeometry.h"

#include <gtest/gtest.h>

using WindowMenuGeometry::FindBestScreen;

// Each case gives screen rectangles, a window and the index FindBestScreen must return. With no
// screens, or with no screen holding the window's top edge, the answer is 0. When overlaps tie, as
// with the window from x 850 to 1150 that covers 150 pixels of each screen, the later index wins.
TEST(WindowMenuGeometry, FindsTheScreenThatHoldsTheTopEdgeAndOverlapsMost)
{
    const QRect left(0, 0, 1000, 800), right(1000, 0, 1000, 800), below(0, 800, 1000, 800);
    const struct
    {
        const char* what;
        QList<QRect> screens;
        QRect window;
        int screen;
    } cases[] = {
        {"one screen, whatever the window", {left}, QRect(5000, 5000, 10, 10), 0},
        {"no screens", {}, QRect(0, 0, 10, 10), 0},
        {"wholly on the right", {left, right}, QRect(1200, 100, 300, 300), 1},
        {"more on the left", {left, right}, QRect(800, 100, 300, 300), 0},
        {"more on the right", {left, right}, QRect(900, 100, 300, 300), 1},
        {"equal overlaps: the higher index", {left, right}, QRect(850, 100, 300, 300), 1},
        {"top edge above every screen", {left, right}, QRect(1200, -50, 300, 300), 0},
        {"top edge below every screen", {left, right}, QRect(1200, 800, 300, 300), 0},
        {"top edge on the lower screen", {left, below}, QRect(100, 800, 300, 300), 1},
        {"top edge one pixel above the lower screen", {left, below}, QRect(100, 799, 300, 300), 0},
        {"touching but not overlapping", {left, right}, QRect(2000, 100, 300, 300), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindBestScreen(c.screens, c.window), c.screen) << c.what;
}

// The first call saves the window's bounds and returns the available area with 22 pixels cut from
// its top: 25 + 22 = 47, and 875 - 22 = 853. The next call restores the saved bounds, whatever the
// window's current bounds are.
TEST(WindowMenuGeometry, ZoomFillsTheAvailableAreaBelowTheTitleBarAndZoomsBack)
{
    WindowMenuGeometry::ZoomState state;
    const QRect before(120, 80, 640, 480);
    const QRect available(0, 25, 1440, 875);

    const QRect zoomed = WindowMenuGeometry::Zoom(state, before, available);
    EXPECT_EQ(zoomed, QRect(0, 47, 1440, 853));
    EXPECT_TRUE(state.IsZoomed);
    EXPECT_EQ(state.OldLeft, 120);
    EXPECT_EQ(state.OldHeight, 480);

    // Resized by hand meanwhile: Zoom still restores the bounds from before the zoom.
    EXPECT_EQ(WindowMenuGeometry::Zoom(state, QRect(10, 10, 300, 300), available), before);
    EXPECT_FALSE(state.IsZoomed);

    // The first Zoom always zooms, even a window that already fills the screen.
    WindowMenuGeometry::ZoomState fresh;
    EXPECT_EQ(WindowMenuGeometry::Zoom(fresh, zoomed, available), zoomed);
    EXPECT_TRUE(fresh.IsZoomed);
}
