/*
 * Computes the Window menu's Zoom figures. FindBestScreen picks a screen index from the window's
 * top edge and horizontal overlap. Zoom flips a caller-held ZoomState between the available area
 * below the title-bar strip and the bounds it saved before zooming.
 */
#include "app/WindowMenuGeometry.h"

#include <algorithm>

namespace WindowMenuGeometry {

int FindBestScreen(const QList<QRect>& screens, const QRect& window)
{
    if (screens.size() <= 1)
        return 0;
    int best = 0;
    int result = 0;
    for (qsizetype i = screens.size() - 1; i >= 0; --i) {
        const QRect& screen = screens.at(i);
        // A screen counts only if the window's top edge lies in its vertical span. For example, a
        // screen at y 0 with height 1080 takes a window at y 1079 but not one at y 1080.
        if (screen.y() > window.y() || window.y() >= screen.y() + screen.height())
            continue;
        const int overlap = std::min(screen.x() + screen.width(), window.x() + window.width()) -
                            std::max(screen.x(), window.x());
        // Overlap can be zero or negative for a screen beside the window, so such a screen never
        // beats the starting best of 0.
        if (overlap > best) {
            best = overlap;
            result = int(i);
        }
    }
    return result;
}

QRect Zoom(ZoomState& state, const QRect& window, const QRect& availableArea)
{
    QRect bounds;
    if (!state.IsZoomed) {
        // The bounds are saved only when zooming in, so zooming out restores the window's size and
        // place from just before the zoom.
        state.OldLeft = window.x();
        state.OldTop = window.y();
        state.OldWidth = window.width();
        state.OldHeight = window.height();
        bounds = QRect(availableArea.x(), availableArea.y() + kTitleBarHeight, availableArea.width(),
                       availableArea.height() - kTitleBarHeight);
    } else {
        bounds = QRect(state.OldLeft, state.OldTop, state.OldWidth, state.OldHeight);
    }
    state.IsZoomed = !state.IsZoomed;
    return bounds;
}

} // namespace WindowMenuGeometry
