#pragma once
// ReportsClone: the table of one report on the Reports page, a report list box that the report
// engine fills, sorts, shows and hides through its table-view interface. The pane keeps one per
// report, all stacked at one place on the report area; the one its layout makes stays hidden as
// the place and size every later one copies.

#include "controls/ui/ReportListbox.h"
#include "reports/pane/ui/ListboxTableView.h"

class ReportsClone : public ListboxTableView<ReportListbox>
{
    Q_OBJECT
public:
    explicit ReportsClone(QWidget* parent = nullptr);

    // The member's number within the pane's tables; 0 is the layout's.
    int index = 0;
};
