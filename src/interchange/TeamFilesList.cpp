/*
 * Reads the data server's list of team files as name and address pairs, and tells whether an
 * address lies on the data server's own host.
 */
#include "interchange/TeamFilesList.h"

#include "model/DataServer.h"

namespace TeamFilesList {

std::optional<QList<QStringList>> Read(const QString& text)
{
    if (!text.contains(QLatin1String(" Men's Bracket")) || !text.contains(QLatin1String(" Women's Bracket")))
        return std::nullopt;
    QString fields = text;
    // Line breaks are removed rather than split on, so only commas separate names from addresses.
    fields.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const QStringList parts = fields.split(QLatin1Char(','));
    QList<QStringList> rows;
    rows.reserve(parts.size() / 2 + 1);
    for (qsizetype i = 0; i < parts.size(); i += 2)
        rows.append({parts.at(i), parts.value(i + 1)});
    return rows;
}

bool OnDataServer(const QUrl& address)
{
    // Hosts are compared without regard to case, against the host of the data server's own
    // address.
    return DataServer::IsWebAddress(address) &&
           address.host().compare(DataServer::Url(QString()).host(), Qt::CaseInsensitive) == 0;
}

} // namespace TeamFilesList
