#pragma once
// TeamFilesList: the list of team files the data server offers ("/TournamentTeams/
// Pool_Team_Files.txt"): display names and their addresses, in pairs, separated by commas.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace TeamFilesList {

inline const QString kPath = QStringLiteral("/TournamentTeams/Pool_Team_Files.txt");

// Each file's name and address, in list order; line breaks are ignored, and an odd count ends with
// an empty address. Nothing without both " Men's Bracket" and " Women's Bracket".
std::optional<QList<QStringList>> Read(const QString& text);

// Whether a team file's address may be fetched: a web address (http or https) on the data
// server's own host. The list comes from outside; any other address is never opened.
bool OnDataServer(const QUrl& address);

} // namespace TeamFilesList
