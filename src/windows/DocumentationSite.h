#pragma once
// DocumentationSite: where the program's online documentation lives, and which addresses the
// documentation browser lets load: only pages on the documentation site's own hosts.

#include "model/HarborvaleGlobals.h"

#include <QString>

class FileClass;

namespace DocumentationSite {

inline const QString kDefaultAddress =
    HarborvaleGlobals::kProductSite + QStringLiteral("/documentation/intro.htm");

// The documentation start page: the application preference (AppPrefKeys::DocumentationAddress),
// or the default address.
QString StartPage(const FileClass& prefs);
// The domain the start page's host lies under: the host without a leading "www.".
QString Domain(const QString& startPage);

// True when the address is http or https and its host is the domain or ends with "." and the
// domain, letter case ignored. The domain elsewhere in the address does not count.
bool Accepts(const QString& address, const QString& domain);

// The plain page the browser shows in place of a documentation page it could not reach: "The
// documentation at ADDRESS could not be reached: REASON", both shown as text. The engine's codes
// ("net::ERR_CONNECTION_REFUSED") read as words ("connection refused").
QString UnreachablePage(const QString& address, const QString& reason);

} // namespace DocumentationSite
