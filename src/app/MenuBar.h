#pragma once
// MenuBar: a menu bar built from tables of named entries; the root of a tree of MenuItems that
// every window showing the bar shares.

#include "app/MenuItem.h"

#include <span>

class MenuBar : public MenuItem
{
    Q_OBJECT

public:
    // One row of a menu table. A caption of "-" is a separator; shortcut nullptr marks separators
    // and submenu holders, which get none; submenu names the holder the entry goes under.
    struct Entry
    {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool autoEnable;
        const char* submenu = nullptr;
        Kind kind = Kind::Plain;
    };

    explicit MenuBar(const QString& name);

protected:
    // Appends one menu: its title, then each entry of the table under the title or under the
    // submenu holder it names (a holder stands before its own entries).
    void AppendMenu(const char* name, const char* caption, std::span<const Entry> entries);
};
