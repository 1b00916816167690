#pragma once
// MenuBarWidgets: shows a shared menu bar in a window. Every menu and submenu is one QMenu for
// the whole application, so each window's bar shows the same entries, with the same state.

#include "app/MenuBar.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace MenuBarWidgets {

// Gives the window (a QMainWindow, or a widget with a layout) a bar showing the menus of the
// model bar; returns it.
QMenuBar* Install(QWidget* window, MenuBar& bar);

// The menu shown for a menu title or submenu holder, made on first use and kept in step with
// the entry's children.
QMenu* MenuOf(MenuItem* holder);

} // namespace MenuBarWidgets
