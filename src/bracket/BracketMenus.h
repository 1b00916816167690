#pragma once
// BracketMenus: which of the bracket menu items the bracket pane offers, from its entry list's
// selection: eight are always on offer, the rest follow the first selected row (none, The
// Results, or a participant's entry), and the bogus item names what choosing it will do.

#include <QList>
#include <QString>

namespace BracketMenus {

// The first selected row of the entry list.
enum class Selection { None, Results, Entry };

struct ItemState
{
    QString name;
    bool enabled = false;
};

// The states of every item the pane enables, in enabling order: the eight it always offers,
// then those that follow the selection.
QList<ItemState> Enabling(Selection selection);

// The bogus item's caption for an entry with that flag.
QString BogusCaption(bool bogus);

} // namespace BracketMenus
