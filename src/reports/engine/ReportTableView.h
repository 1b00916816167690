#pragma once
// ReportTableView: a multi-column list as a report table and a report definition fill it: the
// Reports page's field list and report list, and the list box of each report table. The page's
// list boxes implement it over the system's list box; the method names are the list box's own.
//
// Cells outside the rows and columns read as empty and ignore writes. A cell's tag is a text
// (an invalid QVariant for none).

#include "controls/ListboxCells.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class ReportTableView
{
public:
    virtual ~ReportTableView() = default;

    virtual void setVisible(bool visible) = 0;
    virtual void setEnabled(bool enabled) = 0;

    // Rows. A list is filled in one AddRows: its cells in column order, extra texts dropped.
    virtual int ListCount() const = 0;
    virtual void DeleteAllRows() = 0;
    virtual void AddRows(const QList<QStringList>& rows) = 0;
    // Shows a table's cells where they stand, without a copy: row i of the list is row order[i]
    // of the cells (see ListboxModel::ShowCells). Sorting then reorders only the list's order.
    virtual void ShowCells(std::shared_ptr<const ListboxCells> cells, std::vector<int> order) = 0;
    // The cells shown (none while the list holds rows of its own) and the row of them at each
    // row of the list.
    virtual const ListboxCells* ShownCells() const = 0;
    virtual std::vector<int> RowOrder() const = 0;
    // A row that does not exist is not removed.
    virtual void RemoveRow(int row) = 0;
    // The selected row; -1 when none is selected.
    virtual int ListIndex() const = 0;

    // Columns. A list with a column limit keeps no more columns than that; 0 means none.
    virtual int ColumnCount() const = 0;
    virtual void setColumnCount(int count) = 0;
    virtual int ColumnLimit() const = 0;

    virtual QString Cell(int row, int column) const = 0;
    virtual void setCell(int row, int column, const QString& text) = 0;
    virtual bool CellItalic(int row, int column) const = 0;
    virtual void setCellItalic(int row, int column, bool italic) = 0;
    virtual QVariant CellTag(int row, int column) const = 0;
    virtual void setCellTag(int row, int column, const QVariant& tag) = 0;
    // The check box of a check-box column (column 0 of the pane's two lists).
    virtual bool CellCheck(int row, int column) const = 0;
    virtual void setCellCheck(int row, int column, bool checked) = 0;

    virtual QString Heading(int column) const = 0;
    virtual void setHeading(int column, const QString& text) = 0;
    // 0 default, 1 left, 2 centre, 3 right.
    virtual int ColumnAlignment(int column) const = 0;
    virtual void setColumnAlignment(int column, int alignment) = 0;
    // The column-widths text, one entry per column joined by commas.
    virtual QString ColumnWidths() const = 0;
    virtual void setColumnWidths(const QString& text) = 0;

    // Sort types: 1 number, 2 date, any other value text. InitSort makes every column a number
    // column with tie-breaker column 0.
    virtual void InitSort() = 0;
    virtual int ColumnSortType(int column) const = 0;
    virtual void setColumnSortType(int column, int type) = 0;

    // The sorted column (-1 none), its direction (1 ascending, -1 descending), and the sort.
    virtual int SortedColumn() const = 0;
    virtual void setSortedColumn(int column) = 0;
    virtual int ColumnSortDirection(int column) const = 0;
    virtual void setColumnSortDirection(int column, int direction) = 0;
    virtual void Sort() = 0;
};
