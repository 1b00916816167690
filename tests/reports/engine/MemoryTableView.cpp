/*
 * Keeps a report list in memory: each filling call is counted and passed to a ListboxModel, the
 * column count is capped by the limit, and sorting goes through a RowComparison built from the
 * column-type and tie-breaker lists. InitSort sizes those lists from the current column count, so
 * it belongs after setColumnCount. Sort asks the comparison for an order of all rows by the sorted
 * column and its direction, then hands that order to the model.
 */
#include "MemoryTableView.h"

#include <algorithm>

// m_colType and m_tieBreaker are declared before m_comparison, so both exist when it is
// constructed from them.
MemoryTableView::MemoryTableView(int columnLimit)
    : m_comparison(m_colType, m_tieBreaker), m_limit(columnLimit)
{}

void MemoryTableView::setVisible(bool shown)
{
    // Counts every call with false, even when the list is already hidden.
    hiddenCount += !shown;
    visible = shown;
}

void MemoryTableView::AddRows(const QList<QStringList>& rows)
{
    ++addRowsCalls;
    m_model.AddRows(rows);
}

void MemoryTableView::ShowCells(std::shared_ptr<const ListboxCells> cells, std::vector<int> order)
{
    // A ShowCells call counts as a filling just like AddRows.
    ++addRowsCalls;
    m_model.ShowCells(std::move(cells), std::move(order));
}

void MemoryTableView::setColumnCount(int count)
{
    // A limit of 0 or less means no cap; with a limit of 4, a request for 6 columns gives 4.
    m_model.setColumnCount(m_limit > 0 ? std::min(count, m_limit) : count);
}

void MemoryTableView::InitSort()
{
    m_colType = QList<int>(ColumnCount(), RowComparison::kNumber);
    m_tieBreaker = QList<int>(ColumnCount(), 0);
}

void MemoryTableView::setColumnSortType(int column, int type)
{
    // Columns outside the list are ignored, so every call made before InitSort has no effect.
    if (column >= 0 && column < m_colType.size())
        m_colType[column] = type;
}

void MemoryTableView::setSortedColumn(int column)
{
    // An out-of-range column is stored as -1, and Sort then does nothing.
    m_sortedColumn = column >= 0 && column < ColumnCount() ? column : -1;
}

void MemoryTableView::setColumnSortDirection(int column, int direction)
{
    if (column < 0 || column >= ColumnCount())
        return;
    // New entries are ascending (1); any negative direction is stored as -1 and anything else as
    // 1.
    m_directions.resize(ColumnCount(), 1);
    m_directions[column] = direction < 0 ? -1 : 1;
}

void MemoryTableView::Sort()
{
    const int column = m_sortedColumn;
    // Checked again because the column count may have shrunk since setSortedColumn.
    if (column < 0 || column >= ColumnCount())
        return;
    m_model.SortInOrder(m_comparison.ReportOrder(ListCount(), column, ColumnCount(), ColumnSortDirection(column),
                                                 [this](int row, int c) { return m_model.CellView(row, c); }));
}
