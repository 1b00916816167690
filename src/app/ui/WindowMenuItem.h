#pragma once
// WindowMenuItem: one open window's entry at the end of the Window menu. It shows the window's
// current title and leaves the menu once the window has closed.

#include "app/MenuItem.h"

#include <QPointer>

class WindowMenuWindow;

class WindowMenuItem : public MenuItem
{
    Q_OBJECT

public:
    // Appends the entry at the end of the Window menu, captioned with the window's title.
    explicit WindowMenuItem(WindowMenuWindow* window);

    QPointer<WindowMenuWindow> mWindow;

    // Brings the window to the front (restored if it was minimised).
    bool Action() override;
    bool HasOwnAction() const override { return true; }
    // Refreshes the caption while the window is open; takes the entry out once it has closed.
    void EnableMenu() override;
};
