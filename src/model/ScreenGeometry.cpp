#include "model/ScreenGeometry.h"

#include <QGuiApplication>
#include <QScreen>

ScreenGeometry ScreenGeometry::current()
{
    ScreenGeometry screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens.available.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens.available.append(screen->availableGeometry());
    }
    screens.canPlaceWindows = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return screens;
}

bool ScreenGeometry::accepts(const QPoint& topLeft) const
{
    for (const QRect& area : available) {
        // Both ends included; the right and bottom limits are the edges themselves, so a window
        // may start exactly at the far edge of its screen.
        const int right = area.x() + area.width();
        const int bottom = area.y() + area.height();
        if (topLeft.x() <= right && topLeft.x() >= area.x() - 100 && topLeft.y() <= bottom &&
            topLeft.y() >= area.y() - 10)
            return true;
    }
    return false;
}
