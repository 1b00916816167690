#pragma once
// ListboxModel: the rows and cells behind every multi-column list box of the system: cell texts,
// tags, check boxes, bold and italic marks, row tags, headings, column alignments and cell
// types, and the stable sort that asks the owner's comparison for each pair of rows (or takes
// an order its owner found by keys).
//
// Roles: Qt::DisplayRole and Qt::EditRole give a cell's text, Qt::CheckStateRole its check box
// (check box cells only), Qt::TextAlignmentRole the column's alignment, and the roles below the
// rest. Edits through setData (the view's cell editor and check boxes) raise cellEdited and
// cellToggled; the programmatic setters raise only dataChanged.
//
// A list either holds rows of its own or shows a table's cells where they stand (ShowCells),
// through a row order of its own: filling it then copies no cell, and sorting it reorders only
// that order.

#include "controls/ListboxCells.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class ListboxModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role {
        CellTagRole = Qt::UserRole + 1,
        RowTagRole,
        CellBoldRole,
        CellItalicRole,
        CellTypeRole, // the effective type: the cell's own, else its column's
    };

    // Cell and column types: Default takes the column's type (a column's Default is Normal).
    enum CellType { TypeDefault = 0, TypeNormal = 1, TypeCheckBox = 2, TypeEditable = 3 };

    // Column alignments: 0 default, 1 left, 2 centre, 3 right.
    enum Alignment { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    // Decides the order of two rows of a column: true with result -1, 0 or 1 (row1 before, equal,
    // after, in ascending order), or false to leave the pair to the text order.
    using Comparison = std::function<bool(int row1, int row2, int column, int& result)>;

    explicit ListboxModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int ListCount() const { return m_shown ? int(m_order.size()) : int(m_rows.size()); }
    int ColumnCount() const { return m_columns; }
    // Fewer columns drop the cells beyond; more add empty ones.
    void setColumnCount(int count);

    // Adds a row whose cells are taken in column order (extra texts are dropped); returns its index.
    int AddRow(const QStringList& cells = {});
    // Adds many rows in one step (one notification), as when a list of thousands is filled.
    void AddRows(const QList<QStringList>& rows);
    void InsertRow(int row, const QStringList& cells = {});
    void RemoveRow(int row);
    void DeleteAllRows();

    // Shows the cells in place of the list's rows: row i of the list is row order[i] of the
    // cells (an order that is not a permutation of their rows gives their own order). The list
    // reads the cells as they stand at each call; their owner changes no row or column count of
    // them while they are shown. Writing to a cell or changing the rows makes the shown rows the
    // list's own first; check boxes, cell types and row tags of shown rows read as unset.
    void ShowCells(std::shared_ptr<const ListboxCells> cells, std::vector<int> order = {});
    // The cells shown; none while the list holds rows of its own.
    const ListboxCells* ShownCells() const { return m_shown.get(); }
    // The row of the shown cells at each row of the list; empty while none are shown.
    const std::vector<int>& RowOrder() const { return m_order; }

    // Cells outside the rows and columns read as empty and ignore writes.
    QString Cell(int row, int column) const;
    // The cell's text without a copy, valid until a cell or the rows change.
    QStringView CellView(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    QVariant CellTag(int row, int column) const;
    void setCellTag(int row, int column, const QVariant& tag);
    QVariant RowTag(int row) const;
    void setRowTag(int row, const QVariant& tag);
    Qt::CheckState CellState(int row, int column) const;
    void setCellState(int row, int column, Qt::CheckState state);
    bool CellCheck(int row, int column) const { return CellState(row, column) == Qt::Checked; }
    void setCellCheck(int row, int column, bool checked);
    bool CellBold(int row, int column) const;
    void setCellBold(int row, int column, bool bold);
    bool CellItalic(int row, int column) const;
    void setCellItalic(int row, int column, bool italic);
    int CellType(int row, int column) const; // the cell's own type (TypeDefault: the column's)
    void setCellType(int row, int column, int type);
    int EffectiveCellType(int row, int column) const;

    int ColumnType(int column) const;
    void setColumnType(int column, int type);
    QString Heading(int column) const;
    void setHeading(int column, const QString& text);
    int ColumnAlignment(int column) const;
    void setColumnAlignment(int column, int alignment);

    // Case-insensitive text order: the order of a pair that the comparison leaves alone.
    static int CompareText(const QString& a, const QString& b);
    // The order of the sort: row numbers 0 to count - 1 by a stable merge sort of the answers of
    // compare (below 0, 0, above 0), a permutation whatever it answers. Sort uses it; the report
    // tables sort their own rows with it as their list box would.
    template <typename Compare> static std::vector<int> StableOrder(int count, Compare&& compare);
    // Stable sort of the rows by the column; the comparison sees the rows as they stood before
    // the sort. Any answers keep the sort well defined; descending reverses every outcome.
    // Selections and other persistent indexes follow their rows.
    void Sort(int column, bool ascending, const Comparison& comparison);
    // The end of a sort whose order was found elsewhere (RowComparison::ReportOrder): row i of
    // the list becomes the row that was at order[i]. An order that is not a permutation of the
    // rows changes nothing. Selections and other persistent indexes follow their rows.
    void SortInOrder(const std::vector<int>& order);

signals:
    // The user changed a cell through the view: its text (cell editor) or its check box.
    void cellEdited(int row, int column);
    void cellToggled(int row, int column);

private:
    struct CellData
    {
        QString text;
        QVariant tag;
        quint8 state = Qt::Unchecked;
        quint8 type = TypeDefault;
        bool bold = false;
        bool italic = false;
    };
    struct RowData
    {
        std::vector<CellData> cells;
        QVariant tag;
    };
    struct ColumnData
    {
        QString heading;
        int alignment = AlignDefault;
        int type = TypeDefault;
    };

    bool validCell(int row, int column) const;
    CellData* cellFor(int row, int column);
    const CellData* cellAt(int row, int column) const;
    RowData makeRow(const QStringList& cells) const;
    void cellChanged(int row, int column, int role);
    // The shown cells become the list's own rows.
    void detach();
    bool shownCell(int row, int column) const;

    std::vector<RowData> m_rows;
    QList<ColumnData> m_columnData;
    int m_columns = 1;
    std::shared_ptr<const ListboxCells> m_shown;
    std::vector<int> m_order;
    // Columns of the shown cells dropped by a smaller column count stay dropped.
    int m_shownColumns = 0;
};

template <typename Compare> std::vector<int> ListboxModel::StableOrder(int count, Compare&& compare)
{
    const int n = std::max(count, 0);
    // A merge sort of the row numbers: stable, and it ends with a permutation whatever the
    // comparison answers, where std::sort would be undefined on an inconsistent one.
    std::vector<int> order(static_cast<size_t>(n)), buffer(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    for (int width = 1; width < n; width *= 2) {
        for (int low = 0; low < n; low += 2 * width) {
            const int mid = std::min(low + width, n);
            const int high = std::min(low + 2 * width, n);
            int left = low, right = mid, out = low;
            while (left < mid && right < high) {
                buffer[size_t(out++)] = compare(order[size_t(left)], order[size_t(right)]) <= 0
                                            ? order[size_t(left++)]
                                            : order[size_t(right++)];
            }
            while (left < mid)
                buffer[size_t(out++)] = order[size_t(left++)];
            while (right < high)
                buffer[size_t(out++)] = order[size_t(right++)];
        }
        order.swap(buffer);
    }
    return order;
}
