/*
 * Converts between Qt widgets and the store's plain records: contents reads a table or combo box
 * into a record, apply rebuilds the widget from one, and the window functions move geometry to and
 * from a rectangle. A table record carries cell text, a tag under kCellTagRole, row selection,
 * comma-separated pixel widths and the header's sort indicator; apply restores them as fill,
 * widths, selection, then sort.
 */
#include "model/ui/WidgetRecords.h"

#include "model/FileClass.h"
#include "model/ScreenGeometry.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidget>

#include <set>

namespace WidgetRecords {

ListBoxContents contents(const QTableWidget& table)
{
    ListBoxContents list;
    list.columnCount = table.columnCount();
    QStringList widths;
    for (int c = 0; c < table.columnCount(); ++c)
        widths.append(QString::number(table.columnWidth(c)));
    list.columnWidths = widths.join(QLatin1Char(','));

    // Selection is kept per row: the set collapses the several selected cells of one row into one
    // entry.
    std::set<int> selectedRows;
    for (const QModelIndex& index : table.selectionModel()->selectedIndexes())
        selectedRows.insert(index.row());
    for (int r = 0; r < table.rowCount(); ++r) {
        ListBoxContents::Row row;
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            // A slot with no item becomes a default Cell, so every row gets columnCount cells.
            row.cells.append(item ? ListBoxContents::Cell{item->text(), item->data(kCellTagRole)}
                                  : ListBoxContents::Cell{});
        }
        row.selected = selectedRows.count(r) > 0;
        list.rows.append(row);
    }

    const QHeaderView* header = table.horizontalHeader();
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() >= 0) {
        list.sortColumn = header->sortIndicatorSection();
        // Direction is 1 for ascending and -1 for descending; with no indicator shown, the record
        // keeps its default sort fields.
        list.sortDirection = header->sortIndicatorOrder() == Qt::AscendingOrder ? 1 : -1;
    }
    return list;
}

void apply(const ListBoxContents& list, QTableWidget& table)
{
    // Filled unsorted so every row lands where the description puts it; sorted once at the end.
    // (Turning sorting off also hides the sort indicator, so it is only touched when on.)
    const bool sorting = table.isSortingEnabled();
    if (sorting)
        table.setSortingEnabled(false);
    table.clearContents();
    table.setColumnCount(list.columnCount);
    table.setRowCount(int(list.rows.size()));
    for (int r = 0; r < list.rows.size(); ++r) {
        for (int c = 0; c < list.columnCount; ++c) {
            auto* item = new QTableWidgetItem(list.cellText(r, c));
            item->setData(kCellTagRole, list.cellTag(r, c));
            table.setItem(r, c, item);
        }
    }

    const QStringList widths = list.columnWidths.split(QLatin1Char(','));
    for (int c = 0; c < list.columnCount && c < widths.size(); ++c) {
        bool isNumber = false;
        // E.g. "40, 120,x": 40 and 120 set columns 0 and 1, x fails toInt and leaves column 2
        // alone; a negative number is skipped too.
        const int width = widths[c].trimmed().toInt(&isNumber);
        if (isNumber && width >= 0)
            table.setColumnWidth(c, width);
    }

    // Selecting with Rows marks the whole row from its first cell; this comes before sorting,
    // which carries the selection along with the rows.
    table.clearSelection();
    for (int r = 0; r < list.rows.size(); ++r) {
        if (list.rows[r].selected)
            table.selectionModel()->select(table.model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QHeaderView* header = table.horizontalHeader();
    if (list.sortColumn >= 0 && list.sortColumn < list.columnCount && list.sortDirection != 0) {
        const Qt::SortOrder order = list.sortDirection > 0 ? Qt::AscendingOrder : Qt::DescendingOrder;
        header->setSortIndicator(list.sortColumn, order);
        header->setSortIndicatorShown(true);
        table.sortItems(list.sortColumn, order);
    }
    if (sorting)
        table.setSortingEnabled(true);
}

PopupMenuContents contents(const QComboBox& menu)
{
    PopupMenuContents result;
    for (int i = 0; i < menu.count(); ++i)
        result.items.append(menu.itemText(i));
    result.selectedIndex = menu.currentIndex();
    return result;
}

void apply(const PopupMenuContents& menu, QComboBox& comboBox)
{
    comboBox.clear();
    comboBox.addItems(menu.items);
    comboBox.setCurrentIndex(menu.selectedIndex);
}

QRect WindowRecord(const QWidget& window)
{
    return window.geometry();
}

void PlaceWindow(QWidget& window, const QRect& record)
{
    // A null rectangle, zero width and zero height, stands for no record kept.
    if (record.isNull())
        return;
    const ScreenGeometry screens = ScreenGeometry::current();
    // Where the platform places windows only the size is taken; otherwise a record whose top-left
    // corner no screen accepts is ignored altogether.
    if (!screens.canPlaceWindows)
        window.resize(record.size());
    else if (screens.accepts(record.topLeft()))
        window.setGeometry(record);
}

void GetWindow(const FileClass& store, const QString& key, QWidget& window)
{
    const ScreenGeometry screens = ScreenGeometry::current();
    const QRect before = window.geometry();
    QRect bounds = before;
    // bounds starts as the current geometry, so an unchanged result after GetWindow is read as no
    // stored record.
    store.GetWindow(key, bounds, screens);
    // Without stored bounds the window keeps its default placement (over its pool window).
    if (bounds == before)
        return;
    if (screens.canPlaceWindows)
        window.setGeometry(bounds);
    else
        window.resize(bounds.size());
}

} // namespace WidgetRecords
