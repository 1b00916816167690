#pragma once
// PoolPane: what the pool window asks of the pane on one of its pages. A pane (a widget of a
// subsystem above the window) implements it; the window makes it through the page's factory in
// PoolWindowParts and places it in the page's spot of its layout.

class PoolWindowServices;
class QWidget;

class PoolPane
{
public:
    virtual ~PoolPane() = default;

    // The pane's widget; the window sizes it to the pane's spot in its layout.
    virtual QWidget* paneWidget() = 0;
    // The pane's Open handler: binds the pane to its pool (window.pool()) and the window's
    // services, and binds the pane's menu handlers into the window. Runs once, while the window
    // opens, after the pool is loaded and before it is scored.
    virtual void Initialize(PoolWindowServices& window) = 0;
    // The pane's share of the enabling pass, for the menu items it binds; runs while its window
    // is frontmost, after the window's own rules.
    virtual void EnableMenuItems() {}
};
