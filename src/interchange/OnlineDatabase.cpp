#include "interchange/OnlineDatabase.h"

#include "interchange/WebEntries.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"

#include <algorithm>
#include <limits>

namespace OnlineDatabase {

namespace {

const QString kDatabasePath = QStringLiteral("/php/database/");
const QString kMarker = QStringLiteral("Harborvale Brackets Query");
const QString kRowEnd = QStringLiteral("</row>");

// The text between the first <tag> and the next </tag>, without regard to letter case; empty
// when either is missing.
QStringView tagValue(QStringView text, const QString& tag)
{
    const QString opening = QLatin1Char('<') + tag + QLatin1Char('>');
    const qsizetype start = text.indexOf(opening, 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    const qsizetype from = start + opening.size();
    const qsizetype end = text.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'), from, Qt::CaseInsensitive);
    return end < 0 ? text.mid(from) : text.mid(from, end - from);
}

} // namespace

QUrl ScriptUrl(const FileClass& poolStore, const QString& script)
{
    if (poolStore.GetBoolean(PoolKeys::DatabaseOnOwnServer)) {
        const QString base = poolStore.GetString(PoolKeys::DatabaseServerPath);
        return QUrl((base.isEmpty() ? DataServer::Url(kDatabasePath).toString() : base) + script);
    }
    return DataServer::Url(kDatabasePath + script);
}

DataServer::FormFields Credentials(const FileClass& poolStore, const QString& password)
{
    return {{QStringLiteral("poolMgrID"), poolStore.GetString(PoolKeys::DatabaseManagerID)},
            {QStringLiteral("poolFileID"), poolStore.GetString(PoolKeys::DatabaseFileID)},
            {QStringLiteral("password"), password},
            {QStringLiteral("poolMgrKey"), poolStore.GetString(PoolKeys::DatabaseManagerKey)}};
}

Verdict Judge(const QString& reply)
{
    if (reply.contains(QLatin1String("Database Access denied"), Qt::CaseInsensitive))
        return Verdict::AccessDenied;
    if (!reply.contains(kMarker, Qt::CaseInsensitive))
        return Verdict::Invalid;
    return reply.contains(kRowEnd, Qt::CaseInsensitive) ? Verdict::Rows : Verdict::NoRows;
}

QList<QStringList> ReadRows(const QString& reply, int* columns)
{
    // Split once: each piece before a "</row>" holds one record after its "<row>".
    const QList<QStringView> pieces = QStringView(reply).split(kRowEnd, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    QList<QStringList> rows;
    rows.reserve(pieces.size());
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const QStringView piece = pieces.at(i);
        const qsizetype open = piece.indexOf(QLatin1String("<row>"), 0, Qt::CaseInsensitive);
        const QStringView record = open < 0 ? QStringView() : piece.mid(open + 5);
        // A record shorter than "</" counts -1 occurrences, as does a null one: no columns.
        if (i == 0 && columns)
            *columns = open < 0 ? 0 : int(std::clamp<qsizetype>(record.count(QLatin1String("</")), 0, kTags.size()));
        QStringList cells;
        cells.reserve(kTags.size());
        for (const QString& tag : kTags)
            cells.append(tagValue(record, tag).toString());
        rows.append(cells);
    }
    return rows;
}

Import ReadImport(const QList<ImportRow>& rows, bool newOnly, int lastImported, const BlockReader& reader)
{
    Import import;
    for (const ImportRow& row : rows) {
        const std::optional<int> id = RowID(row.id);
        if (!WebEntries::Valid_Pool_File(row.data) || !id) {
            ++import.invalid;
            continue;
        }
        if (newOnly && *id <= lastImported)
            continue;
        QList<std::shared_ptr<EntryClass>> entries;
        try {
            entries = reader ? reader(row.data) : WebEntries::ReadBlocks(row.data);
        } catch (...) {
            entries.clear();
        }
        // A row that could not be read stays to be imported again once it can.
        if (entries.isEmpty()) {
            ++import.invalid;
            continue;
        }
        import.added += int(entries.size());
        import.entries.append(entries);
        import.highestRow = std::max(import.highestRow, *id);
    }
    return import;
}

std::optional<int> RowID(const QString& cell)
{
    const QString text = cell.trimmed();
    // Ten digits hold every Int32; more is out of range whatever they say.
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    }
    const qint64 value = text.toLongLong();
    if (value < 1 || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

QString RowsToDelete(const QStringList& selectedIds)
{
    QStringList reversed(selectedIds.crbegin(), selectedIds.crend());
    return reversed.join(QLatin1Char(','));
}

QString SQLEscapeString(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("\\'"), QLatin1String("'"));
    result.replace(QLatin1String("\\\""), QLatin1String("\""));
    result.replace(QLatin1String("\\t"), QLatin1String(" "));
    result.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    result.replace(QLatin1String("\\_"), QLatin1String("_"));
    result.replace(QLatin1String("\\r"), QLatin1String(" "));
    result.replace(QLatin1String("\\n"), QLatin1String(" "));
    return result;
}

std::optional<QString> ManagerID(const QString& reply)
{
    if (!reply.contains(QLatin1String("</Pool Manager ID>"), Qt::CaseInsensitive))
        return std::nullopt;
    return HarborvaleGlobals::GetTagValue(reply, QStringLiteral("Pool Manager ID"), 1);
}

} // namespace OnlineDatabase
