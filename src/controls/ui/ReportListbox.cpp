/*
 * Sorts a report's rows through a RowComparison built from the column-type and tie-breaker lists.
 * InitSort sizes both lists by the current column count, so it has an effect only once the columns
 * exist.
 */
#include "controls/ui/ReportListbox.h"

ReportListbox::ReportListbox(QWidget* parent)
    : Listbox(parent),
      m_comparison(ColType, ColumnTieBreaker)
{}

void ReportListbox::InitSort()
{
    ColType = QList<int>(ColumnCount(), RowComparison::kNumber);
    ColumnTieBreaker = QList<int>(ColumnCount(), 0);
}

bool ReportListbox::sortOrder(int column, bool ascending, std::vector<int>& order)
{
    const ListboxModel& cells = *table();
    // The direction is passed as 1 or -1, and cells are read through the table model's CellView.
    order = m_comparison.ReportOrder(ListCount(), column, ColumnCount(), ascending ? 1 : -1,
                                     [&cells](int row, int c) { return cells.CellView(row, c); });
    return true;
}
