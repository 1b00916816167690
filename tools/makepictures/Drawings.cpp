/*
 * Paints a set of small pictures (toolbar icons, button faces, picture buttons, a backdrop tile
 * and bracket slots) and lists each painting routine with an output file name, a pixel size and a
 * storage kind. Each routine draws at fixed coordinates for its own image size, using Painting
 * helpers and direct QPainter calls, and relies on later drawing covering earlier drawing. Shared
 * sub-pictures (envelope, bill, globe, help face, button face, small button, slot) take a
 * rectangle, a size or a colour set, so several pictures reuse them. The routines take only a
 * painter and never read the size listed beside them, so a routine's coordinates and its listed
 * size must be kept in step by hand.
 */
#include "Drawings.h"

#include "Painting.h"

#include <QPainterPath>
#include <QtMath>

using namespace Painting;

namespace {

// Shared outline colours: kNavy is used by the bracket icon and kDarkGrey by the field labels.
const QColor kNavy(0x24, 0x3b, 0x6b);
const QColor kDarkGrey(0x45, 0x4f, 0x58);

// ---- Toolbar icons (32 x 32 unless noted) ---------------------------------------------------

void PaintAppearance(QPainter& p)
{
    // Painter's palette with its thumb hole and four colours, and a brush across it.
    QPainterPath board;
    // The thumb hole is cut by subtracting a smaller ellipse from the board, so the hole is left
    // empty rather than painted over.
    board.addEllipse(QRectF(2, 6, 26, 21));
    QPainterPath thumb;
    thumb.addEllipse(QRectF(15.5, 18, 6.5, 5.5));
    FillPath(p, board.subtracted(thumb), QColor(0xf3, 0xd3, 0x96), QColor(0xcf, 0x98, 0x4c),
             QColor(0x86, 0x57, 0x21), 1.2);
    // Each dab is outlined in its own colour run through QColor::darker(140), which divides its
    // brightness by 1.4.
    const struct
    {
        QPointF at;
        QColor colour;
    } dabs[] = {{{8, 13}, QColor(0xe5, 0x39, 0x35)},
                {{14, 10.5}, QColor(0xfd, 0xd8, 0x35)},
                {{20.5, 11}, QColor(0x43, 0xa0, 0x47)},
                {{8, 20}, QColor(0x1e, 0x88, 0xe5)}};
    for (const auto& dab : dabs) {
        p.setPen(Outline(dab.colour.darker(140), 0.8));
        p.setBrush(dab.colour);
        p.drawEllipse(dab.at, 2.9, 2.9);
    }
    // Brush: handle, metal band and a red tip.
    p.setPen(Outline(QColor(0x5d, 0x34, 0x12), 3.2));
    // The brush is three strokes chained end to end, (30, 3) to (24, 11) to (22.3, 13.3) to (20.5,
    // 16.5); moving a shared point means moving both strokes that meet there.
    p.drawLine(QPointF(30, 3), QPointF(24, 11));
    p.setPen(Outline(QColor(0x9e, 0x9e, 0x9e), 3.4));
    p.drawLine(QPointF(24, 11), QPointF(22.3, 13.3));
    p.setPen(Outline(QColor(0xc6, 0x28, 0x28), 3.0));
    p.drawLine(QPointF(22.3, 13.3), QPointF(20.5, 16.5));
}

void PaintBracket(QPainter& p)
{
    // Four team slots joined in pairs, two winners, one champion with a star.
    p.setPen(Outline(kNavy, 2));
    p.setBrush(Qt::NoBrush);
    // Layout: team lines at y 4, 11, 20 and 27 meet in pairs at x = 12, each pair's midpoint (7.5
    // and 23.5) runs to x = 17, and the midpoint of those, 15.5, runs to the star centred at (26,
    // 15.5).
    const qreal teams[] = {4, 11, 20, 27};
    for (qreal y : teams)
        p.drawLine(QPointF(8, y), QPointF(12, y));
    p.drawLine(QPointF(12, 4), QPointF(12, 11));
    p.drawLine(QPointF(12, 20), QPointF(12, 27));
    p.drawLine(QPointF(12, 7.5), QPointF(17, 7.5));
    p.drawLine(QPointF(12, 23.5), QPointF(17, 23.5));
    p.drawLine(QPointF(17, 7.5), QPointF(17, 23.5));
    p.drawLine(QPointF(17, 15.5), QPointF(21, 15.5));
    // The slot boxes are drawn after the lines, so they sit over the line ends at x = 8; each box
    // is centred on its team's y, so y = 4 gives a box from 1.5 to 6.5.
    for (qreal y : teams)
        FillRoundedRect(p, QRectF(1, y - 2.5, 7, 5), 1.5, QColor(0xe3, 0xf2, 0xfd), QColor(0x90, 0xca, 0xf9),
                        kNavy, 1);
    FillPath(p, Star(QPointF(26, 15.5), 6, 2.6), QColor(0xff, 0xe0, 0x82), QColor(0xff, 0xa0, 0x00),
             QColor(0xb2, 0x6a, 0x00), 1);
}

void PaintFields(QPainter& p)
{
    // A form card with three labelled input fields, the first one holding a text cursor.
    FillRoundedRect(p, QRectF(1.5, 3.5, 29, 25), 2.5, QColor(0xfa, 0xfa, 0xfa), QColor(0xe3, 0xe7, 0xeb),
                    QColor(0x78, 0x86, 0x93), 1);
    // Rows sit at y = 7, 14 and 21; each has a label bar 1.5 below its top and a field 5.5 high
    // beside it.
    for (int row = 0; row < 3; ++row) {
        const qreal y = 7 + row * 7;
        p.setPen(Qt::NoPen);
        p.setBrush(kDarkGrey);
        p.drawRoundedRect(QRectF(4.5, y + 1.5, 6, 2.2), 1, 1);
        FillRoundedRect(p, QRectF(12.5, y, 15, 5.5), 1, Qt::white, Qt::white, QColor(0x1e, 0x6f, 0xc9), 1);
    }
    // The text cursor at x = 15 spans y 8.3 to 11.3, inside the first field, which runs from 7 to
    // 12.5.
    p.setPen(Outline(Qt::black, 1));
    p.drawLine(QPointF(15, 8.3), QPointF(15, 11.3));
}

void PaintFtp2(QPainter& p)
{
    // Up and down transfer arrows above an "FTP" badge.
    p.setPen(Outline(QColor(0x1b, 0x5e, 0x20), 1));
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    // The up arrow on the left and the down arrow on the right both stop at y = 17, just above the
    // badge that starts at 18.
    p.drawPath(Arrow(QPointF(10, 17), QPointF(10, 1.5), 4.5, 11, 7));
    p.setPen(Outline(QColor(0xa8, 0x4a, 0x00), 1));
    p.setBrush(QColor(0xfb, 0x8c, 0x00));
    p.drawPath(Arrow(QPointF(22, 1.5), QPointF(22, 17), 4.5, 11, 7));
    FillRoundedRect(p, QRectF(1, 18, 30, 13), 3, QColor(0x42, 0x82, 0xd6), QColor(0x1a, 0x4b, 0x99),
                    QColor(0x0d, 0x2c, 0x5e), 1);
    // The text is given the badge's own rectangle, so it is centred on the badge.
    CentredText(p, QRectF(1, 18, 30, 13), QStringLiteral("FTP"), 10, Qt::white);
}

void PaintImport(QPainter& p)
{
    // A database cylinder with a green arrow going into it.
    const QRectF body(11, 6, 19, 22);
    QPainterPath cylinder;
    // The outline runs down the left side, round the lower half of a 6-high ellipse at the base,
    // up the right side and back over a half-ellipse at the top; QPainterPath::arcTo takes
    // degrees, and a negative span goes clockwise.
    cylinder.moveTo(body.left(), body.top() + 3);
    cylinder.lineTo(body.left(), body.bottom() - 3);
    cylinder.arcTo(QRectF(body.left(), body.bottom() - 6, body.width(), 6), 180, 180);
    cylinder.lineTo(body.right(), body.top() + 3);
    cylinder.arcTo(QRectF(body.left(), body.top(), body.width(), 6), 0, -180);
    cylinder.closeSubpath();
    // The gradient runs across the width, from the left edge to the right, so the shading changes
    // across the body rather than down it.
    QLinearGradient metal(body.topLeft(), body.topRight());
    metal.setColorAt(0, QColor(0x78, 0x90, 0x9c));
    metal.setColorAt(0.45, QColor(0xcf, 0xd8, 0xdc));
    metal.setColorAt(1, QColor(0x54, 0x6e, 0x7a));
    p.setBrush(metal);
    p.setPen(Outline(QColor(0x37, 0x47, 0x4f), 1));
    p.drawPath(cylinder);
    p.setBrush(Qt::NoBrush);
    for (qreal y : {13.0, 20.0})
        p.drawArc(QRectF(body.left(), y - 3, body.width(), 6), 180 * 16, 180 * 16);
    p.setBrush(QColor(0xe0, 0xe6, 0xe9));
    // The full top ellipse is drawn after the body and covers it, forming the lid.
    p.drawEllipse(QRectF(body.left(), body.top(), body.width(), 6));
    p.setPen(Outline(QColor(0x1b, 0x5e, 0x20), 1));
    p.setBrush(QColor(0x4c, 0xaf, 0x50));
    // Drawn after the cylinder, so the arrow, running from x = 1 to 17, lies over the cylinder's
    // left edge at x = 11.
    p.drawPath(Arrow(QPointF(1, 18), QPointF(17, 18), 5, 12, 7));
}

void PaintLogo(QPainter& p)
{
    // 64 x 64: a tournament ball with its seams.
    const QRectF ball(3, 3, 58, 58);
    // The gradient centre at (24, 20) sits up and to the left of the ball's centre at (32, 32).
    QRadialGradient shade(QPointF(24, 20), 44);
    shade.setColorAt(0, QColor(0xff, 0xb3, 0x5c));
    shade.setColorAt(0.7, QColor(0xf0, 0x7a, 0x1e));
    shade.setColorAt(1, QColor(0xb8, 0x4a, 0x0c));
    p.setBrush(shade);
    p.setPen(Outline(QColor(0x4a, 0x1e, 0x05), 2));
    p.drawEllipse(ball);
    // save and restore keep the clip to the seams only; the seam arcs use rectangles that reach
    // past the ball (from x = -22 and out to x = 86), and the clip cuts them at its outline.
    p.save();
    QPainterPath clip;
    clip.addEllipse(ball);
    p.setClipPath(clip);
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(QColor(0x3a, 0x18, 0x04), 2.6));
    p.drawLine(QPointF(32, 3), QPointF(32, 61));
    p.drawLine(QPointF(3, 32), QPointF(61, 32));
    // This arc's circle is centred at (0, 32) with radius 22, and its span from -60 to +60 degrees
    // bulges right to x = 22; the next one mirrors it about x = 32, centred at (64, 32) and
    // reaching left to x = 42.
    p.drawArc(QRectF(-22, 10, 44, 44), -60 * 16, 120 * 16);
    p.drawArc(QRectF(42, 10, 44, 44), 120 * 16, 120 * 16);
    p.restore();
}

// Draws an envelope into any rectangle: a rounded body, then a V-shaped flap from the top corners,
// inset by 1, down to the centre at 60 percent of the height; for PaintMail's (2, 7, 28, 19) the
// point of the flap lands at (16, 18.4).
void PaintEnvelope(QPainter& p, const QRectF& r)
{
    FillRoundedRect(p, r, 1.5, QColor(0xff, 0xff, 0xff), QColor(0xdf, 0xe6, 0xee), QColor(0x3d, 0x5f, 0x91),
                    1.3);
    p.setPen(Outline(QColor(0x3d, 0x5f, 0x91), 1.3));
    p.setBrush(Qt::NoBrush);
    QPainterPath flap;
    flap.moveTo(r.left() + 1, r.top() + 1);
    flap.lineTo(r.center().x(), r.top() + r.height() * 0.6);
    flap.lineTo(r.right() - 1, r.top() + 1);
    p.drawPath(flap);
}

void PaintMail(QPainter& p)
{
    PaintEnvelope(p, QRectF(2, 7, 28, 19));
    p.setPen(Outline(QColor(0xb7, 0x1c, 0x1c), 0.8));
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    // Drawn after the flap, so the stamp in the top-right corner covers the flap line where they
    // meet.
    p.drawRect(QRectF(23, 9.5, 4.5, 5));
}

void PaintMailPref(QPainter& p)
{
    // The envelope is made smaller to leave the lower-right corner to the gear centred at (23,
    // 23); the gear is drawn after it and covers it where they overlap.
    PaintEnvelope(p, QRectF(1.5, 4, 24, 17));
    FillPath(p, Gear(QPointF(23, 23), 8.5, 6.3, 2.6, 8), QColor(0xb0, 0xbe, 0xc5), QColor(0x54, 0x6e, 0x7a),
             QColor(0x26, 0x32, 0x38), 1);
}

void PaintNewFile(QPainter& p)
{
    // A blank page with a folded corner and a green plus.
    QPainterPath page;
    // The page's top-right corner is cut straight from (19, 2.5) to (26.5, 10), and the fold
    // triangle below fills the inner side of that cut.
    page.moveTo(5.5, 2.5);
    page.lineTo(19, 2.5);
    page.lineTo(26.5, 10);
    page.lineTo(26.5, 29.5);
    page.lineTo(5.5, 29.5);
    page.closeSubpath();
    FillPath(p, page, Qt::white, QColor(0xe8, 0xec, 0xf0), QColor(0x60, 0x6c, 0x78), 1.2);
    QPainterPath fold;
    fold.moveTo(19, 2.5);
    fold.lineTo(19, 10);
    fold.lineTo(26.5, 10);
    fold.closeSubpath();
    FillPath(p, fold, QColor(0xcf, 0xd8, 0xdc), QColor(0xb0, 0xbe, 0xc5), QColor(0x60, 0x6c, 0x78), 1.2);
    // The disc spans 16 to 31 on both axes, and the plus is centred at its centre, (23.5, 23.5).
    FillEllipse(p, QRectF(16, 16, 15, 15), QColor(0x66, 0xbb, 0x6a), QColor(0x2e, 0x7d, 0x32),
                QColor(0x1b, 0x5e, 0x20), 1);
    PlusSign(p, QPointF(23.5, 23.5), 4.5, 2.4, Qt::white);
}

void PaintOpenFolder(QPainter& p)
{
    // Back of the folder with its tab, and the open front leaning forward.
    QPainterPath back;
    back.moveTo(2, 7);
    back.lineTo(11, 7);
    back.lineTo(13.5, 9.5);
    back.lineTo(26, 9.5);
    back.lineTo(26, 27);
    back.lineTo(2, 27);
    back.closeSubpath();
    FillPath(p, back, QColor(0xf9, 0xc8, 0x4b), QColor(0xd9, 0x9a, 0x16), QColor(0x8d, 0x5f, 0x00), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A white strip between the back and the front: the front, drawn next from y = 14, covers all
    // of it but the top 2.5 pixels, which show above the front's edge.
    p.drawRect(QRectF(6, 11.5, 17, 8));
    QPainterPath front;
    front.moveTo(7, 14);
    front.lineTo(31, 14);
    front.lineTo(26, 27);
    front.lineTo(2, 27);
    front.closeSubpath();
    FillPath(p, front, QColor(0xff, 0xe0, 0x82), QColor(0xf5, 0xb3, 0x24), QColor(0x8d, 0x5f, 0x00), 1.2);
}

// Draws a bank note into any rectangle: the body, an inner frame inset 2 on every side, a disc of
// radius 4.6 at the centre, and a dollar sign centred in a 10 x 10 box on that disc.
void PaintBill(QPainter& p, const QRectF& r)
{
    FillRoundedRect(p, r, 1.5, QColor(0xa5, 0xd6, 0xa7), QColor(0x66, 0xbb, 0x6a), QColor(0x1b, 0x5e, 0x20),
                    1);
    p.setPen(Outline(QColor(0x2e, 0x7d, 0x32), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(2, 2, -2, -2));
    p.setBrush(QColor(0xe8, 0xf5, 0xe9));
    p.drawEllipse(r.center(), 4.6, 4.6);
    CentredText(p, QRectF(r.center().x() - 5, r.center().y() - 5, 10, 10), QStringLiteral("$"), 9,
                QColor(0x1b, 0x5e, 0x20));
}

void PaintPayouts(QPainter& p)
{
    // Two bank notes and a stack of gold coins.
    PaintBill(p, QRectF(1, 3, 24, 13));
    // The second note is offset by (2.5, 5) and drawn later, so it covers most of the first.
    PaintBill(p, QRectF(3.5, 8, 24, 13));
    // Coins stack upward: coin 0 starts at y = 26 and each next one is 3.2 higher, ending at 16.4,
    // so each later, higher coin is drawn over the one below it.
    for (int i = 0; i < 4; ++i) {
        const QRectF coin(17, 26 - i * 3.2, 13, 5);
        FillEllipse(p, coin, QColor(0xff, 0xe0, 0x82), QColor(0xe6, 0x9b, 0x00), QColor(0x8d, 0x5f, 0x00), 1);
    }
}

void PaintPrint(QPainter& p)
{
    // Sheet going in at the top, the printer body, a printed sheet coming out.
    FillRoundedRect(p, QRectF(8.5, 2.5, 15, 10), 0.5, Qt::white, QColor(0xee, 0xee, 0xee),
                    QColor(0x61, 0x61, 0x61), 1);
    // The body is drawn after the incoming sheet, so it hides the sheet below y = 11 and only the
    // sheet's top shows.
    FillRoundedRect(p, QRectF(2, 11, 28, 12), 2.5, QColor(0xcf, 0xd8, 0xdc), QColor(0x78, 0x90, 0x9c),
                    QColor(0x37, 0x47, 0x4f), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x26, 0x32, 0x38));
    p.drawRect(QRectF(7, 18.5, 18, 2));
    p.setBrush(QColor(0x76, 0xff, 0x03));
    p.drawEllipse(QPointF(25.5, 14.5), 1.3, 1.3);
    // The outgoing sheet starts at y = 19.5, over the dark slot from 18.5 to 20.5, so it seems to
    // come out of the slot; its three lines fall inside it.
    FillRoundedRect(p, QRectF(8.5, 19.5, 15, 10), 0.5, Qt::white, Qt::white, QColor(0x61, 0x61, 0x61), 1);
    p.setPen(Outline(QColor(0x90, 0xa4, 0xae), 1));
    for (qreal y : {22.5, 25.0, 27.5})
        p.drawLine(QPointF(11, y), QPointF(21, y));
}

void PaintReports(QPainter& p)
{
    // A report page with a title bar, two lines of text and a bar chart.
    FillRoundedRect(p, QRectF(4.5, 2.5, 23, 27), 1.5, Qt::white, QColor(0xf0, 0xf3, 0xf6),
                    QColor(0x54, 0x6e, 0x7a), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x6f, 0xc9));
    p.drawRect(QRectF(5.5, 3.5, 21, 4));
    p.setBrush(QColor(0x90, 0xa4, 0xae));
    p.drawRect(QRectF(8, 10, 16, 1.5));
    p.drawRect(QRectF(8, 13, 11, 1.5));
    const struct
    {
        qreal x, height;
        QColor colour;
    } bars[] = {{8.5, 6, QColor(0xfb, 0x8c, 0x00)},
                {13.5, 10, QColor(0x43, 0xa0, 0x47)},
                {18.5, 13, QColor(0x1e, 0x88, 0xe5)}};
    for (const auto& bar : bars) {
        p.setBrush(bar.colour);
        p.setPen(Outline(bar.colour.darker(150), 0.8));
        // Bars stand on y = 27, so heights 6, 10 and 13 put their tops at 21, 17 and 14.
        p.drawRect(QRectF(bar.x, 27 - bar.height, 4, bar.height));
    }
}

void PaintSave(QPainter& p)
{
    // A floppy disk: shutter at the top, label at the bottom.
    QPainterPath disk;
    // The disk outline rounds three corners with quadratic curves of 1.5 and cuts the top-right
    // corner straight from (25, 3) to (29, 7).
    disk.moveTo(3, 4.5);
    disk.quadTo(3, 3, 4.5, 3);
    disk.lineTo(25, 3);
    disk.lineTo(29, 7);
    disk.lineTo(29, 27.5);
    disk.quadTo(29, 29, 27.5, 29);
    disk.lineTo(4.5, 29);
    disk.quadTo(3, 29, 3, 27.5);
    disk.closeSubpath();
    FillPath(p, disk, QColor(0x3f, 0x6f, 0xc6), QColor(0x1c, 0x3f, 0x86), QColor(0x0d, 0x21, 0x4d), 1.2);
    FillRoundedRect(p, QRectF(9, 3.5, 14, 9), 0.8, QColor(0xec, 0xef, 0xf1), QColor(0xb0, 0xbe, 0xc5),
                    QColor(0x37, 0x47, 0x4f), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x37, 0x47, 0x4f));
    p.drawRect(QRectF(18, 5, 3, 6));
    FillRoundedRect(p, QRectF(7, 16.5, 18, 12), 1, Qt::white, QColor(0xf1, 0xf1, 0xf1),
                    QColor(0x0d, 0x21, 0x4d), 0.8);
    p.setPen(Outline(QColor(0xe5, 0x73, 0x73), 1));
    p.drawLine(QPointF(9, 19.5), QPointF(23, 19.5));
    p.setPen(Outline(QColor(0x90, 0xa4, 0xae), 1));
    for (qreal y : {22.5, 25.5})
        p.drawLine(QPointF(9, y), QPointF(23, y));
}

void PaintScoring(QPainter& p)
{
    // A scoreboard on its post showing a score.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x54, 0x6e, 0x7a));
    // The post is drawn first, so the board, which ends at y = 23.5, covers the post's top from
    // 22.
    p.drawRect(QRectF(14.5, 22, 3, 9));
    FillRoundedRect(p, QRectF(1.5, 3.5, 29, 20), 3, QColor(0x45, 0x5a, 0x64), QColor(0x1c, 0x26, 0x2b),
                    QColor(0x10, 0x16, 0x19), 1.2);
    for (qreal x : {4.5, 16.5}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x16, 0x19));
        // The two dark panels at x = 4.5 and 16.5 share their rectangles with the digits below,
        // which centres each digit in its panel.
        p.drawRoundedRect(QRectF(x, 6.5, 11, 14), 1.5, 1.5);
    }
    CentredText(p, QRectF(4.5, 6.5, 11, 14), QStringLiteral("2"), 13, QColor(0xff, 0xc1, 0x07));
    CentredText(p, QRectF(16.5, 6.5, 11, 14), QStringLiteral("1"), 13, QColor(0xff, 0xc1, 0x07));
}

void PaintSettings(QPainter& p)
{
    FillPath(p, Gear(QPointF(16, 16), 14.5, 10.8, 4.6, 9), QColor(0xcf, 0xd8, 0xdc), QColor(0x60, 0x7d, 0x8b),
             QColor(0x26, 0x32, 0x38), 1.2);
    p.setPen(Outline(QColor(0x26, 0x32, 0x38), 1));
    p.setBrush(Qt::NoBrush);
    // A ring of radius 7.8 drawn over the face of the gear, at its centre.
    p.drawEllipse(QPointF(16, 16), 7.8, 7.8);
}

void PaintGlobe(QPainter& p, const QRectF& r)
{
    // The highlight centre is moved up and to the left by a fifth of the size, and the gradient
    // radius is three quarters of the width.
    QRadialGradient sea(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() * 0.75);
    sea.setColorAt(0, QColor(0x81, 0xd4, 0xfa));
    sea.setColorAt(1, QColor(0x01, 0x57, 0x9b));
    p.setBrush(sea);
    p.setPen(Outline(QColor(0x01, 0x2f, 0x5a), 1.2));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(QColor(255, 255, 255, 200), 1.1));
    const QPointF c = r.center();
    // The meridian ellipse is 0.22 of the width across each side of the centre; the vertical and
    // horizontal lines stop 0.5 inside the edge.
    p.drawEllipse(c, r.width() * 0.22, r.height() / 2 - 0.5);
    p.drawLine(QPointF(c.x(), r.top() + 0.5), QPointF(c.x(), r.bottom() - 0.5));
    p.drawLine(QPointF(r.left() + 0.5, c.y()), QPointF(r.right() - 0.5, c.y()));
    const qreal dy = r.height() * 0.27;
    // Each latitude line is a chord at dy above or below the centre, so it ends on the outline:
    // for the 28-wide globe, dy = 7.56 and half = sqrt(14^2 - 7.56^2), about 11.78. The width
    // serves as the diameter on both axes, so this holds for the square rectangle that PaintWeb
    // passes.
    const qreal half = std::sqrt(std::pow(r.width() / 2, 2) - dy * dy);
    p.drawLine(QPointF(c.x() - half, c.y() - dy), QPointF(c.x() + half, c.y() - dy));
    p.drawLine(QPointF(c.x() - half, c.y() + dy), QPointF(c.x() + half, c.y() + dy));
}

void PaintWeb(QPainter& p)
{
    PaintGlobe(p, QRectF(2, 2, 28, 28));
}

void PaintWebForm(QPainter& p)
{
    // A browser window holding a small form: two fields, a tick box and a submit button.
    FillRoundedRect(p, QRectF(1.5, 3.5, 29, 25), 2, Qt::white, QColor(0xf3, 0xf5, 0xf7),
                    QColor(0x45, 0x5a, 0x64), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x60, 0x7d, 0x8b));
    p.drawRect(QRectF(2.1, 4.1, 27.8, 4.4));
    for (int i = 0; i < 3; ++i) {
        // The three title-bar dots take their colours by index and sit 3.5 apart, starting at x =
        // 5.
        p.setBrush(i == 0 ? QColor(0xef, 0x53, 0x50)
                          : (i == 1 ? QColor(0xff, 0xca, 0x28) : QColor(0x66, 0xbb, 0x6a)));
        p.drawEllipse(QPointF(5 + i * 3.5, 6.3), 1.2, 1.2);
    }
    for (qreal y : {11.0, 16.0})
        FillRoundedRect(p, QRectF(5, y, 22, 3.6), 0.8, Qt::white, Qt::white, QColor(0x1e, 0x6f, 0xc9), 0.9);
    FillRoundedRect(p, QRectF(5, 21.5, 4.5, 4.5), 0.6, Qt::white, Qt::white, QColor(0x45, 0x5a, 0x64), 0.9);
    p.setPen(Outline(QColor(0x2e, 0x7d, 0x32), 1.3));
    // The tick runs down to (7.2, 25.2) and back up to (10, 20.8), past the top of the box at
    // 21.5.
    p.drawPolyline(QPolygonF({QPointF(5.8, 23.6), QPointF(7.2, 25.2), QPointF(10, 20.8)}));
    FillRoundedRect(p, QRectF(15, 21.5, 12, 5), 2, QColor(0x42, 0xa5, 0xf5), QColor(0x15, 0x65, 0xc0),
                    QColor(0x0d, 0x47, 0xa1), 0.8);
}

void PaintColumns(QPainter& p)
{
    // 16 x 16: a table of two columns under a header row.
    FillRoundedRect(p, QRectF(1.5, 2.5, 13, 11), 1, Qt::white, Qt::white, QColor(0x37, 0x47, 0x4f), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x42, 0x7d, 0xc9));
    // The header is inset half a pixel inside the card's outline; the column divider at x = 8 is
    // drawn last, over both the header and the rows.
    p.drawRect(QRectF(2, 3, 12, 3));
    p.setPen(Outline(QColor(0x90, 0xa4, 0xae), 1));
    p.drawLine(QPointF(3, 8.5), QPointF(13, 8.5));
    p.drawLine(QPointF(3, 11), QPointF(13, 11));
    p.setPen(Outline(QColor(0x37, 0x47, 0x4f), 1));
    p.drawLine(QPointF(8, 3), QPointF(8, 13));
}

void PaintDownload(QPainter& p)
{
    // 16 x 16: an arrow down onto a tray.
    p.setPen(Outline(QColor(0x1b, 0x5e, 0x20), 0.8));
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    // The arrow ends at y = 12, one pixel above the tray that starts at 13.
    p.drawPath(Arrow(QPointF(8, 0.5), QPointF(8, 12), 4, 10, 5.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x37, 0x47, 0x4f));
    p.drawRoundedRect(QRectF(1, 13, 14, 2.5), 1, 1);
}

// Draws a help face at any square size: a disc inset by 1 on each side and a question mark sized
// at 0.66 of the face, which qRound makes 21 at size 32 and 13 at size 20.
void PaintHelpFace(QPainter& p, qreal size, const QColor& top, const QColor& bottom)
{
    FillEllipse(p, QRectF(1, 1, size - 2, size - 2), top, bottom, QColor(0x0d, 0x2c, 0x5e), 1.2);
    CentredText(p, QRectF(0, 0, size, size), QStringLiteral("?"), qRound(size * 0.66), Qt::white);
}

void PaintHelp(QPainter& p)
{
    // The same face as PaintHelpDown, with a different pair of gradient colours.
    PaintHelpFace(p, 32, QColor(0x64, 0xb5, 0xf6), QColor(0x15, 0x65, 0xc0));
}

void PaintHelpDown(QPainter& p)
{
    PaintHelpFace(p, 32, QColor(0x1e, 0x5a, 0xa8), QColor(0x0a, 0x2f, 0x6e));
}

// ---- Icon button faces (20 x 20) -----------------------------------------------------------

void PaintAddButton(QPainter& p)
{
    FillEllipse(p, QRectF(1, 1, 18, 18), QColor(0x81, 0xc7, 0x84), QColor(0x2e, 0x7d, 0x32),
                QColor(0x1b, 0x5e, 0x20), 1);
    PlusSign(p, QPointF(10, 10), 5, 2.6, Qt::white);
}

void PaintRemoveButton(QPainter& p)
{
    FillEllipse(p, QRectF(1, 1, 18, 18), QColor(0xef, 0x9a, 0x9a), QColor(0xc6, 0x28, 0x28),
                QColor(0x8e, 0x1b, 0x1b), 1);
    MinusSign(p, QPointF(10, 10), 5, 2.6, Qt::white);
}

void PaintActionMenuButton(QPainter& p)
{
    // The gear sits left of centre, at (7, 10), to leave room for the small down-pointing triangle
    // between x = 15 and 20.
    FillPath(p, Gear(QPointF(7, 10), 6.4, 4.7, 1.9, 8), QColor(0x90, 0xa4, 0xae), QColor(0x45, 0x5a, 0x64),
             QColor(0x26, 0x32, 0x38), 0.8);
    QPainterPath arrow;
    arrow.moveTo(15, 8.5);
    arrow.lineTo(20, 8.5);
    arrow.lineTo(17.5, 12.5);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x26, 0x32, 0x38));
    p.drawPath(arrow);
}

void PaintHelpButton(QPainter& p)
{
    PaintHelpFace(p, 20, QColor(0x64, 0xb5, 0xf6), QColor(0x15, 0x65, 0xc0));
}

void PaintDeleteButton(QPainter& p)
{
    // A rubbish bin: lid with its handle, and a ribbed body.
    p.setPen(Outline(QColor(0x37, 0x47, 0x4f), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(7.5, 1.5, 5, 2.5), 0.8, 0.8);
    FillRoundedRect(p, QRectF(2.5, 3.5, 15, 3), 1, QColor(0xb0, 0xbe, 0xc5), QColor(0x78, 0x90, 0x9c),
                    QColor(0x37, 0x47, 0x4f), 1);
    QPainterPath body;
    body.moveTo(4, 7);
    body.lineTo(16, 7);
    body.lineTo(14.8, 18.5);
    body.lineTo(5.2, 18.5);
    body.closeSubpath();
    FillPath(p, body, QColor(0xcf, 0xd8, 0xdc), QColor(0x78, 0x90, 0x9c), QColor(0x37, 0x47, 0x4f), 1);
    p.setPen(Outline(QColor(0x37, 0x47, 0x4f), 1));
    for (qreal x : {7.5, 10.0, 12.5})
        p.drawLine(QPointF(x, 9), QPointF(x, 16.5));
}

void PaintOk(QPainter& p)
{
    p.setPen(Outline(QColor(0x2e, 0x7d, 0x32), 3.4));
    p.setBrush(Qt::NoBrush);
    // Stroke only: a three-point tick drawn with a pen 3.4 wide.
    p.drawPolyline(QPolygonF({QPointF(3.5, 10.5), QPointF(8, 15.5), QPointF(16.5, 4.5)}));
}

void PaintCancel(QPainter& p)
{
    // No brush is set here; the two crossing lines need only the pen.
    p.setPen(Outline(QColor(0xc6, 0x28, 0x28), 3.4));
    p.drawLine(QPointF(4.5, 4.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(15.5, 4.5), QPointF(4.5, 15.5));
}

// ---- FTP pane buttons ----------------------------------------------------------------------

void PaintButtonFace(QPainter& p, const QRectF& r)
{
    // The face is inset by half a pixel so its 1-wide outline, centred on the edge, covers pixels
    // 0 to 51 of the 51-wide button instead of being cut in half at the image border.
    FillRoundedRect(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 4, QColor(0xfc, 0xfc, 0xfc),
                    QColor(0xd5, 0xd8, 0xdb), QColor(0x8a, 0x94, 0x9c), 1);
}

void PaintPopupMenuIcon(QPainter& p)
{
    // 51 x 22: a gear and a menu triangle on a button face.
    PaintButtonFace(p, QRectF(0, 0, 51, 22));
    FillPath(p, Gear(QPointF(20, 11), 7.5, 5.5, 2.3, 8), QColor(0x90, 0xa4, 0xae), QColor(0x45, 0x5a, 0x64),
             QColor(0x26, 0x32, 0x38), 0.8);
    QPainterPath arrow;
    // The menu triangle points down, between x = 30.5 and 37.5, to the right of the gear.
    arrow.moveTo(30.5, 9);
    arrow.lineTo(37.5, 9);
    arrow.lineTo(34, 13.5);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x26, 0x32, 0x38));
    p.drawPath(arrow);
}

void PaintFtpUpLevel(QPainter& p)
{
    // 37 x 22: a folder with an arrow pointing up out of it.
    PaintButtonFace(p, QRectF(0, 0, 37, 22));
    QPainterPath folder;
    folder.moveTo(7, 8);
    folder.lineTo(12, 8);
    folder.lineTo(13.5, 9.5);
    folder.lineTo(22, 9.5);
    folder.lineTo(22, 18);
    folder.lineTo(7, 18);
    folder.closeSubpath();
    FillPath(p, folder, QColor(0xff, 0xe0, 0x82), QColor(0xf0, 0xa8, 0x1a), QColor(0x8d, 0x5f, 0x00), 1);
    p.setPen(Outline(QColor(0x1b, 0x5e, 0x20), 0.8));
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    // The up arrow, from y = 19 to 2.5 at x = 27.5, sits to the right of the folder, which ends at
    // x = 22.
    p.drawPath(Arrow(QPointF(27.5, 19), QPointF(27.5, 2.5), 3.5, 9, 6));
}

void PaintFtpConnect(QPainter& p)
{
    // 16 x 16: a green disc with a white plug.
    FillEllipse(p, QRectF(0.5, 0.5, 15, 15), QColor(0x81, 0xc7, 0x84), QColor(0x2e, 0x7d, 0x32),
                QColor(0x1b, 0x5e, 0x20), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.6, 3, 1.6, 3.2));
    p.drawRect(QRectF(8.8, 3, 1.6, 3.2));
    // The plug: two prongs at the top, a rounded body from y = 6 and a cord down to 13.5, all
    // inside the 15-wide disc.
    p.drawRoundedRect(QRectF(4.3, 6, 7.4, 4.5), 1.5, 1.5);
    p.drawRect(QRectF(7.2, 10, 1.6, 3.5));
}

void PaintFtpStop(QPainter& p)
{
    // 16 x 16: a red stop sign.
    QPainterPath octagon;
    for (int i = 0; i < 8; ++i) {
        // Vertices start half a step, pi / 8, past 0 and go round in steps of pi / 4 on a radius
        // of 7.6 about (8, 8), so the first is at about (15.02, 10.91), and the top, bottom, left
        // and right sides are straight.
        const qreal angle = M_PI / 8 + i * M_PI / 4;
        const QPointF point(8 + 7.6 * qCos(angle), 8 + 7.6 * qSin(angle));
        if (i == 0)
            octagon.moveTo(point);
        else
            octagon.lineTo(point);
    }
    octagon.closeSubpath();
    FillPath(p, octagon, QColor(0xef, 0x53, 0x50), QColor(0xb7, 0x1c, 0x1c), QColor(0x7f, 0x00, 0x00), 1);
    // The white rim of a road stop sign, so the eight sides read at this size.
    p.setPen(Outline(Qt::white, 0.9));
    p.setBrush(Qt::NoBrush);
    // The rim is the same octagon scaled to 0.78 about its centre: the transform moves (8, 8) to
    // the origin, scales, then moves it back, so the radius becomes about 5.93.
    p.drawPath(QTransform().translate(8, 8).scale(0.78, 0.78).translate(-8, -8).map(octagon));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The bar runs from x = 3.5 to 12.5, centred on 8, across the middle of the sign.
    p.drawRect(QRectF(3.5, 6.8, 9, 2.6));
}

// ---- Picture buttons (23 x 20, JPEG) -------------------------------------------------------

enum class Face { Up, Pressed, Disabled };

// Paints one of six 23 x 20 picture buttons. Pressed changes the top and bottom colours and the
// sign, Disabled changes the bottom colour, edge and sign, and plus picks the plus or the minus.
// The sign is centred at (11.5, 10), the centre of the rectangle inset by 0.5.
void PaintSmallButton(QPainter& p, Face face, bool plus)
{
    const QRectF r(0.5, 0.5, 22, 19);
    const QColor top = face == Face::Pressed ? QColor(0xb4, 0xb9, 0xbe) : QColor(0xfa, 0xfa, 0xfa);
    const QColor bottom = face == Face::Pressed ? QColor(0x96, 0x9c, 0xa3)
                                                : (face == Face::Disabled ? QColor(0xee, 0xee, 0xee)
                                                                          : QColor(0xd2, 0xd6, 0xda));
    const QColor edge = face == Face::Disabled ? QColor(0xc8, 0xc8, 0xc8) : QColor(0x7d, 0x86, 0x8e);
    p.setPen(Outline(edge, 1));
    p.setBrush(Vertical(r, top, bottom));
    p.drawRect(r);
    const QColor sign = face == Face::Disabled
                            ? QColor(0xb8, 0xb8, 0xb8)
                            : (face == Face::Pressed ? QColor(0x10, 0x10, 0x10) : QColor(0x33, 0x3b, 0x42));
    if (plus)
        PlusSign(p, QPointF(11.5, 10), 5, 2.2, sign);
    else
        MinusSign(p, QPointF(11.5, 10), 5, 2.2, sign);
}

void PaintPicAdd(QPainter& p)
{
    PaintSmallButton(p, Face::Up, true);
}
void PaintPicAddPressed(QPainter& p)
{
    PaintSmallButton(p, Face::Pressed, true);
}
void PaintPicAddDisabled(QPainter& p)
{
    PaintSmallButton(p, Face::Disabled, true);
}
void PaintPicRemove(QPainter& p)
{
    PaintSmallButton(p, Face::Up, false);
}
void PaintPicRemovePressed(QPainter& p)
{
    PaintSmallButton(p, Face::Pressed, false);
}
void PaintPicRemoveDisabled(QPainter& p)
{
    PaintSmallButton(p, Face::Disabled, false);
}

// ---- Bracket backdrop tile (64 x 64) and slot backgrounds (95 x 16) -------------------------

void PaintBackground(QPainter& p)
{
    // A quiet diagonal weave that repeats seamlessly every 64 pixels.
    p.fillRect(QRect(0, 0, 64, 64), QColor(0xe4, 0xea, 0xf0));
    // Antialiasing is turned off so each diagonal falls on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0xd8, 0xe0, 0xe8));
    // Sixteen offsets from -64 to 56, 8 apart, each give one line down to the right and one down
    // to the left; starting at -64 lets lines that begin left of the tile still cross its
    // lower-left part.
    for (int offset = -64; offset < 64; offset += 8) {
        p.drawLine(offset, 0, offset + 63, 63);
        p.drawLine(offset + 63, 0, offset, 63);
    }
}

// Colours and shape of one bracket slot: accent is left default-constructed, and so invalid, when
// the slot has no side bar, and round picks the rounded look.
struct SlotLook
{
    QColor top, bottom, edge, accent;
    bool round;
};

// A round slot is one rounded rectangle with radius 7.5, half its height of 15, so its ends are
// semicircles, and it returns before the highlight and accent. A square slot gets a gradient
// rectangle, a translucent white line one pixel in along its top, and a 3-wide bar at the left
// when its accent is valid, as only in kSilverRed and kSilverDarkRed.
void PaintSlot(QPainter& p, const SlotLook& look)
{
    const QRectF r(0.5, 0.5, 94, 15);
    if (look.round) {
        FillRoundedRect(p, r, 7.5, look.top, look.bottom, look.edge, 1);
        return;
    }
    p.setPen(Outline(look.edge, 1));
    p.setBrush(Vertical(r, look.top, look.bottom));
    p.drawRect(r);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawLine(QPointF(1.5, 1.5), QPointF(93.5, 1.5));
    if (look.accent.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.accent);
        p.drawRect(QRectF(1, 1, 3, 14));
    }
}

// Round slots keep pure white outside their shape, which the bracket may treat as transparent;
// their own colours never reach pure white.
const SlotLook kIceBlue{{0xea, 0xf5, 0xfe}, {0xb3, 0xd9, 0xf5}, {0x6f, 0xa6, 0xd1}, {}, true};
const SlotLook kIceDarkBlue{{0x9f, 0xcb, 0xf0}, {0x5e, 0x9c, 0xd3}, {0x35, 0x69, 0x9a}, {}, true};
const SlotLook kPlatinum{{0xfb, 0xfb, 0xfb}, {0xd9, 0xdb, 0xdd}, {0xa0, 0xa4, 0xa8}, {}, false};
const SlotLook kPlatinumDark{{0xdb, 0xdd, 0xdf}, {0xad, 0xb1, 0xb5}, {0x76, 0x7b, 0x80}, {}, false};
const SlotLook kBlueLite{{0xe2, 0xef, 0xfb}, {0xb3, 0xd1, 0xee}, {0x75, 0xa0, 0xc9}, {}, false};
const SlotLook kBlueDark{{0xa6, 0xc6, 0xe8}, {0x6a, 0x98, 0xc8}, {0x3e, 0x6b, 0x99}, {}, false};
const SlotLook kLightLime{{0xf1, 0xfa, 0xdf}, {0xcb, 0xe9, 0x9b}, {0x88, 0xb5, 0x45}, {}, true};
const SlotLook kDarkLime{{0xc8, 0xe6, 0x8d}, {0x8d, 0xc0, 0x49}, {0x5a, 0x86, 0x27}, {}, true};
const SlotLook kSilverRed{
    {0xfa, 0xfa, 0xfa}, {0xd6, 0xd8, 0xda}, {0xa0, 0xa4, 0xa8}, {0xd3, 0x2f, 0x2f}, false};
const SlotLook kSilverDarkRed{
    {0xdb, 0xdd, 0xdf}, {0xae, 0xb2, 0xb6}, {0x76, 0x7b, 0x80}, {0x8e, 0x1b, 0x1b}, false};

// Each wrapper fixes one look, so every slot entry in Drawings() names a plain painting function.
void PaintBlueLtRd(QPainter& p)
{
    PaintSlot(p, kIceBlue);
}
void PaintBlueDkRd(QPainter& p)
{
    PaintSlot(p, kIceDarkBlue);
}
void PaintSilverLtSq(QPainter& p)
{
    PaintSlot(p, kPlatinum);
}
void PaintSilverDkSq(QPainter& p)
{
    PaintSlot(p, kPlatinumDark);
}
void PaintBlueLtSq(QPainter& p)
{
    PaintSlot(p, kBlueLite);
}
void PaintBlueDkSq(QPainter& p)
{
    PaintSlot(p, kBlueDark);
}
void PaintLimeLtRd(QPainter& p)
{
    PaintSlot(p, kLightLime);
}
void PaintLimeDkRd(QPainter& p)
{
    PaintSlot(p, kDarkLime);
}
void PaintRedltSq(QPainter& p)
{
    PaintSlot(p, kSilverRed);
}
void PaintRedDkSq(QPainter& p)
{
    PaintSlot(p, kSilverDarkRed);
}

} // namespace

const QList<Drawing>& Drawings()
{
    // Sizes shared by several entries; sizes used only once are written inline.
    const QSize icon(32, 32);
    const QSize face(20, 20);
    const QSize small(16, 16);
    const QSize slot(95, 16);
    const QSize button(23, 20);
    // Built once on first call as a function-local static and returned by reference from then on.
    // The Composite entries are the only ones given a second file name, for their mask;
    // Help_down.bmp names Help_mask.bmp, while Help.bmp is Opaque and has none.
    static const QList<Drawing> drawings = {
        {"appearance.png", icon, Storage::Composite, PaintAppearance, "appearance_mask.png"},
        {"bracket.png", icon, Storage::Composite, PaintBracket, "bracket_mask.png"},
        {"fields.png", icon, Storage::Composite, PaintFields, "fields_mask.png"},
        {"ftp2.png", icon, Storage::Composite, PaintFtp2, "ftp2Mask.png"},
        {"import.png", icon, Storage::Composite, PaintImport, "import_mask.png"},
        {"logo.png", QSize(64, 64), Storage::Composite, PaintLogo, "logo_mask.png"},
        {"mail.png", icon, Storage::Composite, PaintMail, "mail_mask.png"},
        {"mail_pref.png", icon, Storage::Composite, PaintMailPref, "mail_pref_mask.png"},
        {"newFile.png", icon, Storage::Composite, PaintNewFile, "newFile_mask.png"},
        {"open_folder.png", icon, Storage::Composite, PaintOpenFolder, "open_folder_mask.png"},
        {"payouts.png", icon, Storage::Composite, PaintPayouts, "payouts_mask.png"},
        {"print.png", icon, Storage::Composite, PaintPrint, "print_mask.png"},
        {"reports_toolbar.png", icon, Storage::Composite, PaintReports, "reports_toolbar_mask.png"},
        {"save.png", icon, Storage::Composite, PaintSave, "save_mask.png"},
        {"scoring.png", icon, Storage::Composite, PaintScoring, "scoring_mask.png"},
        {"settings.png", icon, Storage::Composite, PaintSettings, "settings_mask.png"},
        {"Web.png", icon, Storage::Composite, PaintWeb, "Web_mask.png"},
        {"webform.png", icon, Storage::Composite, PaintWebForm, "webform_mask.png"},
        {"column2_16x16.png", small, Storage::Composite, PaintColumns, "column2_16x16Mask.png"},
        {"download.bmp", small, Storage::Composite, PaintDownload, "download_mask.bmp"},
        {"Help_down.bmp", icon, Storage::Composite, PaintHelpDown, "Help_mask.bmp"},

        {"AddButton.png", face, Storage::Transparent, PaintAddButton},
        {"RemoveButton.png", face, Storage::Transparent, PaintRemoveButton},
        {"ActionMenuButton.png", face, Storage::Transparent, PaintActionMenuButton},
        {"HelpButton.png", face, Storage::Transparent, PaintHelpButton},
        {"DeleteButton.png", face, Storage::Transparent, PaintDeleteButton},
        {"ok.bmp", face, Storage::Opaque, PaintOk},
        {"xcancel.bmp", face, Storage::Opaque, PaintCancel},
        {"popupmenuIcon.png", QSize(51, 22), Storage::Transparent, PaintPopupMenuIcon},
        {"ftpUpLevel.png", QSize(37, 22), Storage::Transparent, PaintFtpUpLevel},
        {"ftp_connect.png", small, Storage::Transparent, PaintFtpConnect},
        {"ftp_stop.png", small, Storage::Transparent, PaintFtpStop},
        {"Help.bmp", icon, Storage::Opaque, PaintHelp},
        {"PicAdd.jpg", button, Storage::Opaque, PaintPicAdd},
        {"PicAddPressed.jpg", button, Storage::Opaque, PaintPicAddPressed},
        {"PicAddDisabled.jpg", button, Storage::Opaque, PaintPicAddDisabled},
        {"PicRemove.jpg", button, Storage::Opaque, PaintPicRemove},
        {"PicRemovePressed.jpg", button, Storage::Opaque, PaintPicRemovePressed},
        {"PicRemoveDisabled.jpg", button, Storage::Opaque, PaintPicRemoveDisabled},
        {"background.bmp", QSize(64, 64), Storage::Opaque, PaintBackground},

        {"BlueLtRd.bmp", slot, Storage::Opaque, PaintBlueLtRd},
        {"BlueDkRd.bmp", slot, Storage::Opaque, PaintBlueDkRd},
        {"SilverLtSq.bmp", slot, Storage::Opaque, PaintSilverLtSq},
        {"SilverDkSq.bmp", slot, Storage::Opaque, PaintSilverDkSq},
        {"BlueLtSq.bmp", slot, Storage::Opaque, PaintBlueLtSq},
        {"BlueDkSq.bmp", slot, Storage::Opaque, PaintBlueDkSq},
        {"LimeLtRd.bmp", slot, Storage::Opaque, PaintLimeLtRd},
        {"LimeDkRd.bmp", slot, Storage::Opaque, PaintLimeDkRd},
        {"RedltSq.bmp", slot, Storage::Opaque, PaintRedltSq},
        {"RedDkSq.bmp", slot, Storage::Opaque, PaintRedDkSq},
    };
    return drawings;
}
