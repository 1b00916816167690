/*
 * Builds the pool window's fixed toolbar from the kItems table, one QAction per row in table
 * order, with rows that have no icon function becoming separators. Each new action is stored in
 * the MainToolbar member that its row points to, so the window reaches buttons by name (tbSave and
 * the others) while Item and Count reach them by position or object name. Any triggered action is
 * passed on through the Action signal.
 */
#include "mainwindow/ui/MainToolbar.h"

#include "app/ShippedResources.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

namespace {

// One toolbar item: the member that receives the action, its object name (which Item(name)
// matches), its caption and its icon source.
struct ItemRow
{
    // Pointer to a MainToolbar member, so the constructor can store each new action into the right
    // field without naming it.
    QAction* MainToolbar::*item;
    const char* name;
    const char* caption;
    // Called only for non-separator rows, and the picture it returns may still be empty.
    ShippedResources::Picture (*icon)(); // nullptr: a separator
};

// clang-format off
const ItemRow kItems[] = {
    {&MainToolbar::tbNew,      "tbNew",      "New",         ShippedResources::newFile},
    {&MainToolbar::tbOpen,     "tbOpen",     "Open...",     ShippedResources::open_folder},
    {&MainToolbar::tbSave,     "tbSave",     "Save",        ShippedResources::save},
    {&MainToolbar::ToolItem2,  "ToolItem2",  "Untitled",    nullptr},
    {&MainToolbar::tbBrackets, "tbBrackets", "Brackets",    ShippedResources::bracket},
    {&MainToolbar::tbReports,  "tbReports",  "Reports",     ShippedResources::reports_toolbar},
    {&MainToolbar::tbManager,  "tbManager",  "Manager",     ShippedResources::mail},
    {&MainToolbar::ToolItem3,  "ToolItem3",  "Untitled",    nullptr},
    {&MainToolbar::tbTeams,    "tbTeams",    "Teams",       ShippedResources::logo},
    {&MainToolbar::tbWebForm,  "tbWebForm",  "Web Form",    ShippedResources::webform},
    {&MainToolbar::tbDatabase, "tbDatabase", "Import",      ShippedResources::import},
    {&MainToolbar::ToolItem7,  "ToolItem7",  "Untitled",    nullptr},
    {&MainToolbar::tbPrint,    "tbPrint",    "Print",       ShippedResources::print},
    {&MainToolbar::tbPrefs,    "tbPrefs",    "Preferences", ShippedResources::settings},
    {&MainToolbar::tbFTP,      "tbFTP",      "FTP",         ShippedResources::ftp2},
};
// clang-format on

} // namespace

MainToolbar::MainToolbar(QWidget* parent) : QToolBar(parent)
{
    // The toolbar stays docked where addToolBar put it and cannot be dragged off or floated.
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ItemRow& row : kItems) {
        auto* action = new QAction(QString::fromLatin1(row.caption), this);
        action->setObjectName(QString::fromLatin1(row.name));
        // A row with no icon function becomes a separator. Its caption is "Untitled", but a
        // separator shows no text.
        action->setSeparator(!row.icon);
        if (row.icon) {
            // An empty picture leaves the button with its caption only and no icon.
            if (const ShippedResources::Picture picture = row.icon())
                action->setIcon(QIcon(QPixmap::fromImage(*picture)));
        }
        // Each row's action is stored in its member before being added, so no member stays null
        // after construction.
        this->*row.item = action;
        addAction(action);
    }
    // Separators never trigger, so Action only ever carries one of the twelve buttons.
    connect(this, &QToolBar::actionTriggered, this, &MainToolbar::Action);
}

int MainToolbar::Count() const
{
    // Separators count too, so this returns 15 for the current table.
    return int(actions().size());
}

QAction* MainToolbar::Item(int index) const
{
    // QList::value returns nullptr when the index is out of range, for example Item(15) or
    // Item(-1).
    return actions().value(index);
}

QAction* MainToolbar::Item(const QString& name) const
{
    for (QAction* action : actions()) {
        // "TBSAVE" finds tbSave. Object names are unique in kItems, so the first match is the only
        // one.
        if (action->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}
