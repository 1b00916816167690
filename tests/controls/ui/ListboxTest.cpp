// The list box base, offscreen: widths, headings, selection, sorting by heading, cell editing and
// the events it raises to its host.
#include "controls/ui/Listbox.h"
#include "controls/ui/ModalRun.h"
#include "model/FileClass.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Shown
{
    // Sized and shown so that visualRect and grab give real geometry; three columns unless stated.
    Listbox list;
    explicit Shown(int columns = 3)
    {
        list.resize(420, 240);
        list.setColumnCount(columns);
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    QPoint cellCentre(int row, int column) const
    {
        // Viewport coordinates, which is what mouse events sent to the viewport expect.
        return list.visualRect(list.table()->index(row, column)).center();
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < list.ListCount(); ++r)
            texts.append(list.Cell(r, c));
        return texts;
    }
    // Clicks the middle of section c on the header's own viewport, so sorting goes the way a
    // user's click does.
    void clickHeading(int c)
    {
        QHeaderView* header = list.horizontalHeader();
        const int x = header->sectionViewportPosition(c) + header->sectionSize(c) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
};

} // namespace

TEST(Listbox, ColumnWidthsTextAndActualWidths)
{
    Shown s(4);
    // Percentages are taken of the viewport width, truncated to int: column 1 gets 70% of it.
    const int available = s.list.viewport()->width();
    s.list.setColumnWidths("0%,70%,30%,0%");
    // The text reads back normalised, with a comma and a space between entries.
    EXPECT_EQ(s.list.ColumnWidths(), "0%, 70%, 30%, 0%");
    EXPECT_EQ(s.list.ColumnActualWidth(0), 0);
    EXPECT_EQ(s.list.ColumnActualWidth(1), int(0.7 * available));
    EXPECT_EQ(s.list.ColumnActualWidth(3), 0);

    // Pixel, star and zero entries together: column 0 is fixed at 40, and columns 1 and 2 share
    // the rest 1 : 2, within a pixel of rounding.
    s.list.setColumnWidths("40,*,2*,0");
    EXPECT_EQ(s.list.ColumnActualWidth(0), 40);
    EXPECT_EQ(s.list.ColumnWidthText(2), "2*");
    const int share = s.list.ColumnActualWidth(1);
    EXPECT_NEAR(s.list.ColumnActualWidth(2), 2 * share, 1);

    // The shared columns follow the list's width.
    s.list.resize(620, 240);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.list.ColumnActualWidth(0), 40);
    // Widening by 200 leaves the fixed column alone. Column 1 takes about a third of the extra,
    // roughly 66, which is more than 50.
    EXPECT_GT(s.list.ColumnActualWidth(1), share + 50);

    // One column's entry, as the report pane rebuilds widths.
    s.list.setColumnWidthText(3, "25");
    EXPECT_EQ(s.list.ColumnWidths(), "40, *, 2*, 25");
    EXPECT_EQ(s.list.ColumnActualWidth(3), 25);
}

TEST(Listbox, UserResizeTurnsTheEntryIntoPixels)
{
    Shown s(2);
    // A user resize rewrites column 0's entry as the new pixel count, replacing 100 with 130.
    s.list.setColumnWidths("100,*");
    s.list.setColumnsResizable(true);
    s.list.horizontalHeader()->resizeSection(0, 130); // as a drag of the edge does
    EXPECT_EQ(s.list.ColumnWidthText(0), "130");
    s.list.setColumnsResizable(false);
}

TEST(Listbox, SelectionAndChange)
{
    Shown s;
    for (const char* name : {"a", "b", "c"})
        s.list.AddRow({name});
    // Change fires on each change of selection: when set in code, by a click, and when cleared.
    QSignalSpy change(&s.list, &Listbox::Change);
    EXPECT_EQ(s.list.ListIndex(), -1);
    s.list.setListIndex(1);
    EXPECT_EQ(s.list.ListIndex(), 1);
    EXPECT_EQ(change.count(), 1);
    QTest::mouseClick(s.list.viewport(), Qt::LeftButton, {}, s.cellCentre(2, 0));
    EXPECT_EQ(s.list.ListIndex(), 2);
    EXPECT_EQ(change.count(), 2);
    s.list.setListIndex(-1);
    EXPECT_EQ(s.list.ListIndex(), -1);
    EXPECT_EQ(change.count(), 3);

    // In multiple selection ListIndex reports the lowest selected row, 0 here, not the row set
    // last.
    s.list.setMultipleSelection(true);
    s.list.setSelected(2, true);
    s.list.setSelected(0, true);
    EXPECT_EQ(s.list.SelCount(), 2);
    EXPECT_EQ(s.list.ListIndex(), 0);
    EXPECT_FALSE(s.list.Selected(1));
}

// Many rows selected in one step: one change, the first row current, and the selected rows read
// back as they are after rows come, go and move.
TEST(Listbox, ManyRowsAreSelectedInOneStepAndReadBackAsTheyStand)
{
    Shown s(2);
    for (int r = 0; r < 12; ++r)
        s.list.AddRow({QStringLiteral("row %1").arg(r, 2, 10, QLatin1Char('0')), QString::number(r)});
    s.list.setMultipleSelection(true);
    QSignalSpy change(&s.list, &Listbox::Change);
    // 99 and -1 are skipped, and the remaining five rows are selected with a single Change. The
    // current index goes to the first row given, 7, while ListIndex reports the lowest, 2.
    s.list.setSelectedRows({7, 2, 3, 4, 10, 99, -1});
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(s.list.currentIndex().row(), 7);
    EXPECT_EQ(s.list.ListIndex(), 2);
    EXPECT_EQ(s.list.SelCount(), 5);
    QList<int> selected;
    for (int r = 0; r < s.list.ListCount(); ++r) {
        if (s.list.Selected(r))
            selected.append(r);
        // Selected must agree with the selection model on every row.
        EXPECT_EQ(s.list.Selected(r), s.list.selectionModel()->isRowSelected(r, {})) << r;
    }
    EXPECT_EQ(selected, QList<int>({2, 3, 4, 7, 10}));

    // A row in front moves them all down; a removed one takes its mark along.
    s.list.InsertRow(0, {"new"});
    // Rows 2, 3, 4, 7 and 10 become 3, 4, 5, 8 and 11, so ListIndex is 3.
    EXPECT_EQ(s.list.ListIndex(), 3);
    // Row 4 was row 3 before the insert and was selected, so five marks become four.
    s.list.RemoveRow(4);
    EXPECT_EQ(s.list.SelCount(), 4);
    // Sorted the other way round, the same rows stay selected where they now stand.
    s.list.setColumnSortDirection(0, -1);
    s.list.setSortedColumn(0);
    // Descending, 'row 10' comes first and 'new' goes last; the four marks stay with their rows.
    s.list.Sort();
    QStringList names;
    for (int r = 0; r < s.list.ListCount(); ++r) {
        if (s.list.Selected(r))
            names.append(s.list.Cell(r, 0));
        EXPECT_EQ(s.list.Selected(r), s.list.selectionModel()->isRowSelected(r, {})) << r;
    }
    EXPECT_EQ(names, QStringList({"row 10", "row 07", "row 04", "row 02"}));
    // Deleting every row also clears the selection.
    s.list.DeleteAllRows();
    EXPECT_EQ(s.list.ListIndex(), -1);
    EXPECT_EQ(s.list.SelCount(), 0);

    // With single selection only the first row given is taken; with none the selection clears.
    for (int r = 0; r < 4; ++r)
        s.list.AddRow({QString::number(r)});
    s.list.setMultipleSelection(false);
    // In single selection only the first row given, 2, is taken.
    s.list.setSelectedRows({2, 3});
    EXPECT_EQ(s.list.SelCount(), 1);
    EXPECT_EQ(s.list.ListIndex(), 2);
    s.list.setSelectedRows({});
    EXPECT_EQ(s.list.ListIndex(), -1);
}

TEST(Listbox, HostCanTakeAClickAwayFromTheList)
{
    Shown s;
    s.list.AddRow({"a"});
    s.list.AddRow({"b"});
    QList<QList<int>> clicks;
    // The host gets the row, the column and the point inside the cell. Setting handled stops the
    // list acting on the click; here the host takes row 1.
    QObject::connect(&s.list, &Listbox::CellClick, [&](int row, int column, int x, int y, bool* handled) {
        clicks.append({row, column, x, y});
        *handled = row == 1;
    });
    QSignalSpy doubleClick(&s.list, &Listbox::DoubleClick);
    QTest::mouseClick(s.list.viewport(), Qt::LeftButton, {}, s.cellCentre(1, 2));
    EXPECT_EQ(s.list.ListIndex(), -1); // consumed: no selection
    QTest::mouseClick(s.list.viewport(), Qt::LeftButton, {}, s.cellCentre(0, 1));
    EXPECT_EQ(s.list.ListIndex(), 0);
    ASSERT_EQ(clicks.size(), 2);
    const QRect cell = s.list.visualRect(s.list.table()->index(0, 1));
    // x and y are relative to the cell's top-left corner, not to the viewport.
    const QPoint inCell = cell.center() - cell.topLeft();
    EXPECT_EQ(clicks[1], QList<int>({0, 1, inCell.x(), inCell.y()}));
    QTest::mouseDClick(s.list.viewport(), Qt::LeftButton, {}, s.cellCentre(0, 0));
    EXPECT_EQ(doubleClick.count(), 1);
}

TEST(Listbox, HostColoursACellsTextOrDrawsItItself)
{
    Shown s;
    s.list.AddRow({"Results", "plain", "own"});
    // The host colours column 0 red and leaves the drawing to the list, draws its own text in
    // column 2 and marks it handled, and leaves column 1 alone.
    QObject::connect(&s.list, &Listbox::CellTextPaint,
                     [](QPainter* g, int, int column, int x, int y, bool* handled) {
                         if (column == 0)
                             g->setPen(QColor(0xCC, 0, 0));
                         else if (column == 2) {
                             g->setPen(QColor(0, 0, 0xCC));
                             g->drawText(x, y, QStringLiteral("OWN"));
                             *handled = true;
                         }
                     });
    const QImage image = s.list.viewport()->grab().toImage();
    // Counts the pixels of one cell that pass the test, all read from the single grabbed image.
    const auto count = [&](int column, auto test) {
        const QRect cell = s.list.visualRect(s.list.table()->index(0, column));
        int n = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                n += test(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    // Loose colour ranges allow for anti-aliased text edges.
    const auto red = [](const QColor& c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; };
    const auto blue = [](const QColor& c) { return c.blue() > 150 && c.red() < 80 && c.green() < 80; };
    const auto dark = [](const QColor& c) { return qGray(c.rgb()) < 100; };
    EXPECT_GT(count(0, red), 10);
    EXPECT_EQ(count(1, red), 0);
    // Column 1 keeps the list's own dark text.
    EXPECT_GT(count(1, dark), 10);
    EXPECT_GT(count(2, blue), 10);
    // The list drew nothing of its own where the host drew.
    const auto black = [](const QColor& c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; };
    EXPECT_GT(count(1, black), 10);
    EXPECT_EQ(count(2, black), 0);
}

TEST(Listbox, HostPaintsACellsBackgroundInItsOwnArea)
{
    Shown s;
    s.list.AddRows({{"a0", "b0", "c0"}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}});
    // Row 1 is selected, so its cells paint with the highlight unless the host handles them.
    s.list.setListIndex(1);
    // The baseline, grabbed before any host is connected.
    const QImage plain = s.list.viewport()->grab().toImage();
    const QColor green(0, 170, 0);
    const auto cellOf = [&](int row, int column) {
        return s.list.visualRect(s.list.table()->index(row, column));
    };
    const auto share = [&](const QImage& image, int row, int column, const QColor& colour) {
        const QRect cell = cellOf(row, column);
        int n = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                n += image.pixelColor(x, y) == colour ? 1 : 0;
        // The share of the cell's pixels that exactly match colour, from 0 to 1.
        return double(n) / (cell.width() * cell.height());
    };
    const auto sameCell = [&](const QImage& a, const QImage& b, int row, int column) {
        const QRect cell = cellOf(row, column);
        return a.copy(cell) == b.copy(cell);
    };

    // Row 1 is selected: its middle cell takes the host's background in place of the highlight;
    // row 0's first cell keeps the host's green under the list's own (empty) background.
    QSize painted;
    const auto connection = QObject::connect(&s.list, &Listbox::CellBackgroundPaint,
                                             [&](QPainter* g, int row, int column, bool* handled) {
                                                 if ((row == 1 && column == 1) || (row == 0 && column == 0)) {
                                                     // painted keeps the painter's window size from the
                                                     // last fill. The test expects it to equal the size
                                                     // of cell (1,1), so the area the host paints spans
                                                     // the cell.
                                                     g->fillRect(g->window(), green);
                                                     painted = g->window().size();
                                                 }
                                                 if (row == 1 && column == 0)
                                                     g->fillRect(g->window(), green);
                                                 *handled = row == 1 && column == 1;
                                             });
    const QImage hosted = s.list.viewport()->grab().toImage();
    EXPECT_EQ(painted, cellOf(1, 1).size());
    EXPECT_GT(share(hosted, 1, 1, green), 0.7);
    EXPECT_GT(share(hosted, 0, 0, green), 0.7);
    // Unhandled on a selected row: the highlight covers the host's paint.
    const QColor highlight = s.list.palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(share(hosted, 1, 0, green), 0.0);
    EXPECT_GT(share(plain, 1, 1, highlight), 0.5);
    EXPECT_EQ(share(hosted, 1, 1, highlight), 0.0);
    // The text is still drawn over the host's background, and only that cell changed.
    EXPECT_LT(share(hosted, 1, 1, green), 0.99);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool host = (row == 1 && column == 1) || (row == 0 && column == 0);
            // Every cell but the two kept is identical to the baseline. That includes (1,0), whose
            // green the highlight paints over.
            EXPECT_TRUE(host || sameCell(plain, hosted, row, column)) << row << "," << column;
        }
    }

    // Without a host listening the list draws as before.
    QObject::disconnect(connection);
    EXPECT_EQ(s.list.viewport()->grab().toImage(), plain);
    // A host that paints nothing and leaves the background to the list changes nothing either.
    QObject::connect(&s.list, &Listbox::CellBackgroundPaint, [](QPainter*, int, int, bool*) {});
    EXPECT_EQ(s.list.viewport()->grab().toImage(), plain);
}

TEST(Listbox, HeadingClickSortsAndTogglesTheDirection)
{
    Shown s(2);
    s.list.setHasHeading(true);
    s.list.setHeading(0, "Name");
    s.list.AddRows({{"b", "1"}, {"C", "2"}, {"a", "3"}});
    // Row 2 holds 'a'; once sorted it moves to 0, and the selection with it.
    s.list.setListIndex(2);
    s.clickHeading(0);
    EXPECT_EQ(s.list.SortedColumn(), 0);
    // Case is ignored: case-sensitive order would put 'C' before 'a'.
    EXPECT_EQ(s.column(0), QStringList({"a", "b", "C"}));
    EXPECT_EQ(s.list.ListIndex(), 0); // the selection follows its row
    // A second click on the same heading flips the direction to descending, -1.
    s.clickHeading(0);
    EXPECT_EQ(s.list.ColumnSortDirection(0), -1);
    EXPECT_EQ(s.column(0), QStringList({"C", "b", "a"}));

    // A host that handles the heading click sorts itself (or not) with the new direction.
    QList<std::pair<int, int>> presses;
    // When asked, the host already sees the direction flipped back to 1. Setting handled stops the
    // list's own sort, so the rows stay descending.
    QObject::connect(&s.list, &Listbox::HeaderPressed, [&](int column, bool* handled) {
        presses.append({column, s.list.ColumnSortDirection(column)});
        *handled = true;
    });
    s.clickHeading(0);
    EXPECT_EQ(presses, (QList<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(s.column(0), QStringList({"C", "b", "a"}));
}

TEST(Listbox, HostComparisonDecidesPairs)
{
    Shown s(1);
    s.list.AddRows({{"10"}, {"9"}, {"x"}, {"100"}});
    // The host decides only pairs where both cells parse as integers. Pairs with 'x' are left to
    // the list, which places 'x' after the numbers.
    QObject::connect(&s.list, &Listbox::CompareRows, [&](int r1, int r2, int c, int* result, bool* handled) {
        bool ok1, ok2;
        const int a = s.list.Cell(r1, c).toInt(&ok1), b = s.list.Cell(r2, c).toInt(&ok2);
        if (ok1 && ok2) {
            *result = a < b ? -1 : (a > b ? 1 : 0);
            *handled = true;
        }
    });
    s.list.setSortedColumn(0);
    s.list.Sort();
    EXPECT_EQ(s.column(0), QStringList({"9", "10", "100", "x"}));
}

TEST(Listbox, EditingACellCommitsOnReturnAndRevertsOnEscape)
{
    Shown s(2);
    s.list.AddRow({"a", "old"});
    QSignalSpy action(&s.list, &Listbox::CellAction);
    QSignalSpy textChange(&s.list, &Listbox::CellTextChange);
    s.list.EditCell(0, 1);
    ASSERT_TRUE(s.list.HasActiveCell());
    EXPECT_EQ(s.list.ActiveRow(), 0);
    EXPECT_EQ(s.list.ActiveColumn(), 1);
    EXPECT_EQ(s.list.ActiveCellText(), "old");
    s.list.SelectActiveCellText();
    EXPECT_EQ(s.list.ActiveCellSelLength(), 3);
    QLineEdit* editor = s.list.ActiveCell();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, "new");
    // SelectActiveCellText selected 'old', so typing replaces it, and CellTextChange fires once
    // for each of the three characters.
    EXPECT_EQ(textChange.count(), 3);
    EXPECT_EQ(s.list.Cell(0, 1), "old"); // the list holds the old text until the edit ends
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.list.HasActiveCell());
    EXPECT_EQ(s.list.Cell(0, 1), "new");
    ASSERT_EQ(action.count(), 1);
    // The action reports the row and column of the committed cell.
    EXPECT_EQ(action[0], QVariantList({0, 1}));

    s.list.EditCell(0, 0);
    editor = s.list.ActiveCell();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, "zzz");
    // Escape discards 'zzz' and raises no CellAction.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.list.Cell(0, 0), "a");
    EXPECT_EQ(action.count(), 1);
}

TEST(Listbox, HostSeesEditorKeysFirstAndFocusListCommits)
{
    Shown s(1);
    s.list.AddRow({""});
    QObject::connect(&s.list, &Listbox::CellKeyDown, [](int, int, const QString& key, bool* handled) {
        *handled = key == "x" || key == QString(QChar(28)); // refuse x, and the left arrow
    });
    s.list.EditCell(0, 0);
    QLineEdit* editor = s.list.ActiveCell();
    ASSERT_TRUE(editor);
    // Keys the host marks handled never reach the editor, so 'axb' becomes 'ab'.
    QTest::keyClicks(editor, "axb");
    QTest::keyClick(editor, Qt::Key_Left);
    EXPECT_EQ(s.list.ActiveCellText(), "ab");
    EXPECT_EQ(s.list.ActiveCellSelStart(), 2); // the arrow did not move the caret
    // FocusList ends the edit and commits the editor's text.
    s.list.FocusList();
    EXPECT_FALSE(s.list.HasActiveCell());
    EXPECT_EQ(s.list.Cell(0, 0), "ab");
}

TEST(Listbox, ClickOnAnEditableCellOpensItAndCheckBoxesToggle)
{
    Shown s(2);
    s.list.AddRow({"text", ""});
    // An editable column opens its editor on a single click; a check-box column toggles and raises
    // CellAction.
    s.list.setColumnType(0, ListboxModel::TypeEditable);
    s.list.setColumnType(1, ListboxModel::TypeCheckBox);
    QTest::mouseClick(s.list.viewport(), Qt::LeftButton, {}, s.cellCentre(0, 0));
    EXPECT_TRUE(s.list.HasActiveCell());
    s.list.FocusList();

    QSignalSpy action(&s.list, &Listbox::CellAction);
    const QRect cell = s.list.visualRect(s.list.table()->index(0, 1));
    // The check box sits at the cell's left edge.
    QTest::mouseClick(s.list.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
    EXPECT_TRUE(s.list.CellCheck(0, 1));
    EXPECT_EQ(action.count(), 1);
}

TEST(Listbox, ListKeysGoToTheHostFirst)
{
    Shown s(1);
    s.list.AddRows({{"a"}, {"b"}, {"c"}});
    s.list.setListIndex(0);
    s.list.setFocus();
    QStringList keys;
    // Keys arrive as strings: the down arrow as QChar(31), and the C key without shift as 'c'.
    QObject::connect(&s.list, &Listbox::KeyDown, [&](const QString& key, bool* handled) {
        keys.append(key);
        *handled = key == QString(QChar(31)); // the down arrow
    });
    QTest::keyClick(&s.list, Qt::Key_Down);
    EXPECT_EQ(s.list.ListIndex(), 0);
    QTest::keyClick(&s.list, Qt::Key_C); // no built-in type-ahead either
    EXPECT_EQ(s.list.ListIndex(), 0);
    EXPECT_EQ(keys, QStringList({QString(QChar(31)), "c"}));
}

TEST(Listbox, TextSizeAndRowHeight)
{
    Shown s(1);
    s.list.setTextSize(20);
    EXPECT_EQ(s.list.font().pointSizeF(), 20);
    // Without a set height, rows grow to fit the 20-point text; setDefaultRowHeight then overrides
    // that.
    const int automatic = s.list.verticalHeader()->defaultSectionSize();
    EXPECT_GT(automatic, 20);
    s.list.setDefaultRowHeight(16);
    EXPECT_EQ(s.list.verticalHeader()->defaultSectionSize(), 16);
    // A text size of 0 goes back to the application font.
    s.list.setTextSize(0);
    EXPECT_EQ(s.list.TextSize(), 0);
    EXPECT_EQ(s.list.font().pointSizeF(), QApplication::font().pointSizeF());
}

TEST(Listbox, StoreRecordsRoundTrip)
{
    Listbox list;
    list.setColumnCount(2);
    list.setColumnWidths("40,*");
    list.setMultipleSelection(true);
    // The tab inside a cell checks that the stored form keeps it intact.
    list.AddRows({{"a", "1"}, {"b", "2"}, {"c\tline", "3"}});
    list.setSelected(0, true);
    list.setSelected(2, true);
    list.setCellTag(1, 1, 2.5);
    // Tags of two types, a double and a date-time, each checked to come back as its own type.
    list.setCellTag(2, 0, QDateTime::fromSecsSinceEpoch(1458000000));

    FileClass store;
    // SetListbox_CT writes several keys under the given prefix, among them NRows and CWidths.
    store.SetListbox_CT("Baseline Listbox Contents", list.Contents());
    EXPECT_EQ(store.GetInteger("Baseline Listbox Contents NRows", 0), 3);
    EXPECT_EQ(store.GetString("Baseline Listbox Contents CWidths", ""), "40, *");

    Listbox restored;
    restored.setMultipleSelection(true);
    // The description is taken from the empty list first, and the stored record is then read into
    // it.
    ListBoxContents description = restored.Contents();
    store.GetListbox_CT("Baseline Listbox Contents", description);
    restored.setContents(description);
    EXPECT_EQ(restored.ColumnCount(), 2);
    EXPECT_EQ(restored.ColumnWidths(), "40, *");
    EXPECT_EQ(restored.ListCount(), 3);
    EXPECT_EQ(restored.Cell(2, 0), "c\tline");
    EXPECT_TRUE(restored.Selected(0));
    EXPECT_FALSE(restored.Selected(1));
    EXPECT_TRUE(restored.Selected(2));
    EXPECT_EQ(restored.CellTag(1, 1), QVariant(2.5));
    EXPECT_EQ(restored.CellTag(2, 0).toDateTime().toSecsSinceEpoch(), 1458000000);

    // Without a record an empty list keeps its columns and widths and gets no rows.
    Listbox empty;
    empty.setColumnCount(3);
    empty.setColumnWidths("10,20,30");
    ListBoxContents none = empty.Contents();
    // No record exists under this key, so the description keeps the list's 3 columns and widths
    // and gets no rows.
    store.GetListBox("Nothing Stored", none);
    empty.setContents(none);
    EXPECT_EQ(empty.ColumnCount(), 3);
    EXPECT_EQ(empty.ColumnWidths(), "10, 20, 30");
    EXPECT_EQ(empty.ListCount(), 0);
}

TEST(Listbox, ContentsCarryTheSortBetweenLists)
{
    Listbox a;
    a.AddRows({{"b"}, {"a"}, {"c"}});
    a.setSortedColumn(0);
    a.setColumnSortDirection(0, -1);
    a.Sort();
    Listbox b;
    ListBoxContents shuffled = a.Contents();
    // Swapping the first and last rows of the descending c, b, a gives a, b, c. b still shows c
    // first, so setContents sorts again by the carried column and direction.
    std::swap(shuffled.rows[0], shuffled.rows[2]);
    b.setContents(shuffled);
    EXPECT_EQ(b.SortedColumn(), 0);
    EXPECT_EQ(b.ColumnSortDirection(0), -1);
    EXPECT_EQ(b.Cell(0, 0), "c");
    EXPECT_EQ(b.Cell(2, 0), "a");
}

namespace {

// The contextual menu comes up through the modal seam; this runner chooses its row "Two".
struct MenuChoice
{
    QStringList shown;
    // installMenuRunner returns the runner it replaced; the destructor puts it back when the
    // struct goes out of scope.
    ModalRun::MenuRunner previous =
        ModalRun::installMenuRunner([this](QMenu& menu, const QPoint&) -> QAction* {
            QAction* chosen = nullptr;
            // Records each entry's text and returns the action named Two, standing for the user's
            // choice.
            for (QAction* item : menu.actions()) {
                shown.append(item->text());
                if (item->text() == QLatin1String("Two"))
                    chosen = item;
            }
            return chosen;
        });
    ~MenuChoice() { ModalRun::installMenuRunner(std::move(previous)); }
};

} // namespace

TEST(Listbox, ContextualMenuIsBuiltByTheHostAndItsChoiceReported)
{
    Shown shown;
    shown.list.AddRow({QStringLiteral("a")});
    MenuChoice menus;
    QPoint builtAt;
    QString chosen;
    QObject::connect(&shown.list, &Listbox::ConstructContextualMenu,
                     [&](QMenu* base, int x, int y, bool* show) {
                         base->addAction(QStringLiteral("One"));
                         base->addAction(QStringLiteral("Two"));
                         builtAt = QPoint(x, y);
                         *show = true;
                     });
    QObject::connect(&shown.list, &Listbox::ContextualMenuAction,
                     [&](QAction* hit, bool*) { chosen = hit ? hit->text() : QStringLiteral("(none)"); });
    const QPoint at = shown.cellCentre(0, 0);
    // Sent straight to the viewport, with both its local and its global point.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, shown.list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(shown.list.viewport(), &click);
    EXPECT_EQ(menus.shown, (QStringList{"One", "Two"}));
    // The x and y passed to the host are the viewport point of the click.
    EXPECT_EQ(builtAt, at);
    EXPECT_EQ(chosen, QStringLiteral("Two"));
}

TEST(Listbox, NoContextualMenuWithoutAHost)
{
    Shown shown;
    MenuChoice menus;
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            shown.list.viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(shown.list.viewport(), &click);
    // With no ConstructContextualMenu handler connected, the runner is never reached.
    EXPECT_TRUE(menus.shown.isEmpty());
}

TEST(Listbox, DroppedLocalFilesReachTheHostOnlyWhenAccepted)
{
    Shown shown;
    QStringList dropped;
    QObject::connect(&shown.list, &Listbox::DropObject, [&](const QStringList& paths) { dropped = paths; });
    QMimeData data;
    // A non-file URL between two local files; it is left out of the paths the host gets.
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.htm")), QUrl(QStringLiteral("http://host/x")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/b.css"))});
    const QPoint at(10, 10);
    // Each drop sends an enter event and then a drop event to the viewport.
    auto drop = [&] {
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(shown.list.viewport(), &enter);
        QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(shown.list.viewport(), &event);
    };
    drop();
    EXPECT_TRUE(dropped.isEmpty()) << "a list takes no files unless it says so";
    // After opting in, the host receives only the local paths, in their given order.
    shown.list.setAcceptFileDrops(true);
    drop();
    EXPECT_EQ(dropped, (QStringList{"/tmp/a.htm", "/tmp/b.css"}));
}
