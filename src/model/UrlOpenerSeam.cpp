/*
 * Routes every outside address through one replaceable opener held in a function-local static:
 * tryOpen uses it when one is installed and the desktop otherwise, open adds the refusal message,
 * and install swaps it.
 */
#include "model/UrlOpenerSeam.h"

#include "model/MessageSeam.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
UrlOpenerSeam::Opener& opener()
{
    static UrlOpenerSeam::Opener installed;
    return installed;
}
} // namespace

bool UrlOpenerSeam::tryOpen(const QString& address)
{
    // An empty opener, the starting state or an empty one installed back, sends the address to the
    // desktop handler instead.
    return opener() ? opener()(address) : QDesktopServices::openUrl(QUrl(address));
}

bool UrlOpenerSeam::open(const QString& address)
{
    const bool opened = tryOpen(address);
    if (!opened) {
        MessageDialog dialog;
        dialog.icon = MessageDialog::Icon::Caution;
        dialog.message = QStringLiteral("This address could not be opened.");
        dialog.explanation = QStringLiteral("No web browser or mail application on this computer took it. "
                                            "You can copy the address from here and open it yourself:\n\n") +
                             address;
        MessageSeam::present(dialog);
    }
    return opened;
}

UrlOpenerSeam::Opener UrlOpenerSeam::install(Opener newOpener)
{
    return std::exchange(opener(), std::move(newOpener));
}
