#pragma once
// SortingListbox: a list box whose number and date columns sort by value, with a tie-breaker
// column per column; it also remembers the selected row so that its host can tell a real change
// of selection from a repeated notification.

#include "controls/RowComparison.h"
#include "controls/ui/Listbox.h"

class SortingListbox : public Listbox
{
    Q_OBJECT
public:
    explicit SortingListbox(QWidget* parent = nullptr);

    // Per column: 1 number, 2 date, any other value the text order.
    QList<int> ColType;
    // Per column: the column that decides between equal rows; -1 none.
    QList<int> ColumnTieBreaker;
    // The selected row last reported by ListIndexChanged; -1 none.
    int currentListIndex = 0;

    // Fits the two arrays to the columns (keeping what exists, new entries 0) and forgets the
    // remembered row.
    void Initialize();
    // True, remembering it, when the selected row differs from the one remembered.
    bool ListIndexChanged();

protected:
    bool sortOrder(int column, bool ascending, std::vector<int>& order) override;

private:
    RowComparison m_comparison;
};
