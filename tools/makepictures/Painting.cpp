/*
 * Builds vector shapes and paints them with a QPainter for the picture drawings. Arrow, Gear and
 * Star return paths in pixel coordinates. FillRoundedRect and FillEllipse turn their shapes into
 * paths and hand them to FillPath, which fills with a top-to-bottom gradient and strokes an
 * outline. Every painting helper sets the painter's brush, pen or font and leaves it set, so later
 * calls on the same painter inherit that state.
 */
#include "Painting.h"

#include <QFont>
#include <QtMath>

namespace Painting {

QLinearGradient Vertical(const QRectF& rect, const QColor& top, const QColor& bottom)
{
    // The gradient runs down the rectangle's left edge, so colour changes only with height and is
    // stretched over exactly the shape's box.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QPen Outline(const QColor& colour, qreal width)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void FillPath(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& bottom,
              const QColor& outline, qreal width)
{
    p.setBrush(Vertical(path.boundingRect(), top, bottom));
    // A default-constructed, invalid colour means no outline is stroked.
    p.setPen(outline.isValid() ? Outline(outline, width) : QPen(Qt::NoPen));
    p.drawPath(path);
}

void FillRoundedRect(QPainter& p, const QRectF& rect, qreal radius, const QColor& top, const QColor& bottom,
                     const QColor& outline, qreal width)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    FillPath(p, path, top, bottom, outline, width);
}

void FillEllipse(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom,
                 const QColor& outline, qreal width)
{
    QPainterPath path;
    path.addEllipse(rect);
    FillPath(p, path, top, bottom, outline, width);
}

QPainterPath Arrow(QPointF tail, QPointF head, qreal shaftWidth, qreal headWidth, qreal headLength)
{
    // The arrow is first laid out along the x axis from the origin, with its tip at (length, 0).
    const qreal length = QLineF(tail, head).length();
    QPainterPath path;
    path.moveTo(0, -shaftWidth / 2);
    path.lineTo(length - headLength, -shaftWidth / 2);
    path.lineTo(length - headLength, -headWidth / 2);
    path.lineTo(length, 0);
    path.lineTo(length - headLength, headWidth / 2);
    path.lineTo(length - headLength, shaftWidth / 2);
    path.lineTo(0, shaftWidth / 2);
    path.closeSubpath();
    QTransform transform;
    transform.translate(tail.x(), tail.y());
    // The path is rotated about the origin and then moved to the tail. For example, tail (10,10)
    // and head (10,40) give length 30 and an angle of 90 degrees, so the arrow points down.
    transform.rotate(qRadiansToDegrees(qAtan2(head.y() - tail.y(), head.x() - tail.x())));
    return transform.map(path);
}

QPainterPath Gear(QPointF centre, qreal outerRadius, qreal innerRadius, qreal holeRadius, int teeth)
{
    QPainterPath path;
    // Each tooth takes four evenly spaced points: two at the outer radius for its top and two at
    // the inner radius for the gap. For example, 8 teeth give 32 points 11.25 degrees apart.
    const int steps = teeth * 4;
    for (int i = 0; i < steps; ++i) {
        const qreal angle = 2 * M_PI * i / steps;
        const qreal radius = (i % 4 == 0 || i % 4 == 1) ? outerRadius : innerRadius;
        const QPointF point(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, holeRadius, holeRadius);
    return path.subtracted(hole);
}

QPainterPath Star(QPointF centre, qreal outerRadius, qreal innerRadius)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Points start at -90 degrees, the top in Qt's y-down coordinates, and step 36 degrees.
        // Even steps are the five tips.
        const qreal angle = -M_PI / 2 + M_PI * i / 5;
        const qreal radius = i % 2 == 0 ? outerRadius : innerRadius;
        const QPointF point(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void CentredText(QPainter& p, const QRectF& rect, const QString& text, int pixelSize, const QColor& colour,
                 bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(rect, Qt::AlignCenter, text);
}

void PlusSign(QPainter& p, QPointF centre, qreal halfLength, qreal thickness, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The two bars overlap at the centre, and with no pen they show as one solid shape.
    p.drawRect(QRectF(centre.x() - halfLength, centre.y() - thickness / 2, 2 * halfLength, thickness));
    p.drawRect(QRectF(centre.x() - thickness / 2, centre.y() - halfLength, thickness, 2 * halfLength));
}

void MinusSign(QPainter& p, QPointF centre, qreal halfLength, qreal thickness, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(centre.x() - halfLength, centre.y() - thickness / 2, 2 * halfLength, thickness));
}

} // namespace Painting
