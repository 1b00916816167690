#pragma once
// MenuClient: something that takes part in the menus: the application, a window (with the panes
// that bind into it) or a control. It binds command handlers to entry names and has its say in
// each enabling pass.

#include <QHash>
#include <QString>

#include <functional>

class MenuClient
{
public:
    // A command handler; true when it handled the command.
    using Handler = std::function<bool()>;

    virtual ~MenuClient() = default;

    // Binds the handler to the entry name. A name is bound once per client; a second binding is
    // a programming error, reported and ignored.
    void AddMenuHandler(const QString& name, Handler handler);
    bool HasMenuHandler(const QString& name) const { return m_handlers.contains(name); }
    // Runs the handler bound to the name; false when none is bound or it did not handle it.
    bool RunMenuHandler(const QString& name);

    // The client's part of the enabling pass. Classes that do some enabling of their own for
    // every subclass override this and then call EnableMenuItems.
    virtual void HandleEnableMenuItems() { EnableMenuItems(); }

protected:
    // The enabling event: enable, disable, check or re-caption entries for the present state.
    virtual void EnableMenuItems() {}

private:
    QHash<QString, Handler> m_handlers;
};
