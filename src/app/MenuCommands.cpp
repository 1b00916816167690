#include "app/MenuCommands.h"

namespace MenuCommands {

namespace {

// Disables what nothing below the holder would run; answers whether any entry below stays enabled.
bool keepRunnable(MenuItem& holder, const QList<MenuClient*>& clients, const Fallback& fallback)
{
    bool anyEnabled = false;
    for (int i = 0; i < holder.Count(); ++i) {
        MenuItem* item = holder.Item(i);
        if (item->isSeparator())
            continue;
        if (item->Count() > 0) {
            if (!keepRunnable(*item, clients, fallback))
                item->setEnabled(false);
        } else if (item->isEnabled() && !Runs(*item, clients, fallback)) {
            item->setEnabled(false);
        }
        anyEnabled = anyEnabled || item->isEnabled();
    }
    return anyEnabled;
}

} // namespace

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

bool Runs(const MenuItem& item, const QList<MenuClient*>& clients, const Fallback& fallback)
{
    if (item.HasOwnAction())
        return true;
    for (const MenuClient* client : clients) {
        if (client->HasMenuHandler(item.Name()))
            return true;
    }
    return fallback && fallback(item);
}

void Refresh(const QList<MenuItem*>& bars, const QList<MenuClient*>& clients, const Fallback& fallback)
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
    // An enabled entry must do something: one that nothing would run is not offered.
    for (MenuItem* bar : bars) {
        for (int i = 0; i < bar->Count(); ++i)
            keepRunnable(*bar->Item(i), clients, fallback);
    }
}

} // namespace MenuCommands
