/*
 * Hands every paint to the owner through Paint; the painter is valid only while the signal is
 * being emitted.
 */
#include "controls/ui/Canvas.h"

#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    emit Paint(&g);
}
