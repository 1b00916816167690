/*
 * Builds a bar's MenuItem tree from static tables: one title per menu under the bar, and each row
 * an entry under that title or under a named submenu holder.
 */
#include "app/MenuBar.h"

MenuBar::MenuBar(const QString& name) : MenuItem(name)
{}

void MenuBar::AppendMenu(const char* name, const char* caption, std::span<const Entry> entries)
{
    const QString titleName = QString::fromLatin1(name);
    auto* title = new MenuItem(titleName, QString::fromUtf8(caption));
    title->AutoEnable = true;
    Append(title);
    for (const Entry& entry : entries) {
        auto* item = new MenuItem(QString::fromLatin1(entry.name), QString::fromUtf8(entry.caption));
        item->AutoEnable = entry.autoEnable;
        item->SetKind(entry.kind);
        if (entry.shortcut)
            item->SetKeyboardShortcut(QString::fromLatin1(entry.shortcut));
        MenuItem* parent = Child(titleName);
        if (entry.submenu)
            parent = parent->Child(QString::fromLatin1(entry.submenu));
        parent->Append(item);
    }
}
