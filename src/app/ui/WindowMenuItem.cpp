#include "app/ui/WindowMenuItem.h"

#include "app/MenuItems.h"
#include "app/ui/WindowMenuManager.h"
#include "app/ui/WindowMenuWindow.h"

WindowMenuItem::WindowMenuItem(WindowMenuWindow* window) : MenuItem(QString()), mWindow(window)
{
    SetText(window->windowTitle());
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
        SetText(mWindow->windowTitle());
        setEnabled(true);
        return;
    }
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
