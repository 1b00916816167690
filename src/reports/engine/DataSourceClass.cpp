#include "reports/engine/DataSourceClass.h"

#include "controls/ListboxModel.h"
#include "controls/RowComparison.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "reports/engine/ReportTableView.h"
#include "reports/styles/ColorText.h"

#include <algorithm>
#include <array>

namespace {

const QString kTotals = QStringLiteral("*****   TOTALS   *****");

void showMessage(const QString& message)
{
    HarborvaleGlobals::MsgBoxPC(message, nullptr, QString());
}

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
    DataRecord = std::make_shared<const ReportRows>();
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

const DataSourceClass::TableCell* DataSourceClass::Cells::at(int row, int column) const
{
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return nullptr;
    return &cells[size_t(row) * size_t(columns) + size_t(column)];
}

QString DataSourceClass::Cells::Text(int row, int column) const
{
    const TableCell* cell = at(row, column);
    return cell ? cell->text : QString();
}

bool DataSourceClass::Cells::Italic(int row, int column) const
{
    const TableCell* cell = at(row, column);
    return cell && cell->italic;
}

QVariant DataSourceClass::Cells::Tag(int row, int column) const
{
    const TableCell* cell = at(row, column);
    return cell && cell->tag >= 0 ? QVariant(tags[size_t(cell->tag)]) : QVariant();
}

DataSourceClass::Cells& DataSourceClass::ownCells()
{
    if (m_store.use_count() > 1)
        m_store = std::make_shared<Cells>(*m_store);
    return *m_store;
}

DataSourceClass::TableCell* DataSourceClass::cellAt(int row, int column)
{
    if (row < 0 || row >= ListCount() || column < 0 || column >= m_store->columns)
        return nullptr;
    // A grid that a list box (or a copy of the table) shows is never written to.
    Cells& grid = ownCells();
    return &grid.cells[size_t(m_order[size_t(row)]) * size_t(grid.columns) + size_t(column)];
}

const DataSourceClass::TableCell* DataSourceClass::cellAt(int row, int column) const
{
    if (row < 0 || row >= ListCount())
        return nullptr;
    return m_store->at(m_order[size_t(row)], column);
}

QString DataSourceClass::Cell(int row, int column) const
{
    const TableCell* cell = cellAt(row, column);
    return cell ? cell->text : QString();
}

void DataSourceClass::setCell(int row, int column, const QString& text)
{
    if (TableCell* cell = cellAt(row, column))
        cell->text = text;
}

bool DataSourceClass::CellItalic(int row, int column) const
{
    const TableCell* cell = cellAt(row, column);
    return cell && cell->italic;
}

void DataSourceClass::setCellItalic(int row, int column, bool italic)
{
    if (TableCell* cell = cellAt(row, column))
        cell->italic = italic;
}

QString DataSourceClass::CellTag(int row, int column) const
{
    const TableCell* cell = cellAt(row, column);
    return cell && cell->tag >= 0 ? m_store->tags[size_t(cell->tag)] : QString();
}

void DataSourceClass::setTag(TableCell& cell, const QString& tag)
{
    if (tag.isEmpty()) {
        cell.tag = -1;
    } else if (cell.tag >= 0) {
        m_store->tags[size_t(cell.tag)] = tag;
    } else {
        cell.tag = qint32(m_store->tags.size());
        m_store->tags.push_back(tag);
    }
}

void DataSourceClass::ResetRows(int lastRow)
{
    // A new grid: a list box may still show the old one.
    auto fresh = std::make_shared<Cells>();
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
    const bool shared = m_store.use_count() > 1;
    auto resized = std::make_shared<Cells>();
    resized->rows = m_store->rows;
    resized->columns = columns;
    resized->tags = m_store->tags;
    resized->cells.resize(size_t(resized->rows) * size_t(columns));
    const int kept = std::min(columns, m_store->columns);
    for (int r = 0; r < resized->rows; ++r) {
        for (int c = 0; c < kept; ++c) {
            TableCell& from = m_store->cells[size_t(r) * size_t(m_store->columns) + size_t(c)];
            TableCell& to = resized->cells[size_t(r) * size_t(columns) + size_t(c)];
            to = shared ? from : std::move(from);
        }
    }
    m_store = std::move(resized);
}

void DataSourceClass::AddContent(std::shared_ptr<const ReportRows> rows)
{
    DataRecord = rows ? std::move(rows) : std::make_shared<const ReportRows>();
    LoadDataSource();
}

void DataSourceClass::AddContent(const std::shared_ptr<const QStringList>& lines)
{
    AddContent(std::make_shared<const ReportRows>(lines ? RowsOfLines(*lines) : ReportRows()));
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
    lines.reserve(DataRecord->size());
    for (const QStringList& row : *DataRecord)
        lines.append(row.join(Globals::kTab));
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
            showMessage(QStringLiteral("ERROR: Problem Loading Report."));
            return;
        }
        const int c = field->order;
        ColOrder[i] = c;
        if (c < 0 || c >= n) {
            showMessage(QStringLiteral("ERROR: Problem Loading Report."));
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
    const ReportRows& rows = *DataRecord;
    ResetRows(int(rows.size()) - 1);
    const int fields = int(DsCol.size());
    for (int r = 0; r < ListCount(); ++r) {
        const QStringList& row = rows[r];
        const int cellCount = int(row.size());
        // A short row fills only the columns of the first fields.
        const int last = std::min(cellCount - 1, fields - 1);
        for (int i = 0; i <= last; ++i) {
            const int source = DsCol[i];
            TableCell* cell = cellAt(r, ColOrder.value(i, -1));
            if (source < 0 || source >= cellCount || !cell) {
                showMessage(QStringLiteral("Problem occured in LoadDataSource. Please report this error."));
                return;
            }
            // The cell's text is shared with the raw row until a marker is cut from it.
            const QString& value = row[source];
            ReadMarkers(value, *cell);
        }
    }
}

void DataSourceClass::ReadMarkers(const QString& raw, TableCell& cell)
{
    if (!raw.contains(QLatin1Char('#'))) {
        cell.text = raw;
        return;
    }
    static const std::array<const QString*, 5> markers = {&kLinkMarker, &kCorrectMarker, &kStrikethruMarker,
                                                          &kImageMarker, &kItalicMarker};
    static const std::array<bool, 4> keepsAfter = {true, false, false, true};
    const CellMarkers places(raw, markers);
    qsizetype cut = raw.size();
    for (size_t m = 0; m < keepsAfter.size(); ++m) {
        const qsizetype at = places.once(m, raw.size(), markers[m]->size());
        if (at < 0)
            continue;
        setTag(cell, keepsAfter[m] ? raw.mid(at + markers[m]->size()) + *markers[m] : *markers[m]);
        cut = at;
        break;
    }
    const qsizetype italicAt = places.once(CellMarkers::kItalic, cut, kItalicMarker.size());
    cell.italic = italicAt >= 0;
    if (italicAt >= 0)
        cut = italicAt;
    cell.text = cut < raw.size() ? raw.left(cut) : raw;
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
        showMessage(QStringLiteral("You have selected more entries than the maximum allowed (60). "
                                   "Harborvale will now display the first 60."));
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
        if (m_store.use_count() > 1) {
            auto own = std::make_shared<Cells>();
            own->rows = m_store->rows;
            own->columns = columns;
            own->cells.resize(m_store->cells.size());
            m_store = std::move(own);
        }
        for (int r = 0; r < ListCount(); ++r) {
            for (int c = 0; c < columns; ++c) {
                TableCell& cell = *cellAt(r, c);
                cell.text = list.Cell(r, c);
                cell.italic = list.CellItalic(r, c);
                setTag(cell, list.CellTag(r, c).toString());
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

void DataSourceClass::SortRowsAsList(int column, int direction, const DataSourceClass& listed)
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
        RowComparison comparison(types, tieBreaker, [this](int row, int c) { return Cell(row, c); });
        const bool ascending = direction >= 0;
        comparison.BeginSort(n);
        const std::vector<int> order = ListboxModel::StableOrder(n, [&](int a, int b) {
            int result = 0;
            if (comparison.CompareReport(a, b, column, columns, ascending ? 1 : -1, result))
                result = result < 0 ? -1 : (result > 0 ? 1 : 0);
            else
                result = ListboxModel::CompareText(Cell(a, column), Cell(b, column));
            return ascending ? result : -result;
        });
        comparison.EndSort();

        // Only the order moves: row i reads the grid's row that row order[i] read.
        std::vector<int> sorted(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            sorted[size_t(i)] = m_order[size_t(order[size_t(i)])];
        m_order.swap(sorted);
    }
    Heading = listed.Heading;
    ColumnAlignment = listed.ColumnAlignment;
    ColType = listed.ColType;
    ColumnWidths = listed.ColumnWidths;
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
