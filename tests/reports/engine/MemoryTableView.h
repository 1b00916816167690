/*
 * Declares a report list whose cell, heading, alignment, check, tag and italic calls pass straight
 * to a ListboxModel, while column widths, sort settings and the column limit are held in its own
 * fields. Its public fields record what the code under test did to the list, such as visibility,
 * enabled state and how often it was hidden or filled. Tests also set the public listIndex to
 * choose the selected row. Sorting needs InitSort after the columns are set, then a sorted column
 * and optional directions, then Sort.
 */
#pragma once
// MemoryTableView: a report list kept in memory, sorted as the report list box sorts (typed
// columns, totals and "--" rows last): the stand-in for the reports pane's lists in the tests and
// the benchmark. It may have a column limit, which the pane's lists do not.

#include "controls/ListboxModel.h"
#include "controls/RowComparison.h"
#include "reports/engine/ReportTableView.h"

class MemoryTableView : public ReportTableView
{
public:
    // 0 means the column count is never capped.
    explicit MemoryTableView(int columnLimit = 0);

    bool visible = true;
    bool enabled = true;
    // Incremented on each setVisible(false), even a repeated one.
    int hiddenCount = 0; // times the list was made invisible
    int addRowsCalls = 0; // fillings of the list: AddRows and ShowCells
    // -1 means no row is selected; ListIndex returns this value unchanged.
    int listIndex = -1;

    void setVisible(bool shown) override;
    void setEnabled(bool on) override { enabled = on; }
    int ListCount() const override { return m_model.ListCount(); }
    void DeleteAllRows() override { m_model.DeleteAllRows(); }
    void AddRows(const QList<QStringList>& rows) override;
    void ShowCells(std::shared_ptr<const ListboxCells> cells, std::vector<int> order) override;
    const ListboxCells* ShownCells() const override { return m_model.ShownCells(); }
    std::vector<int> RowOrder() const override { return m_model.RowOrder(); }
    void RemoveRow(int row) override { m_model.RemoveRow(row); }
    int ListIndex() const override { return listIndex; }
    int ColumnCount() const override { return m_model.ColumnCount(); }
    void setColumnCount(int count) override;
    int ColumnLimit() const override { return m_limit; }
    QString Cell(int row, int column) const override { return m_model.Cell(row, column); }
    void setCell(int row, int column, const QString& text) override { m_model.setCell(row, column, text); }
    bool CellItalic(int row, int column) const override { return m_model.CellItalic(row, column); }
    void setCellItalic(int row, int column, bool italic) override
    {
        m_model.setCellItalic(row, column, italic);
    }
    QVariant CellTag(int row, int column) const override { return m_model.CellTag(row, column); }
    void setCellTag(int row, int column, const QVariant& tag) override
    {
        m_model.setCellTag(row, column, tag);
    }
    bool CellCheck(int row, int column) const override { return m_model.CellCheck(row, column); }
    void setCellCheck(int row, int column, bool checked) override
    {
        m_model.setCellCheck(row, column, checked);
    }
    QString Heading(int column) const override { return m_model.Heading(column); }
    void setHeading(int column, const QString& text) override { m_model.setHeading(column, text); }
    int ColumnAlignment(int column) const override { return m_model.ColumnAlignment(column); }
    void setColumnAlignment(int column, int alignment) override
    {
        m_model.setColumnAlignment(column, alignment);
    }
    // The widths are only stored as text; nothing passes them to the model.
    QString ColumnWidths() const override { return m_widths; }
    void setColumnWidths(const QString& text) override { m_widths = text; }
    void InitSort() override;
    // QList::value gives 0 for a column outside the list, for example before InitSort.
    int ColumnSortType(int column) const override { return m_colType.value(column); }
    void setColumnSortType(int column, int type) override;
    int SortedColumn() const override { return m_sortedColumn; }
    void setSortedColumn(int column) override;
    // Any column that was never given a direction reads as ascending (1).
    int ColumnSortDirection(int column) const override { return m_directions.value(column, 1); }
    void setColumnSortDirection(int column, int direction) override;
    void Sort() override;

private:
    // Holds every row, cell and heading of the list.
    ListboxModel m_model;
    // One sort type per column, filled by InitSort and changed by setColumnSortType.
    QList<int> m_colType;
    QList<int> m_tieBreaker;
    // Constructed after m_colType and m_tieBreaker because it is declared after them.
    RowComparison m_comparison;
    QString m_widths;
    // Stays -1 until setSortedColumn gets an in-range column.
    int m_sortedColumn = -1;
    // Grows only when a direction is set, so it may be shorter than the column count.
    QList<int> m_directions;
    int m_limit = 0;
};
