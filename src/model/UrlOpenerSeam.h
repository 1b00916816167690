#pragma once
// The user's browser or mail application seen from the logic: every address the system opens
// outside itself (links, the About box's site, mail drafts) passes through here. The program
// opens it with the desktop's handler; tests install a recorder, so no browser ever starts.

#include <QString>

#include <functional>

namespace UrlOpenerSeam {

// Answers whether the desktop took the address.
using Opener = std::function<bool(const QString& address)>;

// Hands the address, unchanged, to the installed opener; without one, to the desktop
// (QDesktopServices::openUrl). When it is refused (no browser or mail application, or one that
// will not take it), the user is told in one message that shows the address to copy.
bool open(const QString& address);

// Hands the address on as open does, but leaves telling the user of a refusal to the caller,
// which has more to say (a folder's path beside what was built).
bool tryOpen(const QString& address);

// Replaces the opener; returns the previous one so a scope can put it back.
Opener install(Opener opener);

} // namespace UrlOpenerSeam
