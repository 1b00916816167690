/*
 * Builds Qt widgets for the model menu bar: each holder entry gets one parentless QMenu, made
 * lazily by MenuOf and shared by every window's QMenuBar. fill rebuilds a menu from the holder's
 * children whenever childrenChanged fires, and aboutToShow runs RefreshMenus so entries are
 * enabled before the menu opens.
 */
#include "app/ui/MenuBarWidgets.h"

#include "app/ui/AppClass.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace MenuBarWidgets {

namespace {

// Clearing first keeps a refill after childrenChanged from duplicating entries. A child with
// children of its own gets its submenu made before being added, so nested menus exist.
void fill(QMenu* menu, MenuItem* holder)
{
    for (QAction* action : menu->actions())
        menu->removeAction(action);
    for (int i = 0; i < holder->Count(); ++i) {
        MenuItem* child = holder->Item(i);
        if (child->Count() > 0)
            MenuOf(child);
        menu->addAction(child);
    }
}

} // namespace

QMenu* MenuOf(MenuItem* holder)
{
    // Returning the existing menu is what lets several bars share one menu.
    if (auto* existing = holder->menu<QMenu*>())
        return existing;
    // No parent: the one menu belongs to every window's bar.
    auto* menu = new QMenu;
    holder->setMenu(menu);
    fill(menu, holder);
    QObject::connect(holder, &MenuItem::childrenChanged, menu, [menu, holder] { fill(menu, holder); });
    // With no parent, the menu is freed only here, when its holder is destroyed.
    QObject::connect(holder, &QObject::destroyed, menu, [menu] { delete menu; });
    QObject::connect(menu, &QMenu::aboutToShow, menu, [] {
        if (AppClass* app = App())
            app->RefreshMenus();
    });
    return menu;
}

QMenuBar* Install(QWidget* window, MenuBar& bar)
{
    auto* menuBar = new QMenuBar(window);
    for (int i = 0; i < bar.Count(); ++i) {
        MenuItem* title = bar.Item(i);
        MenuOf(title);
        menuBar->addAction(title);
    }
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window))
        mainWindow->setMenuBar(menuBar);
    else if (window->layout())
        window->layout()->setMenuBar(menuBar);
    return menuBar;
}

} // namespace MenuBarWidgets
