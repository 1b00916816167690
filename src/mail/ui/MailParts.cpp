#include "mail/ui/MailParts.h"

#include "mail/ui/ccEmailManager.h"
#include "mail/ui/ccEmailSettings.h"
#include "mail/ui/dSMTP_Server.h"
#include "mainwindow/PoolWindowParts.h"

namespace MailParts {

void install(PoolWindowParts& parts)
{
    parts.NewEmailManagerPane = [](QWidget* parent) { return new ccEmailManager(parent); };
    parts.NewEmailSettingsPane = [](QWidget* parent) { return new ccEmailSettings(parent); };
    // The wizard reads nothing back: the dialog stores what the user saves.
    parts.ShowEmailAccountSettings = [](PoolWindowServices& window, QWidget* parent) {
        dSMTP_Server::Edit(window, parent);
    };
}

} // namespace MailParts
