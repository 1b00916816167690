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
const QLatin1String kRowStart("<row>");

// "<tag>" and "</tag>" of each column.
QStringList tagsOf(const QString& before)
{
    QStringList tags;
    for (const QString& tag : kTags)
        tags.append(before + tag + QLatin1Char('>'));
    return tags;
}
const QStringList kOpenings = tagsOf(QStringLiteral("<"));
const QStringList kClosings = tagsOf(QStringLiteral("</"));

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// One stretch of the listing up to a "</row>", read as one record.
struct Record
{
    bool readable = false; // a "<row>" and nothing after it but fields, each once
    QStringList cells = QStringList(kTags.size());
    unsigned tags = 0;     // a bit for each field it holds, by column
    int fields = 0;
    QString leadingID;     // its row ID when that is its first field, written before any value sent in
};

// A record reads as the database writes one: after "<row>", fields and blanks only, each field
// "<tag>value</tag>" once, its value running to its own closing tag. A tag anywhere else is part
// of a value or makes the record unreadable, so a value that holds tags (a name typed with them)
// can neither fill another field nor start a row; one that holds a row's opening is unreadable.
Record readRecord(QStringView piece)
{
    Record record;
    const qsizetype start = piece.indexOf(kRowStart, 0, Qt::CaseInsensitive);
    if (start < 0)
        return record;
    const QStringView text = piece.mid(start + kRowStart.size());
    qsizetype at = 0;
    for (;;) {
        while (at < text.size() && isBlank(text[at]))
            ++at;
        if (at == text.size()) {
            record.readable = true;
            return record;
        }
        int column = -1;
        for (int i = 0; i < kOpenings.size() && column < 0; ++i) {
            if (text.mid(at).startsWith(kOpenings[i], Qt::CaseInsensitive))
                column = i;
        }
        if (column < 0 || (record.tags & (1u << column)))
            return record;
        const qsizetype from = at + kOpenings[column].size();
        const QString& closing = kClosings[column];
        const qsizetype end = text.indexOf(closing, from, Qt::CaseInsensitive);
        if (end < 0)
            return record;
        const QStringView value = text.mid(from, end - from);
        if (value.contains(kRowStart, Qt::CaseInsensitive))
            return record;
        if (record.fields == 0 && column == kIdColumn)
            record.leadingID = value.toString();
        record.cells[column] = value.toString();
        record.tags |= 1u << column;
        ++record.fields;
        at = end + closing.size();
    }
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
    QList<Record> records;
    records.reserve(pieces.size());
    unsigned listed = 0; // every field the readable records hold
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        records.append(readRecord(pieces.at(i)));
        if (records.last().readable)
            listed |= records.last().tags;
    }
    // The database writes the same fields in every row: a record without some of them is the
    // piece of a row that a value cut with its own "</row>".
    for (Record& record : records)
        record.readable = record.readable && record.tags == listed;

    QList<QStringList> rows;
    rows.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const Record& record = records.at(i);
        if (record.readable) {
            rows.append(record.cells);
            continue;
        }
        // The pieces that cannot be read in a row are one row that cannot be read: listed with
        // nothing to import, under its own ID when the database wrote that first, and named in
        // words, so it shows among the rows rather than as an empty line.
        QStringList cells(kTags.size());
        cells[kIdColumn] = record.leadingID;
        cells[kNameColumn] = QStringLiteral("Unreadable row %1").arg(rows.size() + 1);
        rows.append(cells);
        while (i + 1 < records.size() && !records.at(i + 1).readable)
            ++i;
    }
    if (columns)
        *columns = records.isEmpty() || !records.first().readable ? 0 : records.first().fields;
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
            entries = reader ? reader(row.data) : WebEntries::ReadBlocks(row.data, {}, &import.refused);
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
    // The largest Int32 leaves no ID above it: as the last imported it would hold back every
    // row that comes later.
    if (value < 1 || value >= std::numeric_limits<int>::max())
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
