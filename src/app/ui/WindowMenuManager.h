#pragma once
// WindowMenuManager: the operations of the Window menu: listing a window, bringing every window
// forward, minimising, zooming and choosing the screen a window belongs to. It also follows the
// windows' front-to-back order, which the toolkit does not report.

#include <QList>

class QWidget;
class WindowMenuWindow;

namespace WindowMenuManager {

// Appends the window's entry to the Window menu.
void Add(WindowMenuWindow* window);
// Whether the Window menu lists the window.
bool HasEntry(const WindowMenuWindow* window);

// Shows the window, restored if it was minimised, and brings it to the front.
void ShowWindow(QWidget* window);
// Brings every window of the application in front of other applications' windows, keeping their
// order among themselves.
void BringAllToFront();
// The index of the screen the window belongs to, in QGuiApplication::screens() order.
int FindBestScreen(const QWidget* window);
// Minimises the window when it can be minimised; otherwise nothing.
void Minimize(QWidget* window);
// Toggles the window between filling its screen and its bounds from before.
void Zoom(WindowMenuWindow* window);

// The window came to the front; the application reports each activation here.
void Activated(QWidget* window);
// The application's visible windows, front first.
QList<QWidget*> FrontToBack();

} // namespace WindowMenuManager
