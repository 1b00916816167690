// The rounded rectangle's fill, outline and corners, read from the rendered window.
#include "controls/ui/cRectangle.h"

#include <gtest/gtest.h>

namespace {

// A white window with one rectangle at (10, 10), 100 x 50; answers the rendered window.
QImage render(cRectangle& rectangle, int* paints = nullptr)
{
    // The rectangle must have a parent window; the white style sheet makes every pixel outside the
    // shape qRgb(255, 255, 255).
    QWidget* window = rectangle.parentWidget();
    window->setStyleSheet("background: white");
    window->resize(140, 80);
    rectangle.setGeometry(10, 10, 100, 50);
    // Counts Paint signals, so the test can see that the grab really drew the rectangle.
    if (paints)
        QObject::connect(&rectangle, &cRectangle::Paint, [paints] { ++*paints; });
    // grab() paints the window synchronously into a pixmap, so the pixels reflect the geometry set
    // just above.
    return window->grab().toImage();
}

} // namespace

TEST(cRectangle, DefaultsToABlackRectangleWithSmallRoundedCorners)
{
    QWidget window;
    auto* rectangle = new cRectangle(&window);
    int paints = 0;
    const QImage image = render(*rectangle, &paints);
    EXPECT_GT(paints, 0);
    EXPECT_EQ(rectangle->arc, 5);
    EXPECT_EQ(image.pixel(60, 35), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(10, 35), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(60, 10), qRgb(0, 0, 0));
    // Arc 5 rounds the corner, so pixel (10, 10) stays white, while the edge midpoints are black
    // border.
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255)); // the corner is rounded off
}

TEST(cRectangle, FillAndOutlineCoverExactlyItsBounds)
{
    QWidget window;
    auto* rectangle = new cRectangle(&window);
    rectangle->arc = 10;
    rectangle->BackgroundColor = Qt::yellow;
    rectangle->BorderColor = Qt::blue;
    const QImage image = render(*rectangle);
    const QRgb fill = QColor(Qt::yellow).rgb(), border = QColor(Qt::blue).rgb(),
               outside = qRgb(255, 255, 255);
    EXPECT_EQ(image.pixel(60, 35), fill);
    // The bounds run from 10 to 109 across and 10 to 59 down: the outermost pixels are border, the
    // next ones in are fill, the next ones out are white; with arc 10 the corner pixels fall
    // outside.
    for (QPoint edge : {QPoint(10, 35), QPoint(109, 35), QPoint(60, 10), QPoint(60, 59)})
        EXPECT_EQ(image.pixel(edge), border) << edge.x() << "," << edge.y();
    for (QPoint inside : {QPoint(11, 35), QPoint(108, 35), QPoint(60, 11), QPoint(60, 58)})
        EXPECT_EQ(image.pixel(inside), fill) << inside.x() << "," << inside.y();
    for (QPoint beyond :
         {QPoint(9, 35), QPoint(110, 35), QPoint(60, 9), QPoint(60, 60), QPoint(10, 10), QPoint(109, 59)})
        EXPECT_EQ(image.pixel(beyond), outside) << beyond.x() << "," << beyond.y();
}

TEST(cRectangle, ArcZeroGivesSquareCornersAndTheShapeFollowsItsSize)
{
    QWidget window;
    auto* rectangle = new cRectangle(&window);
    rectangle->arc = 0;
    rectangle->BackgroundColor = Qt::white;
    QImage image = render(*rectangle);
    // Arc 0 keeps all four corner pixels as black border.
    for (QPoint corner : {QPoint(10, 10), QPoint(109, 10), QPoint(10, 59), QPoint(109, 59)})
        EXPECT_EQ(image.pixel(corner), qRgb(0, 0, 0)) << corner.x() << "," << corner.y();
    // After resizing to 60 x 30, the bottom-right corner moves to (69, 39) and the old corner
    // (109, 59) shows white.
    rectangle->resize(60, 30);
    image = window.grab().toImage();
    EXPECT_EQ(image.pixel(69, 39), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(109, 59), qRgb(255, 255, 255));
}
