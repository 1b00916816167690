// The splitter bar as a widget: its host events, dragging with the mouse, concealing, closing,
// and its grip read back pixel by pixel from the rendered window.
#include "controls/ui/SmartSplitter.h"
#include "controls/SplitterGeometry.h"
#include "controls/ui/WindowLayout.h"

#include "UiTestSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A pane of 600 x 400: two lists either side of a vertical bar at x 300.
struct Pane
{
    // The pane's controls are placed by a WindowLayout on a 600 x 400 design; the right list is
    // anchored on every edge, so it alone takes up the width the bar gives away.
    QWidget host;
    WindowLayout* layout = new WindowLayout(
        &host, QSize(600, 400),
        {
            {"lbLeft", makeControl<QListWidget>, {0, 0, 300, 400}, kLeftTop | Anchor::Bottom},
            {"ssBar", makeControl<SmartSplitter>, {300, 0, 8, 400}, kLeftTop | Anchor::Bottom},
            {"lbRight", makeControl<QListWidget>, {308, 0, 292, 400}, kAllEdges},
        });
    SmartSplitter* bar = layout->control<SmartSplitter>("ssBar");
    QWidget* left = layout->control("lbLeft");
    QWidget* right = layout->control("lbRight");
    // Each connected signal appends one entry here, so tests compare the exact order in which the
    // bar raised its events.
    QStringList events;

    Pane()
    {
        // Attaching happens only when the bar raises Open, so before the host is shown and
        // behave() runs, the bar has no controls to move.
        QObject::connect(bar, &SmartSplitter::Open, [this] {
            events << "Open";
            bar->attach(left);
            bar->attach(right);
            bar->setHandleType(1);
        });
        // Only x is recorded; a press at host x 304 on a bar standing at x 300 is logged as
        // "MouseDown 4".
        QObject::connect(bar, &SmartSplitter::MouseDown,
                         [this](int x, int y) { events << QString("MouseDown %1").arg(x); });
        QObject::connect(bar, &SmartSplitter::MouseDrag,
                         [this](int x, int) { events << QString("MouseDrag %1").arg(x); });
        QObject::connect(bar, &SmartSplitter::MouseUp,
                         [this](int x, int) { events << QString("MouseUp %1").arg(x); });
        QObject::connect(bar, &SmartSplitter::Moved, [this](int d) { events << QString("Moved %1").arg(d); });
        QObject::connect(bar, &SmartSplitter::CloseMe, [this] { events << "CloseMe"; });
    }
    // Converts host coordinates to screen coordinates for the press, move and release helpers.
    QPoint global(int x, int y) const { return host.mapToGlobal(QPoint(x, y)); }
};

// Builds the exact grey that painting at value v yields, so pixels can be compared for equality;
// values above 1, such as 1.1, are clamped to white.
QRgb grey(double v)
{
    return QColor::fromHsvF(0, 0, float(std::min(v, 1.0))).rgb();
}

// A window with one bar of the given geometry and grip style and nothing to attach.
struct GripWindow
{
    QWidget host;
    WindowLayout* layout;
    SmartSplitter* bar;

    GripWindow(QRect geometry, int handleType)
    {
        layout = new WindowLayout(&host, QSize(200, 200), {{"ssBar", makeControl<SmartSplitter>, geometry}});
        bar = layout->control<SmartSplitter>("ssBar");
        bar->setHandleType(handleType);
    }
    // The pixel at (x, y) of the bar, in the bar's own coordinates.
    QRgb pixel(const QImage& image, int x, int y) const { return image.pixel(bar->pos() + QPoint(x, y)); }
    // The host's top-left pixel lies outside the bar in every geometry used below (bars start at x
    // or y 20 or more), so it reads as the window's background.
    QRgb background(const QImage& image) const { return image.pixel(0, 0); }
};

} // namespace

TEST(SmartSplitterWidget, OpensOnceWhenShownAndTheHostAttachesThere)
{
    Pane p;
    EXPECT_TRUE(p.events.isEmpty());
    p.host.show();
    p.bar->behave();
    // Showing alone raises nothing; Open must come before the first Moved, since the Open handler
    // attaches the lists.
    EXPECT_EQ(p.events, QStringList({"Open", "Moved 0"}));
    SplitterGeometry* model = p.bar->model();
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->attachment(p.layout->indexOf(p.left)));
    EXPECT_TRUE(model->attachment(p.layout->indexOf(p.right)));
    // A vertical bar offers the horizontal split cursor.
    EXPECT_EQ(p.bar->cursor().shape(), Qt::SplitHCursor);
}

TEST(SmartSplitterWidget, DraggingMovesTheAttachedControlsAndRaisesTheEvents)
{
    Pane p;
    ASSERT_TRUE(showActive(p.host));
    p.events.clear();
    // Grabbed 4 pixels into the bar. The move to 324 brings the bar from 300 to 320 (Moved 20),
    // and the pointer is reported 24 from the bar's old edge; the move to 334 gives Moved 10 (320
    // to 330) and MouseDrag 14; the release sits 4 into the bar again.
    pressAt(p.bar, p.global(304, 100));
    moveTo(p.bar, p.global(324, 100));
    moveTo(p.bar, p.global(334, 100));
    releaseAt(p.bar, p.global(334, 100));
    // Each step is measured from the grabbed point, which the bar brings back under the pointer.
    EXPECT_EQ(p.events, QStringList({"MouseDown 4", "Moved 20", "MouseDrag 24", "Moved 10", "MouseDrag 14",
                                     "MouseUp 4"}));
    // 334 - 4 = 330; the left list ends there and the right one starts 8 further at 338, leaving
    // 600 - 338 = 262.
    EXPECT_EQ(p.bar->position(), 330);
    EXPECT_EQ(p.left->geometry(), QRect(0, 0, 330, 400));
    EXPECT_EQ(p.right->geometry(), QRect(338, 0, 262, 400));
}

TEST(SmartSplitterWidget, AConcealedBarTakesNoPressAndShowsTheArrow)
{
    Pane p;
    ASSERT_TRUE(showActive(p.host));
    p.bar->setConceal(true);
    p.events.clear();
    pressAt(p.bar, p.global(304, 100));
    moveTo(p.bar, p.global(324, 100));
    releaseAt(p.bar, p.global(324, 100));
    // A concealed bar raises no event and stays at 300, and entering it shows the plain arrow
    // rather than the split cursor.
    EXPECT_TRUE(p.events.isEmpty());
    EXPECT_EQ(p.bar->position(), 300);
    QEnterEvent enter(QPointF(4, 100), QPointF(304, 100), p.global(304, 100));
    QApplication::sendEvent(p.bar, &enter);
    EXPECT_EQ(p.bar->cursor().shape(), Qt::ArrowCursor);
}

TEST(SmartSplitterWidget, ACollapsedSideComesBackAtTheSameSize)
{
    Pane p;
    ASSERT_TRUE(showActive(p.host));
    pressAt(p.bar, p.global(304, 100));
    // The bar would stand at 16, close enough to the left edge that it snaps to the minimum limit.
    moveTo(p.bar, p.global(20, 100)); // below the halfway mark: the left side snaps shut
    releaseAt(p.bar, p.global(20, 100));
    SplitterGeometry* model = p.bar->model();
    EXPECT_TRUE(model->atMinLimit());
    // At the minimum the bar sits one bar width (8) off the left edge; the left list is hidden and
    // drawn 0 wide, while the layout keeps its width at -8.
    EXPECT_EQ(p.bar->position(), -8);
    EXPECT_FALSE(p.left->isVisible());
    EXPECT_EQ(p.left->width(), 0);
    EXPECT_EQ(p.layout->geometry(p.left).width(), -8);

    // Setting a position brings the hidden list back into view: 150 for the left, 158 + 442 = 600
    // for the right.
    p.bar->setPosition(150);
    EXPECT_TRUE(p.left->isVisible());
    EXPECT_EQ(p.left->geometry(), QRect(0, 0, 150, 400));
    EXPECT_EQ(p.right->geometry(), QRect(158, 0, 442, 400));
}

TEST(SmartSplitterWidget, ADeferredDragShowsItsOutlineAndLaysOutAtMouseUp)
{
    Pane p;
    ASSERT_TRUE(showActive(p.host));
    // With live dragging off, the bar's position follows the pointer (344 - 4 = 340) but the lists
    // keep their geometry until the mouse is released.
    p.bar->model()->DisableLiveDrag = true;
    p.events.clear();
    pressAt(p.bar, p.global(304, 100));
    moveTo(p.bar, p.global(344, 100));
    EXPECT_EQ(p.bar->position(), 340);
    EXPECT_EQ(p.left->width(), 300);
    const QImage dragging = p.host.grab().toImage();
    keepArtifact(dragging, "splitter-deferred-drag");
    const QRgb medium = grey(0.62);
    // The outline is drawn in medium grey over the bar's new place, columns 340 to 347 across the
    // full height 0 to 399.
    EXPECT_EQ(dragging.pixel(340, 10), medium);
    EXPECT_EQ(dragging.pixel(347, 390), medium);
    EXPECT_EQ(dragging.pixel(343, 399), medium);

    releaseAt(p.bar, p.global(344, 100));
    EXPECT_EQ(p.left->width(), 340);
    // During a deferred drag no Moved is raised; the single Moved 40 comes with the layout at
    // release, after MouseDrag 44 (344 - 300).
    EXPECT_EQ(p.events, QStringList({"MouseDown 4", "MouseDrag 44", "Moved 40", "MouseUp 4"}));
    const QImage after = p.host.grab().toImage();
    EXPECT_NE(after.pixel(340, 10), medium);
}

TEST(SmartSplitterWidget, LetsGoOfItsControlsWhenItsWindowCloses)
{
    // A window that ignores every close event, to show that the bar only reacts to a close that
    // actually happens.
    struct Refusing : QWidget
    {
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    {
        Pane p;
        p.host.show();
        p.host.close();
        QCoreApplication::processEvents();
        // An accepted close raises CloseMe and leaves the model with no attached controls.
        EXPECT_TRUE(p.events.contains("CloseMe"));
        EXPECT_TRUE(p.bar->model()->attached().isEmpty());
    }
    Refusing host;
    WindowLayout* layout = new WindowLayout(&host, QSize(600, 400),
                                            {
                                                {"lbLeft", makeControl<QListWidget>, {0, 0, 300, 400}},
                                                {"ssBar", makeControl<SmartSplitter>, {300, 0, 8, 400}},
                                            });
    auto* bar = layout->control<SmartSplitter>("ssBar");
    bool closed = false;
    QObject::connect(bar, &SmartSplitter::CloseMe, [&] { closed = true; });
    host.show();
    host.close();
    QCoreApplication::processEvents();
    // The refused close raises no CloseMe, and the model still holds its one attachment.
    EXPECT_FALSE(closed);
    EXPECT_EQ(bar->model()->attached().size(), 1);
}

TEST(SmartSplitterGrip, ThreeSmallRidges)
{
    // A vertical bar 8 wide and 100 tall: centre (4, 50), dark lines at x 2, 4 and 6 from y 45
    // to 55.
    GripWindow w(QRect(40, 20, 8, 100), 1);
    ASSERT_TRUE(showActive(w.host));
    const QImage image = w.host.grab().toImage();
    keepArtifact(image, "splitter-small-ridges");
    const QRgb dark = grey(0.55);
    // Across the full width of the centre row, only columns 2, 4 and 6 are dark; the gaps between
    // them show the background.
    for (int x = 0; x < 8; ++x) {
        const bool ridge = x == 2 || x == 4 || x == 6;
        EXPECT_EQ(w.pixel(image, x, 50), ridge ? dark : w.background(image)) << x;
    }
    // Each ridge spans rows 45 to 55, five rows either side of the centre 50; rows 44 and 56 are
    // background.
    for (int x : {2, 4, 6}) {
        EXPECT_EQ(w.pixel(image, x, 45), dark);
        EXPECT_EQ(w.pixel(image, x, 55), dark);
        EXPECT_EQ(w.pixel(image, x, 44), w.background(image));
        EXPECT_EQ(w.pixel(image, x, 56), w.background(image));
    }
}

TEST(SmartSplitterGrip, TwoLargeRidges)
{
    // 13 wide and 121 tall: centre (6, 60); the ridges stand at offsets -1 and 2.
    GripWindow w(QRect(40, 20, 13, 121), 2);
    ASSERT_TRUE(showActive(w.host));
    const QImage image = w.host.grab().toImage();
    keepArtifact(image, "splitter-large-ridges");
    const QRgb light = grey(0.75), medium = grey(0.62);
    // Centre x 6 gives ridges at columns 5 and 8. Each has a light line with a medium line to its
    // left, a light body down to row 52, medium caps at rows 51 and 69 (centre 60 minus and plus
    // 9), and background at row 70.
    for (int x : {5, 8}) {
        EXPECT_EQ(w.pixel(image, x, 60), light) << x;
        EXPECT_EQ(w.pixel(image, x - 1, 60), medium) << x;
        EXPECT_EQ(w.pixel(image, x, 52), light) << x;
        EXPECT_EQ(w.pixel(image, x, 51), medium) << x; // the caps close the ridge in medium
        EXPECT_EQ(w.pixel(image, x, 69), medium) << x;
        EXPECT_EQ(w.pixel(image, x, 70), w.background(image)) << x;
    }
    // The centre column itself falls between the two ridges and stays background.
    EXPECT_EQ(w.pixel(image, 6, 60), w.background(image));
}

TEST(SmartSplitterGrip, RidgesAcrossAHorizontalBar)
{
    GripWindow w(QRect(20, 40, 100, 8), 1);
    ASSERT_TRUE(showActive(w.host));
    const QImage image = w.host.grab().toImage();
    const QRgb dark = grey(0.55);
    // The same grip turned across the bar: dark rows 2, 4 and 6 spanning x 45 to 55 around the
    // centre 50.
    for (int y : {2, 4, 6}) {
        EXPECT_EQ(w.pixel(image, 45, y), dark);
        EXPECT_EQ(w.pixel(image, 55, y), dark);
        EXPECT_EQ(w.pixel(image, 44, y), w.background(image));
    }
    // Row 3 lies between two ridges.
    EXPECT_EQ(w.pixel(image, 50, 3), w.background(image));
}

TEST(SmartSplitterGrip, Dimples)
{
    // One large dimple at the centre (5, 50) of a bar 10 x 100: the shade table without corners.
    {
        GripWindow w(QRect(40, 20, 10, 100), 4);
        ASSERT_TRUE(showActive(w.host));
        const QImage image = w.host.grab().toImage();
        keepArtifact(image, "splitter-large-dimple");
        EXPECT_EQ(w.pixel(image, 4, 49), grey(0.02 * 1.1)); // row 2, column 2
        EXPECT_EQ(w.pixel(image, 3, 50), grey(0.11 * 1.1)); // row 3, column 1
        EXPECT_EQ(w.pixel(image, 5, 51), grey(1.0));        // 1.1 shows as white
        // These two points are corners of the shade table, which the grip leaves out, so the
        // background shows through.
        EXPECT_EQ(w.pixel(image, 3, 48), w.background(image));
        EXPECT_EQ(w.pixel(image, 7, 52), w.background(image));
    }
    // Three small dimples, 6 pixels apart along the bar.
    GripWindow w(QRect(40, 20, 10, 100), 3);
    ASSERT_TRUE(showActive(w.host));
    const QImage image = w.host.grab().toImage();
    keepArtifact(image, "splitter-small-dimples");
    // The small dimples are centred at 44, 50 and 56. Each has a dark centre of 0.3, 0.44 to the
    // left and above, 0.6 to the right, and 0.8 at the upper-left and lower-right corners.
    for (int y : {44, 50, 56}) {
        EXPECT_EQ(w.pixel(image, 5, y), grey(0.3)) << y;
        EXPECT_EQ(w.pixel(image, 4, y), grey(0.44)) << y;
        EXPECT_EQ(w.pixel(image, 5, y - 1), grey(0.44)) << y;
        EXPECT_EQ(w.pixel(image, 6, y), grey(0.6)) << y;
        EXPECT_EQ(w.pixel(image, 4, y - 1), grey(0.8)) << y;
        EXPECT_EQ(w.pixel(image, 6, y + 1), grey(0.8)) << y;
    }
    // Row 47 falls halfway between two dimples.
    EXPECT_EQ(w.pixel(image, 5, 47), w.background(image));
}

TEST(SmartSplitterGrip, DisabledAndInactiveShades)
{
    GripWindow ridges(QRect(40, 20, 8, 100), 1);
    GripWindow dimples(QRect(40, 20, 10, 100), 3);
    ASSERT_TRUE(showActive(ridges.host));

    // A disabled bar in the active window: disabled greys for ridges, normal dimples.
    ridges.bar->setEnabled(false);
    // A disabled ridge grip lightens from 0.55 to 0.7, and turning the bar back on restores it.
    EXPECT_EQ(ridges.pixel(ridges.host.grab().toImage(), 4, 50), grey(0.7));
    ridges.bar->setEnabled(true);
    EXPECT_EQ(ridges.pixel(ridges.host.grab().toImage(), 4, 50), grey(0.55));

    ASSERT_TRUE(showActive(dimples.host));
    dimples.bar->setEnabled(false);
    // Disabling does not change the dimples: the centre keeps its 0.3.
    EXPECT_EQ(dimples.pixel(dimples.host.grab().toImage(), 5, 50), grey(0.3));
    dimples.bar->setEnabled(true);

    // An enabled bar in an inactive window: ridges disabled, small dimples 0.2 lighter.
    ASSERT_TRUE(showActive(ridges.host));
    ASSERT_FALSE(dimples.bar->isActiveWindow());
    EXPECT_EQ(dimples.pixel(dimples.host.grab().toImage(), 5, 50), grey(0.5));
    ASSERT_TRUE(showActive(dimples.host));
    // The same holds the other way round: an enabled ridge grip in an inactive window takes the
    // disabled 0.7.
    EXPECT_EQ(ridges.pixel(ridges.host.grab().toImage(), 4, 50), grey(0.7));
}

TEST(SmartSplitterGrip, AConcealedBarDrawsNothing)
{
    GripWindow w(QRect(40, 20, 8, 100), 1);
    ASSERT_TRUE(showActive(w.host));
    w.bar->setConceal(true);
    const QImage image = w.host.grab().toImage();
    // Every pixel of the 8 x 100 bar must match the background; ASSERT stops at the first mismatch
    // instead of reporting up to 800 failures.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(w.pixel(image, x, y), w.background(image)) << x << "," << y;
    }
}
