// Qt's table, combo box and windows through the store's records.
#include "model/ui/WidgetRecords.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/OpenPoolWindows.h"
#include "model/ui/PoolWindowTracking.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(WidgetRecords, TableRoundTripsThroughTheStore)
{
    // Each cell holds its row and column both as text, "2-1", and as the tag r * 10 + c, 21, so a
    // copied cell shows which cell it came from.
    QTableWidget table(3, 2);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(QStringLiteral("%1-%2").arg(r).arg(c));
            item->setData(WidgetRecords::kCellTagRole, r * 10 + c);
            table.setItem(r, c, item);
        }
    }
    table.setColumnWidth(0, 40);
    table.setColumnWidth(1, 120);
    // Whole-row selection with multiple selection lets rows 0 and 2 be selected together, leaving
    // row 1 out.
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::MultiSelection);
    table.selectRow(0);
    table.selectRow(2);

    FileClass store;
    store.SetListbox_CT("List", WidgetRecords::contents(table));
    // The column widths are stored under the list's key followed by " CWidths", as a
    // comma-separated list.
    EXPECT_EQ(store.GetString("List CWidths", ""), "40,120");

    ListBoxContents restored;
    store.GetListbox_CT("List", restored);
    QTableWidget copy;
    // The copy is given the same selection settings, so applying the restored rows can select two
    // whole rows.
    copy.setSelectionBehavior(QAbstractItemView::SelectRows);
    copy.setSelectionMode(QAbstractItemView::MultiSelection);
    WidgetRecords::apply(restored, copy);

    ASSERT_EQ(copy.rowCount(), 3);
    ASSERT_EQ(copy.columnCount(), 2);
    EXPECT_EQ(copy.item(2, 1)->text(), "2-1");
    EXPECT_EQ(copy.item(2, 1)->data(WidgetRecords::kCellTagRole), QVariant(21));
    EXPECT_EQ(copy.columnWidth(0), 40);
    EXPECT_EQ(copy.columnWidth(1), 120);
    QList<int> selected;
    for (const QModelIndex& index : copy.selectionModel()->selectedRows())
        selected.append(index.row());
    // Sorted so the comparison does not rest on the order in which selectedRows returns the rows.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, QList<int>({0, 2}));
}

TEST(WidgetRecords, TableShowsTheDescribedSort)
{
    ListBoxContents list;
    list.columnCount = 1;
    list.columnWidths = "4*"; // another list's notation leaves the width alone
    for (const char* text : {"b", "c", "a"}) {
        list.rows.append(ListBoxContents::Row{});
        list.setCell(int(list.rows.size()) - 1, 0, text);
    }
    // Row 1, "c", is selected, and a sort direction of -1 on column 0 asks for descending order,
    // so the table should read c, b, a with the selection moved to row 0.
    list.rows[1].selected = true;
    list.sortColumn = 0;
    list.sortDirection = -1;

    QTableWidget table;
    // Read before apply, so the check below shows that the "4*" width left the column at its
    // default.
    const int width = table.horizontalHeader()->defaultSectionSize();
    WidgetRecords::apply(list, table);
    EXPECT_EQ(table.item(0, 0)->text(), "c");
    EXPECT_EQ(table.item(2, 0)->text(), "a");
    EXPECT_EQ(table.columnWidth(0), width);
    EXPECT_TRUE(table.item(0, 0)->isSelected()); // the selection follows its row

    // Reading the table back reports the same sort, and the selection at the row's sorted place.
    const ListBoxContents read = WidgetRecords::contents(table);
    EXPECT_EQ(read.sortColumn, 0);
    EXPECT_EQ(read.sortDirection, -1);
    EXPECT_TRUE(read.rows[0].selected);
}

TEST(WidgetRecords, ComboBoxRoundTrips)
{
    QComboBox menu;
    menu.addItems({"/", "/www", "/www/pool"});
    // The current index, 1, is stored along with the three items and comes back in the copy.
    menu.setCurrentIndex(1);
    FileClass store;
    store.SetPopupMenu("Path", WidgetRecords::contents(menu));

    PopupMenuContents restored;
    store.GetPopupMenu("Path", restored);
    QComboBox copy;
    WidgetRecords::apply(restored, copy);
    EXPECT_EQ(copy.count(), 3);
    EXPECT_EQ(copy.itemText(2), "/www/pool");
    EXPECT_EQ(copy.currentIndex(), 1);
}

TEST(WidgetRecords, WindowBoundsOnTheScreen)
{
    QWidget window;
    window.setGeometry(30, 40, 300, 200);
    const QRect record = WidgetRecords::WindowRecord(window);
    EXPECT_EQ(record, QRect(30, 40, 300, 200));

    QWidget restored;
    restored.setGeometry(5, 5, 100, 100);
    WidgetRecords::PlaceWindow(restored, record);
    EXPECT_EQ(restored.geometry(), QRect(30, 40, 300, 200));

    // Off every screen, or no record kept: nothing changes.
    WidgetRecords::PlaceWindow(restored, QRect(-5000, 40, 640, 480));
    // Neither a frame far off every screen nor a null rectangle moves the window, so it keeps the
    // bounds set above.
    WidgetRecords::PlaceWindow(restored, QRect());
    EXPECT_EQ(restored.geometry(), QRect(30, 40, 300, 200));

    // A store's record, as the store writes it.
    FileClass store;
    store.SetWindow("Some Window", QRect(50, 60, 320, 240));
    WidgetRecords::GetWindow(store, "Some Window", restored);
    EXPECT_EQ(restored.geometry(), QRect(50, 60, 320, 240));
    // The record is a comma-separated x, y, width and height; this one lies off every screen, so
    // GetWindow leaves the window where it was.
    store.SetString("Some Window", "-5000,40,640,480");
    WidgetRecords::GetWindow(store, "Some Window", restored);
    EXPECT_EQ(restored.geometry(), QRect(50, 60, 320, 240));
}

TEST(PoolWindowTracking, ActivationOrderDecidesWhichWindowIsFound)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Office.hvl");
    // Creates the file empty, so both stores name a file that exists.
    QFile(path).open(QIODevice::WriteOnly);
    FileClass first;
    FileClass second;
    // Both stores name the same file, so the two windows are registered for one pool.
    first.theFile = FolderItem(path);
    second.theFile = FolderItem(path);
    {
        QWidget a;
        QWidget b;
        registerPoolWindow(&a, first);
        registerPoolWindow(&b, second);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&b, &activate);
        QApplication::sendEvent(&a, &activate); // a in front, b behind

        EXPECT_TRUE(HarborvaleGlobals::IsFileOpen(FolderItem(path)));
        EXPECT_TRUE(b.isVisible());
        EXPECT_FALSE(a.isVisible());
        EXPECT_EQ(OpenPoolWindows::frontToBack().first().window, &b);
    }
    // Both widgets are destroyed at the end of the block, and the list of open pool windows is
    // then empty.
    EXPECT_TRUE(OpenPoolWindows::frontToBack().isEmpty());
}
