#pragma once
// ReportListbox: the on-screen table of one report. Number and date columns sort by value with
// ties broken by the text of a tie-breaker column, and the totals row and the rows whose sort
// cell reads "--" stay at the bottom in either direction.

#include "controls/RowComparison.h"
#include "controls/ui/Listbox.h"

class ReportListbox : public Listbox
{
    Q_OBJECT
public:
    explicit ReportListbox(QWidget* parent = nullptr);

    QList<int> ColType;
    QList<int> ColumnTieBreaker;

    // Fits the arrays to the columns, every column a number column with tie-breaker column 0.
    void InitSort();

protected:
    bool sortOrder(int column, bool ascending, std::vector<int>& order) override;

private:
    RowComparison m_comparison;
};
