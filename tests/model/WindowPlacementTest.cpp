// Where windows go: the screen of their pool window, centred over it, and kept wholly on that
// screen, shortened where they are taller or wider than it.
#include "model/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

const QRect kLaptop(0, 0, 1280, 800);
// Starts at x 1280, where the laptop ends, so the two screens touch edge to edge and a window can
// straddle them.
const QRect kRightScreen(1280, 0, 1920, 1080);

ScreenGeometry twoScreens()
{
    ScreenGeometry screens;
    screens.available = {kLaptop, kRightScreen};
    return screens;
}

TEST(WindowPlacement, TheScreenOfAWindowIsTheOneHoldingMostOfIt)
{
    // In the mostly-on cases the parent is 800 wide. From x 1000 it reaches 1799, with 280 pixels
    // on the laptop and 520 on the right screen, so the right screen wins. From x 700 it is 580
    // against 220, so the laptop wins.
    const struct
    {
        const char* what;
        QRect parent;
        QRect screen;
    } cases[] = {
        {"wholly on the first", {100, 100, 800, 600}, kLaptop},
        {"wholly on the second", {1500, 100, 800, 600}, kRightScreen},
        {"mostly on the second", {1000, 100, 800, 600}, kRightScreen},
        {"mostly on the first", {700, 100, 800, 600}, kLaptop},
        {"off every screen, nearest the second", {4000, 200, 400, 300}, kRightScreen},
        {"off every screen, nearest the first", {-900, 100, 400, 300}, kLaptop},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlacement::ScreenOf(twoScreens(), c.parent), c.screen) << c.what;
    // With no screens described, the answer is a null rectangle rather than any screen.
    EXPECT_TRUE(WindowPlacement::ScreenOf(ScreenGeometry{}, QRect(0, 0, 10, 10)).isNull());
}

TEST(WindowPlacement, AWindowGoesCentredOverItsParentOrAtTheLeftEdgeItAsksFor)
{
    const QRect parent(200, 100, 1000, 700);
    // The parent's centre is (700, 450), so the 600 by 400 window starts at 700 - 300 = 400 and
    // 450 - 200 = 250.
    EXPECT_EQ(WindowPlacement::Over(parent, {600, 400}), QRect(400, 250, 600, 400));
    // A left edge of 300 replaces only the centred x; the top stays at 250.
    EXPECT_EQ(WindowPlacement::Over(parent, {600, 400}, 300), QRect(300, 250, 600, 400));
}

TEST(WindowPlacement, AFrameIsKeptWhollyInsideTheScreen)
{
    // Off the bottom right, the frame ends at x 1591 and y 1135, so it is pushed back to 1280 -
    // 691 = 589 and 800 - 574 = 226, with its size unchanged.
    const struct
    {
        const char* what;
        QRect frame;
        QRect kept;
    } cases[] = {
        {"inside stays", {100, 100, 600, 500}, {100, 100, 600, 500}},
        {"off the bottom right moves up and left", {900, 561, 691, 574}, {589, 226, 691, 574}},
        {"title bar above the top moves down", {0, -30, 505, 512}, {0, 0, 505, 512}},
        {"off the left moves right", {-200, 100, 400, 300}, {0, 100, 400, 300}},
        {"taller than the screen is shortened from the top", {50, 300, 600, 1100}, {50, 0, 600, 800}},
        {"wider and taller is cut to the screen", {-10, -10, 2000, 900}, {0, 0, 1280, 800}},
        {"exactly the screen stays", kLaptop, kLaptop},
    };
    for (const auto& c : cases) {
        const QRect kept = WindowPlacement::KeepInside(c.frame, kLaptop);
        EXPECT_EQ(kept, c.kept) << c.what;
        EXPECT_TRUE(kLaptop.contains(kept)) << c.what;
    }
    // A second screen keeps it on its own area.
    EXPECT_EQ(WindowPlacement::KeepInside({3000, 900, 800, 600}, kRightScreen), QRect(2400, 480, 800, 600));
    // Without a screen nothing moves.
    EXPECT_EQ(WindowPlacement::KeepInside({-50, -50, 10, 10}, QRect()), QRect(-50, -50, 10, 10));
}

} // namespace
