#pragma once
// MenuCommands: how a chosen entry finds its command and how the entries get their enabled state,
// over the menu clients in force (the focused control, the front window, the application).

#include "app/MenuClient.h"
#include "app/MenuItem.h"

#include <QList>

namespace MenuCommands {

// The entry's own Action first (entries added at run time); otherwise the handler bound to its
// name in the first client, in the given order, that binds the name. True when handled.
bool Run(MenuItem& item, const QList<MenuClient*>& clients);

// The enabling pass: menu titles enabled, every other entry enabled by its AutoEnable flag, then
// each entry's EnableMenu event, then the clients' enabling events in the given order.
void Refresh(const QList<MenuItem*>& bars, const QList<MenuClient*>& clients);

} // namespace MenuCommands
