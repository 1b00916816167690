#pragma once
// ResultsDownload: the results list the data server sends for a pool ("getResultsInDBforForm.php")
// and the results file written from the pool's results: the winners of games 1 to 64 or 1 to 67
// as team IDs joined by commas.

#include "model/DataServer.h"

#include <QList>
#include <QString>

#include <optional>

class EntryClass;
class FileClass;

namespace ResultsDownload {

// The script the results are asked of, under the data server's address.
inline const QString kPath = QStringLiteral("/php/database/getResultsInDBforForm.php");
// How long the automatic update waits for them.
inline constexpr int kTimeoutMs = 15000;

// The form of the request: "filename" is the pool's "Results DB Name", with "_FirstFour" when the
// pool plays the First Four.
DataServer::FormFields RequestFields(const FileClass& poolStore);

// The winners a reply gives, games 1 to 64 or 1 to 67 in order; nothing for any other reply. A
// reply is taken only with 64 or 67 fields (one line end after the last ignored), each empty
// (no winner, 0) or a whole number from 0 to lastTeamID, so that every ID stored names a team.
std::optional<QList<int>> ReadReply(const QString& reply, int lastTeamID);

// The results file: the winner of each game 1 to 67 (0 for none) joined by commas, no line end.
QString ResultsList(const EntryClass& results);

} // namespace ResultsDownload
