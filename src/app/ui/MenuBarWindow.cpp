#include "app/ui/MenuBarWindow.h"

#include "app/Menu.h"
#include "app/ui/AppClass.h"
#include "app/ui/MenuBarWidgets.h"

#include <QCloseEvent>

MenuBarWindow::MenuBarWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Harborvale"));
    MenuBarWidgets::Install(this, Menu::Instance());
    setCentralWidget(new QWidget(this));
    resize(560, 120);
}

void MenuBarWindow::closeEvent(QCloseEvent* event)
{
    // The window stays until the application ends; quitting may still be refused by a pool window.
    event->ignore();
    if (AppClass* app = App())
        app->Quit();
}
