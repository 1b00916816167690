#pragma once
// AppPrefKeys: the keys of the application's own preferences file (HarborvaleGlobals::Prefs()),
// each declared once. They belong to no pool: every pool window reads the same values.

#include <QString>

namespace AppPrefKeys {

// The pool file of the last window closed, opened again at the next launch.
inline const QString LastFileOpened = QStringLiteral("Last File Opened 2016");
// The shipped pictures behind empty slots and slots with a team, by their number.
inline const QString BracketBackgroundEmpty = QStringLiteral("Bracket Bkgd Empty");
inline const QString BracketBackgroundWithText = QStringLiteral("Bracket Bkgd With Text");
// The folder the open and save dialogs start in.
inline const QString OpenSaveFolder = QStringLiteral("Mac OpenSave Folder");
// The data server's address; the built-in one while it is empty.
inline const QString DataServerAddress = QStringLiteral("Data Server Address");
// The mail host of the data server's site, written into the shared ASP pages' mail script; a
// name made from the data server's host while it is empty.
inline const QString DataServerMailHost = QStringLiteral("Data Server Mail Host");
// The manager's account e-mail at the data server, the same for every pool.
inline const QString AccountEmail = QStringLiteral("Account Email");
// The address of the documentation's start page.
inline const QString DocumentationAddress = QStringLiteral("Documentation Address");

} // namespace AppPrefKeys
