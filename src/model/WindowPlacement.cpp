/*
 * Computes frames from screen rectangles alone: ScreenOf finds the area holding a parent frame,
 * Over centres a new frame on the parent, and KeepInside fits a frame into an area.
 */
#include "model/WindowPlacement.h"

#include <algorithm>
#include <limits>

namespace WindowPlacement {

QRect ScreenOf(const ScreenGeometry& screens, const QRect& parentFrame)
{
    if (screens.available.isEmpty())
        return {};
    QRect best;
    qint64 bestOverlap = 0;
    for (const QRect& area : screens.available) {
        const QRect shared = area.intersected(parentFrame);
        // Areas are multiplied in 64 bits so two large sides cannot overflow; a tie keeps the
        // earlier screen, since only a strictly larger overlap replaces it.
        const qint64 overlap = shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = area;
        }
    }
    if (bestOverlap > 0)
        return best;
    // A parent wholly off every screen: the screen nearest to it.
    if (!parentFrame.isValid())
        return screens.available.first();
    const QPoint centre = parentFrame.center();
    qint64 nearest = std::numeric_limits<qint64>::max();
    for (const QRect& area : screens.available) {
        const QPoint gap = centre - area.center();
        const qint64 distance = qint64(gap.x()) * gap.x() + qint64(gap.y()) * gap.y();
        if (distance < nearest) {
            nearest = distance;
            best = area;
        }
    }
    return best;
}

QRect Over(const QRect& parentFrame, const QSize& frameSize, std::optional<int> left)
{
    QRect frame(QPoint(0, 0), frameSize);
    frame.moveCenter(parentFrame.center());
    if (left)
        frame.moveLeft(*left);
    return frame;
}

QRect KeepInside(const QRect& frame, const QRect& area)
{
    if (area.isEmpty())
        return frame;
    QRect kept = frame;
    kept.setWidth(std::min(frame.width(), area.width()));
    kept.setHeight(std::min(frame.height(), area.height()));
    // The top-left corner wins: the title bar stays reachable.
    kept.moveLeft(std::max(area.left(), std::min(kept.left(), area.right() - kept.width() + 1)));
    kept.moveTop(std::max(area.top(), std::min(kept.top(), area.bottom() - kept.height() + 1)));
    return kept;
}

} // namespace WindowPlacement
