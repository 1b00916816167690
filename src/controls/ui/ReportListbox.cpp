#include "controls/ui/ReportListbox.h"

ReportListbox::ReportListbox(QWidget* parent)
    : Listbox(parent),
      m_comparison(ColType, ColumnTieBreaker, [this](int row, int column) { return Cell(row, column); })
{}

void ReportListbox::InitSort()
{
    ColType = QList<int>(ColumnCount(), RowComparison::kNumber);
    ColumnTieBreaker = QList<int>(ColumnCount(), 0);
}

bool ReportListbox::TotalsRow(int row)
{
    return m_comparison.TotalsRow(row, ColumnCount());
}

bool ReportListbox::Event_CompareRows(int row1, int row2, int column, int& result)
{
    return m_comparison.CompareReport(row1, row2, column, ColumnCount(), ColumnSortDirection(column), result);
}

bool ReportListbox::sortOrder(int column, bool ascending, std::vector<int>& order)
{
    const ListboxModel& cells = *table();
    order = m_comparison.ReportOrder(ListCount(), column, ColumnCount(), ascending ? 1 : -1,
                                     [&cells](int row, int c) { return cells.CellView(row, c); });
    return true;
}
