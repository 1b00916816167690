#pragma once
// ScreenGeometry: where windows may go, as the screens report it. The window records check stored
// bounds against it; tests describe screens of their own.

#include <QList>
#include <QPoint>
#include <QRect>

struct ScreenGeometry
{
    // The usable area of each screen (without panels and docks), the main screen first.
    QList<QRect> available;
    // False where the windowing system places windows itself (Wayland): only sizes apply there.
    bool canPlaceWindows = true;

    // The screens of the running application.
    static ScreenGeometry current();

    // True when a window's top-left corner at this point stays reachable on some screen: up to
    // 100 pixels left of a screen's usable area or 10 above it, and no further right or down
    // than its right and bottom edges.
    bool accepts(const QPoint& topLeft) const;
};
