// What a splitter bar records about each control it attaches, which controls it finds near it,
// detaching, the warnings for misuse, and the grip style it chooses.
#include "controls/SplitterGeometry.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Anchor sets for the records: kLT is the default of record, while kLRT adds a right anchor and
// kLTB a bottom anchor. The attach cases show that these change whether a control is resized: a
// text area anchored left and bottom is only moved, and one anchored left and right is also
// resized.
const Anchors kLT = Anchor::Left | Anchor::Top;
const Anchors kLRT = Anchor::Left | Anchor::Right | Anchor::Top;
const Anchors kLTB = Anchor::Left | Anchor::Top | Anchor::Bottom;

// Builds a record from designated initialisers. Fields it does not name, such as
// horizontalScrollBar, keep their defaults. The tests pass -1 for container and page for controls
// that sit directly in the window rather than in a container or on a tab page.
ControlRecord record(const QString& name, ControlKind kind, QRect geometry, Anchors anchors = kLT,
                     int container = -1, int page = -1)
{
    return {.name = name,
            .kind = kind,
            .geometry = geometry,
            .anchors = anchors,
            .container = container,
            .page = page};
}

// A bar of its own window: vertical at x 300 (10 x 200, from y 100), or horizontal at y 300
// (200 x 8, from x 100). Open runs as the host's Open event.
struct Bar
{
    // The table owns every control record of an 800 x 600 window. The splitter and the tests refer
    // to controls only by their index into it.
    ControlTable table{QSize(800, 600)};
    // Declared after table because members are initialised in declaration order, so the table
    // already exists when the constructor adds the bar record to it.
    int bar;
    // Held by pointer so that open can build a fresh splitter each time, while the reference open
    // returns stays valid as long as the Bar lives.
    std::unique_ptr<SplitterGeometry> splitter;

    explicit Bar(bool vertical)
        : bar(table.add(record("bar", ControlKind::Splitter,
                               vertical ? QRect(300, 100, 10, 200) : QRect(100, 300, 200, 8))))
    {}
    int add(const ControlRecord& r) { return table.add(r); }
    // Builds the splitter over the table and bar, wires the optional hook as its Open event, then
    // initialises. The tests show that the hook runs inside initialize, so attachments made there
    // exist once open returns.
    SplitterGeometry& open(std::function<void(SplitterGeometry&)> onOpen = {})
    {
        splitter = std::make_unique<SplitterGeometry>(table, bar);
        // The lambda captures this raw pointer rather than the unique_ptr, so the hook sees the
        // splitter object itself even if the member is later replaced.
        SplitterGeometry* s = splitter.get();
        if (onOpen)
            s->onOpen = [s, onOpen] { onOpen(*s); };
        // Must come after onOpen is set; otherwise the hook would miss the Open event that
        // initialisation raises.
        s->initialize();
        return *s;
    }
};

} // namespace

// Each case builds a fresh bar, adds one control, attaches it in Open and checks the flags the
// attachment records. "behind" marks controls on the min side (left of a vertical bar, above a
// horizontal one). Behind controls are never moved, and the limit offset the control widens is
// MinLimitOffset when it is behind and MaxLimitOffset otherwise.
TEST(SplitterAttach, WhatEachKindOfControlGets)
{
    struct Case
    {
        const char* what;
        bool vertical;
        ControlRecord control;
        bool behind, move, resize;
        // minSizeVisible is the size below which layout hides the control. offset is the limit
        // offset expected after this control alone is attached.
        int minSizeVisible, offset;
    };
    // Kind, side and anchors decide the flags. A list box is moved and resized. A field of kind
    // Other below a horizontal bar, anchored at its top, is only moved. A check box behind the bar
    // is neither moved nor resized unless it is anchored on both sides. Most kinds leave the
    // offset at 30, while a list box, pop-up menu, tab panel or group box widens it.
    const QList<Case> cases = {
        {"list box right of a vertical bar", true,
         record("lb", ControlKind::ListBox, QRect(310, 100, 200, 200)), false, true, true, 20, 86},
        {"one-line field below a horizontal bar, anchored at its top", false,
         record("ef", ControlKind::Other, QRect(100, 308, 200, 22)), false, true, false, 2, 30},
        {"text area right of a vertical bar, anchored left only", true,
         record("ta", ControlKind::Other, QRect(310, 100, 200, 200), kLTB), false, true, false, 2, 30},
        {"text area right of a vertical bar, anchored left and right", true,
         record("ta", ControlKind::Other, QRect(310, 100, 200, 200), kLRT), false, true, true, 2, 30},
        {"check box left of a vertical bar, anchored left", true,
         record("cb", ControlKind::CheckBox, QRect(200, 100, 100, 20)), true, false, false, 18, 60},
        {"check box left of a vertical bar, anchored left and right", true,
         record("cb", ControlKind::CheckBox, QRect(200, 100, 100, 20), kLRT), true, false, true, 18, 60},
        {"check box above a horizontal bar", false,
         record("cb", ControlKind::CheckBox, QRect(100, 280, 100, 20)), true, false, false, 2, 30},
        {"pop-up menu beside a vertical bar", true,
         record("pm", ControlKind::PopupMenu, QRect(310, 100, 100, 20)), false, true, true, 18, 40},
        {"pop-up menu below a horizontal bar", false,
         record("pm", ControlKind::PopupMenu, QRect(100, 308, 100, 20)), false, true, false, 2, 30},
        {"list box with a horizontal scroll bar below a horizontal bar", false,
         [] {
             // record has no parameter for the scroll bar, so the lambda sets it on a copy. This
             // raises the expected offset for a list box below a horizontal bar from 30 to 66.
             auto r = record("lb", ControlKind::ListBox, QRect(100, 308, 200, 100));
             r.horizontalScrollBar = true;
             return r;
         }(),
         false, true, true, 20, 66},
        {"list box without one below a horizontal bar", false,
         record("lb", ControlKind::ListBox, QRect(100, 308, 200, 100)), false, true, true, 20, 30},
        {"tab panel", true, record("tp", ControlKind::TabPanel, QRect(310, 100, 200, 200)), false, true, true,
         28, 140},
        {"group box", true, record("gb", ControlKind::GroupBox, QRect(310, 100, 200, 200)), false, true, true,
         28, 100},
        {"separator", true, record("sep", ControlKind::Separator, QRect(310, 100, 200, 2)), false, true, true,
         2, 30},
        {"a control whose start equals the bar's", true,
         record("eq", ControlKind::Other, QRect(300, 320, 40, 20)), false, true, false, 2, 30},
        {"a parallel splitter", true, record("ss", ControlKind::Splitter, QRect(500, 100, 10, 200)), false,
         true, false, 2, 30},
        {"a splitter at right angles", true, record("ss", ControlKind::Splitter, QRect(310, 150, 200, 10)),
         false, true, true, 2, 30},
    };
    // A new Bar per case, so no attachment or offset from an earlier case carries over.
    for (const auto& c : cases) {
        Bar b(c.vertical);
        const int control = b.add(c.control);
        auto& s = b.open([&](SplitterGeometry& g) { g.attach(control); });
        const auto* a = s.attachment(control);
        ASSERT_TRUE(a) << c.what;
        EXPECT_EQ(a->behind, c.behind) << c.what;
        EXPECT_EQ(a->shouldMove, c.move) << c.what;
        EXPECT_EQ(a->shouldResize, c.resize) << c.what;
        EXPECT_EQ(a->minSizeVisible, c.minSizeVisible) << c.what;
        // Attaching never turns on centring; only setAttachedControlShouldCenter does, as
        // CentringAndResizingExcludeEachOther shows.
        EXPECT_FALSE(a->shouldCenter) << c.what;
        EXPECT_EQ(c.behind ? s.MinLimitOffset : s.MaxLimitOffset, c.offset) << c.what;
    }
}

// A list box on the max side would widen MaxLimitOffset to 86, as the first case shows, but an
// offset of 10 set before initialize stays 10.
TEST(SplitterAttach, AnOffsetTheHostGaveIsNotWidened)
{
    Bar b(true);
    const int list = b.add(record("lb", ControlKind::ListBox, QRect(310, 100, 200, 200)));
    // Built directly instead of through open so the offset can be set before initialisation. The
    // list box, adjacent at x 310, is still attached without any call to attach.
    auto s = std::make_unique<SplitterGeometry>(b.table, b.bar);
    s->MaxLimitOffset = 10;
    s->initialize();
    ASSERT_TRUE(s->attachment(list));
    EXPECT_EQ(s->MaxLimitOffset, 10);
}

// Passing -1 or the bar itself is dropped without a message. A second attach of the same control
// is dropped with a warning, so exactly one record and one message remain.
TEST(SplitterAttach, NothingTheBarItselfAndAControlTwice)
{
    // Collects the messages the splitter shows during this test.
    ScriptedMessages messages;
    Bar b(true);
    const int other = b.add(record("ssOther", ControlKind::Splitter, QRect(500, 100, 10, 200)));
    auto& s = b.open([&](SplitterGeometry& g) {
        // Warnings are switched on inside Open, before the duplicate attach, so that attach shows
        // its dialog.
        g.showWarningsDialogs = true;
        g.attach(-1);
        g.attach(b.bar);
        g.attach(other);
        g.attach(other);
    });
    // ssOther lies at x 500, far from the bar, so it is attached only by the explicit call and
    // only once.
    ASSERT_EQ(s.attached().size(), 1);
    EXPECT_EQ(s.attached()[0].control, other);
    EXPECT_EQ(messages.messages(), QStringList({"The control 'ssOther' is already attached to smartSplitter "
                                                "'bar'.   This attach request will be ignored."}));
}

TEST(SplitterAttach, EmbeddedControlsOfAContainer)
{
    // Left of the bar: the group box grows with it; what it holds stays, and resizes only when
    // its right edge lies within 5 pixels of the group box's and its kind resizes.
    {
        Bar b(true);
        const int group = b.add(record("gb", ControlKind::GroupBox, QRect(100, 100, 200, 200)));
        // Right edge 110 + 186 = 296, 4 pixels inside the group box's 300, and a list box resizes,
        // so it follows the group box.
        const int near = b.add(record("near", ControlKind::ListBox, QRect(110, 120, 186, 50), kLT, group));
        // Right edge 295 is 5 pixels inside, too far, so it keeps its width.
        const int far = b.add(record("far", ControlKind::ListBox, QRect(110, 180, 185, 50), kLT, group));
        // Right edge 298 is near enough, but a control of kind Other is not resized here.
        const int field = b.add(record("field", ControlKind::Other, QRect(110, 240, 188, 20), kLT, group));
        // Attaching the group box also attaches each control it holds, which is why their
        // attachments exist below.
        auto& s = b.open([&](SplitterGeometry& g) { g.attach(group); });
        EXPECT_TRUE(s.attachment(group)->shouldResize);
        for (int c : {near, far, field})
            EXPECT_FALSE(s.attachment(c)->shouldMove);
        EXPECT_TRUE(s.attachment(near)->shouldResize);
        EXPECT_FALSE(s.attachment(far)->shouldResize);
        EXPECT_FALSE(s.attachment(field)->shouldResize);
    }
    // Right of the bar: the container moves and resizes; what it holds travels with it.
    {
        Bar b(true);
        const int pane = b.add(record("pane", ControlKind::Canvas, QRect(310, 100, 200, 200)));
        const int inner = b.add(record("inner", ControlKind::ListBox, QRect(320, 110, 180, 180), kLT, pane));
        auto& s = b.open([&](SplitterGeometry& g) { g.attach(pane); });
        EXPECT_TRUE(s.attachment(pane)->shouldMove);
        EXPECT_TRUE(s.attachment(pane)->shouldResize);
        EXPECT_FALSE(s.attachment(inner)->shouldMove);
        EXPECT_FALSE(s.attachment(inner)->shouldResize);
        // The bar moves 50 to the right. The pane's left edge goes from 310 to 360 and its width
        // from 200 to 150, keeping its right edge at 510. The inner list keeps its 180 x 180 size
        // and moves 50 with the pane, from 320 to 370.
        s.setPosition(350);
        EXPECT_EQ(b.table.at(pane).geometry, QRect(360, 100, 150, 200));
        EXPECT_EQ(b.table.at(inner).geometry, QRect(370, 110, 180, 180));
    }
}

// The flag is forced to false before Open runs, so a value set earlier has no effect and the tab
// panel's inner control is attached with it. Only a value the host sets inside Open keeps the tab
// panel's contents out.
TEST(SplitterAttach, DoNotAttachEmbeddedControlsIsTheHostsChoiceInOpen)
{
    Bar b(true);
    const int tabs = b.add(record("tp", ControlKind::TabPanel, QRect(310, 100, 200, 200)));
    // Placed on page 0 of the tab panel, which sits next to the bar at x 310.
    const int inner = b.add(record("inner", ControlKind::Other, QRect(320, 130, 100, 20), kLT, tabs, 0));
    auto s = std::make_unique<SplitterGeometry>(b.table, b.bar);
    s->doNotAttachEmbeddedControls = true; // before initialisation: forced back to false
    s->onOpen = [&] { EXPECT_FALSE(s->doNotAttachEmbeddedControls); };
    s->initialize();
    EXPECT_TRUE(s->attachment(inner));

    auto t = std::make_unique<SplitterGeometry>(b.table, b.bar);
    t->onOpen = [&] {
        t->doNotAttachEmbeddedControls = true;
        t->attach(tabs);
    };
    t->initialize();
    EXPECT_TRUE(t->attachment(tabs));
    EXPECT_FALSE(t->attachment(inner));
}

TEST(SplitterAttach, NearbyControlsWithinFourPixels)
{
    // The bar covers x 300-310 and y 100-300.
    struct Case
    {
        const char* what;
        QRect geometry;
        bool attached;
    };
    // The bar spans x 300 to 310 and y 100 to 300. 196 + 100 ends at 296, 4 pixels before 300. 314
    // starts 4 past 310. 304 starts 4 below 300. 76 + 20 ends at 96, 4 above 100. Each companion
    // case is one pixel further away and is not attached.
    const QList<Case> cases = {
        {"ends 4 pixels before the bar", QRect(196, 150, 100, 20), true},
        {"ends 5 pixels before the bar", QRect(195, 150, 100, 20), false},
        {"begins 4 pixels past the bar", QRect(314, 150, 100, 20), true},
        {"begins 5 pixels past the bar", QRect(315, 150, 100, 20), false},
        {"begins 4 pixels below the bar's end", QRect(310, 304, 100, 20), true},
        {"begins 5 pixels below the bar's end", QRect(310, 305, 100, 20), false},
        {"ends 4 pixels above the bar's start", QRect(310, 76, 100, 20), true},
        {"ends 5 pixels above the bar's start", QRect(310, 75, 100, 20), false},
        {"spans the whole bar", QRect(310, 50, 100, 400), true},
    };
    for (const auto& c : cases) {
        Bar b(true);
        const int control = b.add(record("c", ControlKind::Other, c.geometry));
        // No hook: attachment here comes only from the automatic search for nearby controls.
        auto& s = b.open();
        EXPECT_EQ(s.attachment(control) != nullptr, c.attached) << c.what;
    }
}

// The bar sits on page 1 of a tab panel. Of four controls touching it, only the one on the same
// page of the same container is attached. The control on page 0, the group box in the window
// itself and the control inside the group box are all left out.
TEST(SplitterAttach, NearbyControlsShareTheBarsContainerAndPage)
{
    ControlTable table(QSize(800, 600));
    const int tabs = table.add(record("tp", ControlKind::TabPanel, QRect(0, 0, 800, 600)));
    const int group = table.add(record("gb", ControlKind::GroupBox, QRect(310, 0, 400, 600)));
    const int bar = table.add(record("bar", ControlKind::Splitter, QRect(300, 100, 10, 200), kLT, tabs, 1));
    const int samePage =
        table.add(record("same", ControlKind::Other, QRect(200, 150, 100, 20), kLT, tabs, 1));
    const int otherPage =
        table.add(record("other", ControlKind::Other, QRect(200, 180, 100, 20), kLT, tabs, 0));
    const int inGroup =
        table.add(record("inGroup", ControlKind::Other, QRect(310, 150, 100, 20), kLT, group));
    SplitterGeometry s(table, bar);
    s.initialize();
    EXPECT_TRUE(s.attachment(samePage));
    EXPECT_FALSE(s.attachment(otherPage));
    EXPECT_FALSE(s.attachment(inGroup));
    EXPECT_FALSE(s.attachment(group));
}

// Turning on centring clears resizing, and turning on resizing clears centring. The button at 600
// wide 80 sets MaxLimit to 680, so the 200-wide list is centred at (310 + 680 - 200) / 2 = 395.
TEST(SplitterAttach, CentringAndResizingExcludeEachOther)
{
    Bar b(true);
    const int list = b.add(record("lb", ControlKind::ListBox, QRect(310, 100, 200, 200)));
    const int button = b.add(record("b", ControlKind::Other, QRect(600, 100, 80, 20)));
    auto& s = b.open([&](SplitterGeometry& g) {
        g.attach(list);
        g.attach(button);
    });
    s.setAttachedControlShouldCenter(list, true);
    EXPECT_FALSE(s.attachment(list)->shouldResize);
    // Laid out at once: centred between the bar's far edge (310) and MaxLimit (680).
    EXPECT_EQ(b.table.at(list).geometry.left(), 395);
    s.setAttachedControlShouldResize(list, true);
    EXPECT_FALSE(s.attachment(list)->shouldCenter);
    EXPECT_TRUE(s.attachment(list)->shouldResize);
}

// Attaching the group box also attaches its inner control, giving two records. Detaching the group
// box removes both.
TEST(SplitterAttach, UnAttach)
{
    ScriptedMessages messages;
    Bar b(true);
    const int group = b.add(record("gb", ControlKind::GroupBox, QRect(310, 100, 200, 200)));
    b.add(record("inner", ControlKind::Other, QRect(320, 130, 100, 20), kLT, group));
    const int loose = b.add(record("loose", ControlKind::Other, QRect(600, 500, 100, 20)));
    auto& s = b.open([&](SplitterGeometry& g) { g.attach(group); });
    s.showWarningsDialogs = true;
    ASSERT_EQ(s.attached().size(), 2);

    // With the second argument true, an unattached control gives no message. With false, it gives
    // the warning checked below.
    s.unAttach(loose, true);
    EXPECT_TRUE(messages.shown().isEmpty());
    s.unAttach(loose, false);
    // -1 produces the "NIL" warning, naming the method it was passed to.
    s.setAttachedControlShouldMove(-1, true);
    EXPECT_EQ(
        messages.messages(),
        QStringList({"The control 'loose' passed to the SmartSplitter 'bar' method 'unAttach' has not been "
                     "attached.\n\nControl must be attached BEFORE calling this method.",
                     "The control passed to the SmartSplitter 'bar' method 'setAttachedControlShouldMove' is "
                     "NIL.\n\nDon't go calling this method with nonexistent controls!"}));

    s.unAttach(group, false);
    EXPECT_TRUE(s.attached().isEmpty());
    EXPECT_EQ(s.maxAttachedControl(), group); // until replaced or everything is detached
    // With false, the extreme control is replaced outright, even by a control that was never
    // attached.
    s.setMaxAttachedControl(loose, false);
    EXPECT_EQ(s.maxAttachedControl(), loose);
}

// The extremes are the controls whose outer edges reach furthest: left edges 50 against 200, and
// right edges 610 against 410. MinLimit is 50 less the bar's width of 10, giving 40. MaxLimit is
// the right edge 610.
TEST(SplitterAttach, ExtremeControlsAreTheOnesReachingFurthestOut)
{
    Bar b(true);
    const int nearLeft = b.add(record("a", ControlKind::Other, QRect(200, 100, 100, 20)));
    const int farLeft = b.add(record("b", ControlKind::Other, QRect(50, 130, 250, 20)));
    const int shortRight = b.add(record("c", ControlKind::Other, QRect(310, 100, 100, 20)));
    const int longRight = b.add(record("d", ControlKind::Other, QRect(310, 130, 300, 20)));
    auto& s = b.open();
    EXPECT_EQ(s.minAttachedControl(), farLeft);
    EXPECT_EQ(s.maxAttachedControl(), longRight);
    // Travel: the bar's far edge may reach the outermost min control, its near edge the far
    // edge of the outermost max control.
    EXPECT_EQ(s.MinLimit, 40);
    EXPECT_EQ(s.MaxLimit, 610);
    // With true, a control replaces the extreme only if it reaches further, so nearLeft is
    // refused. With false it is accepted unconditionally.
    s.setMinAttachedControl(nearLeft, true);
    EXPECT_EQ(s.minAttachedControl(), farLeft);
    s.setMinAttachedControl(nearLeft, false);
    EXPECT_EQ(s.minAttachedControl(), nearLeft);
    s.setMaxAttachedControl(shortRight, true);
    EXPECT_EQ(s.maxAttachedControl(), longRight);
}

TEST(SplitterAttach, OffsetsToAControl)
{
    Bar b(true);
    const int left = b.add(record("left", ControlKind::Other, QRect(0, 100, 300, 200)));
    const int keep = b.add(record("keep", ControlKind::Other, QRect(20, 130, 120, 20)));
    const int right = b.add(record("right", ControlKind::Other, QRect(310, 100, 490, 200)));
    const int keepRight = b.add(record("keepRight", ControlKind::Other, QRect(600, 130, 100, 20)));
    auto& s = b.open([&](SplitterGeometry& g) {
        g.attach(left);
        g.attach(right);
    });
    s.setMinLimitOffsetToControl(keep);
    EXPECT_EQ(s.MinLimitOffset, 150); // its far edge 140 less MinLimit -10
    s.setMaxLimitOffsetToControl(keepRight);
    EXPECT_EQ(s.MaxLimitOffset, 210); // MaxLimit 800 + the bar's 10 - its left 600
    s.StopAtMinOffset = true;
    s.StopAtMaxOffset = true;
    // Stopping at both offsets confines the bar to MinLimit + 150 = 140, where it touches keep's
    // far edge, and to MaxLimit - 210 = 590, where its far edge meets keepRight's left edge at
    // 600.
    s.setPosition(0);
    EXPECT_EQ(s.position(), 140);
    s.setPosition(800);
    EXPECT_EQ(s.position(), 590);
    EXPECT_EQ(s.position() + 10, b.table.at(keepRight).geometry.left());
}

// On a plain window the bar's size alone picks the grip: thickness 8 gives two marks and 11 gives
// three. A 13-thick bar longer than 120 gets a large grip with two marks. A textured window gives
// a dimple, and the background is dark only when the bar is not inside a tab panel.
TEST(SplitterGrip, AutomaticStyle)
{
    struct Case
    {
        bool textured, inTabPanel;
        QSize bar;
        bool dimple, large;
        int count;
    };
    const QList<Case> cases = {
        {false, false, QSize(8, 300), false, false, 2}, {false, false, QSize(11, 300), false, false, 3},
        {false, false, QSize(13, 121), false, true, 2}, {false, false, QSize(13, 120), false, false, 3},
        {false, false, QSize(121, 13), false, true, 2}, {true, false, QSize(6, 21), true, true, 1},
        {true, false, QSize(5, 21), true, false, 3},    {true, true, QSize(6, 21), false, false, 2},
    };
    for (const auto& c : cases) {
        ControlTable table(QSize(800, 600));
        table.textured = c.textured;
        // The tab panel covers the whole window and becomes the bar's container only in the
        // inTabPanel cases.
        const int tabs = table.add(record("tp", ControlKind::TabPanel, QRect(0, 0, 800, 600)));
        const int bar = table.add(record("bar", ControlKind::Splitter, QRect(QPoint(300, 100), c.bar), kLT,
                                         c.inTabPanel ? tabs : -1, c.inTabPanel ? 0 : -1));
        SplitterGeometry s(table, bar);
        s.initialize();
        const QString what = QString("%1x%2 textured %3 tab %4")
                                 .arg(c.bar.width())
                                 .arg(c.bar.height())
                                 .arg(c.textured)
                                 .arg(c.inTabPanel);
        EXPECT_EQ(s.handleDimple, c.dimple) << what.toStdString();
        EXPECT_EQ(s.handleLarge, c.large) << what.toStdString();
        EXPECT_EQ(s.handleCount, c.count) << what.toStdString();
        EXPECT_EQ(s.backgroundDark(), c.textured && !c.inTabPanel) << what.toStdString();
    }
}

TEST(SplitterGrip, StylesGreysAndShades)
{
    Bar b(true);
    auto& s = b.open();
    int repaints = 0;
    s.onRepaint = [&] { ++repaints; };
    // Each setHandleType call and the setConceal call below requests one repaint, giving 5 in all.
    // Types 5 and -1 both leave no grip marks.
    s.setHandleType(4);
    EXPECT_TRUE(s.handleDimple && s.handleLarge && s.handleCount == 1);
    s.setHandleType(5);
    EXPECT_EQ(s.handleCount, 0);
    EXPECT_TRUE(s.handleDimple && s.handleLarge);
    s.setHandleType(-1);
    EXPECT_EQ(s.handleCount, 0);
    s.setHandleType(2);
    EXPECT_TRUE(!s.handleDimple && s.handleLarge && s.handleCount == 2);
    s.setConceal(true);
    EXPECT_EQ(repaints, 5);

    // On the light, untextured window the dark grey is 0.55. The textured window below gives 0.42,
    // and its dimple pixel at [3][2] drops from 1.1 to 1.0.
    EXPECT_DOUBLE_EQ(s.greys().dark, 0.55);
    EXPECT_DOUBLE_EQ(s.greys().lightDisabled, 0.87);
    EXPECT_LT(s.dimplePixelValue()[0][0], 0);
    EXPECT_DOUBLE_EQ(s.dimplePixelValue()[3][2], 1.1); // 100 on a light background
    // The disabled dimple table at [4][3] is expected to be 0.81 times 1.1.
    EXPECT_DOUBLE_EQ(s.dimplePixelValueDisabled()[4][3], 0.81 * 1.1);

    ControlTable dark(QSize(800, 600));
    dark.textured = true;
    SplitterGeometry t(dark, dark.add(record("bar", ControlKind::Splitter, QRect(300, 100, 10, 200))));
    t.initialize();
    EXPECT_DOUBLE_EQ(t.greys().dark, 0.42);
    EXPECT_DOUBLE_EQ(t.dimplePixelValue()[3][2], 1.0);
}

TEST(SplitterGrip, DebugCannotBeSwitchedOn)
{
    ScriptedMessages messages;
    Bar b(true);
    auto& s = b.open();
    // Switching debug off is silent. Only an attempt to switch it on shows the refusal.
    s.setDebug(false);
    EXPECT_TRUE(messages.shown().isEmpty());
    s.setDebug(true);
    EXPECT_EQ(messages.messages(),
              QStringList({"SmartSplitter 'bar' enableDebugCanvasCode is set to False so it "
                           "cannot connect to CanvasSmartSplitterDebugger."}));
}
