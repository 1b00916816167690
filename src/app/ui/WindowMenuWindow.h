#pragma once
// WindowMenuWindow: base of the document-like windows (the pool window, the preferences, the
// viewer, the browser, the template editor). It shows the main bar, lists the window in the
// Window menu while it is open and serves Minimize and Zoom.

#include "app/MenuClient.h"
#include "app/WindowMenuGeometry.h"

#include <QMainWindow>

class QEventLoop;

class WindowMenuWindow : public QMainWindow, public MenuClient
{
    Q_OBJECT

public:
    // Document windows show the main bar; a modal window of a pool window goes without, as dialogs do.
    enum class MainBar { Shown, Left };
    explicit WindowMenuWindow(QWidget* parent = nullptr, MainBar bar = MainBar::Shown);

    // Whether the window fills its screen and its bounds from before; only Zoom touches it.
    WindowMenuGeometry::ZoomState Zoom;

    bool WindowMinimize_Action();
    bool WindowZoom_Action();

    // Minimize always, Zoom when the window has a maximise button; then the subclass's own
    // EnableMenuItems.
    void HandleEnableMenuItems() final;

    // Shows the window with that modality and returns once it is hidden (minimising does not
    // count); the window is modeless again afterwards.
    void ShowModal(Qt::WindowModality modality);

protected:
    // Raised once, the first time the window shows, after it has joined the Window menu.
    virtual void Open() {}
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_opened = false;
    QEventLoop* m_modalLoop = nullptr;
};
