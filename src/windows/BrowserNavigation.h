#pragma once
// BrowserNavigation: the documentation browser's rules without its window: which navigations
// pass the address filter, the history of the accepted ones, and what Back and Forward load.

#include "controls/HistoryClass.h"

#include <QString>

class BrowserNavigation
{
public:
    // domain: what the filter lets through (DocumentationSite::Accepts).
    explicit BrowserNavigation(const QString& domain);

    // Asked before every navigation: true refuses it and changes nothing; an accepted address
    // enters the history (a Back or Forward step only updates the flags).
    bool CancelLoad(const QString& address);

    // The address a Back or Forward step loads; empty while the step has nowhere to go (a new
    // window's empty history among them), so it loads nothing.
    QString Back();
    QString Fwd();

    // What the Back and Forward buttons show: disabled until the history has somewhere to go.
    bool BackEnabled() const { return URLhistory.validBack(); }
    bool ForwardEnabled() const { return URLhistory.validFwd(); }

    QString domain;
    HistoryClass URLhistory;
};
