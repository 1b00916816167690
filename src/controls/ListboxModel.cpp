/*
 * Implements a Qt table model whose rows are either its own cell records (m_rows) or a shared
 * read-only table seen through a row order (m_order). Reads branch on m_shown: text, tags, bold
 * and italic of a shown row come from the table at m_order[row], while check state and cell type
 * come only from own cells and so read as unset. Writes and row changes call detach first, which
 * copies the shown rows into m_rows in list order and drops the table, so reads never mix the two
 * sources. Sort finds an order with StableOrder and hands it to SortInOrder, which moves the rows
 * (or only m_order) and remaps persistent indexes.
 */
#include "controls/ListboxModel.h"

#include <algorithm>

ListboxModel::ListboxModel(QObject* parent) : QAbstractTableModel(parent)
{
    // m_columns starts at 1, so the column data needs its entry before any setColumnCount;
    // ColumnType, Heading and ColumnAlignment index it directly after a range check.
    m_columnData.resize(m_columns);
}

int ListboxModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children. ListCount counts the order while cells are
    // shown, the own rows otherwise.
    return parent.isValid() ? 0 : ListCount();
}

int ListboxModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant ListboxModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !validCell(index.row(), index.column()))
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Cell(row, column);
    case Qt::CheckStateRole:
        // Other cells answer an empty variant here, so the view draws no check box for them.
        if (EffectiveCellType(row, column) == TypeCheckBox)
            return int(CellState(row, column));
        return {};
    case Qt::TextAlignmentRole:
        // AlignLeft and AlignDefault both take the default branch: left and vertically centred.
        switch (ColumnAlignment(column)) {
        case AlignCenter:
            return int(Qt::AlignCenter);
        case AlignRight:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    case CellTagRole:
        return CellTag(row, column);
    case RowTagRole:
        return RowTag(row);
    case CellBoldRole:
        return CellBold(row, column);
    case CellItalicRole:
        return CellItalic(row, column);
    case CellTypeRole:
        return EffectiveCellType(row, column);
    default:
        return {};
    }
}

bool ListboxModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !validCell(index.row(), index.column()))
        return false;
    const int row = index.row();
    const int column = index.column();
    if (role == Qt::EditRole) {
        // setCell emits dataChanged itself before cellEdited, so a listener of cellEdited already
        // reads the new text.
        setCell(row, column, value.toString());
        emit cellEdited(row, column);
        return true;
    }
    if (role == Qt::CheckStateRole && EffectiveCellType(row, column) == TypeCheckBox) {
        setCellState(row, column, Qt::CheckState(value.toInt()));
        emit cellToggled(row, column);
        return true;
    }
    return false;
}

QVariant ListboxModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns)
        return {};
    if (role == Qt::DisplayRole)
        return Heading(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags ListboxModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every cell can be opened in the editor by code; the view decides which clicks open one.
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    if (EffectiveCellType(index.row(), index.column()) == TypeCheckBox)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

void ListboxModel::setColumnCount(int count)
{
    // A negative count is taken as zero columns.
    count = std::max(count, 0);
    if (count == m_columns)
        return;
    if (count > m_columns) {
        // Own rows keep their shorter cell vectors; the new columns read empty until cellFor grows
        // a row on a write.
        beginInsertColumns({}, m_columns, count - 1);
        m_columns = count;
        m_columnData.resize(count);
        endInsertColumns();
        return;
    }
    beginRemoveColumns({}, count, m_columns - 1);
    m_columns = count;
    // m_shownColumns is never raised again by growth, so shown columns dropped here stay empty.
    // Example: a table shown at 5 columns, cut to 3, then raised to 5 again: columns 3 and 4 read
    // empty.
    m_shownColumns = std::min(m_shownColumns, count);
    m_columnData.resize(count);
    for (RowData& row : m_rows) {
        // Only rows holding cells past the new count are trimmed; shorter rows are left as they
        // are.
        if (row.cells.size() > size_t(count))
            row.cells.resize(count);
    }
    endRemoveColumns();
}

ListboxModel::RowData ListboxModel::makeRow(const QStringList& cells) const
{
    RowData row;
    // Texts beyond the column count are dropped; fewer texts than columns leave a shorter cell
    // vector whose missing cells read empty.
    const int used = std::min(int(cells.size()), m_columns);
    row.cells.resize(used);
    for (int c = 0; c < used; ++c)
        row.cells[c].text = cells[c];
    return row;
}

int ListboxModel::AddRow(const QStringList& cells)
{
    // detach inside InsertRow keeps the row count, so the index taken here is still the end of the
    // list.
    const int row = ListCount();
    InsertRow(row, cells);
    return row;
}

void ListboxModel::AddRows(const QList<QStringList>& rows)
{
    if (rows.isEmpty())
        return;
    // Detaching before beginInsertRows keeps the switch from shown cells to own rows outside the
    // announced change.
    detach();
    const int first = ListCount();
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    m_rows.reserve(m_rows.size() + rows.size());
    for (const QStringList& cells : rows)
        m_rows.push_back(makeRow(cells));
    endInsertRows();
}

void ListboxModel::InsertRow(int row, const QStringList& cells)
{
    detach();
    // An out-of-range position is clamped: -3 inserts first, anything past the end appends.
    row = std::clamp(row, 0, ListCount());
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row, makeRow(cells));
    endInsertRows();
}

void ListboxModel::RemoveRow(int row)
{
    // An invalid row changes nothing and keeps shown cells shown.
    if (row < 0 || row >= ListCount())
        return;
    detach();
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void ListboxModel::DeleteAllRows()
{
    // An empty list announces nothing, but still drops a shown table and its order.
    if (ListCount() == 0) {
        m_shown.reset();
        m_order.clear();
        return;
    }
    beginRemoveRows({}, 0, ListCount() - 1);
    m_rows.clear();
    m_shown.reset();
    m_order.clear();
    endRemoveRows();
}

void ListboxModel::ShowCells(std::shared_ptr<const ListboxCells> cells, std::vector<int> order)
{
    // A reset, because both the row count and the source of every cell change at once.
    beginResetModel();
    m_rows.clear();
    m_shown = std::move(cells);
    m_order.clear();
    // Every current column may show the table's cells until setColumnCount lowers this.
    m_shownColumns = m_columns;
    if (m_shown) {
        const int n = std::max(m_shown->RowCount(), 0);
        // order must hold each row of the table exactly once. Example: n = 3 and {2, 0, 2} fails
        // at the second 2 and falls back to {0, 1, 2}; a size other than 3 fails at once.
        bool permutation = order.size() == size_t(n);
        std::vector<char> seen(permutation ? size_t(n) : 0, 0);
        for (size_t i = 0; permutation && i < order.size(); ++i) {
            const int row = order[i];
            permutation = row >= 0 && row < n && !seen[size_t(row)];
            if (permutation)
                seen[size_t(row)] = 1;
        }
        if (!permutation) {
            order.resize(size_t(n));
            for (int i = 0; i < n; ++i)
                order[size_t(i)] = i;
        }
        m_order = std::move(order);
    }
    endResetModel();
}

void ListboxModel::detach()
{
    if (!m_shown)
        return;
    // Copies text, tag, italic and bold of each shown row in list order; check state, type and row
    // tag start unset, which is how shown rows already read, so the view sees no change and no
    // signal is sent.
    std::vector<RowData> rows(m_order.size());
    // Example: 4 columns, m_shownColumns 4, a table of 2 columns: each row gets 2 cells and the
    // others read empty.
    const int used = std::min({m_columns, m_shownColumns, m_shown->ColumnCount()});
    for (size_t r = 0; r < m_order.size(); ++r) {
        const int from = m_order[r];
        std::vector<CellData>& cells = rows[r].cells;
        cells.resize(size_t(std::max(used, 0)));
        for (int c = 0; c < used; ++c) {
            cells[size_t(c)].text = m_shown->Text(from, c);
            cells[size_t(c)].tag = m_shown->Tag(from, c);
            cells[size_t(c)].italic = m_shown->Italic(from, c);
            cells[size_t(c)].bold = m_shown->Bold(from, c);
        }
    }
    // The row count is unchanged: m_rows takes m_order.size() rows just as m_order is cleared.
    m_rows.swap(rows);
    m_shown.reset();
    m_order.clear();
}

bool ListboxModel::shownCell(int row, int column) const
{
    // Beyond validCell, columns dropped by a smaller column count read empty.
    return m_shown && validCell(row, column) && column < m_shownColumns;
}

bool ListboxModel::validCell(int row, int column) const
{
    return row >= 0 && row < ListCount() && column >= 0 && column < m_columns;
}

const ListboxModel::CellData* ListboxModel::cellAt(int row, int column) const
{
    // Null while cells are shown, so CellState and CellType read unset for shown rows; the other
    // getters check m_shown first and read the table instead.
    if (m_shown || !validCell(row, column))
        return nullptr;
    const RowData& data = m_rows[row];
    return size_t(column) < data.cells.size() ? &data.cells[column] : nullptr;
}

ListboxModel::CellData* ListboxModel::cellFor(int row, int column)
{
    if (!validCell(row, column))
        return nullptr;
    // Detaching keeps the row count, so the row checked above is still valid in m_rows.
    detach();
    RowData& data = m_rows[row];
    if (data.cells.size() <= size_t(column))
        data.cells.resize(column + 1);
    return &data.cells[column];
}

void ListboxModel::cellChanged(int row, int column, int role)
{
    const QModelIndex at = index(row, column);
    // Names only the role that changed, so the view refreshes just that aspect of the one cell.
    emit dataChanged(at, at, {role});
}

QString ListboxModel::Cell(int row, int column) const
{
    if (m_shown)
        return shownCell(row, column) ? m_shown->Text(m_order[size_t(row)], column) : QString();
    const CellData* cell = cellAt(row, column);
    return cell ? cell->text : QString();
}

QStringView ListboxModel::CellView(int row, int column) const
{
    // The view points into the table's text or the own QString; a write or row change can
    // invalidate it.
    if (m_shown)
        return shownCell(row, column) ? m_shown->TextView(m_order[size_t(row)], column) : QStringView();
    const CellData* cell = cellAt(row, column);
    return cell ? QStringView(cell->text) : QStringView();
}

void ListboxModel::setCell(int row, int column, const QString& text)
{
    if (CellData* cell = cellFor(row, column)) {
        cell->text = text;
        cellChanged(row, column, Qt::DisplayRole);
    }
}

QVariant ListboxModel::CellTag(int row, int column) const
{
    if (m_shown)
        return shownCell(row, column) ? m_shown->Tag(m_order[size_t(row)], column) : QVariant();
    const CellData* cell = cellAt(row, column);
    return cell ? cell->tag : QVariant();
}

void ListboxModel::setCellTag(int row, int column, const QVariant& tag)
{
    if (CellData* cell = cellFor(row, column))
        cell->tag = tag;
}

QVariant ListboxModel::RowTag(int row) const
{
    // Shown rows have no row tags until a write detaches them.
    return !m_shown && row >= 0 && row < ListCount() ? m_rows[row].tag : QVariant();
}

void ListboxModel::setRowTag(int row, const QVariant& tag)
{
    if (row < 0 || row >= ListCount())
        return;
    // Detaching first makes the tag belong to the copied row, which sorting then moves along.
    detach();
    m_rows[row].tag = tag;
}

Qt::CheckState ListboxModel::CellState(int row, int column) const
{
    const CellData* cell = cellAt(row, column);
    return cell ? Qt::CheckState(cell->state) : Qt::Unchecked;
}

void ListboxModel::setCellState(int row, int column, Qt::CheckState state)
{
    if (CellData* cell = cellFor(row, column)) {
        cell->state = quint8(state);
        cellChanged(row, column, Qt::CheckStateRole);
    }
}

void ListboxModel::setCellCheck(int row, int column, bool checked)
{
    setCellState(row, column, checked ? Qt::Checked : Qt::Unchecked);
}

bool ListboxModel::CellBold(int row, int column) const
{
    if (m_shown)
        return shownCell(row, column) && m_shown->Bold(m_order[size_t(row)], column);
    const CellData* cell = cellAt(row, column);
    return cell && cell->bold;
}

void ListboxModel::setCellBold(int row, int column, bool bold)
{
    if (CellData* cell = cellFor(row, column)) {
        cell->bold = bold;
        cellChanged(row, column, CellBoldRole);
    }
}

bool ListboxModel::CellItalic(int row, int column) const
{
    if (m_shown)
        return shownCell(row, column) && m_shown->Italic(m_order[size_t(row)], column);
    const CellData* cell = cellAt(row, column);
    return cell && cell->italic;
}

void ListboxModel::setCellItalic(int row, int column, bool italic)
{
    if (CellData* cell = cellFor(row, column)) {
        cell->italic = italic;
        cellChanged(row, column, CellItalicRole);
    }
}

int ListboxModel::CellType(int row, int column) const
{
    const CellData* cell = cellAt(row, column);
    return cell ? int(cell->type) : int(TypeDefault);
}

void ListboxModel::setCellType(int row, int column, int type)
{
    if (CellData* cell = cellFor(row, column)) {
        cell->type = quint8(type);
        cellChanged(row, column, CellTypeRole);
    }
}

int ListboxModel::EffectiveCellType(int row, int column) const
{
    const int own = CellType(row, column);
    if (own != TypeDefault)
        return own;
    const int inherited = ColumnType(column);
    // A column left at Default makes its cells Normal.
    return inherited == TypeDefault ? TypeNormal : inherited;
}

int ListboxModel::ColumnType(int column) const
{
    return column >= 0 && column < m_columns ? m_columnData[column].type : TypeDefault;
}

void ListboxModel::setColumnType(int column, int type)
{
    if (column < 0 || column >= m_columns)
        return;
    m_columnData[column].type = type;
    // All roles are announced, because the type decides check state and flags as well as
    // CellTypeRole.
    if (!m_rows.empty())
        emit dataChanged(index(0, column), index(ListCount() - 1, column));
}

QString ListboxModel::Heading(int column) const
{
    return column >= 0 && column < m_columns ? m_columnData[column].heading : QString();
}

void ListboxModel::setHeading(int column, const QString& text)
{
    if (column < 0 || column >= m_columns)
        return;
    m_columnData[column].heading = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int ListboxModel::ColumnAlignment(int column) const
{
    return column >= 0 && column < m_columns ? m_columnData[column].alignment : AlignDefault;
}

void ListboxModel::setColumnAlignment(int column, int alignment)
{
    if (column < 0 || column >= m_columns)
        return;
    m_columnData[column].alignment = alignment;
    if (!m_rows.empty())
        emit dataChanged(index(0, column), index(ListCount() - 1, column), {Qt::TextAlignmentRole});
}

int ListboxModel::CompareText(const QString& a, const QString& b)
{
    const int order = QString::compare(a, b, Qt::CaseInsensitive);
    // QString::compare returns any sign-valued int; it is reduced to -1, 0 or 1.
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

void ListboxModel::Sort(int column, bool ascending, const Comparison& comparison)
{
    const int n = ListCount();
    if (column < 0 || column >= m_columns || n < 2)
        return;

    // The owner's answer is reduced to its sign first. Example: result 7 becomes 1, and a
    // descending sort turns it into -1; a comparison that returns false leaves the pair to
    // CompareText.
    auto compare = [&](int a, int b) {
        int result = 0;
        if (comparison && comparison(a, b, column, result))
            result = result < 0 ? -1 : (result > 0 ? 1 : 0);
        else
            result = CompareText(Cell(a, column), Cell(b, column));
        return ascending ? result : -result;
    };

    // StableOrder always yields a permutation, so SortInOrder never rejects it.
    SortInOrder(StableOrder(n, compare));
}

void ListboxModel::SortInOrder(const std::vector<int>& order)
{
    const int n = ListCount();
    if (n < 2 || order.size() != size_t(n))
        return;
    // newRowOf is the inverse of order and doubles as its check. Example: order {2, 0, 1} sets
    // newRowOf[2] = 0, newRowOf[0] = 1, newRowOf[1] = 2, so old row 0 ends at row 1.
    std::vector<int> newRowOf(size_t(n), -1);
    for (int i = 0; i < n; ++i) {
        const int from = order[size_t(i)];
        // A bad order returns before layoutAboutToBeChanged, so nothing is announced or moved.
        if (from < 0 || from >= n || newRowOf[size_t(from)] >= 0)
            return;
        newRowOf[size_t(from)] = i;
    }

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    if (m_shown) {
        // Only the view's order moves; the cells stay where they are.
        std::vector<int> sorted(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            sorted[size_t(i)] = m_order[size_t(order[size_t(i)])];
        m_order.swap(sorted);
    } else {
        std::vector<RowData> sorted;
        sorted.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            sorted.push_back(std::move(m_rows[size_t(order[size_t(i)])]));
        m_rows.swap(sorted);
    }
    // Persistent indexes must be remapped before layoutChanged; their columns are kept.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& old : from)
        to.append(index(newRowOf[size_t(old.row())], old.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
