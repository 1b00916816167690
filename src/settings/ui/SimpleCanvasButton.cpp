/*
 * Draws the bevelled swatch by hand and turns a press followed by a release inside it into Action.
 */
#include "settings/ui/SimpleCanvasButton.h"

#include "settings/AppearanceSettings.h"

#include <QMouseEvent>
#include <QPainter>

SimpleCanvasButton::SimpleCanvasButton(QWidget* parent) : QWidget(parent)
{}

void SimpleCanvasButton::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    // While pressed, the bevel switches to dark edges so the swatch looks sunk.
    const QColor light = buttonPressed ? QColor(0, 0, 0) : QColor(255, 255, 255);
    const QColor shadow = buttonPressed ? QColor(75, 75, 75) : QColor(140, 140, 140);
    const QColor fill = buttonPressed ? AppearanceSettings::PressedColor(backcolor) : backcolor;
    // Row 0 and column 0 stay unpainted: what lies behind shows there.
    QPainter g(this);
    g.setPen(light);
    g.drawLine(1, 1, w, 1);
    g.drawLine(1, h - 1, 1, 1);
    g.setPen(shadow);
    g.drawLine(w - 1, 2, w - 1, h);
    g.drawLine(1, h - 1, w, h - 1);
    // For a 20 by 20 swatch the fill covers 2 to 18, inside the shadow lines at 19.
    g.fillRect(2, 2, w - 3, h - 3, fill);
}

void SimpleCanvasButton::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown();
    buttonPressed = true;
    repaint();
    // Accepted, so the release comes here wherever it happens.
    event->accept();
}

void SimpleCanvasButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Edges are excluded: a release at x 0 or at x equal to the width raises no Action, but the
    // pressed look still ends.
    if (at.x() > 0 && at.x() < width() && at.y() > 0 && at.y() < height())
        emit Action();
    buttonPressed = false;
    repaint();
    event->accept();
}
