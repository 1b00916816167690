#pragma once
// WindowPlacement: where a window or sheet goes: over its pool window and wholly on the screen
// that holds that window, title bar and buttons included. Rectangles are frames (the window with
// its title bar and borders); the widget side converts.

#include "model/ScreenGeometry.h"

#include <QRect>
#include <QSize>

#include <optional>

namespace WindowPlacement {

// The usable area of the screen that holds the parent's frame: the one it overlaps most, else the
// one nearest its centre, else the main screen. An empty rectangle when there is no screen.
QRect ScreenOf(const ScreenGeometry& screens, const QRect& parentFrame);

// A frame of that size centred over the parent's frame; left, when given, replaces the centred
// left edge (a placement a window asks for). Not yet kept on any screen.
QRect Over(const QRect& parentFrame, const QSize& frameSize, std::optional<int> left = std::nullopt);

// The frame moved, and shortened or narrowed first where it is larger, so that it lies wholly
// inside the area; an empty area leaves it as it is.
QRect KeepInside(const QRect& frame, const QRect& area);

} // namespace WindowPlacement
