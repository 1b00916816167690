#pragma once
// AKCore, widget side: windows and controls as items of the animation kit, their content
// rectangles, and the one-call Animate that the settings window uses when it changes pages.

#include "controls/AKCore.h"

#include <QRect>

class QWidget;

namespace AKCore {

// The widget as an animated item: a window when it is one, otherwise a control. A widget
// destroyed while it animates is left alone by the rest of its task.
std::shared_ptr<AKItem> ItemFor(QWidget* widget);

// A control's place in its window and its size; a window's content area on the screen and its
// size. Setting a control sets all four; setting a window changes only the sides that differ.
QRect ContentRect(const QWidget* widget);
void ContentRect(QWidget* widget, const QRect& rect);

// A move task for the window to its present rectangle, duration and easing 0.
std::shared_ptr<AKMoveTask> NewMoveTask(QWidget* window);
// Moves and sizes the window to the target over duration seconds along the easing curve; returns
// at once. Throws std::invalid_argument without a window.
void Animate(QWidget* window, const QRect& target, double duration, int easing);

} // namespace AKCore
