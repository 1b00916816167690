/*
 * Reads and writes list cells by row and column, each a text with a QVariant tag, and sorts a tag
 * into a TagType by its meta type.
 */
#include "model/ListBoxContents.h"

#include <QDateTime>

// A row out of range, or a column the row lacks, gives empty text.
QString ListBoxContents::cellText(int row, int column) const
{
    if (row < 0 || row >= rows.size())
        return {};
    return rows[row].cells.value(column).text;
}

QVariant ListBoxContents::cellTag(int row, int column) const
{
    if (row < 0 || row >= rows.size())
        return {};
    return rows[row].cells.value(column).tag;
}

// The row must already exist; only its cells grow. Column 3 on a one-cell row makes four cells,
// the new ones empty.
void ListBoxContents::setCell(int row, int column, const QString& text, const QVariant& tag)
{
    auto& cells = rows[row].cells;
    if (cells.size() <= column)
        cells.resize(column + 1);
    cells[column] = Cell{text, tag};
}

// An invalid QVariant is NoTag; any type not listed, such as qint64, is OtherTag.
ListBoxContents::TagType ListBoxContents::tagType(const QVariant& tag)
{
    switch (tag.typeId()) {
    case QMetaType::UnknownType:
        return NoTag;
    case QMetaType::Int:
        return IntegerTag;
    case QMetaType::Double:
        return DoubleTag;
    case QMetaType::QDateTime:
        return DateTag;
    case QMetaType::QString:
        return StringTag;
    case QMetaType::Bool:
        return BooleanTag;
    default:
        return OtherTag;
    }
}
