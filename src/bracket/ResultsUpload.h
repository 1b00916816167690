#pragma once
// ResultsUpload: the results sent to the data server, whose stored results every pool's "Download
// Results" fetches: the pool's results name and The Results' 67 winners posted as a form, and
// the message that tells the user how it went.

#include "model/DataServer.h"

#include <QString>

class EntryClass;
class FileClass;
class PoolDocument;

namespace ResultsUpload {

// Where the form goes on the data server.
inline const QString kPath = QStringLiteral("/php/database/updateResultsInDB.php");
// How long the upload waits for the server's answer.
inline constexpr int kTimeoutMs = 15000;

// The question before the upload.
inline const QString kQuestion = QStringLiteral("Are you sure you want to upload THE RESULTS bracket?");
inline const QString kQuestionExplanation = QStringLiteral(
    "Selecting 'Yes' will upload the results to the Harborvale servers whose contents are used by "
    "the Download Results button for all users");

// The winners of games 1 to games, each the team's ID (0 for a game without a result), joined by
// commas.
QString ResultsValue(const EntryClass& results, int games);
// The pool's name for its results on the data server, followed by "_FirstFour" when the pool
// plays the First Four.
QString ResultsName(const FileClass& poolStore);
// The form: "resultsName" and "resultsValue".
DataServer::FormFields FormFields(const PoolDocument& pool);

// What the user is told afterwards: the server's answer as it came (its first few hundred
// characters), or what failed.
struct Outcome
{
    QString message;
    QString explanation;
};

// Posts the form through the pool's connection settings and waits for the answer.
Outcome Upload_Results(const PoolDocument& pool, int timeoutMs = kTimeoutMs);

} // namespace ResultsUpload
