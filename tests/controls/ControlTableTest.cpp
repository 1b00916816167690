// The anchor rules over a window's control records.
#include "controls/ControlTable.h"

#include <gtest/gtest.h>

TEST(ControlTable, ControlsFollowTheirAnchorsWhenTheWindowResizes)
{
    struct Case
    {
        Anchors anchors;
        QRect expected;
    };
    // The window grows from 400 x 300 to 430 x 310, so it gains 30 in width and 10 in height.
    const QRect laidOut(100, 50, 80, 20);
    // A right anchor alone moves the control 30 to the right. Left plus right instead widens it by
    // 30, and a bottom anchor without top moves it down 10. No anchors at all behaves like left
    // plus top, and the control stays put.
    const QList<Case> cases = {
        {Anchor::Left | Anchor::Top, laidOut},
        {Anchors(), laidOut},
        {Anchor::Right | Anchor::Top, QRect(130, 50, 80, 20)},
        {Anchor::Left | Anchor::Right | Anchor::Top, QRect(100, 50, 110, 20)},
        {Anchor::Left | Anchor::Bottom, QRect(100, 60, 80, 20)},
        {Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom, QRect(100, 50, 110, 30)},
    };
    for (const auto& c : cases) {
        // A fresh table for each case keeps earlier resizes from shifting the laid-out rectangle.
        ControlTable table(QSize(400, 300));
        const int i = table.add({.name = "c", .geometry = laidOut, .anchors = c.anchors});
        table.resizeWindow(QSize(430, 310));
        EXPECT_EQ(table.at(i).geometry, c.expected) << int(c.anchors);
    }
}

TEST(ControlTable, ASqueezedControlKeepsItsExactSizeAndComesBack)
{
    ControlTable table(QSize(400, 300));
    const int i = table.add({.name = "stretch",
                             .geometry = QRect(10, 10, 50, 20),
                             .anchors = Anchor::Left | Anchor::Right | Anchor::Top});
    table.resizeWindow(QSize(330, 300));
    // Shrinking the window by 70 takes 70 off the width, 50 - 70 = -20. The width is not clamped
    // at zero.
    EXPECT_EQ(table.at(i).geometry.width(), -20);
    table.resizeWindow(QSize(400, 300));
    // Since the width was kept unclamped, growing back by 70 restores the original rectangle
    // exactly.
    EXPECT_EQ(table.at(i).geometry, QRect(10, 10, 50, 20));
}

TEST(ControlTable, EmbeddedControlsFollowTheirContainer)
{
    ControlTable table(QSize(400, 300));
    const int group = table.add({.name = "group",
                                 .kind = ControlKind::GroupBox,
                                 .geometry = QRect(200, 10, 100, 100),
                                 .anchors = Anchor::Right | Anchor::Top});
    const int inside = table.add({.name = "inside",
                                  .geometry = QRect(210, 30, 80, 20),
                                  .anchors = Anchor::Left | Anchor::Top,
                                  .container = group});
    const int grows = table.add({.name = "grows",
                                 .geometry = QRect(210, 60, 80, 20),
                                 .anchors = Anchor::Left | Anchor::Right | Anchor::Top,
                                 .container = group});

    // The group box moves right with the window; what it holds goes with it.
    table.resizeWindow(QSize(450, 300));
    // The group box is anchored right, so it moves with the window's extra 50.
    EXPECT_EQ(table.at(group).geometry, QRect(250, 10, 100, 100));
    EXPECT_EQ(table.at(inside).geometry, QRect(260, 30, 80, 20));
    // The group box itself did not resize, so the left-plus-right control keeps its width. It
    // simply moves with the box.
    EXPECT_EQ(table.at(grows).geometry, QRect(260, 60, 80, 20));

    // Moving the container by hand moves its controls; resizing it leaves them as they are.
    table.setGeometry(group, QRect(240, 20, 60, 100));
    // The box moved by (-10, +10), from (250, 10) to (240, 20), so "inside" goes from (260, 30) to
    // (250, 40). The box's narrower width changes neither control's size.
    EXPECT_EQ(table.at(inside).geometry, QRect(250, 40, 80, 20));
    EXPECT_TRUE(table.isInside(inside, group));
    // Containment runs one way only: the group box is not inside the control it holds.
    EXPECT_FALSE(table.isInside(group, inside));
}

TEST(ControlTable, ReportsEveryChangedRecordOnce)
{
    ControlTable table(QSize(400, 300));
    // The fixed control has no anchors, so the resize leaves it where it is and it is not
    // reported.
    const int fixed = table.add({.name = "fixed", .geometry = QRect(0, 0, 10, 10)});
    const int moving = table.add(
        {.name = "moving", .geometry = QRect(0, 0, 10, 10), .anchors = Anchor::Right | Anchor::Top});
    QList<int> changed;
    table.setChangeHandler([&](int index) { changed.append(index); });
    table.resizeWindow(QSize(410, 300));
    table.setVisible(fixed, true); // no change
    table.setVisible(fixed, false);
    // The resize reports only the right-anchored control. Setting an already-visible control
    // visible again reports nothing, while hiding it reports it once.
    EXPECT_EQ(changed, QList<int>({moving, fixed}));
}
