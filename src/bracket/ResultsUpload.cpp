/*
 * Builds and posts the results form. ResultsValue turns The Results' picks into a comma list, and
 * ResultsName adds the First Four suffix to the stored results name. FormFields pairs the two
 * under their form keys, and Upload_Results posts them and turns the reply or its failure into a
 * message and an explanation.
 */
#include "bracket/ResultsUpload.h"

#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "model/ServerText.h"
#include "pool/PoolDocument.h"

#include <QStringList>

namespace ResultsUpload {

QString ResultsValue(const EntryClass& results, int games)
{
    QStringList winners;
    for (int game = 1; game <= games; ++game)
        winners.append(QString::number(game <= results.UBoundPicks() ? results.picks(game) : 0));
    return winners.join(QLatin1Char(','));
}

QString ResultsName(const FileClass& poolStore)
{
    QString name = poolStore.GetString(PoolKeys::ResultsDBName);
    if (HarborvaleGlobals::UsingFirstFour(poolStore))
        name += QStringLiteral("_FirstFour");
    return name;
}

DataServer::FormFields FormFields(const PoolDocument& pool)
{
    // value(0) answers a null pointer for an empty entry list, and the form then carries an empty
    // resultsValue.
    const std::shared_ptr<EntryClass> results = pool.poolEntries().value(0);
    return {
        {QStringLiteral("resultsName"), ResultsName(pool.fc())},
        {QStringLiteral("resultsValue"),
         results ? ResultsValue(*results, BracketTopology::kNumberOfGames) : QString()},
    };
}

Outcome Upload_Results(const PoolDocument& pool, int timeoutMs)
{
    const DataServer::Reply reply = DataServer::PostForm(pool.fc(), kPath, FormFields(pool), timeoutMs);
    // A failed post puts the failure text into the explanation, under a fixed message.
    if (!reply.ok())
        return {QStringLiteral("The results could not be uploaded."), ServerText::Shown(reply.failure)};
    if (reply.text.trimmed().isEmpty())
        return {QStringLiteral("The results were sent, but the data server's answer was empty."), QString()};
    // A message box lays out every character it is given: the answer is shown as far as a
    // message can hold it.
    return {ServerText::Shown(reply.text), QString()};
}

} // namespace ResultsUpload
