/*
 * Keeps one Window-menu entry per window. The constructor appends it, Action brings the window
 * forward through WindowMenuManager, and EnableMenu refreshes the caption or removes the entry.
 */
#include "app/ui/WindowMenuItem.h"

#include "app/MenuItems.h"
#include "app/ui/WindowMenuManager.h"
#include "app/ui/WindowMenuWindow.h"

namespace {

// The window's title as a caption, where "&" shows only doubled.
QString caption(const QWidget* window)
{
    // Qt treats "&" as a mnemonic marker, so "A&B" becomes "A&&B" to show one literal ampersand.
    return window->windowTitle().replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

WindowMenuItem::WindowMenuItem(WindowMenuWindow* window) : MenuItem(QString()), mWindow(window)
{
    SetText(caption(window));
    MenuItems::WindowMenu()->Append(this);
}

bool WindowMenuItem::Action()
{
    if (mWindow)
        WindowMenuManager::ShowWindow(mWindow);
    return true;
}

void WindowMenuItem::EnableMenu()
{
    if (mWindow && mWindow->isVisible()) {
        SetText(caption(mWindow));
        setEnabled(true);
        return;
    }
    // Reached when the guarded window is destroyed or hidden. The entry removes itself from its
    // parent by index.
    MenuItem* menu = Parent();
    if (!menu)
        return;
    for (int i = 0; i < menu->Count(); ++i) {
        if (menu->Item(i) == this) {
            menu->Remove(i);
            return;
        }
    }
}
