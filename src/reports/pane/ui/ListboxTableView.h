/*
 * The forwarding is plain except in three places: RemoveRow ignores rows out of range, ColumnLimit
 * answers 0, and the sort types depend on what the base class offers. The template works that out
 * at compile time: a ColType member makes the list typed, and an InitSort member of the base is
 * used when present. The engine's sorting calls take their path from these two checks.
 */
#pragma once
// ListboxTableView: one of the system's list boxes as the report engine sees it (ReportTableView).
// The reports pane's report list, field list and report tables are list boxes of this kind; each
// call goes to the list box's own operation of the same name. The sort types live in the list
// box's typed columns where it has them (SortingListbox, ReportListbox).

#include "controls/RowComparison.h"
#include "controls/ui/Listbox.h"
#include "reports/engine/ReportTableView.h"

// One object is both the widget and the engine's view of it, so ListboxClass must be a widget
// class whose constructor takes a parent.
template <class ListboxClass> class ListboxTableView : public ListboxClass, public ReportTableView
{
public:
    explicit ListboxTableView(QWidget* parent = nullptr) : ListboxClass(parent) {}

    void setVisible(bool visible) override { ListboxClass::setVisible(visible); }
    void setEnabled(bool enabled) override { ListboxClass::setEnabled(enabled); }

    int ListCount() const override { return ListboxClass::ListCount(); }
    void DeleteAllRows() override { ListboxClass::DeleteAllRows(); }
    void AddRows(const QList<QStringList>& rows) override { ListboxClass::AddRows(rows); }
    void ShowCells(std::shared_ptr<const ListboxCells> cells, std::vector<int> order) override
    {
        ListboxClass::ShowCells(std::move(cells), std::move(order));
    }
    const ListboxCells* ShownCells() const override { return ListboxClass::ShownCells(); }
    std::vector<int> RowOrder() const override { return ListboxClass::RowOrder(); }
    void RemoveRow(int row) override
    {
        // An index below 0, or at ListCount or beyond, is ignored, so the engine can ask to remove
        // a row that is not there without the list box seeing the call.
        if (row >= 0 && row < ListCount())
            ListboxClass::RemoveRow(row);
    }
    int ListIndex() const override { return ListboxClass::ListIndex(); }

    int ColumnCount() const override { return ListboxClass::ColumnCount(); }
    void setColumnCount(int count) override { ListboxClass::setColumnCount(count); }
    // The system's list boxes take any number of columns.
    int ColumnLimit() const override { return 0; }

    QString Cell(int row, int column) const override { return ListboxClass::Cell(row, column); }
    void setCell(int row, int column, const QString& text) override
    {
        ListboxClass::setCell(row, column, text);
    }
    bool CellItalic(int row, int column) const override { return ListboxClass::CellItalic(row, column); }
    void setCellItalic(int row, int column, bool italic) override
    {
        ListboxClass::setCellItalic(row, column, italic);
    }
    QVariant CellTag(int row, int column) const override { return ListboxClass::CellTag(row, column); }
    void setCellTag(int row, int column, const QVariant& tag) override
    {
        ListboxClass::setCellTag(row, column, tag);
    }
    bool CellCheck(int row, int column) const override { return ListboxClass::CellCheck(row, column); }
    void setCellCheck(int row, int column, bool checked) override
    {
        ListboxClass::setCellCheck(row, column, checked);
    }

    QString Heading(int column) const override { return ListboxClass::Heading(column); }
    void setHeading(int column, const QString& text) override { ListboxClass::setHeading(column, text); }
    int ColumnAlignment(int column) const override { return ListboxClass::ColumnAlignment(column); }
    void setColumnAlignment(int column, int alignment) override
    {
        ListboxClass::setColumnAlignment(column, alignment);
    }
    QString ColumnWidths() const override { return ListboxClass::ColumnWidths(); }
    void setColumnWidths(const QString& text) override { ListboxClass::setColumnWidths(text); }

    void InitSort() override
    {
        // A list box with its own InitSort uses it. Otherwise a typed one gets one kNumber type
        // and a tie-breaker of 0 per current column, so 3 columns give ColType {kNumber, kNumber,
        // kNumber}. An untyped one does nothing.
        if constexpr (requires(ListboxClass & list) { list.InitSort(); }) {
            ListboxClass::InitSort();
        } else if constexpr (typed) {
            this->ColType = QList<int>(ColumnCount(), RowComparison::kNumber);
            this->ColumnTieBreaker = QList<int>(ColumnCount(), 0);
        }
    }
    // A list box without typed columns sorts every column as text.
    int ColumnSortType(int column) const override
    {
        // value() answers 0 for a column past ColType's end, so a column added after InitSort
        // reads as type 0 until it is set.
        if constexpr (typed)
            return this->ColType.value(column);
        return 0;
    }
    void setColumnSortType(int column, int type) override
    {
        if constexpr (typed) {
            // Columns out of range are ignored; in the untyped case every type is dropped and
            // ColumnSortType keeps answering 0.
            if (column < 0 || column >= ColumnCount())
                return;
            // ColType grows to the column count when columns were added after InitSort, with the
            // new entries 0. For example, a ColType of size 2 with 4 columns becomes size 4 before
            // column 3 is set.
            if (this->ColType.size() < ColumnCount())
                this->ColType.resize(ColumnCount());
            this->ColType[column] = type;
        }
    }

    int SortedColumn() const override { return ListboxClass::SortedColumn(); }
    void setSortedColumn(int column) override { ListboxClass::setSortedColumn(column); }
    int ColumnSortDirection(int column) const override { return ListboxClass::ColumnSortDirection(column); }
    void setColumnSortDirection(int column, int direction) override
    {
        ListboxClass::setColumnSortDirection(column, direction);
    }
    void Sort() override { ListboxClass::Sort(); }

private:
    // True only when the base class has a ColType member; the typed branches above are compiled
    // only then.
    static constexpr bool typed = requires(ListboxClass & list) { list.ColType; };
};
