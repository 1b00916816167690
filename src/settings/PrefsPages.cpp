/*
 * Holds the table of the settings window's pages and derives from it what the window needs: the
 * page for a toolbar item's name, the window height for a page, a stored height and page brought
 * back into range, and the window's left edge. Every height is a page's height plus the fixed
 * strip below it, so the table's heights set the bounds of a stored height.
 */
#include "settings/PrefsPages.h"

#include <algorithm>

namespace PrefsPages {

namespace {

// Below the page sit the separator and the OK and Cancel buttons.
constexpr int kButtonStrip = 80;
// The content height the window was drawn for.
constexpr int kDesignHeight = 540;

} // namespace

// Built once, on the first call, and shared; each entry's page equals its position, which
// WindowHeight's lookup by index relies on.
const QList<Page>& Pages()
{
    // clang-format off
    static const QList<Page> pages = {
        {kTeams,      QStringLiteral("tbTeams"),      QStringLiteral("Teams"),       ShippedResources::logo,            355},
        {kScoring,    QStringLiteral("tbScoring"),    QStringLiteral("Scoring"),     ShippedResources::scoring,         368},
        {kAppearance, QStringLiteral("tbAppearance"), QStringLiteral("Appearance"),  ShippedResources::appearance,      360},
        {kFieldNames, QStringLiteral("tbFieldNames"), QStringLiteral("Field Names"), ShippedResources::fields,          297},
        {kPayouts,    QStringLiteral("tbPayouts"),    QStringLiteral("Payouts"),     ShippedResources::payouts,         297},
        {kReports,    QStringLiteral("tbReports"),    QStringLiteral("Reports"),     ShippedResources::reports_toolbar, 430},
        {kPrinting,   QStringLiteral("tbPrinting"),   QStringLiteral("Printing"),    ShippedResources::print,           400},
        {kEmail,      QStringLiteral("tbEmail"),      QStringLiteral("Email"),       ShippedResources::mail_pref,       290},
        {kInternet,   QStringLiteral("tbInternet"),   QStringLiteral("Internet"),    ShippedResources::Web,             290},
    };
    // clang-format on
    return pages;
}

int PageOf(const QString& item)
{
    for (const Page& page : Pages()) {
        if (page.item.compare(item, Qt::CaseInsensitive) == 0)
            return page.page;
    }
    return -1;
}

int WindowHeightOver(int pageHeight)
{
    return pageHeight + kButtonStrip;
}

int WindowHeight(int page)
{
    // A page outside the table falls back to the first entry: page 0 gives 355 + 80 = 435, and so
    // does page 12.
    return WindowHeightOver(Pages().value(page, Pages().first()).pageHeight);
}

int StoredWindowHeight(int stored)
{
    // Starting from the design height keeps the floor from exceeding the ceiling; with the
    // smallest page height of 290 the floor is 370, so 300 is stored as 370 and 600 as 540.
    int smallest = kDesignHeight;
    for (const Page& page : Pages())
        smallest = std::min(smallest, WindowHeight(page.page));
    return std::clamp(stored, smallest, kDesignHeight);
}

int StoredPage(int stored)
{
    return stored >= 0 && stored < Pages().size() ? stored : kTeams;
}

std::optional<int> WindowLeft(int screens, int poolWindowLeft)
{
    if (screens > 1)
        return poolWindowLeft + 100;
    return std::nullopt;
}

} // namespace PrefsPages
