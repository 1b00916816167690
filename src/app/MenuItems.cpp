/*
 * Resolves entry names against the main bar and lists the accessor names.
 */
#include "app/MenuItems.h"

#include "app/Menu.h"

namespace MenuItems {

MenuItem* Lookup(const QString& name)
{
    MenuItem* item = Menu::Instance().FindItem(name);
    if (!item)
        qFatal("No menu entry named %s", qPrintable(name));
    return item;
}

QStringList AccessorNames()
{
#define HV_MENU_ITEM_NAME(name) QStringLiteral(#name),
    // Each X(name) becomes a string literal, so X(WindowMenu) yields "WindowMenu".
    return {HV_MENU_ITEM_ACCESSORS(HV_MENU_ITEM_NAME)};
#undef HV_MENU_ITEM_NAME
}

} // namespace MenuItems
