// The splitter bar's limits, snapping, moves and layout of its attached controls, without a
// window.
#include "controls/SplitterGeometry.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// kLeftTop is the default for fixture controls; kAll anchors a control on every side so that it
// follows the window's right and bottom edges.
const Anchors kLeftTop = Anchor::Left | Anchor::Top;
const Anchors kAll = Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom;

// A window of 800 x 600 with a vertical bar at x 300 (10 wide, full height).
class Splitter : public ::testing::Test
{
protected:
    ControlTable table{QSize(800, 600)};
    // The fixture's bar spans the full height and is anchored left, top and bottom. Every TEST_F
    // splitter uses it unless make is given another index.
    int bar = table.add({.name = "bar",
                         .kind = ControlKind::Splitter,
                         .geometry = QRect(300, 0, 10, 600),
                         .anchors = Anchor::Left | Anchor::Top | Anchor::Bottom});
    // Kept in the fixture so the reference make returns outlives the call. A later make replaces
    // the splitter.
    std::unique_ptr<SplitterGeometry> splitter;

    int add(const QString& name, ControlKind kind, QRect geometry, Anchors anchors = kLeftTop, int container = -1,
            int page = -1)
    {
        return table.add({.name = name,
                          .kind = kind,
                          .geometry = geometry,
                          .anchors = anchors,
                          .container = container,
                          .page = page});
    }
    // Makes the splitter of the record bar; open runs as the host's Open event.
    SplitterGeometry& make(std::function<void(SplitterGeometry&)> open = {}, int barIndex = -1)
    {
        splitter = std::make_unique<SplitterGeometry>(table, barIndex < 0 ? bar : barIndex);
        SplitterGeometry* s = splitter.get();
        if (open)
            s->onOpen = [s, open] { open(*s); };
        s->initialize();
        return *s;
    }
    QRect at(int index) const { return table.at(index).geometry; }
    int leftOf(int index) const { return table.at(index).geometry.left(); }
    int width(int index) const { return table.at(index).geometry.width(); }
    bool visible(int index) const { return table.at(index).visible; }
};

} // namespace

// A bar taller than it is wide is vertical. A square one is not.
TEST_F(Splitter, OrientationComesFromTheBarsShape)
{
    ControlTable t(QSize(800, 800));
    const int tall = t.add({.name = "tall", .kind = ControlKind::Splitter, .geometry = QRect(0, 0, 10, 682)});
    const int square =
        t.add({.name = "square", .kind = ControlKind::Splitter, .geometry = QRect(0, 0, 20, 20)});
    SplitterGeometry a(t, tall), b(t, square);
    a.initialize();
    b.initialize();
    EXPECT_TRUE(a.isVertical());
    EXPECT_FALSE(b.isVertical());
}

// With MinLimit 0 and MinLimitOffset 100, targets down to the halfway mark of 50 stop at 100, 49
// snaps to the limit at 0, and 120 is free. The left list ends 120 wide, and the right one starts
// at 130 and keeps its right edge at 800. With StopAtMinOffset set, even 10 stops at 100 without
// snapping.
TEST_F(Splitter, StopsAtTheOffsetAndSnapsBelowItsHalfwayMark)
{
    const int left = add("left", ControlKind::ListBox, QRect(0, 0, 300, 600));
    const int right = add("right", ControlKind::ListBox, QRect(310, 0, 490, 600), kAll);
    auto& s = make();
    s.setMinLimit(0);
    s.setMinLimitOffset(100);

    struct Case
    {
        int target, landed;
        bool snapped;
    };
    for (const Case c :
         {Case{51, 100, false}, Case{50, 100, false}, Case{49, 0, true}, Case{120, 120, false}}) {
        s.setPosition(c.target);
        EXPECT_EQ(s.position(), c.landed) << c.target;
        EXPECT_EQ(s.atMinLimit(), c.snapped) << c.target;
    }
    // The attached controls followed the bar to its last place.
    EXPECT_EQ(width(left), 120);
    EXPECT_EQ(at(right), QRect(130, 0, 670, 600));

    s.StopAtMinOffset = true;
    s.setPosition(10);
    EXPECT_EQ(s.position(), 100);
    EXPECT_FALSE(s.atMinLimit());
}

TEST_F(Splitter, TheMaxSideMirrorsTheMinSide)
{
    add("left", ControlKind::Other, QRect(0, 0, 300, 600));
    add("right", ControlKind::Other, QRect(310, 0, 490, 600));
    auto& s = make();
    s.setMaxLimit(700);
    s.setMaxLimitOffset(100);
    // MaxLimit 700 less the offset of 100 gives a stop at 600 and a halfway mark at 650. 649 and
    // 650 stop at 600, while 651 snaps to 700.
    s.setPosition(649);
    EXPECT_EQ(s.position(), 600);
    s.setPosition(650);
    EXPECT_EQ(s.position(), 600);
    s.setPosition(651);
    EXPECT_EQ(s.position(), 700);
    EXPECT_TRUE(s.atMaxLimit());
}

TEST_F(Splitter, ASnappedSideStaysSnappedThroughRelayoutsUntilADragReopensIt)
{
    add("left", ControlKind::ListBox, QRect(0, 0, 300, 600));
    add("right", ControlKind::ListBox, QRect(310, 0, 490, 600), kAll);
    auto& s = make();
    s.setMinLimit(0);
    s.setMinLimitOffset(100);
    s.setPosition(20);
    ASSERT_TRUE(s.atMinLimit());

    // Neither a fixed-position nor a proportional relayout after widening the window to 900 moves
    // a snapped bar off 0.
    table.resizeWindow(QSize(900, 600));
    s.behave();
    EXPECT_EQ(s.position(), 0);
    s.StayProportional = true;
    s.behave();
    EXPECT_EQ(s.position(), 0);
    EXPECT_TRUE(s.atMinLimit());

    // Pointer positions are relative to the bar. Dragging from 5 to 65 aims at 60, which is past
    // the halfway mark of 50, so the bar stops at the offset of 100 and the side opens again.
    ASSERT_TRUE(s.mouseDown(5, 300));
    s.mouseDrag(5 + 60, 300);
    s.mouseUp(65, 300);
    EXPECT_EQ(s.position(), 100);
    EXPECT_FALSE(s.atMinLimit());
}

TEST_F(Splitter, CrossedLimitsLeaveTheBarAtMaxLimit)
{
    add("left", ControlKind::Other, QRect(0, 0, 300, 600));
    add("right", ControlKind::Other, QRect(310, 0, 490, 600));
    auto& s = make();
    // With MinLimit above MaxLimit, every target from 0 to 800 lands at MaxLimit 400.
    s.setMinLimit(500);
    s.setMaxLimit(400);
    for (int target : {0, 300, 450, 800}) {
        s.setPosition(target);
        EXPECT_EQ(s.position(), 400) << target;
    }
}

TEST_F(Splitter, ProportionStaysWithinZeroAndOneAfterAMove)
{
    // The host's MaxLimit lies before the bar: at initialisation the proportion says so, after a
    // move it is brought into range.
    add("left", ControlKind::Other, QRect(0, 0, 300, 600));
    SplitterGeometry s(table, bar);
    // Set before initialize: a MaxLimit of 200 lies before the bar at 300, so the proportion
    // starts above 1. After a move to 250 is clamped to 200, the proportion is brought back to
    // exactly 1.
    s.MaxLimit = 200;
    s.initialize();
    EXPECT_GT(s.proportion(), 1.0);
    s.setPosition(250);
    EXPECT_EQ(s.position(), 200);
    EXPECT_DOUBLE_EQ(s.proportion(), 1.0);
}

TEST_F(Splitter, AZeroProportionSpanGivesProportionZero)
{
    // Nothing attached on either side and a MaxLimit equal to the (still zero) span start.
    ControlTable t(QSize(10, 600));
    // The bar fills the 10-wide window and nothing is attached, so the proportion's span is zero.
    // The proportion stays 0 rather than a division result, even after a zero-distance move.
    const int b = t.add({.name = "b", .kind = ControlKind::Splitter, .geometry = QRect(0, 0, 10, 600)});
    SplitterGeometry s(t, b);
    s.initialize();
    EXPECT_EQ(s.proportionMin(), s.proportionMax());
    EXPECT_EQ(s.proportion(), 0.0);
    s.moveDistance(0, true);
    EXPECT_EQ(s.proportion(), 0.0);
}

TEST_F(Splitter, AZeroPixelDragMovesNothingButBehaveStillLaysOut)
{
    const int left = add("left", ControlKind::Other, QRect(0, 0, 300, 600));
    const int badge = add("badge", ControlKind::Other, QRect(500, 10, 40, 20));
    const int right = add("right", ControlKind::Other, QRect(600, 0, 200, 600));
    auto& s = make([&](SplitterGeometry& g) {
        g.attach(left);
        g.attach(badge);
        g.attach(right);
    });
    QList<int> moves;
    s.onMoved = [&](int d) { moves.append(d); };
    // Pressing and dragging to the same point moves by 0 pixels, so onMoved is never raised.
    ASSERT_TRUE(s.mouseDown(5, 100));
    s.mouseDrag(5, 100);
    s.mouseUp(5, 100);
    EXPECT_TRUE(moves.isEmpty());

    // Centring takes effect at the next layout, which behave makes even when the bar stays.
    s.setAttachedControlShouldCenter(badge, true);
    // (310 + 800 - 40) / 2 = 535.
    const QRect centred(535, 10, 40, 20); // between the bar's far edge (310) and MaxLimit (800)
    EXPECT_EQ(at(badge), centred);
    // The host moves the badge. behave with no bar movement lays out again, restoring the centred
    // place, and raises onMoved once with 0.
    table.setGeometry(badge, QRect(700, 10, 40, 20));
    s.behave();
    EXPECT_EQ(at(badge), centred);
    EXPECT_EQ(moves, QList<int>({0}));
}

TEST_F(Splitter, AControlShrunkBelowOnePixelHidesAndReturnsOnlyWhenNormallyVisible)
{
    const int list = add("list", ControlKind::ListBox, QRect(100, 0, 200, 600));
    const int hiddenByHost = add("hiddenByHost", ControlKind::Other, QRect(250, 0, 50, 600),
                                 Anchor::Left | Anchor::Right | Anchor::Top);
    table.setVisible(hiddenByHost, false);
    auto& s = make([&](SplitterGeometry& g) {
        g.attach(list);
        g.attach(hiddenByHost);
    });
    s.setMinLimit(0);

    // Records width and visibility at each change of the list's record, so the test can check the
    // order in which hiding and resizing happen.
    QList<std::pair<int, bool>> events; // the list's record changes: width, visible
    table.setChangeHandler([&](int i) {
        if (i == list)
            events.append({width(list), visible(list)});
    });
    // At 95 the list, which starts at 100, would be -5 wide. It is hidden first, while still 200
    // wide, and then given the negative width.
    s.setPosition(95);
    EXPECT_EQ(width(list), -5);
    EXPECT_FALSE(visible(list));
    // Hidden first, then resized.
    ASSERT_GE(events.size(), 2);
    EXPECT_EQ(events[0], std::make_pair(200, false));

    // 15 is below the list's minimum visible size of 20, so it stays hidden until 125 gives it 25.
    // The control the host hid stays hidden throughout.
    s.setPosition(115);
    EXPECT_EQ(width(list), 15);
    EXPECT_FALSE(visible(list)); // below its smallest visible size of 20
    s.setPosition(125);
    EXPECT_TRUE(visible(list));
    s.setPosition(300);
    EXPECT_EQ(width(list), 200);
    EXPECT_FALSE(visible(hiddenByHost));
}

TEST_F(Splitter, AFixedControlHidesWhenTheBarCoversIt)
{
    // A vertical bar tolerates one pixel of overlap, a horizontal bar two.
    {
        // Right edge 290. At 289 the bar overlaps it by one pixel and the label stays shown; at
        // 288 the overlap is two and it hides. The horizontal bar below tolerates 2 pixels of
        // overlap, over a field whose bottom edge is 290, and hides it at 287.
        const int label = add("label", ControlKind::Other, QRect(200, 10, 90, 20));
        auto& s = make([&](SplitterGeometry& g) { g.attach(label); });
        s.setMinLimit(0);
        s.setPosition(289);
        EXPECT_TRUE(visible(label));
        s.setPosition(288);
        EXPECT_FALSE(visible(label));
    }
    ControlTable t(QSize(800, 600));
    const int hbar =
        t.add({.name = "hbar", .kind = ControlKind::Splitter, .geometry = QRect(0, 300, 800, 8)});
    // Kind and anchors take their defaults.
    const int field = t.add({.name = "field", .geometry = QRect(10, 200, 100, 90)});
    SplitterGeometry h(t, hbar);
    h.onOpen = [&] { h.attach(field); };
    h.initialize();
    h.setMinLimit(0);
    h.setPosition(288);
    EXPECT_TRUE(t.at(field).visible);
    h.setPosition(287);
    EXPECT_FALSE(t.at(field).visible);
}

TEST_F(Splitter, AControlStickingOutOfItsContainerIsHidden)
{
    const int group = add("group", ControlKind::GroupBox, QRect(320, 100, 200, 200));
    const int inner = add("inner", ControlKind::Other, QRect(330, 120, 100, 20), kLeftTop, group);
    const int wide = add("wide", ControlKind::Other, QRect(500, 150, 100, 20), kLeftTop, group);
    auto& s = make([&](SplitterGeometry& g) { g.attach(group); });
    ASSERT_TRUE(s.attachment(wide));
    // The group box moves 20 with the bar and keeps its right edge at 520. inner lies wholly
    // inside and stays shown, while wide reaches past 520 and is hidden.
    s.setPosition(320);
    EXPECT_TRUE(visible(inner));
    EXPECT_FALSE(visible(wide));
}

TEST_F(Splitter, DeferredDragLaysOutOnceAtMouseUp)
{
    const int left = add("left", ControlKind::ListBox, QRect(0, 0, 300, 600));
    const int right = add("right", ControlKind::ListBox, QRect(310, 0, 490, 600));
    auto& s = make();
    s.DisableLiveDrag = true;
    QList<int> moves;
    s.onMoved = [&](int d) { moves.append(d); };

    ASSERT_TRUE(s.mouseDown(5, 100));
    EXPECT_TRUE(s.mouseDownTriggered());
    // With live drag off only the bar follows the pointer. Pointer positions are relative to its
    // current place, so 25 then 35 from a press at 5 add 20 and 30, giving 350. Controls stay put
    // and onMoved waits until mouseUp, which lays out once and reports the whole 50.
    s.mouseDrag(25, 100); // the bar is now 20 further, under the pointer
    s.mouseDrag(35, 100);
    EXPECT_EQ(s.position(), 350);
    EXPECT_EQ(width(left), 300);
    EXPECT_TRUE(moves.isEmpty());
    s.mouseUp(35, 100);
    EXPECT_FALSE(s.mouseDownTriggered());
    EXPECT_EQ(width(left), 350);
    EXPECT_EQ(at(right), QRect(360, 0, 440, 600));
    EXPECT_EQ(moves, QList<int>({50}));
}

TEST_F(Splitter, LiveDragRaisesMovedPerStepAndAConcealedBarTakesNoPress)
{
    add("left", ControlKind::ListBox, QRect(0, 0, 300, 600));
    auto& s = make();
    QList<int> moves;
    s.onMoved = [&](int d) { moves.append(d); };
    ASSERT_TRUE(s.mouseDown(5, 100));
    s.mouseDrag(15, 100);
    s.mouseDrag(12, 100);
    s.mouseUp(12, 100);
    // Live drag raises onMoved per step with that step's distance, relative to the bar after the
    // previous step: 15 - 5 and 12 - 5.
    EXPECT_EQ(moves, QList<int>({10, 7}));

    s.setConceal(true);
    EXPECT_FALSE(s.mouseDown(5, 100));
    EXPECT_FALSE(s.mouseDownTriggered());
}

TEST_F(Splitter, NothingMovesBeforeAControlIsAttachedOrAfterAllAreDetached)
{
    ScriptedMessages messages;
    // Nothing is near the bar, so both calls below are ignored, each with a warning, and the bar
    // stays at 300.
    auto& s = make([](SplitterGeometry& g) { g.showWarningsDialogs = true; }); // nothing nearby
    s.setPosition(100);
    s.setProportion(0.5);
    EXPECT_EQ(s.position(), 300);
    EXPECT_EQ(
        messages.messages(),
        QStringList({"SmartSplitter 'bar' method 'setPosition' WARNING:\n\nAll controls should be attached "
                     "BEFORE calling this method.   Call will be ignored.",
                     "SmartSplitter 'bar' method 'setProportion' WARNING:\n\nAll controls should be "
                     "attached BEFORE calling this method.   Call will be ignored."}));

    const int left = add("left", ControlKind::Other, QRect(0, 0, 300, 600));
    s.attach(left);
    s.setPosition(200);
    EXPECT_EQ(s.position(), 200);
    // Detaching everything resets the extreme control to -1, after which both calls leave the bar
    // at 200.
    s.unAttachAllControls();
    EXPECT_EQ(s.minAttachedControl(), -1);
    s.setPosition(250);
    s.setProportion(1.0);
    EXPECT_EQ(s.position(), 200);
}

TEST_F(Splitter, ResetPositionKeepsTheDistanceToTheFarEdgeForABarLockedToIt)
{
    ControlTable t(QSize(800, 600));
    const int b = t.add({.name = "b",
                         .kind = ControlKind::Splitter,
                         .geometry = QRect(500, 0, 10, 600),
                         .anchors = Anchor::Right | Anchor::Top});
    const int list = t.add(
        {.name = "list", .kind = ControlKind::ListBox, .geometry = QRect(0, 0, 500, 600), .anchors = kAll});
    SplitterGeometry s(t, b);
    s.initialize();
    s.setPosition(300);
    t.resizeWindow(QSize(900, 600)); // the bar keeps its place; its stored distance does not
    s.behave();
    // At 600 the bar is 300 from the right edge of the 900-wide window, the same gap its starting
    // place of 500 left in the 800-wide window. The list, anchored on every side, is widened to
    // 600 to meet it.
    s.resetPosition();
    EXPECT_EQ(s.position(), 600);
    EXPECT_EQ(t.at(list).geometry.width(), 600);
}

TEST_F(Splitter, ResizingTheWindowKeepsPositionOrProportion)
{
    add("left", ControlKind::Other, QRect(0, 0, 300, 600));
    auto& s = make();
    s.setMinLimit(0);
    ASSERT_EQ(s.MaxLimit, 790);
    // MaxLimit follows the window width less the bar's 10, going from 790 to 990. Without
    // StayProportional the position stays 300.
    table.resizeWindow(QSize(1000, 600));
    s.behave();
    EXPECT_EQ(s.MaxLimit, 990);
    EXPECT_EQ(s.position(), 300);

    const double before = s.proportion();
    s.StayProportional = true;
    table.resizeWindow(QSize(500, 600));
    s.behave();
    EXPECT_EQ(s.position(), 145); // -10 + 500 x 0.31
    EXPECT_DOUBLE_EQ(s.proportion(), before);

    // Half the span from -10 to 490 is 240. setProportion keeps StayProportional set afterwards.
    s.setProportion(0.5);
    EXPECT_EQ(s.position(), 240);
    EXPECT_TRUE(s.StayProportional); // put back after the one re-layout
}

TEST_F(Splitter, SetProportionRefusesANonFloatingValueOnlyWithWarningsOn)
{
    ScriptedMessages messages;
    add("left", ControlKind::Other, QRect(0, 0, 300, 600));
    auto& s = make();
    s.setMinLimit(0);
    // An integer proportion is accepted while warnings are off: 1 and 2 both give MaxLimit 790.
    // With warnings on, 0.0 is accepted and a QVariant holding an integer is refused with a single
    // message, leaving the bar at 0.
    s.setProportion(1);
    EXPECT_EQ(s.position(), 790);
    s.setProportion(2); // an odd value, accepted while warnings are off: clamped to the limit
    EXPECT_EQ(s.position(), 790);
    s.showWarningsDialogs = true;
    s.setProportion(0.0);
    EXPECT_EQ(s.position(), 0);
    s.setProportion(QVariant(3));
    EXPECT_EQ(s.position(), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].startsWith("The value type passed to the SmartSplitter 'bar' method "
                                                  "'setProportion' is not a single or double.\n\n"));
}

TEST_F(Splitter, ANestedBarOfTheSameOrientationIsReLaidAfterEachDragStepButNotAfterRelayouts)
{
    // A second vertical bar on the max side shares the right list; a horizontal bar is only moved.
    const int leftPane = add("left", ControlKind::Other, QRect(0, 0, 300, 600));
    const int inner = add("inner", ControlKind::Splitter, QRect(500, 0, 10, 600));
    const int right = add("right", ControlKind::Other, QRect(510, 0, 290, 600));
    const int across = add("across", ControlKind::Splitter, QRect(310, 300, 190, 8));
    // Outer attaches the parallel bar, which is moved but not resized, and the crossing bar, which
    // is resized.
    auto& outer = make([&](SplitterGeometry& g) {
        g.attach(leftPane);
        g.attach(inner);
        g.attach(across);
    });
    SplitterGeometry nested(table, inner);
    int nestedMoves = 0;
    nested.onOpen = [&] { nested.attach(right); };
    nested.onMoved = [&](int) { ++nestedMoves; };
    SplitterGeometry crossing(table, across);
    int crossingMoves = 0;
    crossing.onMoved = [&](int) { ++crossingMoves; };
    nested.initialize();
    crossing.initialize();

    EXPECT_FALSE(outer.attachment(inner)->shouldResize);
    EXPECT_TRUE(outer.attachment(across)->shouldResize);

    // A 20-pixel live step moves the nested bar from 500 to 520 and runs its behave once. The
    // crossing bar shrinks from 190 to 170 without raising its own onMoved. A later outer.behave
    // runs the nested bar's behave no further time.
    ASSERT_TRUE(outer.mouseDown(5, 10));
    outer.mouseDrag(25, 10);
    EXPECT_EQ(leftOf(inner), 520);
    EXPECT_EQ(nestedMoves, 1); // its behave laid out its side

    outer.behave();
    EXPECT_EQ(nestedMoves, 1);
    EXPECT_EQ(crossingMoves, 0);
    EXPECT_EQ(width(across), 170);
}
