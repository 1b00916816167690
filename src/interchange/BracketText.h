#pragma once
// BracketText: the tab-delimited bracket text, the pool's spreadsheet-friendly interchange form:
// a header of 83 columns named by the pool, then one line per participant with its identity,
// fields, flags, scores and 67 picks, by team name and by team ID. The export writes it; the
// import reads new entries from it; the update changes existing entries from any of its columns.
// Everything here reads the pool and answers what to change; the pool document makes the change.

#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/TeamClass.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace BracketText {

using Entries = QList<std::shared_ptr<EntryClass>>;
using Teams = QList<std::shared_ptr<TeamClass>>;

inline const QString kTab = QStringLiteral("\t");

// A file's bytes as text: UTF-16 when they open with its byte-order mark, else UTF-8, or Latin-1
// when they are not valid UTF-8.
QString ReadText(const QByteArray& bytes);

// The lines of a file's bytes, read one at a time, so that a large file is never held as text
// whole: CR LF, LF and CR each end a line; a final line end leaves an empty last line, and no
// bytes are one empty line. Each line is text as ReadText makes the whole file text, UTF-16
// aside (read here as bytes).
class TextLines
{
public:
    explicit TextLines(QByteArrayView bytes);
    bool atEnd() const { return m_at > m_bytes.size(); }
    // The next line, without its line end.
    QString next();
    // The same into line, in the room it already has.
    void next(QString& line);

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_utf8 = true;
};

// ---- Export ----
// The header line, without a line end: "Unique ID", the seven captions ("Entry Field Name " 0 to
// 6), "Paid", "ViriRiv", "Bogus", "Score", "Upset Pts", "Best Score", "Pick 1" to the last pick of
// The Results, "Tiebreaker" and "PickIDs", joined by TAB.
QString CreateImportExportHeader(const FileClass& fc, const EntryClass& results);
// One entry's line, without a line end. A pick names its team whatever its "don't count" sign; no
// pick names the blank team (empty name, ID 0). A TAB, CR or LF inside a text is written as a
// blank, so every line keeps its cells.
QString Export_Entry(const EntryClass& entry, const Teams& teams);
// The whole file: the header and every participant's line, each ended by LF; The Results never.
QString ExportFileText(const FileClass& fc, const Entries& entries, const Teams& teams);
// The characters of text made at a time for a file: far below the size past which the heap
// hands every allocation to the system, so a large pool's file is made in the same few megabytes.
inline constexpr qsizetype kExportBlockChars = qsizetype(1) << 20;
// The same text written to path as UTF-8, made and written in pieces of whole lines of about
// blockChars characters, and put in place of any old file only once all of it is written: a
// failure leaves the old file whole. False when the file was not written.
bool WriteExportFile(const QString& path, const FileClass& fc, const Entries& entries, const Teams& teams,
                     qsizetype blockChars = kExportBlockChars);

// ---- Import ----
// A file the import cannot take: a "PickIDs" cell with more values than the entry has games.
struct ImportFailure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// One data line as a new entry (ID from its first cell), or none when the line does not split
// into exactly as many cells as the header. Throws ImportFailure for too many pick IDs.
std::shared_ptr<EntryClass> ImportBracket(const QString& line, const QString& delimiter, int headerCells);

struct Import
{
    bool headerMatches = false; // at least two lines, the first the pool's header (letter case aside)
    Entries entries;            // the accepted lines, in file order
};
// Reads the whole file's bytes before anything changes: throws ImportFailure when any line cannot
// be taken, so an import is all or nothing.
// step, when given, is called once per line, so a progress window can be served.
Import ImportBracketsFromText(QByteArrayView bytes, const QString& delimiter, const QString& header,
                              const std::function<void()>& step = {});

// ---- Update ----
// Heading to its leftmost column, for the headings that are cells of the pool's header only.
QHash<QString, int> GetHeaderMap(const QString& headerLine, const QString& delimiter, const QString& header);
// Entry ID to index, The Results included; for equal IDs the later index.
QHash<int, int> UpdateIdToIndexMap(const Entries& entries);
// Team name to team ID, the blank team included; for equal names the later team.
QHash<QString, int> UpdateTeamNameIdMap(const Teams& teams);

// What one update run read.
struct Update
{
    int lines = 0;  // lines (after the heading) that found their entry
    int fields = 0; // headings recognised less one, at most 78
    // Changed copies of the entries, by index, with every line that named them applied in order.
    QHash<int, std::shared_ptr<EntryClass>> changed;
};
// Applies one data line to the copy of its entry in update (made on first use): false when the
// map has no "Unique ID", the line is too short for a column it applies, its ID cell does not
// begin with a whole number or no entry has that ID.
bool UpdateBracketInfo(const QStringList& cells, const QHash<QString, int>& map, const FileClass& fc,
                       const Entries& entries, const QHash<int, int>& idToIndexMap,
                       const QHash<QString, int>& teamNameIdMap, Update& update);
// Reads a whole update from the file's bytes: the heading line split at TAB, the data lines at the
// delimiter. No bytes are one empty heading line.
Update UpdateBracketInfoFromText(QByteArrayView bytes, const QString& delimiter, const FileClass& fc,
                                 const Entries& entries, const Teams& teams,
                                 const std::function<void()>& step = {});

} // namespace BracketText
