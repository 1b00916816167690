#pragma once
// Small drawing helpers shared by the picture drawings: gradients, outlines, arrows, gears and
// the button faces.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace Painting {

QLinearGradient Vertical(const QRectF& rect, const QColor& top, const QColor& bottom);
QPen Outline(const QColor& colour, qreal width = 1.0);

// A closed path filled with a vertical gradient and outlined.
void FillPath(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& bottom,
              const QColor& outline, qreal width = 1.0);
void FillRoundedRect(QPainter& p, const QRectF& rect, qreal radius, const QColor& top, const QColor& bottom,
                     const QColor& outline, qreal width = 1.0);
void FillEllipse(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom,
                 const QColor& outline, qreal width = 1.0);

// A block arrow from tail to head (any direction), shaft and head widths in pixels.
QPainterPath Arrow(QPointF tail, QPointF head, qreal shaftWidth, qreal headWidth, qreal headLength);
// A cog wheel centred on the point, with a round hole.
QPainterPath Gear(QPointF centre, qreal outerRadius, qreal innerRadius, qreal holeRadius, int teeth);
// A five-pointed star.
QPainterPath Star(QPointF centre, qreal outerRadius, qreal innerRadius);

// Text centred in a rectangle, bold sans serif at the pixel size.
void CentredText(QPainter& p, const QRectF& rect, const QString& text, int pixelSize, const QColor& colour,
                 bool bold = true);

// A plus or minus sign centred in the rectangle.
void PlusSign(QPainter& p, QPointF centre, qreal halfLength, qreal thickness, const QColor& colour);
void MinusSign(QPainter& p, QPointF centre, qreal halfLength, qreal thickness, const QColor& colour);

} // namespace Painting
