#pragma once
// ReportsPane: what the pool window asks of the reports pane on page 1, besides what every pane
// does (PoolPane). The pool document asks nothing of it: the pane follows the pool's announcements.

#include "mainwindow/PoolPane.h"

#include <QString>

class Listbox;
class SmartSplitter;
class SortingListbox;

class ReportsPane : public PoolPane
{
public:
    // The list of reports and the selected report's list of fields.
    virtual SortingListbox* lbReportList() const = 0;
    virtual Listbox* lbFields() const = 0;
    // Clears the report list's selection.
    virtual void Inactivate() = 0;
    // The splitter between the two lists and the report area.
    virtual SmartSplitter* ssReportsVert() const = 0;
    // Prints the selected report; tells the user when none is selected.
    virtual void PrintSelectedReport() = 0;
    // The file extension of web report pages: the pool's PoolKeys::ReportExtension.
    virtual QString HTML_EXT() const = 0;
};
