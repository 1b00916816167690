#pragma once
// MailParts: what the e-mail subsystem plugs into every pool window: the e-mail page on page 2,
// the SMTP settings panel of the settings window's Email page and the SMTP account dialog of the
// new-pool wizard.

struct PoolWindowParts;

namespace MailParts {

void install(PoolWindowParts& parts);

} // namespace MailParts
