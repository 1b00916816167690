#pragma once
// ListBoxContents: what a multi-column list box holds, as plain data: its columns, every cell's
// text and tag, the selected rows and the sort. The store's list records read and write it, and
// every list widget converts to and from it, so the store never sees a widget.

#include <QList>
#include <QString>
#include <QVariant>

struct ListBoxContents
{
    // A cell's tag is a typed value kept beside its text; an invalid QVariant means no tag.
    struct Cell
    {
        QString text;
        QVariant tag;
    };
    struct Row
    {
        QList<Cell> cells; // may be shorter than columnCount: the missing cells are empty
        bool selected = false;
    };

    // Type codes of cell tags in the tagged list records; the numbers are part of the pool file.
    enum TagType {
        NoTag = 0,
        IntegerTag = 2,  // QMetaType::Int
        DoubleTag = 5,   // QMetaType::Double
        DateTag = 7,     // QDateTime
        StringTag = 8,   // QString
        BooleanTag = 11, // QMetaType::Bool
        OtherTag = 9,    // any other kind: stored as its code alone, read back as no tag
    };

    int columnCount = 0;
    // The list's own column-widths text ("40,4*,2*,3*", "0%,70%,30%,0%"), kept verbatim.
    QString columnWidths;
    QList<Row> rows;
    // The sort the list shows. The store's records do not keep it; it travels between widgets.
    int sortColumn = -1;   // -1: unsorted
    int sortDirection = 0; // 1 ascending, -1 descending, 0 unsorted

    QString cellText(int row, int column) const;
    QVariant cellTag(int row, int column) const;
    // Sets a cell, growing the row's cells as needed (rows themselves are not added).
    void setCell(int row, int column, const QString& text, const QVariant& tag = {});

    static TagType tagType(const QVariant& tag);
};
