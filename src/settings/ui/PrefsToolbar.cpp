/*
 * Builds one action per table page and routes every click through the Action signal.
 */
#include "settings/ui/PrefsToolbar.h"

#include "settings/PrefsPages.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

PrefsToolbar::PrefsToolbar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Indexed by page number, so each table entry fills the member named for its page.
    QAction** items[] = {&tbTeams,   &tbScoring,  &tbAppearance, &tbFieldNames, &tbPayouts,
                         &tbReports, &tbPrinting, &tbEmail,      &tbInternet};
    for (const PrefsPages::Page& page : PrefsPages::Pages()) {
        auto* action = new QAction(page.caption, this);
        action->setObjectName(page.item);
        // An item whose picture is empty keeps its caption but gets no icon.
        if (const ShippedResources::Picture picture = page.icon())
            action->setIcon(QIcon(QPixmap::fromImage(*picture)));
        *items[page.page] = action;
        addAction(action);
    }
    connect(this, &QToolBar::actionTriggered, this, &PrefsToolbar::Action);
}
