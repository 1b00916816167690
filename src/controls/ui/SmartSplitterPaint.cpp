// Drawing the splitter's grip: ridges or dimples in the middle of the bar, pixel by pixel, and
// the outline shown while a drag waits for the mouse-up to lay the controls out.
#include "controls/SplitterGeometry.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/WindowLayout.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// Brightness above 1 (light shade tables) shows as white.
QColor grey(double brightness)
{
    return QColor::fromHsvF(0, 0, float(std::clamp(brightness, 0.0, 1.0)));
}

void plot(QPainter& g, int x, int y, const QColor& colour)
{
    g.fillRect(x, y, 1, 1, colour);
}

// A line with both of its end points.
void line(QPainter& g, int x1, int y1, int x2, int y2, const QColor& colour)
{
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    if (steps == 0) {
        plot(g, x1, y1, colour);
        return;
    }
    for (int i = 0; i <= steps; ++i) {
        const int x = x1 + int(std::lround(double(x2 - x1) * i / steps));
        const int y = y1 + int(std::lround(double(y2 - y1) * i / steps));
        plot(g, x, y, colour);
    }
}

} // namespace

// Enabled in the active window, or not yet initialised.
bool SmartSplitter::drawsNormal() const
{
    const SplitterGeometry* bar = model();
    return (isEnabled() && isActiveWindow()) || !bar || !bar->initialized();
}

void SmartSplitter::drawHandle(QPainter& g) const
{
    const SplitterGeometry* bar = model();
    if (!bar || bar->conceal())
        return;
    const int cx = width() / 2;
    const int cy = height() / 2;
    // A bar sticking out above its window draws its outline from the window's top.
    const int top = m_layout->geometry(this).top();
    const int d = top < 0 ? -top : 0;

    if (bar->DisableLiveDrag && bar->mouseDownTriggered()) {
        const QColor medium = grey(bar->greys().medium);
        g.fillRect(1, d + 1, width() - 2, height() - d - 2, palette().brush(backgroundRole()));
        line(g, 0, d, width() - 1, d, medium);
        line(g, 0, height() - 1, width() - 1, height() - 1, medium);
        line(g, 0, d, 0, height() - 1, medium);
        line(g, width() - 1, d, width() - 1, height() - 1, medium);
    }

    const int count = bar->handleCount;
    if (bar->handleDimple) {
        const int h = bar->handleLarge ? 5 : 3;
        for (int l = h * (1 - count); l <= h * count; l += 2 * h) {
            if (bar->isVertical())
                drawDimple(g, cx, cy - l);
            else
                drawDimple(g, cx - l, cy);
        }
        return;
    }
    // Offsets are whole pixels as they are formed: large ridges sit at -1 and 2.
    const double h = bar->handleLarge ? 1.5 : 1;
    for (int l = int(h * (1 - count)); l <= h * count; l = int(l + 2 * h)) {
        if (bar->isVertical())
            drawBar(g, cx + l, cy);
        else
            drawBar(g, cx, cy + l);
    }
}

void SmartSplitter::drawBar(QPainter& g, int x, int y) const
{
    const SplitterGeometry& bar = *model();
    const bool normal = drawsNormal();
    const auto& greys = bar.greys();
    const QColor light = grey(normal ? greys.light : greys.lightDisabled);
    const QColor medium = grey(normal ? greys.medium : greys.mediumDisabled);
    const QColor dark = grey(normal ? greys.dark : greys.darkDisabled);
    const int v = bar.handleLarge ? 9 : 5;
    if (bar.isVertical()) {
        if (!bar.handleLarge) {
            line(g, x, y - v, x, y + v, dark);
            return;
        }
        line(g, x, y - v, x, y + v, light);
        line(g, x - 1, y - v, x - 1, y + v, medium);
        line(g, x - 1, y - v, x, y - v, medium);
        line(g, x - 1, y + v, x, y + v, medium);
        return;
    }
    if (!bar.handleLarge) {
        line(g, x - v, y, x + v, y, dark);
        return;
    }
    line(g, x - v, y, x + v, y, light);
    line(g, x - v, y - 1, x + v, y - 1, medium);
    line(g, x - v, y - 1, x - v, y, medium);
    line(g, x + v, y - 1, x + v, y, medium);
}

void SmartSplitter::drawDimple(QPainter& g, int x, int y) const
{
    const SplitterGeometry& bar = *model();
    if (bar.handleLarge) {
        const auto& shades = drawsNormal() ? bar.dimplePixelValue() : bar.dimplePixelValueDisabled();
        for (int i = 1; i <= 5; ++i) {
            for (int j = 1; j <= 5; ++j) {
                const double v = shades[i - 1][j - 1];
                if (v >= 0)
                    plot(g, x - 3 + j, y - 3 + i, grey(v));
            }
        }
        return;
    }
    // Small dimples lighten only for an enabled bar in an inactive window (or before set-up).
    const bool lighter = (isEnabled() && !isActiveWindow()) || !bar.initialized();
    const double o = lighter ? 0.2 : 0.0;
    g.fillRect(x - 1, y - 1, 3, 3, grey((bar.backgroundDark() ? 0.68 : 0.8) + o));
    line(g, x - 1, y, x, y - 1, grey(0.44 + o));
    line(g, x, y + 1, x + 1, y, grey(0.6 + o));
    plot(g, x, y, grey(0.3 + o));
}
