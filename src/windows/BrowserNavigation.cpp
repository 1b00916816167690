/*
 * Filters and records navigations: an address passes only when DocumentationSite::Accepts allows
 * it, and Back and Fwd return empty while the history cannot move.
 */
#include "windows/BrowserNavigation.h"

#include "windows/DocumentationSite.h"

BrowserNavigation::BrowserNavigation(const QString& siteDomain) : domain(siteDomain)
{}

bool BrowserNavigation::CancelLoad(const QString& address)
{
    if (!DocumentationSite::Accepts(address, domain))
        return true;
    URLhistory.Add(address);
    return false;
}

QString BrowserNavigation::Back()
{
    if (!URLhistory.validBack())
        return {};
    return URLhistory.Back();
}

QString BrowserNavigation::Fwd()
{
    if (!URLhistory.validFwd())
        return {};
    return URLhistory.Fwd();
}
