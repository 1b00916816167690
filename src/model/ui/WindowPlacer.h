#pragma once
// WindowPlacer: puts every window and sheet the program opens over its pool window and keeps it
// wholly on the screen that holds that window, title bar and buttons included, also when it grows
// later (a page change); one taller or wider than that screen is shortened to fit. The geometry is
// WindowPlacement's; tests install screens of their own.

#include "model/ScreenGeometry.h"

#include <QMargins>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

namespace WindowPlacer {

// The screens placement uses: the running application's, or those a test installed.
using Screens = std::function<ScreenGeometry()>;
ScreenGeometry screens();
// Replaces the screens (an empty one: the application's); answers the one before.
Screens installScreens(Screens screens);

// From now on the window is placed when it shows: over over's window (centred, with left as its
// frame's left edge when given), or, where it was given bounds of its own (a stored position),
// there; then kept on the screen of over's window (without one, its parent's, else its own
// screen). Calling it again for the same window only changes what it is placed over, and only
// when over is given.
void Attach(QWidget& window, const QWidget* over, std::optional<int> left = std::nullopt);

// Places the window now, as showing it would.
void Place(QWidget& window);

// Where a window that asks for that geometry (its content, as setGeometry takes it) would be kept:
// moved, and shortened where needed, onto the screen that placement keeps it on. For windows that
// animate towards a new size, so the animation ends where the window may stay.
QRect KeptOnScreen(const QWidget& window, const QRect& geometry);

// The window's frame: its geometry with the title bar and borders the desktop drew; before the
// desktop has drawn them (or where it draws none, offscreen), those of a usual title bar.
QRect Frame(const QWidget& window);
QMargins FrameMargins(const QWidget& window);

} // namespace WindowPlacer
