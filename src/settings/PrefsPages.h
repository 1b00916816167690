#pragma once
// PrefsPages: the nine pages of a pool's settings window: the toolbar item that shows each, its
// caption and icon, and the window height that goes with it; and where the window opens.

#include "app/ShippedResources.h"

#include <QList>
#include <QString>

#include <optional>

namespace PrefsPages {

struct Page
{
    int page;        // the page panel's page
    QString item;    // the toolbar item's name, which GoToPanel takes
    QString caption; // the toolbar item's caption
    ShippedResources::Picture (*icon)();
    int pageHeight;
};

// The pages in toolbar order, page 0 first.
const QList<Page>& Pages();

enum : int { kTeams, kScoring, kAppearance, kFieldNames, kPayouts, kReports, kPrinting, kEmail, kInternet };

// The page of a toolbar item's name, letter case ignored; -1 for no such item.
int PageOf(const QString& item);
// The window's content height over a page of that height: the page and the strip of OK and Cancel.
int WindowHeightOver(int pageHeight);
// The same for a page of the table.
int WindowHeight(int page);

// The stored window height kept between the smallest page's window height and the height the
// window was drawn for.
int StoredWindowHeight(int stored);
// The stored page, or the Teams page when the stored one is no page.
int StoredPage(int stored);

// The window's left edge: with more than one screen, 100 pixels right of the pool window's;
// otherwise none, and the window keeps the place it is given.
std::optional<int> WindowLeft(int screens, int poolWindowLeft);

} // namespace PrefsPages
