#pragma once
// MenuItem: one named entry of a menu bar, shared by every window that shows the bar. Commands
// are bound to the entry's name; other parts reach the entry by name to enable it, set its check
// mark or change its caption.

#include <QAction>
#include <QList>
#include <QString>

#include <functional>

class MenuItem : public QAction
{
    Q_OBJECT

public:
    // The platform's special entries; the roles only move them on a desktop with an application menu.
    enum class Kind { Plain, Quit, Preferences, About };

    explicit MenuItem(const QString& name, const QString& text = {}, QObject* parent = nullptr);
    ~MenuItem() override;

    QString Name() const { return objectName(); }
    // A caption of "-" makes the entry a separator, which shows no text.
    void SetText(const QString& text);
    QString Text() const { return isSeparator() ? QStringLiteral("-") : text(); }

    // The shortcut as the menu tables write it ("Cmd+Shift+S"); the key sequence in force is its
    // desktop form (PortableShortcut).
    void SetKeyboardShortcut(const QString& shortcut);
    QString KeyboardShortcut() const { return m_keyboardShortcut; }
    // "Cmd" becomes Ctrl and "Option" Alt; shortcuts that would then clash with the desktop's own
    // keys, or act on a bare letter, move to a free key.
    static QString PortableShortcut(const QString& shortcut);

    // On: each enabling pass starts with the entry enabled; off: disabled until an enabling event
    // enables it.
    bool AutoEnable = false;

    void SetKind(Kind kind);
    Kind kind() const { return m_kind; }

    // Check marks belong to the code: choosing the entry never toggles one by itself.
    void SetChecked(bool checked);
    bool Checked() const { return isChecked(); }

    // Children in menu order (the menus of a bar, the entries of a menu or submenu).
    int Count() const { return int(m_children.size()); }
    MenuItem* Item(int index) const;
    MenuItem* Parent() const { return m_parent; }
    void Append(MenuItem* child);
    void Insert(int index, MenuItem* child);
    // Takes the child at the index out of this menu and destroys it once control returns to the
    // event loop (an entry may remove itself from inside a menu event).
    void Remove(int index);
    // The direct child of that name; nullptr when none.
    MenuItem* Child(const QString& name) const;
    // The entry of that name anywhere below this one, depth first; nullptr when none.
    MenuItem* FindItem(const QString& name) const;
    // This entry and every entry below it, depth first.
    QList<MenuItem*> AllItems();

    // The entry's own command; true when it handled it. Fixed entries leave their command to the
    // handler bound to their name; entries added at run time act by themselves.
    virtual bool Action() { return false; }
    // Whether the entry has a command of its own (Action), so it needs no handler bound to its name.
    virtual bool HasOwnAction() const { return false; }
    // Raised for every entry at each enabling pass, after the AutoEnable step.
    virtual void EnableMenu() {}

    // What runs when any entry of any bar is chosen: the application's dispatcher. Without one, an
    // entry runs its own Action.
    static void SetCommandRunner(std::function<void(MenuItem&)> runner);

signals:
    // The children changed; the menus shown for this entry follow.
    void childrenChanged();

private:
    void chosen();

    QString m_keyboardShortcut;
    Kind m_kind = Kind::Plain;
    MenuItem* m_parent = nullptr;
    QList<MenuItem*> m_children;
};
