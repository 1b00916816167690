#include "app/MenuCommands.h"

namespace MenuCommands {

bool Run(MenuItem& item, const QList<MenuClient*>& clients)
{
    if (item.Action())
        return true;
    for (MenuClient* client : clients) {
        if (client->HasMenuHandler(item.Name()))
            return client->RunMenuHandler(item.Name());
    }
    return false;
}

void Refresh(const QList<MenuItem*>& bars, const QList<MenuClient*>& clients)
{
    QList<MenuItem*> entries;
    for (MenuItem* bar : bars) {
        for (MenuItem* item : bar->AllItems()) {
            if (item == bar)
                continue;
            item->setEnabled(item->Parent() == bar || item->AutoEnable);
            entries.append(item);
        }
    }
    // An entry may take itself out of its menu here; it stays alive until the event loop runs.
    for (MenuItem* item : entries)
        item->EnableMenu();
    for (MenuClient* client : clients)
        client->HandleEnableMenuItems();
}

} // namespace MenuCommands
