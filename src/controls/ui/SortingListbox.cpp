/*
 * Sorts rows by value through RowComparison, which reads each cell's view, and remembers the
 * selected row so that ListIndexChanged answers true only on a real change.
 */
#include "controls/ui/SortingListbox.h"

SortingListbox::SortingListbox(QWidget* parent)
    : Listbox(parent),
      m_comparison(ColType, ColumnTieBreaker)
{}

void SortingListbox::Initialize()
{
    ColType.resize(ColumnCount());
    ColumnTieBreaker.resize(ColumnCount());
    // Makes the next ListIndexChanged answer true for any selected row, 0 included.
    currentListIndex = -1;
}

bool SortingListbox::ListIndexChanged()
{
    const int selected = ListIndex();
    if (selected == currentListIndex)
        return false;
    currentListIndex = selected;
    return true;
}

bool SortingListbox::sortOrder(int column, bool ascending, std::vector<int>& order)
{
    const ListboxModel& cells = *table();
    order = m_comparison.TypedOrder(ListCount(), column, ColumnCount(), ascending,
                                    [&cells](int row, int c) { return cells.CellView(row, c); });
    return true;
}
