// The editable grid offscreen: edit mode, the key filters, moving between cells, the column
// settings and font stepping.
#include "controls/ui/EditListbox.h"

#include "TestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Five columns, 1 and 3 editable, three rows.
struct Grid
{
    EditListbox list;
    Grid()
    {
        list.resize(500, 200);
        list.setColumnCount(5);
        list.Initialize();
        // With true the listed columns become editable and the rest not. The list-based test below
        // shows that false turns this the other way.
        list.EditableColumns("1,3", true);
        for (int r = 0; r < 3; ++r)
            list.AddRow({QString("r%1c0").arg(r), QString("r%1c1").arg(r), "", QString("r%1c3").arg(r), ""});
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    QLineEdit* editor() const { return list.ActiveCell(); }
    std::pair<int, int> active() const { return {list.ActiveRow(), list.ActiveColumn()}; }
    // processEvents runs whatever the key posted before the test reads the active cell.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QLineEdit* e = editor();
        ASSERT_TRUE(e);
        QTest::keyClick(e, k, modifiers);
        QCoreApplication::processEvents();
    }
    QPoint centre(int row, int column) const
    {
        return list.visualRect(list.table()->index(row, column)).center();
    }
};

} // namespace

TEST(EditListbox, TabWrapsWithinTheRowAndSkipsHiddenColumns)
{
    Grid g;
    // Starting in column 3, the last editable column, Tab wraps to column 1 of the same row, and
    // Backtab comes back.
    g.list.EnterEditMode(1, 3);
    EXPECT_EQ(g.active(), std::make_pair(1, 3));
    g.key(Qt::Key_Tab);
    EXPECT_EQ(g.active(), std::make_pair(1, 1));
    EXPECT_EQ(g.list.ActiveCellSelLength(), 4); // the whole text selected
    g.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(g.active(), std::make_pair(1, 3));

    // Editable but zero wide: passed over.
    g.list.ColumnIsEditable[4] = true;
    g.list.setColumnWidths("*,*,*,*,0");
    g.key(Qt::Key_Tab);
    EXPECT_EQ(g.active(), std::make_pair(1, 1));
}

TEST(EditListbox, UpAndDownWrapAroundTheRows)
{
    Grid g;
    // Up from row 0 wraps to row 2, and Down from row 2 wraps back to row 0, staying in column 1.
    g.list.EnterEditMode(0, 1);
    g.key(Qt::Key_Up);
    EXPECT_EQ(g.active(), std::make_pair(2, 1));
    g.key(Qt::Key_Down);
    EXPECT_EQ(g.active(), std::make_pair(0, 1));
}

TEST(EditListbox, SideArrowsMoveBetweenCellsOnlyWithUseArrows)
{
    Grid g;
    g.list.EnterEditMode(0, 1);
    // Start 2 with length 0 puts the caret inside 'r0c1'. Without UseArrows, Right only moves the
    // caret to 3 and the cell stays active.
    g.list.setActiveCellSelection(2, 0);
    g.key(Qt::Key_Right);
    EXPECT_EQ(g.active(), std::make_pair(0, 1));
    EXPECT_EQ(g.list.ActiveCellSelStart(), 3); // the caret moved instead
    // With UseArrows on, Right jumps to the next editable column, 3, and selects its four
    // characters; Left returns to column 1.
    g.list.UseArrows = true;
    g.key(Qt::Key_Right);
    EXPECT_EQ(g.active(), std::make_pair(0, 3));
    EXPECT_EQ(g.list.ActiveCellSelLength(), 4);
    g.key(Qt::Key_Left);
    EXPECT_EQ(g.active(), std::make_pair(0, 1));
}

TEST(EditListbox, KeyFiltersOfNumberLetterAndPayoutColumns)
{
    Grid g;
    // Column 1 becomes a number column. Typing '1-.2a' keeps only '12' until NumberIsDecimal is
    // set; after that even two points in a row are taken ('1..5').
    g.list.ColumnIsNumber[1] = true;
    g.list.ColType[3] = 3;
    g.list.setCell(0, 1, "");
    g.list.EnterEditMode(0, 1);
    QTest::keyClicks(g.editor(), "1-.2a");
    EXPECT_EQ(g.list.ActiveCellText(), "12");
    g.key(Qt::Key_Backspace);
    EXPECT_EQ(g.list.ActiveCellText(), "1");
    g.list.NumberIsDecimal[1] = true;
    QTest::keyClicks(g.editor(), "..5");
    EXPECT_EQ(g.list.ActiveCellText(), "1..5");

    // ColType 3 takes letters only, so '3' is dropped from 'aB3c' and both cases pass.
    g.list.EnterEditMode(0, 3);
    g.list.setActiveCellText("");
    QTest::keyClicks(g.editor(), "aB3c");
    EXPECT_EQ(g.list.ActiveCellText(), "aBc");

    // Type 6 looks at the text the list holds, not the editor's.
    g.list.ColType[3] = 6;
    g.list.ColumnIsNumber[3] = true;
    // Row 1 stores '12.' while its editor is emptied; typing '31204' then yields '120'. ProcessKey
    // returns false for row 2, whose stored text has no point.
    g.list.setCell(1, 3, "12.");
    g.list.EnterEditMode(1, 3);
    g.list.setActiveCellText("");
    QTest::keyClicks(g.editor(), "31204");
    EXPECT_EQ(g.list.ActiveCellText(), "120");
    EXPECT_FALSE(g.list.ProcessKey(2, 3, "9", '9')); // row 2 holds no point
}

TEST(EditListbox, ReturnLeavesEditModeUntilTheNextDoubleClick)
{
    Grid g;
    QSignalSpy hostClicks(&g.list, &Listbox::CellClick);
    // editMode is set directly, so a single click on editable column 1 opens its cell.
    g.list.editMode = true;
    QTest::mouseClick(g.list.viewport(), Qt::LeftButton, {}, g.centre(0, 1));
    EXPECT_EQ(g.active(), std::make_pair(0, 1));
    QTest::keyClicks(g.editor(), "x");
    // Return writes 'x' into the list, ends edit mode and leaves row 0 selected.
    g.key(Qt::Key_Return);
    EXPECT_FALSE(g.list.HasActiveCell());
    EXPECT_FALSE(g.list.editMode);
    EXPECT_EQ(g.list.ListIndex(), 0);
    EXPECT_EQ(g.list.Cell(0, 1), "x");

    // Out of edit mode a single click opens no editor; the double click re-enters edit mode with
    // the cell's text selected.
    QTest::mouseClick(g.list.viewport(), Qt::LeftButton, {}, g.centre(2, 1));
    EXPECT_FALSE(g.list.HasActiveCell());
    QTest::mouseDClick(g.list.viewport(), Qt::LeftButton, {}, g.centre(2, 1));
    EXPECT_TRUE(g.list.editMode);
    EXPECT_EQ(g.active(), std::make_pair(2, 1));
    EXPECT_EQ(g.list.ActiveCellSelLength(), 4);
    // The host is still offered each click while the list does its own editing; three have reached
    // it by this point.
    EXPECT_EQ(hostClicks.count(), 3);

    // A click on a column that is not editable leaves edit mode.
    QTest::mouseClick(g.list.viewport(), Qt::LeftButton, {}, g.centre(1, 0));
    // A click on column 0 ends edit mode and records 0 in col.
    EXPECT_FALSE(g.list.editMode);
    EXPECT_EQ(g.list.col, 0);
    // A click beyond the columns is not the host's business.
    EXPECT_FALSE(g.list.Event_CellClick(0, 5, 1, 1));
    // The out-of-range call still raises CellClick, making the count four.
    EXPECT_EQ(hostClicks.count(), 4);
}

TEST(EditListbox, ExitEditModeAndLosingTheSelection)
{
    Grid g;
    g.list.EnterEditMode(2, 3);
    // ExitEditMode drops the editor but keeps the selected row. Clearing the selection with -1
    // ends edit mode as well.
    g.list.setListIndex(2);
    g.list.ExitEditMode();
    EXPECT_FALSE(g.list.editMode);
    EXPECT_FALSE(g.list.HasActiveCell());
    EXPECT_EQ(g.list.ListIndex(), 2);
    g.list.editMode = true;
    g.list.setListIndex(-1);
    EXPECT_FALSE(g.list.editMode);
}

TEST(EditListbox, NewColumnsGetEditingDefaultsAndOldOnesKeepTheirs)
{
    Grid g;
    g.list.ColumnIsNumber[1] = true;
    g.list.NumberIsDecimal[1] = true;
    g.list.ColType[1] = 1;
    g.list.ColumnTieBreaker[1] = -1;
    // Column 1's settings are changed before growing to six columns. UpdateColumnCount keeps them
    // and gives the new column 5 the defaults, which include editable.
    g.list.setColumnCount(6);
    g.list.UpdateColumnCount();
    EXPECT_EQ(g.list.ColumnIsEditable, QList<bool>({false, true, false, true, false, true}));
    EXPECT_EQ(g.list.ColumnIsNumber, QList<bool>({false, true, false, false, false, false}));
    EXPECT_EQ(g.list.NumberIsDecimal[1], true);
    EXPECT_EQ(g.list.ColType, QList<int>({0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(g.list.ColumnTieBreaker, QList<int>({0, -1, 0, 0, 0, 0}));
}

TEST(EditListbox, EditableColumnsFromAList)
{
    Grid g;
    // Collects the messages the list shows, so the test can read them in place of dialogs.
    ScriptedMessages messages;
    g.list.EditableColumns("0", false);
    EXPECT_EQ(g.list.ColumnIsEditable, QList<bool>({false, true, true, true, true}));
    // The out-of-range 9 is ignored without a message, and columns 1 and 3 are set.
    g.list.EditableColumns("1,9,3", true);
    EXPECT_EQ(g.list.ColumnIsEditable, QList<bool>({false, true, false, true, false}));
    EXPECT_TRUE(messages.shown().isEmpty());
    // The -1 reports one error. Column 2, listed before it, is marked, but column 4, after it, is
    // not.
    g.list.EditableColumns("2,-1,4", true);
    EXPECT_EQ(messages.messages(), QStringList({"Error in Editable Columns"}));
    EXPECT_EQ(g.list.ColumnIsEditable, QList<bool>({false, false, true, false, false}));

    // Without Initialize, even column 1 of two reports an error, the second message so far.
    EditListbox unfitted;
    unfitted.setColumnCount(2);
    unfitted.EditableColumns("1", true);
    EXPECT_EQ(messages.messages().size(), 2);
}

TEST(EditListbox, WalkWithNoEditableVisibleColumnEnds)
{
    Grid g;
    // With no editable column, a walk in either direction has to end and leave no active cell.
    g.list.ColumnIsEditable.fill(false);
    g.list.GotoNextRightCell(0, 0);
    g.list.GotoNextLeftCell(0, 4);
    EXPECT_FALSE(g.list.HasActiveCell());
}

TEST(EditListbox, FontSteppingScalesTheRowHeight)
{
    EditListbox list;
    list.setTextSize(12);
    // 18 / 12 is the ratio of 1.5 that the next step scales by.
    list.setDefaultRowHeight(18);
    list.IncreaseFontSize();
    EXPECT_EQ(list.TextSize(), 13);
    EXPECT_EQ(list.DefaultRowHeight(), 20); // 13 * 1.5 = 19.5 rounded
    list.DecreaseFontSize();
    list.DecreaseFontSize();
    EXPECT_EQ(list.TextSize(), 11);
    EXPECT_EQ(list.DefaultRowHeight(), 17); // 11 * 20 / 13 = 16.9

    // Size 0 is the default size; the text never gets below one point.
    EditListbox fresh;
    // Read from QApplication, so the expectation follows whatever font the run uses.
    const double standard = QApplication::font().pointSizeF();
    fresh.IncreaseFontSize();
    EXPECT_EQ(fresh.TextSize(), standard + 1);
    fresh.setTextSize(1);
    fresh.DecreaseFontSize();
    EXPECT_EQ(fresh.TextSize(), 1);
}

TEST(EditListbox, TypedColumnsSortLikeTheSortingList)
{
    EditListbox list;
    list.setColumnCount(2);
    list.Initialize();
    // ColType 1 makes column 1 sort as numbers, so 9 < 10 < 100, where text order would put '100'
    // before '9'.
    list.ColType[1] = 1;
    list.AddRows({{"a", "100"}, {"b", "9"}, {"c", "10"}});
    list.setSortedColumn(1);
    list.Sort();
    EXPECT_EQ(list.Cell(0, 0), "b");
    EXPECT_EQ(list.Cell(2, 0), "a");
}
