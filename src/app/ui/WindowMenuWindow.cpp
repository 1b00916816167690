#include "app/ui/WindowMenuWindow.h"

#include "app/Menu.h"
#include "app/MenuItems.h"
#include "app/ui/MenuBarWidgets.h"
#include "app/ui/WindowMenuManager.h"
#include "model/ui/WindowPlacer.h"

#include <QEventLoop>
#include <QHideEvent>
#include <QShowEvent>

WindowMenuWindow::WindowMenuWindow(QWidget* parent, MainBar bar) : QMainWindow(parent)
{
    if (bar == MainBar::Shown)
        MenuBarWidgets::Install(this, Menu::Instance());
    AddMenuHandler(QStringLiteral("WindowMinimize"), [this] { return WindowMinimize_Action(); });
    AddMenuHandler(QStringLiteral("WindowZoom"), [this] { return WindowZoom_Action(); });
    // A window of a pool window opens over it; the pool windows place themselves.
    if (parent)
        WindowPlacer::Attach(*this, parent);
}

bool WindowMenuWindow::WindowMinimize_Action()
{
    WindowMenuManager::Minimize(this);
    return true;
}

bool WindowMenuWindow::WindowZoom_Action()
{
    WindowMenuManager::Zoom(this);
    return true;
}

void WindowMenuWindow::HandleEnableMenuItems()
{
    MenuItems::WindowMinimize()->setEnabled(true);
    MenuItems::WindowZoom()->setEnabled(windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EnableMenuItems();
}

void WindowMenuWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    // A window closed and shown again joins the menu again.
    if (!WindowMenuManager::HasEntry(this))
        WindowMenuManager::Add(this);
    if (!m_opened) {
        m_opened = true;
        Open();
    }
}

void WindowMenuWindow::ShowModal(Qt::WindowModality modality)
{
    QEventLoop loop;
    m_modalLoop = &loop;
    setWindowModality(modality);
    show();
    if (isVisible())
        loop.exec();
    m_modalLoop = nullptr;
    setWindowModality(Qt::NonModal);
}

void WindowMenuWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    // Hiding ends the modal showing; minimising (a hide from the desktop) does not.
    if (m_modalLoop && !event->spontaneous())
        m_modalLoop->quit();
}
