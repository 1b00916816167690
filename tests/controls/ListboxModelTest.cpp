// The list box's table: rows and cells, columns, roles, and the stable sort with its hook.
#include "controls/ListboxModel.h"

#include <QItemSelectionModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Reads column c of every row through Cell in the list's current row order, so after a sort it
// gives the order a view would show.
QStringList column(const ListboxModel& model, int c)
{
    QStringList texts;
    for (int r = 0; r < model.ListCount(); ++r)
        texts.append(model.Cell(r, c));
    return texts;
}

void fill(ListboxModel& model, const QList<QStringList>& rows)
{
    // The column count must be set before AddRow, which drops cells beyond it. An empty rows list
    // gives zero columns, because value(0) returns an empty list.
    model.setColumnCount(int(rows.value(0).size()));
    for (const QStringList& row : rows)
        model.AddRow(row);
}

} // namespace

TEST(ListboxModel, CellsTagsAndMarksLiveWithTheirRows)
{
    ListboxModel model;
    model.setColumnCount(3);
    // AddRow returns the index of the new row. With three columns the fourth text "dropped" is
    // cut, and the short row {"x"} leaves its later cells empty.
    EXPECT_EQ(model.AddRow({"a", "b", "c", "dropped"}), 0);
    EXPECT_EQ(model.AddRow({"x"}), 1);
    model.InsertRow(0, {"first"});
    EXPECT_EQ(column(model, 0), QStringList({"first", "a", "x"}));
    EXPECT_EQ(model.Cell(1, 2), "c");
    EXPECT_EQ(model.Cell(2, 2), "");
    EXPECT_EQ(model.Cell(9, 0), ""); // outside reads empty
    model.setCell(9, 0, "ignored");

    // Tags and bold/italic marks are set on rows 1 and 2. After RemoveRow(0) they are read at rows
    // 0 and 1, which shows they move with their rows rather than staying at their indexes.
    model.setCellTag(1, 1, 42);
    model.setRowTag(2, "row tag");
    model.setCellBold(1, 0, true);
    model.setCellItalic(2, 1, true);
    model.RemoveRow(0);
    EXPECT_EQ(model.CellTag(0, 1), QVariant(42));
    EXPECT_EQ(model.RowTag(1), QVariant("row tag"));
    EXPECT_TRUE(model.CellBold(0, 0));
    EXPECT_TRUE(model.CellItalic(1, 1));
    // The same tag is also reachable through the item model interface under the custom role.
    EXPECT_EQ(model.data(model.index(0, 1), ListboxModel::CellTagRole), QVariant(42));

    // Shrinking the columns drops their cells for good.
    model.setColumnCount(1);
    // Growing back to three columns does not restore the dropped cells; the text reads empty and
    // the tag is invalid.
    model.setColumnCount(3);
    EXPECT_EQ(model.Cell(0, 1), "");
    EXPECT_FALSE(model.CellTag(0, 1).isValid());

    model.DeleteAllRows();
    EXPECT_EQ(model.ListCount(), 0);
}

TEST(ListboxModel, CheckBoxCellsAndUserEdits)
{
    ListboxModel model;
    model.setColumnCount(2);
    model.AddRow({"one", ""});
    model.AddRow({"two", ""});
    // The column is made a check box, then row 1's cell is turned back to normal. Only row 0 is
    // checkable, and row 1 gives no check state at all.
    model.setColumnType(1, ListboxModel::TypeCheckBox);
    model.setCellType(1, 1, ListboxModel::TypeNormal); // a cell may differ from its column
    EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.flags(model.index(1, 1)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.data(model.index(1, 1), Qt::CheckStateRole).isValid());

    QSignalSpy toggled(&model, &ListboxModel::cellToggled);
    QSignalSpy edited(&model, &ListboxModel::cellEdited);
    // A check set from code changes the value without emitting cellToggled. Only setData with the
    // check-state role, as a view sends for a click, emits it.
    model.setCellCheck(0, 1, true); // by code: no user event
    EXPECT_TRUE(model.CellCheck(0, 1));
    EXPECT_EQ(toggled.count(), 0);
    model.setData(model.index(0, 1), int(Qt::Unchecked), Qt::CheckStateRole);
    EXPECT_FALSE(model.CellCheck(0, 1));
    EXPECT_EQ(toggled.count(), 1);
    model.setData(model.index(1, 0), "renamed", Qt::EditRole);
    EXPECT_EQ(model.Cell(1, 0), "renamed");
    ASSERT_EQ(edited.count(), 1);
    // cellEdited carries the row and column of the edited cell, here row 1, column 0.
    EXPECT_EQ(edited[0], QVariantList({1, 0}));
}

TEST(ListboxModel, HeadingsAndAlignment)
{
    ListboxModel model;
    model.setColumnCount(2);
    model.AddRow({"a", "1"});
    model.setHeading(1, "Score");
    model.setColumnAlignment(1, ListboxModel::AlignRight);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole), QVariant("Score"));
    // Alignment is reported together with vertical centring. A column with no alignment set
    // reports left.
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
}

TEST(ListboxModel, TextOrderIgnoresCaseAndKeepsEqualRowsInPlace)
{
    ListboxModel model;
    // Trace: rows b1 A2 a3 C4 B5. Ascending without case gives A2 a3 (a tie, kept in order), then
    // b1 B5, then C4, so 2 3 1 5 4. Descending gives C4, b1 B5, A2 a3, so 4 1 5 2 3: tied rows
    // keep their input order in both directions instead of being reversed.
    fill(model, {{"b", "1"}, {"A", "2"}, {"a", "3"}, {"C", "4"}, {"B", "5"}});
    model.Sort(0, true, nullptr);
    EXPECT_EQ(column(model, 1), QStringList({"2", "3", "1", "5", "4"}));
    model.Sort(0, false, nullptr);
    EXPECT_EQ(column(model, 1), QStringList({"4", "1", "5", "2", "3"}));
}

TEST(ListboxModel, HookDecidesOrDeclinesAndDescendingReversesIt)
{
    ListboxModel model;
    fill(model, {{"9"}, {"100"}, {"x"}, {"10"}});
    // Numbers by value; the row "x" is left to the text order.
    auto byNumber = [&](int r1, int r2, int c, int& result) {
        bool ok1 = false, ok2 = false;
        const int a = model.Cell(r1, c).toInt(&ok1);
        const int b = model.Cell(r2, c).toInt(&ok2);
        if (!ok1 || !ok2)
            return false;
        result = a < b ? -5 : (a > b ? 7 : 0); // any sign will do
        return true;
    };
    // Only the sign of result matters. Descending negates the hook's answers as well as the text
    // order's, so "x" comes first.
    model.Sort(0, true, byNumber);
    EXPECT_EQ(column(model, 0), QStringList({"9", "10", "100", "x"}));
    model.Sort(0, false, byNumber);
    EXPECT_EQ(column(model, 0), QStringList({"x", "100", "10", "9"}));
}

TEST(ListboxModel, InconsistentHookStillGivesAPermutation)
{
    ListboxModel model;
    QStringList texts;
    for (int i = 0; i < 200; ++i)
        texts.append(QString::number(i));
    model.setColumnCount(1);
    for (const QString& t : texts)
        model.AddRow({t});
    int calls = 0;
    // The answers cycle through -1, 0 and 1, and every fifth call declines, so no consistent order
    // exists. The test only requires that every row survives exactly once.
    model.Sort(0, true, [&](int, int, int, int& result) {
        result = (++calls % 3) - 1; // answers that contradict each other
        return calls % 5 != 0;
    });
    QStringList after = column(model, 0);
    // Sorting both lists of texts compares them as multisets, so the check ignores the order the
    // contradictory hook produced.
    after.sort();
    texts.sort();
    EXPECT_EQ(after, texts);
}

TEST(ListboxModel, SelectionFollowsItsRowsThroughASort)
{
    ListboxModel model;
    fill(model, {{"c"}, {"a"}, {"b"}});
    QItemSelectionModel selection(&model);
    // Row 0 holds "c". After the sort, "c" is at row 2 and the selection has followed it there.
    selection.select(model.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    model.Sort(0, true, nullptr);
    ASSERT_EQ(selection.selectedRows().size(), 1);
    EXPECT_EQ(selection.selectedRows()[0].row(), 2);
    EXPECT_EQ(model.Cell(2, 0), "c");
}

TEST(ListboxModel, BulkFillAddsAllRowsInOneNotification)
{
    ListboxModel model;
    model.setColumnCount(2);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QList<QStringList> rows;
    for (int i = 0; i < 10000; ++i)
        rows.append({QString::number(i), QStringLiteral("name %1").arg(i)});
    model.AddRows(rows);
    EXPECT_EQ(model.ListCount(), 10000);
    // All 10000 rows arrive in a single rowsInserted notification.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.Cell(9999, 1), "name 9999");
}

namespace {

// A table's cells as a list box is given them to show: texts, italics and tags, read in place.
class GridCells : public ListboxCells
{
public:
    // The rows are moved in and held by value. Every accessor reads them in place.
    explicit GridCells(QList<QStringList> rows) : m_rows(std::move(rows)) {}
    int RowCount() const override { return int(m_rows.size()); }
    // The width is taken from the first row; an empty table has zero columns.
    int ColumnCount() const override { return m_rows.isEmpty() ? 0 : int(m_rows[0].size()); }
    QString Text(int row, int column) const override { return m_rows.value(row).value(column); }
    QStringView TextView(int row, int column) const override
    {
        // Out-of-range reads give an empty view. In-range views point into m_rows, so the grid
        // must outlive any reader, which is why the tests hold it by shared_ptr.
        if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows[row].size())
            return {};
        return m_rows[row][column];
    }
    bool Italic(int row, int column) const override { return Text(row, column).startsWith('*'); }
    QVariant Tag(int row, int column) const override
    {
        // The tag names the row's position in the grid, not in the list, so after a sort it shows
        // which grid row is displayed.
        return column == 0 ? QVariant(QStringLiteral("tag %1").arg(row)) : QVariant();
    }

private:
    QList<QStringList> m_rows;
};

QList<QStringList> cellsOf(const ListboxModel& model)
{
    QList<QStringList> rows;
    for (int r = 0; r < model.ListCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.ColumnCount(); ++c)
            row.append(model.Cell(r, c) + '|' + model.CellTag(r, c).toString() + (model.CellItalic(r, c) ? "|i" : "|"));
        rows.append(row);
    }
    return rows;
}

} // namespace

// A list showing a table's cells reads them in place through its own order: the same cells as a
// list holding a copy, sorted into the same order by the same comparison in either direction,
// while the cells themselves never move.
TEST(ListboxModel, AShownTableSortsItsOrderAsACopyWouldSortItsRows)
{
    QList<QStringList> rows;
    for (int i = 0; i < 200; ++i)
        rows.append({QString::number((i * 37) % 23), (i % 3 ? "b" : "B") + QString::number(i % 7), "*x"});
    auto grid = std::make_shared<GridCells>(rows);
    // The hook is bound to the model it sorts and reads cells through that model's current row
    // indexes. It decides only column 0, by numeric difference.
    const auto byNumber = [](const ListboxModel& m) {
        return [&m](int a, int b, int column, int& result) {
            if (column != 0)
                return false;
            result = m.Cell(a, 0).toInt() - m.Cell(b, 0).toInt();
            return true;
        };
    };

    for (const int column : {0, 1}) {
        for (const bool ascending : {true, false}) {
            ListboxModel copy;
            copy.setColumnCount(3);
            copy.AddRows(rows);
            for (int r = 0; r < copy.ListCount(); ++r) {
                // The copy is given the same tags and italics that the grid reports, so that
                // before any sort the two lists read identically.
                copy.setCellTag(r, 0, grid->Tag(r, 0));
                copy.setCellItalic(r, 2, true);
            }
            ListboxModel shown;
            shown.setColumnCount(3);
            shown.ShowCells(grid);
            EXPECT_EQ(cellsOf(shown), cellsOf(copy));

            copy.Sort(column, ascending, byNumber(copy));
            shown.Sort(column, ascending, byNumber(shown));

            EXPECT_EQ(cellsOf(shown), cellsOf(copy)) << column << ascending;
            EXPECT_EQ(shown.ShownCells(), grid.get());
            // After the sort, the list still shows the grid, and its row order sorted back must be
            // exactly 0..199, a permutation.
            std::vector<int> sortedOrder = shown.RowOrder();
            std::sort(sortedOrder.begin(), sortedOrder.end());
            for (int i = 0; i < 200; ++i)
                ASSERT_EQ(sortedOrder[size_t(i)], i);
            EXPECT_EQ(grid->Text(5, 1), rows[5][1]); // the cells stay where they were
        }
    }
}

TEST(ListboxModel, AShownTableTakesTheGivenOrderOrElseItsOwn)
{
    auto grid = std::make_shared<GridCells>(QList<QStringList>{{"a"}, {"b"}, {"c"}});
    ListboxModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Taking the given order {2,0,1} resets the model once. Display row i shows grid row order[i].
    model.ShowCells(grid, {2, 0, 1});
    EXPECT_EQ(column(model, 0), QStringList({"c", "a", "b"}));
    EXPECT_EQ(resets.count(), 1);
    // An order that is too short, has duplicates, is out of range or is negative is rejected, and
    // the grid's own order is shown instead.
    for (const std::vector<int>& wrong : {std::vector<int>{0, 1}, {0, 0, 1}, {0, 1, 3}, {-1, 0, 1}}) {
        model.ShowCells(grid, wrong);
        EXPECT_EQ(column(model, 0), QStringList({"a", "b", "c"}));
    }
    EXPECT_EQ(model.Cell(3, 0), "");
    EXPECT_EQ(model.Cell(0, 1), ""); // beyond the list's columns
    EXPECT_FALSE(model.CellTag(0, 1).isValid());
}

// Writing to a shown row or changing the rows makes the shown rows the list's own, as they
// were on screen; the table's cells are never written.
TEST(ListboxModel, WritingToAShownTableTakesItsRowsAsTheListsOwn)
{
    auto grid = std::make_shared<GridCells>(QList<QStringList>{{"3", "*c"}, {"1", "a"}, {"2", "b"}});
    ListboxModel model;
    model.setColumnCount(2);
    model.ShowCells(grid);
    // After the sort, the displayed rows are "1", "2", "3", and selected row 2 is grid row 0.
    model.Sort(0, true, {});
    QItemSelectionModel selection(&model);
    selection.select(model.index(2, 0), QItemSelectionModel::Select);

    // Writing to a shown row copies every row in its displayed order into the list's own storage
    // and stops showing the grid. The italic from "*c", the tag "tag 0" and the selection all stay
    // on the row they were with.
    model.setCell(0, 1, "edited");

    EXPECT_EQ(model.ShownCells(), nullptr);
    EXPECT_TRUE(model.RowOrder().empty());
    EXPECT_EQ(column(model, 0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(model, 1), QStringList({"edited", "b", "*c"}));
    EXPECT_TRUE(model.CellItalic(2, 1));
    EXPECT_EQ(model.CellTag(2, 0).toString(), "tag 0");
    EXPECT_TRUE(selection.isSelected(model.index(2, 0)));
    // The grid cell behind the edited row is still "a".
    EXPECT_EQ(grid->Text(1, 1), "a");

    // Showing the grid again restores its own order 3 1 2. AddRow then takes those rows over and
    // appends "4".
    model.ShowCells(grid);
    model.AddRow({"4", "d"});
    EXPECT_EQ(column(model, 0), QStringList({"3", "1", "2", "4"}));
    model.ShowCells(grid);
    // RemoveRow likewise takes over the rows first, then removes "3".
    model.RemoveRow(0);
    EXPECT_EQ(column(model, 0), QStringList({"1", "2"}));

    // A smaller column count drops the shown columns beyond it, as it drops a row's own cells.
    model.ShowCells(grid);
    model.setColumnCount(1);
    model.setColumnCount(2);
    // After shrinking and regrowing, column 1 of a shown table reads empty, just as it does for
    // rows the list owns.
    EXPECT_EQ(model.Cell(0, 1), "");
    model.DeleteAllRows();
    EXPECT_EQ(model.ListCount(), 0);
    // Deleting every row also drops the shown table.
    EXPECT_EQ(model.ShownCells(), nullptr);
}

// An order found elsewhere moves the rows and the selection with them; anything but a
// permutation of the rows changes nothing.
TEST(ListboxModel, SortInOrderTakesOnlyAPermutation)
{
    ListboxModel model;
    model.AddRows({{"a"}, {"b"}, {"c"}});
    QItemSelectionModel selection(&model);
    selection.select(model.index(0, 0), QItemSelectionModel::Select);
    // Each rejected order leaves both the rows and the selection untouched.
    for (const std::vector<int>& wrong : {std::vector<int>{0, 1}, {0, 0, 1}, {0, 1, 3}, {-1, 0, 1}}) {
        model.SortInOrder(wrong);
        EXPECT_EQ(column(model, 0), QStringList({"a", "b", "c"}));
    }
    // New row i takes old row order[i], so "c" comes first. The selected "a" moves from row 0 to
    // row 1.
    model.SortInOrder({2, 0, 1});
    EXPECT_EQ(column(model, 0), QStringList({"c", "a", "b"}));
    EXPECT_TRUE(selection.isSelected(model.index(1, 0)));
}
