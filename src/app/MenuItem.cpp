/*
 * Implements a menu entry as a QAction with its own child list, so one tree serves as bar, menus
 * and submenus. Children are owned through QObject parenting, and shortcuts from the tables are
 * rewritten for the desktop. Each choice goes through one shared command runner or, when none is
 * set, the entry's Action.
 */
#include "app/MenuItem.h"

#include <QKeySequence>

namespace {

// Shortcuts that cannot keep their plain Ctrl/Alt form on this desktop: a bare letter would fire
// while typing in any list or canvas, and Ctrl+Alt+T opens a terminal on the common desktops.
struct ShortcutChange
{
    const char* table;
    const char* desktop;
};
constexpr ShortcutChange kShortcutChanges[] = {
    {"Q", "Ctrl+Q"},
    {"Cmd+Option+T", "Ctrl+Alt+G"},
};

std::function<void(MenuItem&)>& commandRunner()
{
    // One runner for every entry of every bar, created at first use.
    static std::function<void(MenuItem&)> runner;
    return runner;
}

} // namespace

MenuItem::MenuItem(const QString& name, const QString& text, QObject* parent) : QAction(parent)
{
    setObjectName(name);
    SetText(text);
    // Every trigger, by click or by shortcut, goes through chosen.
    connect(this, &QAction::triggered, this, &MenuItem::chosen);
}

MenuItem::~MenuItem() = default;

void MenuItem::SetText(const QString& text)
{
    const bool separator = text == QLatin1String("-");
    setSeparator(separator);
    setText(separator ? QString() : text);
}

void MenuItem::SetKeyboardShortcut(const QString& shortcut)
{
    m_keyboardShortcut = shortcut;
    setShortcut(QKeySequence::fromString(PortableShortcut(shortcut), QKeySequence::PortableText));
}

QString MenuItem::PortableShortcut(const QString& shortcut)
{
    for (const ShortcutChange& change : kShortcutChanges) {
        // A whole-string match wins before any key is mapped: "Cmd+Option+T" gives "Ctrl+Alt+G",
        // not the "Ctrl+Alt+T" the mapping below would produce.
        if (shortcut == QLatin1String(change.table))
            return QLatin1String(change.desktop);
    }
    // Otherwise each key is mapped on its own: "Cmd+Shift+S" gives "Ctrl+Shift+S", and unknown
    // keys pass through unchanged.
    QStringList keys = shortcut.split(QLatin1Char('+'));
    for (QString& key : keys) {
        if (key == QLatin1String("Cmd"))
            key = QStringLiteral("Ctrl");
        else if (key == QLatin1String("Option"))
            key = QStringLiteral("Alt");
    }
    return keys.join(QLatin1Char('+'));
}

void MenuItem::SetKind(Kind kind)
{
    m_kind = kind;
    switch (kind) {
    case Kind::Quit:
        setMenuRole(QAction::QuitRole);
        break;
    case Kind::Preferences:
        setMenuRole(QAction::PreferencesRole);
        break;
    case Kind::About:
        setMenuRole(QAction::AboutRole);
        break;
    case Kind::Plain:
        setMenuRole(QAction::NoRole);
        break;
    }
}

void MenuItem::SetChecked(bool checked)
{
    setCheckable(true);
    setChecked(checked);
}

MenuItem* MenuItem::Item(int index) const
{
    return index >= 0 && index < m_children.size() ? m_children.at(index) : nullptr;
}

void MenuItem::Append(MenuItem* child)
{
    Insert(Count(), child);
}

void MenuItem::Insert(int index, MenuItem* child)
{
    // The QObject parent makes this entry own the child, which is deleted along with it.
    child->setParent(this);
    child->m_parent = this;
    // The index is clamped: on a menu of 3 entries, Insert(9, x) appends at 3 and Insert(-1, x)
    // puts x first.
    m_children.insert(qBound(0, index, Count()), child);
    emit childrenChanged();
}

void MenuItem::Remove(int index)
{
    if (index < 0 || index >= Count())
        return;
    MenuItem* child = m_children.takeAt(index);
    // The list and the parent link are updated before the signal, so listeners see the menu
    // without the child.
    child->m_parent = nullptr;
    emit childrenChanged();
    child->deleteLater();
}

MenuItem* MenuItem::Child(const QString& name) const
{
    for (MenuItem* child : m_children) {
        if (child->Name() == name)
            return child;
    }
    return nullptr;
}

MenuItem* MenuItem::FindItem(const QString& name) const
{
    for (MenuItem* child : m_children) {
        if (child->Name() == name)
            return child;
        if (MenuItem* found = child->FindItem(name))
            return found;
    }
    return nullptr;
}

QList<MenuItem*> MenuItem::AllItems()
{
    QList<MenuItem*> items{this};
    for (MenuItem* child : m_children)
        items += child->AllItems();
    return items;
}

void MenuItem::SetCommandRunner(std::function<void(MenuItem&)> runner)
{
    commandRunner() = std::move(runner);
}

void MenuItem::chosen()
{
    // Undo the toggle Qt made on a checkable entry; the command sets the mark itself.
    if (isCheckable())
        setChecked(!isChecked());
    if (commandRunner())
        commandRunner()(*this);
    else
        Action();
}
