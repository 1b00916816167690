/*
 * Follows window order itself: Activated moves a window to the head of a static list of guarded
 * pointers, and FrontToBack merges that list with the other visible top-level windows. ShowWindow,
 * BringAllToFront, Minimize and Zoom act on the widgets directly; FindBestScreen and Zoom pass
 * screen rectangles to WindowMenuGeometry. Add and HasEntry work on the Window menu's entries.
 */
#include "app/ui/WindowMenuManager.h"

#include "app/MenuItems.h"
#include "app/ui/WindowMenuItem.h"
#include "app/ui/WindowMenuWindow.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace WindowMenuManager {

namespace {

// Windows in the order they last came to the front, front first.
QList<QPointer<QWidget>>& activationOrder()
{
    static QList<QPointer<QWidget>> order;
    return order;
}

bool isAppWindow(const QWidget* widget)
{
    // Counts only visible plain windows and dialogs; hidden windows, popups and tool windows are
    // left out.
    const Qt::WindowType type = widget->windowType();
    return widget->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

void Add(WindowMenuWindow* window)
{
    new WindowMenuItem(window);
}

bool HasEntry(const WindowMenuWindow* window)
{
    MenuItem* menu = MenuItems::WindowMenu();
    for (int i = 0; i < menu->Count(); ++i) {
        auto* entry = qobject_cast<WindowMenuItem*>(menu->Item(i));
        if (entry && entry->mWindow == window)
            return true;
    }
    return false;
}

void Activated(QWidget* window)
{
    QList<QPointer<QWidget>>& order = activationOrder();
    // Drops destroyed windows and this window's old place so it appears once; [B, A, C] after
    // Activated(A) becomes [A, B, C].
    order.removeIf([window](const QPointer<QWidget>& known) { return !known || known == window; });
    order.prepend(window);
}

QList<QWidget*> FrontToBack()
{
    QList<QWidget*> windows;
    for (const QPointer<QWidget>& known : activationOrder()) {
        if (known && isAppWindow(known))
            windows.append(known);
    }
    // Windows that never came to the front stand behind, in the order they were made.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The contains check keeps a window already placed from being listed twice.
        if (isAppWindow(widget) && !windows.contains(widget))
            windows.append(widget);
    }
    return windows;
}

void ShowWindow(QWidget* window)
{
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

void BringAllToFront()
{
    const QList<QWidget*> windows = FrontToBack();
    // Raising from back to front leaves the first window on top: for [A, B, C] it raises C, B,
    // then A, keeping their order.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        (*it)->show();
        (*it)->raise();
    }
    if (!windows.isEmpty())
        windows.first()->activateWindow();
}

int FindBestScreen(const QWidget* window)
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    return WindowMenuGeometry::FindBestScreen(screens, window->geometry());
}

void Minimize(QWidget* window)
{
    // Windows without a minimise button are left as they are.
    if (window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
        window->showMinimized();
}

void Zoom(WindowMenuWindow* window)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    // value falls back to the first screen when the index is out of range, such as -1.
    const QScreen* screen = screens.value(FindBestScreen(window), screens.first());
    window->setGeometry(
        WindowMenuGeometry::Zoom(window->Zoom, window->geometry(), screen->availableGeometry()));
}

} // namespace WindowMenuManager
