/*
 * Builds the results request from the pool's settings, checks a reply of comma-joined winners and
 * turns it into team IDs, and writes the pool's results in the same comma form. ReadReply takes 64
 * or 67 fields, while ResultsList always writes 67, so what it writes reads back.
 */
#include "interchange/ResultsDownload.h"

#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"

#include <QStringList>

namespace ResultsDownload {

namespace {

constexpr int kGames = 67;
constexpr int kGamesBeforeFirstFour = 64;

} // namespace

DataServer::FormFields RequestFields(const FileClass& poolStore)
{
    QString name = poolStore.GetString(PoolKeys::ResultsDBName);
    if (HarborvaleGlobals::UsingFirstFour(poolStore))
        name += QStringLiteral("_FirstFour");
    return {{QStringLiteral("filename"), name}};
}

std::optional<QList<int>> ReadReply(const QString& reply, int lastTeamID)
{
    QString text = reply;
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    // Counted before anything is read: a page of thousands of commas is refused at once.
    const qsizetype fields = text.count(QLatin1Char(',')) + 1;
    // Fields are the commas plus one, so "3,,5" counts three and an empty reply counts one and is
    // refused.
    if (fields != kGamesBeforeFirstFour && fields != kGames)
        return std::nullopt;
    QList<int> winners;
    winners.reserve(fields);
    for (const QStringView field : QStringView(text).split(QLatin1Char(','))) {
        if (field.isEmpty()) {
            winners.append(0);
            continue;
        }
        // Digits only: a sign or blank is refused here before toInt, and digits beyond int's range
        // fail toInt through number.
        for (const QChar ch : field) {
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return std::nullopt;
        }
        bool number = false;
        const int id = field.toInt(&number);
        if (!number || id > lastTeamID)
            return std::nullopt;
        winners.append(id);
    }
    return winners;
}

QString ResultsList(const EntryClass& results)
{
    QStringList winners;
    // Games past the entry's last pick are written as 0, so a 64-game pool still gives 67 fields.
    for (int game = 1; game <= kGames; ++game)
        winners.append(QString::number(game <= results.UBoundPicks() ? results.picksArray.at(game) : 0));
    return winners.join(QLatin1Char(','));
}

} // namespace ResultsDownload
