#pragma once
// MenuCommands: how a chosen entry finds its command and how the entries get their enabled state,
// over the menu clients in force (the focused control, the front window, the application).

#include "app/MenuClient.h"
#include "app/MenuItem.h"

#include <QList>

#include <functional>

namespace MenuCommands {

// Whether the application itself serves the entry when no client does (Quit, Close on the front
// window, the editing commands on a focused text field).
using Fallback = std::function<bool(const MenuItem& item)>;

// The entry's own Action first (entries added at run time); otherwise the handler bound to its
// name in the first client, in the given order, that binds the name. True when handled.
bool Run(MenuItem& item, const QList<MenuClient*>& clients);

// Whether choosing the entry would run anything: its own Action, a handler bound to its name in
// one of the clients, or the fallback.
bool Runs(const MenuItem& item, const QList<MenuClient*>& clients, const Fallback& fallback);

// The enabling pass: menu titles enabled, every other entry enabled by its AutoEnable flag, then
// each entry's EnableMenu event, then the clients' enabling events in the given order. Last, an
// entry that nothing would run is disabled whatever enabled it, and so is a submenu holder none
// of whose entries stays enabled; menu titles stay enabled.
void Refresh(const QList<MenuItem*>& bars, const QList<MenuClient*>& clients, const Fallback& fallback = {});

} // namespace MenuCommands
