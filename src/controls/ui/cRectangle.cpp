#include "controls/ui/cRectangle.h"

#include <QPainter>

cRectangle::cRectangle(QWidget* parent) : QWidget(parent)
{}

// Drawn without smoothing, so fill and outline cover exactly the control's own pixels.
void cRectangle::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const qreal radius = arc / 2.0;
    g.setPen(Qt::NoPen);
    g.setBrush(BackgroundColor);
    g.drawRoundedRect(QRectF(rect()), radius, radius);
    // The outline after the fill, so it shows on any fill colour.
    g.setPen(QPen(BorderColor, 0));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(rect().adjusted(0, 0, -1, -1)), radius, radius);
    emit Paint();
}
