// BracketText: the tab-delimited bracket text, written, imported and read as an update.
#include "interchange/BracketText.h"

#include "model/Globals.h"
#include "model/PoolKeys.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <vector>

namespace BracketText {

namespace {

constexpr int kCaptions = 7;
// The columns an update may change: the seven captions, three flags, the tie-breaker, 67 picks.
constexpr int kChangeableColumns = 78;

QString caption(const FileClass& fc, int n)
{
    return fc.GetString(PoolKeys::EntryFieldName(n));
}

// A cell that begins with a whole number, blanks before it allowed.
bool beginsWithWholeNumber(QStringView text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?\\d"));
    return number.match(text).hasMatch();
}

// As Globals::stringBool, on a cell of the line.
bool isTrue(QStringView text)
{
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString ReadText(const QByteArray& bytes)
{
    // A text saved as UTF-16 says so by its byte-order mark; read byte by byte, its every other
    // byte would be a NUL and its headers hidden behind the mark.
    if ((bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) && bytes.size() % 2 == 0) {
        QStringDecoder utf16(bytes.startsWith("\xFF") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        QString text = utf16.decode(bytes);
        if (!utf16.hasError())
            return text;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

TextLines::TextLines(QByteArrayView bytes) : m_bytes(bytes), m_utf8(bytes.isValidUtf8()) {}

QString TextLines::next()
{
    QString line;
    next(line);
    return line;
}

void TextLines::next(QString& line)
{
    line.resize(0);
    if (atEnd())
        return;
    qsizetype end = m_at;
    while (end < m_bytes.size() && m_bytes[end] != '\r' && m_bytes[end] != '\n')
        ++end;
    const QByteArrayView bytes = m_bytes.sliced(m_at, end - m_at);
    const bool crlf = end + 1 < m_bytes.size() && m_bytes[end] == '\r' && m_bytes[end + 1] == '\n';
    m_at = end + (crlf ? 2 : 1);
    // A line has at most as many characters as bytes; the room is the string's own when it has it.
    line.resize(bytes.size());
    QChar* out = line.data();
    if (!m_utf8) {
        for (const char byte : bytes)
            *out++ = QChar(uchar(byte));
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    line.truncate(utf8.appendToBuffer(out, bytes) - line.constData());
}

QString CreateImportExportHeader(const FileClass& fc, const EntryClass& results)
{
    QStringList cells{QStringLiteral("Unique ID")};
    for (int n = 0; n < kCaptions; ++n)
        cells.append(caption(fc, n));
    cells << QStringLiteral("Paid") << QStringLiteral("ViriRiv") << QStringLiteral("Bogus")
          << QStringLiteral("Score") << QStringLiteral("Upset Pts") << QStringLiteral("Best Score");
    for (int game = 1; game <= results.UBoundPicks(); ++game)
        cells.append(QStringLiteral("Pick %1").arg(game));
    cells << QStringLiteral("Tiebreaker") << QStringLiteral("PickIDs");
    return cells.join(kTab);
}

namespace {

// Text appended to one line as its cells are written, with no string per cell.
class LineWriter
{
public:
    explicit LineWriter(QString& out) : m_out(out) {}
    void tab() { m_out.append(Globals::kTab); }
    void number(int value)
    {
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, value);
        m_out.append(QLatin1StringView(digits, written.ptr - digits));
    }
    // A text as one cell: the separators of cells and lines would shift what follows.
    void cell(QStringView text)
    {
        const qsizetype from = m_out.size();
        m_out.append(text);
        for (QChar *c = m_out.data() + from, *end = m_out.data() + m_out.size(); c != end; ++c) {
            if (*c == Globals::kTab || *c == Globals::kCR || *c == Globals::kLF)
                *c = QLatin1Char(' ');
        }
    }
    void word(bool value) { m_out.append(value ? QLatin1StringView("true") : QLatin1StringView("false")); }
    void text(const QString& text) { m_out.append(text); }

private:
    QString& m_out;
};

void appendEntryLine(QString& out, const EntryClass& entry, const Teams& teams)
{
    LineWriter line(out);
    line.number(entry.ID);
    line.tab();
    line.cell(entry.name);
    line.tab();
    line.cell(entry.email);
    for (const QString& info : entry.info) {
        line.tab();
        line.cell(info);
    }
    for (const bool word : {entry.paid, entry.viriRiv, entry.bogus}) {
        line.tab();
        line.word(word);
    }
    for (const double score : {entry.score, entry.upsetsScore, entry.bestScore}) {
        line.tab();
        line.text(Globals::Str(score));
    }
    for (int game = 1; game <= entry.UBoundPicks(); ++game) {
        line.tab();
        if (const auto team = TeamForPick(teams, entry.picksArray[game]))
            line.cell(team->name);
    }
    line.tab();
    line.cell(entry.tie);
    line.tab();
    for (int game = 1; game <= entry.UBoundPicks(); ++game) {
        if (game > 1)
            out.append(QLatin1Char(','));
        const auto team = TeamForPick(teams, entry.picksArray[game]);
        line.number(team ? team->ID : 0);
    }
}

} // namespace

QString Export_Entry(const EntryClass& entry, const Teams& teams)
{
    QString line;
    appendEntryLine(line, entry, teams);
    return line;
}

namespace {

// The export's text handed to take in pieces of whole lines, each of at least blockChars
// characters but the last, in the room of one string; false as soon as take refuses a piece.
bool exportPieces(const FileClass& fc, const Entries& entries, const Teams& teams, qsizetype blockChars,
                  const std::function<bool(QString&)>& take)
{
    static const EntryClass blankResults;
    const EntryClass& results = entries.value(0) ? *entries[0] : blankResults;
    QString text = CreateImportExportHeader(fc, results) + Globals::kLF;
    for (qsizetype i = 1; i < entries.size(); ++i) {
        if (!entries[i])
            continue;
        appendEntryLine(text, *entries[i], teams);
        text.append(Globals::kLF);
        if (text.size() >= blockChars) {
            if (!take(text))
                return false;
            text.resize(0);
        }
    }
    return text.isEmpty() || take(text);
}

} // namespace

QString ExportFileText(const FileClass& fc, const Entries& entries, const Teams& teams)
{
    QString whole;
    exportPieces(fc, entries, teams, std::numeric_limits<qsizetype>::max(), [&whole](QString& text) {
        whole.swap(text);
        return true;
    });
    return whole;
}

bool WriteExportFile(const QString& path, const FileClass& fc, const Entries& entries, const Teams& teams,
                     qsizetype blockChars)
{
    Globals::AtomicWrite file(path);
    // Pieces end at line ends, so no character is cut between two of them.
    const bool written = exportPieces(fc, entries, teams, blockChars, [&file](QString& text) {
        const QByteArray bytes = text.toUtf8();
        return file.Write(bytes.constData(), bytes.size());
    });
    return written && file.Commit();
}

namespace {

// A line's cells as QStringView::split gives them, into a list whose room is kept from line to
// line: a large file's lines make no list each.
void splitCells(QStringView line, QStringView delimiter, QList<QStringView>& cells)
{
    cells.resize(0);
    if (delimiter.isEmpty()) {
        cells = line.split(delimiter);
        return;
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype at =
            delimiter.size() == 1 ? line.indexOf(delimiter.front(), from) : line.indexOf(delimiter, from);
        if (at < 0)
            break;
        cells.append(line.sliced(from, at - from));
        from = at + delimiter.size();
    }
    cells.append(line.sliced(from));
}

// The lists a line is split into, kept across the lines of one import.
struct LineCells
{
    QList<QStringView> cells;
    QList<QStringView> ids;
};

std::shared_ptr<EntryClass> importBracket(QStringView line, QStringView delimiter, int headerCells,
                                          LineCells& split)
{
    // The cells are read in place; only the texts the entry keeps become strings.
    splitCells(line, delimiter, split.cells);
    const QList<QStringView>& cells = split.cells;
    if (cells.size() != headerCells || headerCells < 14 + 2)
        return nullptr;
    auto entry = std::make_shared<EntryClass>();
    entry->ID = Globals::ValInt(cells[0]);
    entry->name = cells[1].toString();
    entry->email = cells[2].toString();
    for (int i = 0; i < 5; ++i)
        entry->info[i] = cells[3 + i].toString();
    entry->paid = isTrue(cells[8]);
    entry->viriRiv = isTrue(cells[9]);
    entry->bogus = isTrue(cells[10]);
    entry->score = Globals::Val(cells[11]);
    entry->upsetsScore = Globals::Val(cells[12]);
    entry->bestScore = Globals::Val(cells[13]);
    splitCells(cells[headerCells - 1], u",", split.ids);
    const QList<QStringView>& ids = split.ids;
    if (ids.size() > entry->UBoundPicks())
        throw ImportFailure("more pick IDs than games");
    for (int game = 1; game <= ids.size(); ++game)
        entry->setPicks(game, Globals::ValInt(ids[game - 1]));
    entry->tie = cells[headerCells - 2].toString();
    return entry;
}

} // namespace

std::shared_ptr<EntryClass> ImportBracket(const QString& line, const QString& delimiter, int headerCells)
{
    LineCells split;
    return importBracket(line, delimiter, headerCells, split);
}

Import ImportBracketsFromText(QByteArrayView bytes, const QString& delimiter, const QString& header,
                              const std::function<void()>& step)
{
    Import import;
    TextLines lines(bytes);
    // At least two lines, the first the header.
    if (lines.next().compare(header, Qt::CaseInsensitive) != 0 || lines.atEnd())
        return import;
    import.headerMatches = true;
    const int headerCells = int(header.count(kTab)) + 1;
    QString line;
    LineCells split;
    while (!lines.atEnd()) {
        lines.next(line);
        if (std::shared_ptr<EntryClass> entry = importBracket(line, delimiter, headerCells, split))
            import.entries.append(std::move(entry));
        if (step)
            step();
    }
    return import;
}

QHash<QString, int> GetHeaderMap(const QString& headerLine, const QString& delimiter, const QString& header)
{
    const QStringList valid = header.split(kTab);
    const QSet<QString> names(valid.cbegin(), valid.cend());
    const QStringList cells = headerLine.split(delimiter);
    QHash<QString, int> map;
    for (int position = int(cells.size()) - 1; position >= 0; --position) {
        if (names.contains(cells[position]))
            map.insert(cells[position], position);
    }
    return map;
}

QHash<int, int> UpdateIdToIndexMap(const Entries& entries)
{
    QHash<int, int> map;
    map.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i])
            map.insert(entries[i]->ID, i);
    }
    return map;
}

QHash<QString, int> UpdateTeamNameIdMap(const Teams& teams)
{
    QHash<QString, int> map;
    map.reserve(teams.size());
    for (const auto& team : teams) {
        if (team)
            map.insert(team->name, team->ID);
    }
    return map;
}

namespace {

// A cell that holds the field's text already leaves it as it is: the copy of an entry keeps sharing
// what did not change with the entry, and nothing is made for it.
void setText(QString& field, QStringView cell)
{
    if (field != cell)
        field = cell.toString();
}

// The entries' indexes by ID, as UpdateIdToIndexMap gives them (the last entry with an ID wins).
// IDs as a pool hands them out are a short run of numbers: there they index a table, which lines in
// the pool's order read in order, with no hash of a hundred thousand IDs to build or search. Any
// other IDs go through the map.
class IndexById
{
public:
    explicit IndexById(const Entries& entries)
    {
        qint64 lowest = std::numeric_limits<qint64>::max();
        qint64 highest = std::numeric_limits<qint64>::min();
        for (const auto& entry : entries) {
            if (entry) {
                lowest = std::min<qint64>(lowest, entry->ID);
                highest = std::max<qint64>(highest, entry->ID);
            }
        }
        if (highest < lowest)
            return;
        if (highest - lowest > 4 * qint64(entries.size()) + 1024) {
            m_map = UpdateIdToIndexMap(entries);
            return;
        }
        m_lowest = lowest;
        m_table.assign(size_t(highest - lowest + 1), -1);
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i])
                m_table[size_t(entries[i]->ID - m_lowest)] = i;
        }
    }
    // The index of the entry with the ID; -1 when none has it.
    int find(int id) const
    {
        if (m_table.empty())
            return m_map.value(id, -1);
        const qint64 place = qint64(id) - m_lowest;
        return place >= 0 && place < qint64(m_table.size()) ? m_table[size_t(place)] : -1;
    }

private:
    qint64 m_lowest = 0;
    std::vector<int> m_table;
    QHash<int, int> m_map;
};

// One column an update applies, with what it sets.
struct Column
{
    int position;
    std::function<void(EntryClass&, QStringView)> set;
};

// The team IDs by name, looked up with a cell in place; the names are the map's own keys.
QHash<QStringView, int> teamIdsByView(const QHash<QString, int>& teamNameIdMap)
{
    QHash<QStringView, int> ids;
    ids.reserve(teamNameIdMap.size());
    for (auto team = teamNameIdMap.cbegin(); team != teamNameIdMap.cend(); ++team)
        ids.insert(QStringView(team.key()), team.value());
    return ids;
}

// The columns of the map that an update applies, in the order they apply; the picks' columns
// look their cells up in teamIds.
QList<Column> appliedColumns(const QHash<QString, int>& map, const FileClass& fc,
                             const QHash<QStringView, int>& teamIds)
{
    QList<Column> columns;
    const auto column = [&](const QString& heading, std::function<void(EntryClass&, QStringView)> set) {
        const auto found = map.constFind(heading);
        if (found != map.cend())
            columns.append({found.value(), std::move(set)});
    };
    column(caption(fc, 0), [](EntryClass& e, QStringView v) { setText(e.name, v); });
    column(caption(fc, 1), [](EntryClass& e, QStringView v) { setText(e.email, v); });
    for (int i = 0; i < 5; ++i) {
        column(caption(fc, 2 + i), [i](EntryClass& e, QStringView v) {
            if (e.info.at(i) != v)
                e.info[i] = v.toString();
        });
    }
    column(QStringLiteral("Paid"), [](EntryClass& e, QStringView v) { e.paid = isTrue(v); });
    column(QStringLiteral("ViriRiv"), [](EntryClass& e, QStringView v) { e.viriRiv = isTrue(v); });
    column(QStringLiteral("Bogus"), [](EntryClass& e, QStringView v) { e.bogus = isTrue(v); });
    column(QStringLiteral("Tiebreaker"), [](EntryClass& e, QStringView v) { setText(e.tie, v); });
    for (int game = 1; game <= BracketTopology::kNumberOfGames; ++game) {
        column(QStringLiteral("Pick %1").arg(game), [game, &teamIds](EntryClass& e, QStringView v) {
            const auto team = teamIds.constFind(v);
            if (game <= e.UBoundPicks() && team != teamIds.cend() && e.picksArray.at(game) != team.value())
                e.setPicks(game, team.value());
        });
    }
    return columns;
}

// indexOf(ID) gives the index of the entry with that ID, -1 when none has it.
template <typename IndexOf>
bool applyLine(const QList<QStringView>& cells, int idColumn, const QList<Column>& columns,
               const Entries& entries, const IndexOf& indexOf, Update& update)
{
    // A line too short for a column it applies is skipped whole.
    int needed = idColumn;
    for (const Column& c : columns)
        needed = std::max(needed, c.position);
    if (needed >= cells.size())
        return false;
    const QStringView idCell = cells[idColumn];
    if (!beginsWithWholeNumber(idCell))
        return false;
    const int index = indexOf(Globals::ValInt(idCell));
    if (index < 0 || !entries.value(index))
        return false;

    std::shared_ptr<EntryClass>& copy = update.changed[index];
    if (!copy)
        copy = std::make_shared<EntryClass>(*entries[index]);
    if (copy->info.size() < 5)
        copy->info.resize(5);
    for (const Column& c : columns)
        c.set(*copy, cells[c.position]);
    return true;
}

} // namespace

bool UpdateBracketInfo(const QStringList& cells, const QHash<QString, int>& map, const FileClass& fc,
                       const Entries& entries, const QHash<int, int>& idToIndexMap,
                       const QHash<QString, int>& teamNameIdMap, Update& update)
{
    const auto idColumn = map.constFind(QStringLiteral("Unique ID"));
    if (idColumn == map.cend())
        return false;
    const QList<QStringView> views(cells.cbegin(), cells.cend());
    const QHash<QStringView, int> teamIds = teamIdsByView(teamNameIdMap);
    const auto indexOf = [&idToIndexMap](int id) { return idToIndexMap.value(id, -1); };
    return applyLine(views, idColumn.value(), appliedColumns(map, fc, teamIds), entries, indexOf, update);
}

Update UpdateBracketInfoFromText(QByteArrayView bytes, const QString& delimiter, const FileClass& fc,
                                 const Entries& entries, const Teams& teams,
                                 const std::function<void()>& step)
{
    static const EntryClass blankResults;
    const EntryClass& results = entries.value(0) ? *entries[0] : blankResults;
    TextLines lines(bytes);
    const IndexById byId(entries);
    const auto indexOf = [&byId](int id) { return byId.find(id); };
    const QHash<QString, int> teamNameIdMap = UpdateTeamNameIdMap(teams);
    const QHash<QString, int> map = GetHeaderMap(lines.next(), kTab, CreateImportExportHeader(fc, results));
    Update update;
    update.fields = std::clamp(int(map.size()) - 1, 0, kChangeableColumns);
    const auto idColumn = map.constFind(QStringLiteral("Unique ID"));
    if (idColumn == map.cend())
        return update;
    const QHash<QStringView, int> teamIds = teamIdsByView(teamNameIdMap);
    const QList<Column> columns = appliedColumns(map, fc, teamIds);
    // Room for a changed entry per line, so the copies are not moved as they come.
    update.changed.reserve(std::min(qsizetype(bytes.count('\n')), entries.size()));
    QString line;
    QList<QStringView> cells;
    while (!lines.atEnd()) {
        lines.next(line);
        if (!line.isEmpty()) {
            splitCells(line, delimiter, cells);
            if (applyLine(cells, idColumn.value(), columns, entries, indexOf, update))
                ++update.lines;
        }
        if (step)
            step();
    }
    return update;
}

} // namespace BracketText
