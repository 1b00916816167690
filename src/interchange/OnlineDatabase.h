#pragma once
// OnlineDatabase: the online entry database on the data server (or on the pool manager's own
// server): the requests of the panel, how its replies are judged and read into rows, which rows
// an import takes, and the Database Settings window's password request and reply.

#include "model/DataServer.h"
#include "model/EntryClass.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class FileClass;

namespace OnlineDatabase {

// How long each request waits for its reply.
inline constexpr int kTimeoutMs = 15000;
inline const QString kListScript = QStringLiteral("getHarborvaleBrackets.php");
inline const QString kDeleteScript = QStringLiteral("deleteBrackets.php");
inline const QString kPasswordPath = QStringLiteral("/php/database/setPoolMgrPassword.php");

// The list's columns, as the reply's tags name them.
inline const QStringList kTags{QStringLiteral("rowID"),        QStringLiteral("poolMgrID"),
                               QStringLiteral("poolFileID"),   QStringLiteral("bracketName"),
                               QStringLiteral("bracketEmail"), QStringLiteral("bracketData"),
                               QStringLiteral("time")};
inline constexpr int kIdColumn = 0;
inline constexpr int kNameColumn = 3;
inline constexpr int kDataColumn = 5;

// Where the panel's scripts are: the data server's "/php/database/", or "DB Server Path" while
// "DB Store Files on my Server" is set.
QUrl ScriptUrl(const FileClass& poolStore, const QString& script);
// The four credentials, in this order; the password is the one the secret store holds.
DataServer::FormFields Credentials(const FileClass& poolStore, const QString& password);

// What a listing reply says, tested in this order, without regard to letter case.
enum class Verdict {
    AccessDenied, // "Database Access denied"
    Rows,         // the marker "Harborvale Brackets Query" and at least one "</row>"
    NoRows,       // the marker alone
    Invalid,      // anything else, the empty reply of a failed request too
};
Verdict Judge(const QString& reply);

// The rows of a reply, each the seven cells of kTags (empty where a tag is missing), read with
// one pass over the reply; columns is the field count of the first record, at most 7. A record
// holds fields only, each "<tag>value</tag>" once, a value running to its own closing tag,
// and the fields every other record holds. Pieces of the reply that cannot be read so, one after
// another (a row whose values hold tags, "</row>" and "<row>" among them), are one row with
// nothing to import, named "Unreadable row " and its place among the rows, and listed under its
// row ID when that is its first field.
QList<QStringList> ReadRows(const QString& reply, int* columns = nullptr);

// An import's rows, in list order: each row's ID cell and bracket data.
struct ImportRow
{
    QString id;
    QString data;
};
struct Import
{
    QList<std::shared_ptr<EntryClass>> entries; // in row order, without IDs
    int added = 0;   // the entries read, a row holding two counted twice
    int invalid = 0; // rows that are no web entry, have no row ID, or could not be read
    int highestRow = 0; // the highest ID among the rows that gave entries
    QStringList refused; // the names of the blocks whose picks could not be read
};
// Reads a row's blocks into entries; throws when it cannot.
using BlockReader = std::function<QList<std::shared_ptr<EntryClass>>(const QString& data)>;
// Reads every row that is a web entry with the block reader (WebEntries::ReadBlocks unless
// given, which names the blocks whose picks it cannot read in refused); with newOnly only those
// whose ID is above lastImported. A row whose ID is refused (RowID), that the reader cannot read,
// or that gives no entry, counts as invalid: its ID never raises the last imported.
Import ReadImport(const QList<ImportRow>& rows, bool newOnly, int lastImported, const BlockReader& reader = {});

// A row's ID as the database hands them out: a whole number from 1 to one below the largest
// Int32, blanks around it aside; nothing for any other text. The largest is refused: no row
// could come after it, so "Import New Only" would skip every later row.
std::optional<int> RowID(const QString& cell);

// "rowsToDelete": the IDs of the selected rows from the last in list order to the first.
QString RowsToDelete(const QStringList& selectedIds);

// The escapes of a text the database sent back, undone: \' \" \t \\ \_ \r \n.
QString SQLEscapeString(const QString& text);

// The Pool Manager ID a password reply holds; nothing when the reply is not accepted (no
// "</Pool Manager ID>").
std::optional<QString> ManagerID(const QString& reply);

} // namespace OnlineDatabase
