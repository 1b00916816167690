#pragma once
// WebSitePane: what the web-site builder asks of the reports pane: the pool window over which it
// asks for the folder and shows its progress, and hiding the pane while the site is written. The
// reports pane implements it.

class QObject;

class WebSitePane
{
public:
    virtual ~WebSitePane() = default;

    // The pool window: the parent of the folder dialog, the progress windows and the messages.
    virtual QObject* window() = 0;
    // Shows or hides the pane; hidden while a build writes the site.
    virtual void setVisible(bool visible) = 0;
};
