#pragma once
// WindowMenuGeometry: the figures behind the Window menu's Zoom: which screen a window belongs to
// and the bounds it toggles between.

#include <QList>
#include <QRect>

namespace WindowMenuGeometry {

// Left clear at the top of a zoomed window for its title bar.
inline constexpr int kTitleBarHeight = 22;

// A window's zoom state: whether it fills its screen, and its bounds from before.
struct ZoomState
{
    bool IsZoomed = false;
    int OldLeft = 0;
    int OldTop = 0;
    int OldWidth = 0;
    int OldHeight = 0;
};

// The index of the screen (full bounds, in the system's order) whose vertical span holds the
// window's top edge and that overlaps the window most widely; of equal overlaps the higher index
// wins, and 0 when no screen qualifies.
int FindBestScreen(const QList<QRect>& screens, const QRect& window);

// Toggles the state and returns the window's new bounds: the screen's available area less the
// title bar when not zoomed, the bounds from before the zoom when zoomed.
QRect Zoom(ZoomState& state, const QRect& window, const QRect& availableArea);

} // namespace WindowMenuGeometry
