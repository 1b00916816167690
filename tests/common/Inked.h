#pragma once
// How much of a widget is drawn in (about) a colour: its pixels within a small distance of it.

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdlib>

inline int inked(QWidget* widget, const QColor& colour)
{
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                         std::abs(c.blue() - colour.blue()) <
                     60;
        }
    return count;
}
