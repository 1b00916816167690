// The list box, pop-up menu and window records of the store: each object flattened into
// ordinary records under a base key chosen by the caller.
#include "model/FileClass.h"

#include "model/Globals.h"
#include "model/ListBoxContents.h"
#include "model/PopupMenuContents.h"
#include "model/ScreenGeometry.h"

#include <algorithm>

namespace {

// Builds the key suffix shared by a cell's three records: name "Cell", row 2, column 3 gives "
// Cell(2,3)". The text, tag and tag-type keys of one cell differ only in that name.
QString cellSuffix(const char* name, int row, int column)
{
    return QStringLiteral(" %1(%2,%3)").arg(QLatin1String(name)).arg(row).arg(column);
}

QString cellKey(const QString& key, int row, int column)
{
    return key + cellSuffix("Cell", row, column);
}

QString tagKey(const QString& key, int row, int column)
{
    return key + cellSuffix("CellTag", row, column);
}

QString tagTypeKey(const QString& key, int row, int column)
{
    return key + cellSuffix("CellTagType", row, column);
}

// A row's selection record: key "L" and row 4 give "L Sel 4". Only selected rows get one.
QString selectionKey(const QString& key, int row)
{
    return key + QLatin1String(" Sel ") + QString::number(row);
}

QString itemKey(const QString& key, int item)
{
    return key + QLatin1String(" Item ") + QString::number(item);
}

// QRect(10, 20, 300, 200) gives "10,20,300,200". GetWindow passes the caller's bounds through here
// as its default, so a missing record parses back to those same bounds.
QString boundsText(const QRect& bounds)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(bounds.x())
        .arg(bounds.y())
        .arg(bounds.width())
        .arg(bounds.height());
}

} // namespace

// An absent key gives the default unclamped. A present one is clamped to 0 through Count(): a
// stored "-5" reads 0, and "100000" in a store of 40 records reads 40.
int FileClass::storedCount(const QString& key, int defaultCount) const
{
    if (!HasKey(key))
        return defaultCount;
    return std::clamp(GetInteger(key, defaultCount), 0, Count());
}

void FileClass::writeListBox(const QString& key, const ListBoxContents& list, bool withTags)
{
    const QString rowsKey = key + QLatin1String(" NRows");
    const QString columnsKey = key + QLatin1String(" NCols");
    const QString widthsKey = key + QLatin1String(" CWidths");

    // The old shape is read before its count records are deleted, because the old cell and
    // selection keys can only be found from it. Otherwise rows and columns past the new size would
    // stay in the store and be saved.
    const int oldRows = storedCount(rowsKey, 0);
    const int oldColumns = storedCount(columnsKey, 0);
    DeletePref(rowsKey);
    DeletePref(columnsKey);
    DeletePref(widthsKey);
    // Tag and tag-type records are removed only by the tagged form. A plain rewrite removes just
    // the cells.
    for (int r = 0; r < oldRows; ++r) {
        for (int c = 0; c < oldColumns; ++c) {
            DeletePref(cellKey(key, r, c));
            if (withTags) {
                DeletePref(tagKey(key, r, c));
                DeletePref(tagTypeKey(key, r, c));
            }
        }
    }
    for (int r = 0; r < oldRows; ++r)
        DeletePref(selectionKey(key, r));

    const int rows = int(list.rows.size());
    // A negative column count is stored as 0, so no cells are written for it.
    const int columns = std::max(list.columnCount, 0);
    SetInteger(rowsKey, rows);
    SetInteger(columnsKey, columns);
    SetString(widthsKey, list.columnWidths);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            SetString(cellKey(key, r, c), list.cellText(r, c));
            if (withTags) {
                const QVariant tag = list.cellTag(r, c);
                SetListboxCellTag(tagKey(key, r, c), tag);
                SetInteger(tagTypeKey(key, r, c), ListBoxContents::tagType(tag));
            }
        }
    }
    // Only selected rows get a record. Unselected rows rely on the reader's false default, which
    // is why every old selection record was removed above.
    for (int r = 0; r < rows; ++r) {
        if (list.rows[r].selected)
            SetBoolean(selectionKey(key, r), true);
    }
}

void FileClass::readListBox(const QString& key, ListBoxContents& list, bool withTags) const
{
    // Without a record nothing is appended, so a list restored before anything was stored keeps
    // its own columns and widths and gets no rows.
    const int rows = storedCount(key + QLatin1String(" NRows"), 0);
    // With no record, the list keeps its own column count. A stored count replaces it, clamped as
    // storedCount clamps it.
    const int columns = storedCount(key + QLatin1String(" NCols"), list.columnCount);
    list.columnCount = columns;
    list.columnWidths = GetString(key + QLatin1String(" CWidths"), list.columnWidths);

    // Stored rows are appended after any the list already holds: a list of 2 rows reading 3 stored
    // rows ends with 5.
    for (int r = 0; r < rows; ++r) {
        ListBoxContents::Row row;
        row.cells.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            // Each stored row is built with exactly the column count just read.
            ListBoxContents::Cell cell{GetString(cellKey(key, r, c), QString()), QVariant()};
            if (withTags)
                cell.tag = GetListboxCellTag(key, r, c);
            row.cells.append(cell);
        }
        row.selected = GetBoolean(selectionKey(key, r), false);
        list.rows.append(row);
    }
}

void FileClass::SetListbox(const QString& key, const ListBoxContents& list)
{
    writeListBox(key, list, false);
}

void FileClass::GetListBox(const QString& key, ListBoxContents& list) const
{
    readListBox(key, list, false);
}

void FileClass::SetListbox_CT(const QString& key, const ListBoxContents& list)
{
    writeListBox(key, list, true);
}

void FileClass::GetListbox_CT(const QString& key, ListBoxContents& list) const
{
    readListBox(key, list, true);
}

// A NoTag or OtherTag cell stores no value. Its type code, written beside it, makes the reader
// return an empty QVariant.
void FileClass::SetListboxCellTag(const QString& tagKey, const QVariant& tag)
{
    switch (ListBoxContents::tagType(tag)) {
    case ListBoxContents::IntegerTag:
        SetInteger(tagKey, tag.toInt());
        break;
    case ListBoxContents::DoubleTag:
        SetDouble(tagKey, tag.toDouble());
        break;
    case ListBoxContents::DateTag:
        SetDate(tagKey, tag.toDateTime());
        break;
    case ListBoxContents::StringTag:
        SetString(tagKey, tag.toString());
        break;
    case ListBoxContents::BooleanTag:
        SetBoolean(tagKey, tag.toBool());
        break;
    case ListBoxContents::NoTag:
    case ListBoxContents::OtherTag:
        break;
    }
}

QVariant FileClass::GetListboxCellTag(const QString& key, int row, int column) const
{
    const QString valueKey = tagKey(key, row, column);
    // The stored type code picks the getter. A missing code reads as NoTag, and an unknown code
    // falls to default; both give an empty QVariant.
    switch (GetInteger(tagTypeKey(key, row, column), ListBoxContents::NoTag)) {
    case ListBoxContents::IntegerTag:
        return GetInteger(valueKey, 0);
    case ListBoxContents::DoubleTag:
        return GetDouble(valueKey, 0.0);
    case ListBoxContents::DateTag: {
        // A missing value leaves the date at the moment of reading.
        QDateTime date = QDateTime::currentDateTime();
        // GetDate returns the same date it was given, with the stored seconds set on it, and that
        // date is wrapped as the QVariant.
        return GetDate(valueKey, date);
    }
    case ListBoxContents::StringTag:
        return GetString(valueKey, QString());
    case ListBoxContents::BooleanTag:
        return GetBoolean(valueKey, false);
    default:
        return {};
    }
}

void FileClass::SetPopupMenu(const QString& key, const PopupMenuContents& menu)
{
    // The old items and the selection are removed first, using the old count, so a shorter menu
    // leaves no stale item records.
    const QString countKey = key + QLatin1String(" Items");
    const int oldCount = storedCount(countKey, 0);
    DeletePref(countKey);
    for (int i = 0; i < oldCount; ++i)
        DeletePref(itemKey(key, i));
    DeletePref(key + QLatin1String(" Selection"));

    SetInteger(countKey, int(menu.items.size()));
    for (int i = 0; i < menu.items.size(); ++i)
        SetString(itemKey(key, i), menu.items[i]);
    // The selected index is stored as given, a negative one included.
    SetInteger(key + QLatin1String(" Selection"), menu.selectedIndex);
}

void FileClass::GetPopupMenu(const QString& key, PopupMenuContents& menu) const
{
    // Stored items are appended after those the menu holds. The selection keeps the menu's own
    // index when no record exists.
    const int count = storedCount(key + QLatin1String(" Items"), 0);
    for (int i = 0; i < count; ++i)
        menu.items.append(GetString(itemKey(key, i), QString()));
    menu.selectedIndex = GetInteger(key + QLatin1String(" Selection"), menu.selectedIndex);
}

void FileClass::SetWindow(const QString& key, const std::optional<QRect>& bounds)
{
    if (bounds)
        SetString(key, boundsText(*bounds));
    else
        DeletePref(key);
}

void FileClass::GetWindow(const QString& key, QRect& bounds, const ScreenGeometry& screens) const
{
    // A missing record reads as the caller's own bounds, so stored then equals bounds.
    const QStringList fields = GetString(key, boundsText(bounds)).split(QLatin1Char(','));
    auto field = [&fields](int i) { return Globals::ValInt(fields.value(i)); };
    const QRect stored(field(0), field(1), field(2), field(3));
    // Where the platform places windows, only the stored size is taken. Otherwise the whole
    // rectangle is taken when its top-left corner lies on a screen, and bounds stay as given when
    // it does not.
    if (!screens.canPlaceWindows)
        bounds.setSize(stored.size());
    else if (screens.accepts(stored.topLeft()))
        bounds = stored;
}
