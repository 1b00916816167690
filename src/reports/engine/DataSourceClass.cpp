#include "reports/engine/DataSourceClass.h"

#include "controls/ListboxModel.h"
#include "controls/RowComparison.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "reports/engine/ReportTableView.h"
#include "reports/styles/ColorText.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

const QString kTotals = QStringLiteral("*****   TOTALS   *****");

// Whether the marker (lower-case ASCII) starts at that place of the text in any letter case, as
// a case-insensitive comparison folds them; the common ASCII case without the folding tables.
bool markerAt(QStringView text, qsizetype at, QStringView marker)
{
    if (text.size() - at < marker.size())
        return false;
    for (qsizetype i = 0; i < marker.size(); ++i) {
        const char16_t c = text[at + i].unicode();
        const char16_t m = marker[i].unicode();
        if (c == m)
            continue;
        if (c < 128) {
            if (c < u'A' || c > u'Z' || c + (u'a' - u'A') != m)
                return false;
        } else if (QChar::toCaseFolded(c) != m) {
            return false;
        }
    }
    return true;
}

// Where the marker occurs in the text in any letter case, when it occurs exactly once (overlaps
// counted); -1 otherwise. The cell markers start with "#", so only the places of "#" are tried.
qsizetype onlyAt(const QString& text, const QString& marker)
{
    const bool cellMarker =
        marker.startsWith(QLatin1Char('#')) && std::all_of(marker.cbegin(), marker.cend(), [](QChar c) {
            return c.unicode() < 128 && !(c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        });
    if (!cellMarker) {
        const qsizetype at = text.indexOf(marker, 0, Qt::CaseInsensitive);
        if (at < 0 || text.indexOf(marker, at + 1, Qt::CaseInsensitive) >= 0)
            return -1;
        return at;
    }
    const QStringView view(text);
    qsizetype found = -1;
    for (qsizetype at = view.indexOf(QLatin1Char('#')); at >= 0;
         at = view.indexOf(QLatin1Char('#'), at + 1)) {
        if (!markerAt(view, at, marker))
            continue;
        if (found >= 0)
            return -1;
        found = at;
    }
    return found;
}

// The first two places of each cell marker in a text, found in one pass over its "#"s.
struct CellMarkers
{
    static constexpr int kItalic = 4;
    // The first two places of each marker, -1 for none.
    std::array<std::array<qsizetype, 2>, 5> at{};

    CellMarkers(QStringView text, const std::array<const QString*, 5>& markers)
    {
        for (auto& places : at)
            places = {-1, -1};
        const char16_t* data = text.utf16();
        const qsizetype size = text.size();
        for (qsizetype p = 0; p < size; ++p) {
            if (data[p] != u'#')
                continue;
            for (size_t m = 0; m < markers.size(); ++m) {
                if (at[m][1] >= 0 || !markerAt(text, p, *markers[m]))
                    continue;
                at[m][at[m][0] < 0 ? 0 : 1] = p;
            }
        }
    }
    // Where the marker occurs exactly once among the places that end by the limit; -1 otherwise.
    qsizetype once(size_t m, qsizetype limit, qsizetype length) const
    {
        const auto fits = [&](qsizetype p) { return p >= 0 && p + length <= limit; };
        return fits(at[m][0]) && !fits(at[m][1]) ? at[m][0] : -1;
    }
};

} // namespace

// ---- The raw rows, cut at their markers -------------------------------------------------------

// What the tables cut with one book share: the texts, and while the book is open, where each
// text and each raw cell went, by its characters' address. Every text and raw cell
// looked up is held while the book is open, so that no other one can take its address.
class TableSource::Book
{
public:
    // A book for one table looks up only the kinds of cell whose texts are shared in it; a book
    // for several every one (a name seldom shared in its table comes again in the next).
    // With rows made while others are cut (and let go of), a new raw cell can take the address
    // of one let go of: then every raw cell looked up is held (holdsRaws).
    explicit Book(bool severalTables, bool holdsRaws = false)
        : m_severalTables(severalTables), m_holdsRaws(severalTables || holdsRaws)
    {
    }
    ~Book()
    {
        // The lookups go first: the shrinking copies below should not come on top of them.
        m_places = {};
        m_rawPlaces = {};
        m_raws = {};
        m_cutKept = {};
        m_kinds = {};
        if (m_texts.use_count() > 1)
            m_texts->shrink_to_fit();
        if (m_cuts.use_count() > 1)
            m_cuts->shrink_to_fit();
    }

    const std::shared_ptr<OutcomeVector<QString>>& texts() const { return m_texts; }
    void Cut(TableSource& table, ReportRows rows);
    // The same a row at a time: Start, then each row, then End.
    void Start(TableSource& table, size_t cells, size_t rows);
    void CutRow(TableSource& table, const QStringList& row);
    // The last text of each kind is looked up afresh in the next table.
    void End() { m_kinds.clear(); }
    // Stored with a release after each row is let go of (TableSource::RowsLetGo).
    std::atomic<qsizetype> rowsLetGo{0};

private:
    struct Shared
    {
        const QChar* data = nullptr;
        quint32 size = 0;
        quint32 place = 0; // of a text: its place among the texts; of a raw cell: the cell
    };
    // Open addressing on the characters' address.
    class Places
    {
    public:
        // The entry of the text, new (with place kNone) or not.
        Shared& Find(const QString& text);
        // Asks early for the memory that finding the text will read.
        void BringIn(const QString& text) const
        {
            if (!m_slots.empty())
                __builtin_prefetch(&m_slots[slotOf(text.constData()) & (m_slots.size() - 1)]);
        }

    private:
        static size_t slotOf(const QChar* data) { return (quintptr(data) >> 3) * 0x9E3779B97F4A7C15ull >> 20; }
        std::vector<Shared> m_slots;
        size_t m_count = 0;
        // The entries found last, by address: the few texts most cells share (numbers, teams)
        // are found here without a trip through the whole table.
        static constexpr size_t kRecent = 1024;
        std::array<Shared*, kRecent> m_recent{};
    };
    static constexpr quint32 kNone = std::numeric_limits<quint32>::max();
    struct Kind
    {
        Shared last;         // the last text of this kind
        quint32 looked = 0;  // lookups
        quint32 found = 0;   // of them, texts held already
    };
    // The place of a text among the texts: texts that share their characters are held once.
    // The kind is the cell's place in its row (tags after the cells).
    quint32 place(const QString& text, size_t kind);
    // Whether a kind is looked up: one whose texts are seldom shared is not any more (one table).
    bool lookedUp(size_t kind, bool found);
    Kind& kindOf(size_t kind);

    const bool m_severalTables;
    const bool m_holdsRaws;
    std::shared_ptr<OutcomeVector<QString>> m_texts = std::make_shared<OutcomeVector<QString>>(1); // 0: ""
    Places m_places;
    Places m_rawPlaces;
    std::vector<Kind> m_kinds;
    // The cut of each raw cell with markers, shared with the tables, and whether its raw text
    // is kept aside (m_rawOf).
    std::shared_ptr<OutcomeVector<TableSource::Cell>> m_cuts = std::make_shared<OutcomeVector<TableSource::Cell>>();
    std::vector<bool> m_cutKept;
    std::vector<QString> m_raws;           // the raw cells looked up, held (m_holdsRaws)
    QString m_text;                        // a marked cell's text and tag, while it is cut
    QString m_tag;
};

TableSource::Book::Shared& TableSource::Book::Places::Find(const QString& text)
{
    const QChar* const data = text.constData();
    Shared*& recent = m_recent[(quintptr(data) >> 3) & (kRecent - 1)];
    if (recent && recent->data == data && recent->size == quint32(text.size()))
        return *recent;
    if ((m_count + 1) * 2 > m_slots.size()) {
        m_recent.fill(nullptr);
        std::vector<Shared> grown(std::max<size_t>(1024, m_slots.size() * 2));
        for (const Shared& s : m_slots) {
            if (!s.data)
                continue;
            size_t at = slotOf(s.data);
            while (grown[at & (grown.size() - 1)].data)
                ++at;
            grown[at & (grown.size() - 1)] = s;
        }
        m_slots.swap(grown);
    }
    const size_t mask = m_slots.size() - 1;
    for (size_t at = slotOf(data);; ++at) {
        Shared& s = m_slots[at & mask];
        if (!s.data) {
            s = {data, quint32(text.size()), kNone};
            ++m_count;
            m_recent[(quintptr(data) >> 3) & (kRecent - 1)] = &s;
            return s;
        }
        if (s.data == data && s.size == quint32(text.size())) {
            m_recent[(quintptr(data) >> 3) & (kRecent - 1)] = &s;
            return s;
        }
    }
}

TableSource::Book::Kind& TableSource::Book::kindOf(size_t kind)
{
    if (kind >= m_kinds.size())
        m_kinds.resize(kind + 1);
    return m_kinds[kind];
}

bool TableSource::Book::lookedUp(size_t kind, bool found)
{
    if (m_severalTables)
        return true;
    Kind& seen = kindOf(kind);
    // Names, links and the like are seldom shared: those are held without a lookup.
    if (seen.looked >= 256 && seen.found * 8 < seen.looked)
        return false;
    ++seen.looked;
    if (found)
        ++seen.found;
    return true;
}

quint32 TableSource::Book::place(const QString& text, size_t kind)
{
    if (text.isEmpty())
        return 0;
    const QChar* data = text.constData();
    Kind& seen = kindOf(kind);
    if (seen.last.data == data && seen.last.size == quint32(text.size()))
        return seen.last.place;
    if (!m_severalTables && seen.looked >= 256 && seen.found * 8 < seen.looked) {
        m_texts->push_back(text);
        return quint32(m_texts->size() - 1);
    }
    Shared& held = m_places.Find(text);
    const bool found = held.place != kNone;
    if (!found) {
        held.place = quint32(m_texts->size());
        m_texts->push_back(text);
    }
    lookedUp(kind, found);
    seen.last = held;
    return held.place;
}

void TableSource::Book::Start(TableSource& table, size_t cells, size_t rows)
{
    table.m_texts = m_texts;
    table.m_cuts = m_cuts;
    if (table.m_cells.capacity() < cells) {
        table.m_cells.reserve(cells);
        PrepareMemory(table.m_cells.data(), cells * sizeof(quint32));
    }
    table.m_rowStart.reserve(rows + 1);
}

void TableSource::Book::Cut(TableSource& table, ReportRows rows)
{
    size_t total = 0;
    for (const QStringList& row : std::as_const(rows))
        total += size_t(row.size());
    Start(table, total, size_t(rows.size()));
    // With many rows each row and lookup is a trip to main memory: those of the rows a few
    // places ahead are asked for early, so that the trips overlap.
    constexpr qsizetype kEarly = 8;
    constexpr qsizetype kNext = 4;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r + kEarly < rows.size()) {
            const QStringList& ahead = std::as_const(rows)[r + kEarly];
            const char* cells = reinterpret_cast<const char*>(ahead.constData());
            const qsizetype bytes = std::min<qsizetype>(ahead.size() * qsizetype(sizeof(QString)), 256);
            for (qsizetype at = 0; at < bytes; at += 64)
                __builtin_prefetch(cells + at);
        }
        if (m_severalTables && r + kNext < rows.size()) {
            for (const QString& raw : std::as_const(rows)[r + kNext])
                m_rawPlaces.BringIn(raw);
        }
        // Taken out of the list, so that the row is let go as soon as it is read.
        QStringList taken = std::exchange(rows[r], QStringList());
        CutRow(table, taken);
        taken = QStringList();
        rowsLetGo.store(r + 1, std::memory_order_release);
    }
    End();
}

void TableSource::Book::CutRow(TableSource& table, const QStringList& row)
{
    auto& cells = table.m_cells;
    OutcomeVector<TableSource::Cell>& cuts = *m_cuts;
    QString& text = m_text;
    QString& tag = m_tag;
    const size_t tagKinds = size_t(row.size());
    for (qsizetype c = 0; c < row.size(); ++c) {
        const QString& raw = row[c];
        if (raw.isEmpty()) {
            cells.push_back(0);
            continue;
        }
        // Across tables every raw cell is looked up first: one handed over again (a number,
        // a team's pick, an unchanged name) is neither searched for markers nor cut again.
        // Its address is its own while it is held: in the texts, or with the raw cells.
        Shared* known = nullptr;
        if (m_severalTables) {
            known = &m_rawPlaces.Find(raw);
            if (known->place != kNone) {
                cells.push_back(known->place);
                if ((known->place & kCut) && m_cutKept[known->place & ~kCut])
                    table.m_rawOf.emplace(cells.size() - 1, raw);
                continue;
            }
        }
        if (!raw.contains(QLatin1Char('#'))) {
            quint32 held = 0;
            if (known) {
                // Not seen before as a raw cell: a text of its own, held in the texts.
                held = quint32(m_texts->size());
                m_texts->push_back(raw);
            } else {
                held = place(raw, size_t(c));
            }
            if (held & kCut) {
                // Beyond the places a cell holds itself: held as a cut.
                const quint32 textPlace = held;
                held = kCut | quint32(cuts.size());
                cuts.push_back({textPlace, 0, 0, 0});
                m_cutKept.push_back(false);
            }
            cells.push_back(held);
            if (known)
                known->place = held;
            continue;
        }
        // A raw cell handed over again in its table (a team's pick) is cut once.
        const size_t rawKind = 2 * tagKinds + size_t(c);
        Shared* seen = known;
        if (!seen && lookedUp(rawKind, false)) {
            seen = &m_rawPlaces.Find(raw);
            if (seen->place != kNone) {
                if (!m_severalTables)
                    ++kindOf(rawKind).found;
                cells.push_back(seen->place);
                if (m_cutKept[seen->place & ~kCut])
                    table.m_rawOf.emplace(cells.size() - 1, raw);
                continue;
            }
        }
        bool italic = false;
        const bool followsBack = DataSourceClass::ReadMarkers(raw, text, tag, italic);
        TableSource::Cell cell;
        cell.marked = 1;
        cell.italic = italic ? 1 : 0;
        cell.text = place(text, size_t(c));
        cell.tag = tag.isEmpty() ? 0 : place(tag, tagKinds + size_t(c));
        if (!followsBack)
            table.m_rawOf.emplace(cells.size(), raw);
        const quint32 at = quint32(cuts.size());
        cells.push_back(kCut | at);
        cuts.push_back(cell);
        m_cutKept.push_back(!followsBack);
        if (seen) {
            seen->place = kCut | at;
            if (m_holdsRaws)
                m_raws.push_back(raw);
        }
    }
    if (cells.size() > std::numeric_limits<quint32>::max())
        throw std::length_error("a table of more cells than its rows can place");
    table.m_rowStart.push_back(quint32(cells.size()));
}

TableSource::TableSource()
{
    static const auto none = std::make_shared<const OutcomeVector<QString>>(1);
    static const auto noCuts = std::make_shared<const OutcomeVector<Cell>>();
    m_texts = none;
    m_cuts = noCuts;
}

TableSource::TableSource(ReportRows rows)
{
    Book(false).Cut(*this, std::move(rows));
}

TableSource::TableSource(ReportRows rows, const std::shared_ptr<Book>& book)
{
    if (book)
        book->Cut(*this, std::move(rows));
    else
        Book(false).Cut(*this, std::move(rows));
}

TableSource::Writer::Writer(qsizetype rows) : m_expected(rows), m_book(std::make_unique<Book>(false, true)) {}

TableSource::Writer::~Writer() = default;

void TableSource::Writer::Add(const QStringList& row)
{
    if (m_table->m_rowStart.size() == 1)
        m_book->Start(*m_table, size_t(std::max<qsizetype>(m_expected, 1)) * size_t(row.size()),
                      size_t(std::max<qsizetype>(m_expected, 1)));
    m_book->CutRow(*m_table, row);
}

std::shared_ptr<const TableSource> TableSource::Writer::Finish()
{
    if (m_table->m_rowStart.size() == 1)
        m_book->Start(*m_table, 0, 0);
    m_book->End();
    // The book lets go of its lookups and shrinks the texts the table keeps.
    m_book.reset();
    return std::move(m_table);
}

std::shared_ptr<TableSource::Book> TableSource::NewBook()
{
    return std::make_shared<Book>(true);
}

void TableSource::StartRows(Book& book)
{
    book.rowsLetGo.store(0, std::memory_order_relaxed);
}

qsizetype TableSource::RowsLetGo(const Book& book)
{
    return book.rowsLetGo.load(std::memory_order_acquire);
}

QString TableSource::RawText(const Cell& cell) const
{
    if (!cell.marked)
        return text(cell.text);
    return DataSourceClass::RawText(text(cell.text), text(cell.tag), cell.italic != 0);
}

QStringList TableSource::RawRow(int row) const
{
    QStringList raw;
    if (row < 0 || row >= RowCount())
        return raw;
    raw.reserve(CellCount(row));
    for (size_t i = m_rowStart[size_t(row)]; i < m_rowStart[size_t(row) + 1]; ++i) {
        const auto kept = m_rawOf.find(i);
        raw.append(kept != m_rawOf.end() ? kept->second : RawText(cellOf(m_cells[i])));
    }
    return raw;
}

bool TableSource::operator==(const TableSource& other) const
{
    if (RowCount() != other.RowCount())
        return false;
    for (int r = 0; r < RowCount(); ++r) {
        if (RawRow(r) != other.RawRow(r))
            return false;
    }
    return true;
}

bool DataSourceClass::ReadMarkers(const QString& raw, QString& text, QString& tag, bool& italic)
{
    tag.clear();
    static const std::array<const QString*, 5> markers = {&kLinkMarker, &kCorrectMarker, &kStrikethruMarker,
                                                          &kImageMarker, &kItalicMarker};
    static const std::array<bool, 4> keepsAfter = {true, false, false, true};
    const CellMarkers places(raw, markers);
    const QStringView view(raw);
    qsizetype cut = raw.size();
    bool followsBack = true;
    for (size_t m = 0; m < keepsAfter.size(); ++m) {
        const qsizetype length = markers[m]->size();
        const qsizetype at = places.once(m, raw.size(), length);
        if (at < 0)
            continue;
        tag = keepsAfter[m] ? raw.mid(at + length) + *markers[m] : *markers[m];
        cut = at;
        followsBack = view.mid(at, length) == *markers[m] && (keepsAfter[m] || at + length == raw.size());
        break;
    }
    const qsizetype italicAt = places.once(CellMarkers::kItalic, cut, kItalicMarker.size());
    italic = italicAt >= 0;
    if (italicAt >= 0) {
        followsBack = followsBack && view.mid(italicAt, kItalicMarker.size()) == kItalicMarker &&
                      italicAt + kItalicMarker.size() == cut;
        cut = italicAt;
    }
    text = cut < raw.size() ? raw.left(cut) : raw;
    return followsBack;
}

QString DataSourceClass::RawText(const QString& text, const QString& tag, bool italic)
{
    QString raw = text;
    if (italic)
        raw += kItalicMarker;
    if (!tag.isEmpty()) {
        // A tag ends with its marker; a link and an image carry what followed the marker before it.
        for (const QString* marker : {&kLinkMarker, &kImageMarker}) {
            if (tag.endsWith(*marker))
                return raw + *marker + tag.chopped(marker->size());
        }
        raw += tag;
    }
    return raw;
}

// ---- The table ----------------------------------------------------------------------------------

DataSourceClass::DataSourceClass(const ReportClass& report)
{
    SetDefaults();
    LoadReport(report);
}

DataSourceClass::DataSourceClass(const ReportTableView& list)
{
    SetDefaults();
    SetColumnArrays(list.ColumnCount());
    ResetRows(list.ListCount() - 1);
    SyncListboxToDataSource(list);
}

void DataSourceClass::SetColumnArrays(int count)
{
    Heading = QStringList(count);
    ColumnAlignment = QList<int>(count, 0);
    ColOrder = QList<int>(count, 0);
    ColType = QList<int>(count, 0);
    DsCol = QList<int>(count, 0);
    SetColumnCount(count - 1);
}

void DataSourceClass::SetDefaults()
{
    DataRecord = std::make_shared<const TableSource>();
    CellPadding = 2;
    LineWidth = 0.5f;
    TextFont = QStringLiteral("Arial");
    TextSize = 10;
    TableAlignment = 3;
    ReportTitle.clear();
    HdrMargin = 0;
    FtrMargin = 0;
    RightMargin = 54;
    LeftMargin = 54;
    HasHeading = true;
    DefaultRowHeight = 15;
}

DataSourceClass::CellRead DataSourceClass::Cells::read(int row, int column) const
{
    CellRead cell;
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return cell;
    if (own) {
        const TableCell& held = cells[size_t(row) * size_t(columns) + size_t(column)];
        return {&held.text, held.tag >= 0 ? &tags[size_t(held.tag)] : nullptr, held.italic};
    }
    // A field fills its column in rows that have as many cells as fields before it, up to the
    // first place the rows could not be read.
    const int count = source->CellCount(row);
    const auto filled = [&](int field) {
        return field < count && (row < errorRow || (row == errorRow && field < errorField));
    };
    const qint32 field = columnField[size_t(column)];
    if (field >= 0) {
        if (filled(field)) {
            const TableSource::Cell& held = source->at(row, columnSource[size_t(column)]);
            cell = {&source->text(held.text), held.tag ? &source->text(held.tag) : nullptr, held.italic != 0};
        }
    } else if (field == -2) {
        // Several fields into one column: each later one writes its text over the one before,
        // and its italic mark and tag when its raw cell held markers.
        for (const auto& [each, sourceColumn] : columnFields[size_t(column)]) {
            if (!filled(each))
                continue;
            const TableSource::Cell& held = source->at(row, sourceColumn);
            cell.text = &source->text(held.text);
            if (held.marked) {
                cell.italic = held.italic != 0;
                if (held.tag)
                    cell.tag = &source->text(held.tag);
            }
        }
    }
    if (column == namedColumn)
        cell.text = &name;
    return cell;
}

QString DataSourceClass::Cells::Text(int row, int column) const
{
    const CellRead cell = read(row, column);
    return cell.text ? *cell.text : QString();
}

QStringView DataSourceClass::Cells::TextView(int row, int column) const
{
    const CellRead cell = read(row, column);
    return cell.text ? QStringView(*cell.text) : QStringView();
}

bool DataSourceClass::Cells::Italic(int row, int column) const
{
    return read(row, column).italic;
}

QVariant DataSourceClass::Cells::Tag(int row, int column) const
{
    const CellRead cell = read(row, column);
    return cell.tag ? QVariant(*cell.tag) : QVariant();
}

DataSourceClass::Cells& DataSourceClass::unshared()
{
    if (m_store.use_count() > 1)
        m_store = std::make_shared<Cells>(*m_store);
    return *m_store;
}

DataSourceClass::Cells& DataSourceClass::ownCells()
{
    Cells& grid = unshared();
    if (grid.own)
        return grid;
    // The cells the column map shows become the table's own, in output order.
    std::vector<TableCell> cells(size_t(grid.rows) * size_t(grid.columns));
    std::vector<QString> tags;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            const CellRead read = grid.read(r, c);
            TableCell& cell = cells[size_t(r) * size_t(grid.columns) + size_t(c)];
            if (read.text)
                cell.text = *read.text;
            cell.italic = read.italic;
            if (read.tag) {
                cell.tag = qint32(tags.size());
                tags.push_back(*read.tag);
            }
        }
    }
    grid.cells = std::move(cells);
    grid.tags = std::move(tags);
    grid.own = true;
    grid.source.reset();
    grid.columnField.clear();
    grid.columnSource.clear();
    grid.columnFields.clear();
    grid.namedColumn = -1;
    grid.name.clear();
    return grid;
}

DataSourceClass::TableCell* DataSourceClass::cellAt(int row, int column)
{
    if (row < 0 || row >= ListCount() || column < 0 || column >= m_store->columns)
        return nullptr;
    // Cells that a list box (or a copy of the table) shows are never written to.
    Cells& grid = ownCells();
    return &grid.cells[size_t(m_order[size_t(row)]) * size_t(grid.columns) + size_t(column)];
}

DataSourceClass::CellRead DataSourceClass::readAt(int row, int column) const
{
    if (row < 0 || row >= ListCount())
        return {};
    return m_store->read(m_order[size_t(row)], column);
}

QString DataSourceClass::Cell(int row, int column) const
{
    const CellRead cell = readAt(row, column);
    return cell.text ? *cell.text : QString();
}

void DataSourceClass::setCell(int row, int column, const QString& text)
{
    if (TableCell* cell = cellAt(row, column))
        cell->text = text;
}

bool DataSourceClass::CellItalic(int row, int column) const
{
    return readAt(row, column).italic;
}

void DataSourceClass::setCellItalic(int row, int column, bool italic)
{
    if (TableCell* cell = cellAt(row, column))
        cell->italic = italic;
}

QString DataSourceClass::CellTag(int row, int column) const
{
    const CellRead cell = readAt(row, column);
    return cell.tag ? *cell.tag : QString();
}

void DataSourceClass::SetColumnText(int column, const QString& text)
{
    if (ListCount() == 0 || column < 0 || column >= ColumnCount())
        return;
    Cells& shown = unshared();
    if (!shown.own && (shown.namedColumn < 0 || shown.namedColumn == column)) {
        shown.namedColumn = column;
        shown.name = text;
        return;
    }
    for (int row = 0; row < ListCount(); ++row)
        setCell(row, column, text);
}

void DataSourceClass::setTag(Cells& grid, TableCell& cell, const QString& tag)
{
    if (tag.isEmpty()) {
        cell.tag = -1;
    } else if (cell.tag >= 0) {
        grid.tags[size_t(cell.tag)] = tag;
    } else {
        cell.tag = qint32(grid.tags.size());
        grid.tags.push_back(tag);
    }
}

void DataSourceClass::ResetRows(int lastRow)
{
    // A new grid: a list box may still show the old one.
    auto fresh = std::make_shared<Cells>();
    fresh->own = true;
    fresh->rows = std::max(lastRow + 1, 0);
    fresh->columns = m_store->columns;
    fresh->cells.assign(size_t(fresh->rows) * size_t(fresh->columns), TableCell());
    m_store = std::move(fresh);
    m_order.resize(size_t(m_store->rows));
    for (int r = 0; r < m_store->rows; ++r)
        m_order[size_t(r)] = r;
}

void DataSourceClass::SetColumnCount(int lastColumn)
{
    const int columns = std::max(lastColumn + 1, 0);
    if (columns == m_store->columns)
        return;
    Cells& grid = unshared();
    if (!grid.own) {
        // Columns past the map read as empty; those kept show what they showed.
        grid.columns = columns;
        grid.columnField.resize(size_t(columns), -1);
        grid.columnSource.resize(size_t(columns), 0);
        grid.columnFields.resize(size_t(columns));
        if (grid.namedColumn >= columns)
            grid.namedColumn = -1;
        return;
    }
    std::vector<TableCell> cells(size_t(grid.rows) * size_t(columns));
    const int kept = std::min(columns, grid.columns);
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < kept; ++c) {
            cells[size_t(r) * size_t(columns) + size_t(c)] =
                std::move(grid.cells[size_t(r) * size_t(grid.columns) + size_t(c)]);
        }
    }
    grid.cells = std::move(cells);
    grid.columns = columns;
}

void DataSourceClass::AddContent(ReportRows rows)
{
    DataRecord = std::make_shared<const TableSource>(std::move(rows));
    LoadDataSource();
}

void DataSourceClass::AddContent(ReportRows rows, const std::shared_ptr<TableSource::Book>& book)
{
    DataRecord = std::make_shared<const TableSource>(std::move(rows), book);
    LoadDataSource();
}

void DataSourceClass::AddContent(const std::shared_ptr<const QStringList>& lines)
{
    AddContent(lines ? RowsOfLines(*lines) : ReportRows());
}

void DataSourceClass::AddContent(std::shared_ptr<const TableSource> rows)
{
    DataRecord = rows ? std::move(rows) : std::make_shared<const TableSource>();
    LoadDataSource();
}

ReportRows DataSourceClass::RowsOfLines(const QStringList& lines)
{
    ReportRows rows;
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows.append(line.split(Globals::kTab));
    return rows;
}

QStringList DataSourceClass::DataRecordLines() const
{
    QStringList lines;
    lines.reserve(DataRecord->RowCount());
    for (int r = 0; r < DataRecord->RowCount(); ++r)
        lines.append(DataRecord->RawRow(r).join(Globals::kTab));
    return lines;
}

void DataSourceClass::LoadReport(const ReportClass& report)
{
    DSReportIndex = report.index;
    const int n = int(report.fields.size());
    SetColumnArrays(n);
    QStringList widths(n);
    ColumnWidths.clear();

    for (int i = 0; i < n; ++i) {
        const FieldClass* field = report.fields[i].get();
        if (!field) {
            HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR: Problem Loading Report."), nullptr, QString());
            return;
        }
        const int c = field->order;
        ColOrder[i] = c;
        if (c < 0 || c >= n) {
            HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR: Problem Loading Report."), nullptr, QString());
            return;
        }
        Heading[c] = field->webName;
        ColumnAlignment[c] = field->align;
        ColType[c] = field->columnType;
        DsCol[i] = field->sourceCol;
        widths[c] = field->show ? field->width : QStringLiteral("0");
    }
    ColumnWidths = widths.join(QLatin1Char(','));
}

void DataSourceClass::LoadDataSource()
{
    const TableSource& source = *DataRecord;
    auto shown = std::make_shared<Cells>();
    shown->rows = source.RowCount();
    shown->columns = m_store->columns;
    shown->source = DataRecord;
    const int columns = shown->columns;
    const int fields = int(DsCol.size());
    shown->columnField.assign(size_t(columns), -1);
    shown->columnSource.assign(size_t(columns), 0);
    shown->columnFields.resize(size_t(columns));
    // The first field that can never be read (its column or source cell outside the table), and
    // the highest source cell of the fields up to each.
    int firstUnread = fields;
    std::vector<int> highestSource(size_t(fields), 0);
    for (int i = 0; i < fields; ++i) {
        const int c = ColOrder.value(i, -1);
        const int from = DsCol[i];
        highestSource[size_t(i)] = std::max(from, i > 0 ? highestSource[size_t(i) - 1] : 0);
        if (c < 0 || c >= columns || from < 0) {
            firstUnread = std::min(firstUnread, i);
            continue;
        }
        qint32& field = shown->columnField[size_t(c)];
        if (field == -1) {
            field = i;
            shown->columnSource[size_t(c)] = from;
            continue;
        }
        auto& several = shown->columnFields[size_t(c)];
        if (field >= 0)
            several.emplace_back(field, shown->columnSource[size_t(c)]);
        several.emplace_back(i, from);
        field = -2;
    }
    // A short row fills only the columns of the first fields; the first field whose source cell
    // a row lacks ends the load there.
    for (int r = 0; r < shown->rows; ++r) {
        const int cellCount = source.CellCount(r);
        const int last = std::min(cellCount - 1, fields - 1);
        if (last < 0 || (firstUnread > last && highestSource[size_t(last)] < cellCount))
            continue;
        int unread = 0;
        while (unread < firstUnread && DsCol[unread] < cellCount)
            ++unread;
        shown->errorRow = r;
        shown->errorField = unread;
        HarborvaleGlobals::MsgBoxPC(
            QStringLiteral("Problem occured in LoadDataSource. Please report this error."), nullptr,
            QString());
        break;
    }
    m_store = std::move(shown);
    m_order.resize(size_t(m_store->rows));
    for (int r = 0; r < m_store->rows; ++r)
        m_order[size_t(r)] = r;
}

bool DataSourceClass::CellStyle(QString& text, const QString& marker)
{
    const qsizetype at = marker.isEmpty() ? -1 : onlyAt(text, marker);
    if (at < 0)
        return false;
    text.truncate(at);
    return true;
}

void DataSourceClass::LoadListbox(ReportTableView& list) const
{
    int columns = ColumnCount();
    list.DeleteAllRows();
    const int limit = list.ColumnLimit();
    const bool cut = limit > 0 && columns > limit;
    if (cut)
        columns = limit;
    list.setColumnCount(columns);
    list.InitSort();
    if (cut) {
        HarborvaleGlobals::MsgBoxPC(
            QStringLiteral("You have selected more entries than the maximum allowed (60). "
                           "Harborvale will now display the first 60."),
            nullptr, QString());
    }

    for (int c = 0; c < columns; ++c) {
        list.setHeading(c, Heading.value(c));
        list.setColumnAlignment(c, ColumnAlignment.value(c));
        list.setColumnSortType(c, ColType.value(c));
    }
    list.setColumnWidths(ColumnWidths);
    list.ShowCells(m_store, m_order);
}

void DataSourceClass::SyncListboxToDataSource(const ReportTableView& list)
{
    // A list that shows only part of the table (its column limit) cannot reorder the rest of
    // each row, so the table keeps its own order rather than tear its rows apart.
    const int columns = ColumnCount();
    if (list.ColumnCount() < columns || list.ListCount() != ListCount())
        return;
    if (list.ShownCells() == m_store.get()) {
        m_order = list.RowOrder();
    } else {
        // Cells of another list replace these; a list box showing them keeps what it shows.
        auto own = std::make_shared<Cells>();
        own->own = true;
        own->rows = m_store->rows;
        own->columns = columns;
        own->cells.resize(size_t(own->rows) * size_t(columns));
        m_store = std::move(own);
        for (int r = 0; r < ListCount(); ++r) {
            for (int c = 0; c < columns; ++c) {
                TableCell& cell = *cellAt(r, c);
                cell.text = list.Cell(r, c);
                cell.italic = list.CellItalic(r, c);
                setTag(*m_store, cell, list.CellTag(r, c).toString());
            }
        }
    }
    for (int c = 0; c < columns && c < Heading.size(); ++c) {
        Heading[c] = list.Heading(c);
        ColumnAlignment[c] = list.ColumnAlignment(c);
        ColType[c] = list.ColumnSortType(c);
    }
    ColumnWidths = list.ColumnWidths();
}

void DataSourceClass::SortRows(int column, int direction)
{
    const int n = ListCount();
    const int columns = ColumnCount();
    if (column >= 0 && column < columns && n >= 2) {
        // What the list holds after LoadListbox: every column typed as the table's, ties by the
        // text of column 0.
        QList<int> types(columns);
        for (int c = 0; c < columns; ++c)
            types[c] = ColType.value(c);
        const QList<int> tieBreaker(columns, 0);
        const RowComparison comparison(types, tieBreaker);
        const std::vector<int> order =
            comparison.ReportOrder(n, column, columns, direction >= 0 ? 1 : -1, [this](int row, int c) {
                const CellRead cell = readAt(row, c);
                return cell.text ? QStringView(*cell.text) : QStringView();
            });

        // Only the order moves: row i reads the grid's row that row order[i] read.
        std::vector<int> sorted(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            sorted[size_t(i)] = m_order[size_t(order[size_t(i)])];
        m_order.swap(sorted);
    }
}

bool DataSourceClass::TotalsRow(int row) const
{
    return Cell(row, 0).compare(kTotals, Qt::CaseInsensitive) == 0 ||
           Cell(row, 1).compare(kTotals, Qt::CaseInsensitive) == 0;
}

QStringList DataSourceClass::WidthEntries() const
{
    QStringList entries = ColumnWidths.split(QLatin1Char(','));
    while (entries.size() < ColumnCount())
        entries.append(QStringLiteral("*"));
    return entries;
}

void DataSourceClass::AddRow(const QString& text)
{
    if (ColumnCount() == 0)
        SetColumnCount(0);
    Cells& grid = ownCells();
    grid.cells.resize(grid.cells.size() + size_t(grid.columns));
    m_order.push_back(grid.rows++);
    LastRowAdded = ListCount() - 1;
    setCell(LastRowAdded, ColumnCount() - 1, text);
}

void DataSourceClass::SetProperties(int textSize, const QString& textFont, float lineWidth, int cellPadding)
{
    TextSize = textSize;
    TextFont = textFont;
    LineWidth = lineWidth;
    CellPadding = cellPadding;
}

QColor DataSourceClass::ColorFromHex(const QString& colour, const QString& fallback)
{
    const QString& used = colour.contains(QLatin1Char('#')) ? colour : fallback;
    auto pair = [&used](int from) { return int(ColorText::LeadingHex(QStringView(used).mid(from, 2))); };
    return QColor(pair(1), pair(3), pair(5));
}

QString DataSourceClass::HexFromColor(const QColor& colour)
{
    return ColorText::HtmlHex(colour);
}
