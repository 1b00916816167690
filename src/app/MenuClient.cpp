/*
 * Keeps one command handler per entry name and runs it on request.
 */
#include "app/MenuClient.h"

#include <QtGlobal>

void MenuClient::AddMenuHandler(const QString& name, Handler handler)
{
    // The first binding stays in force; later ones are dropped.
    if (m_handlers.contains(name)) {
        qWarning("Menu handler bound twice: %s", qPrintable(name));
        return;
    }
    m_handlers.insert(name, std::move(handler));
}

bool MenuClient::RunMenuHandler(const QString& name)
{
    const auto found = m_handlers.constFind(name);
    return found != m_handlers.constEnd() && (*found)();
}
