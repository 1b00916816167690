#pragma once
// ListboxCells: a table's cells that a list box shows where they stand, through a row order of
// its own, instead of holding a copy (ListboxModel::ShowCells). Cells outside the table read as
// empty.

#include <QString>
#include <QStringView>
#include <QVariant>

class ListboxCells
{
public:
    virtual ~ListboxCells() = default;

    virtual int RowCount() const = 0;
    virtual int ColumnCount() const = 0;
    virtual QString Text(int row, int column) const = 0;
    // The same text without a copy, valid while the cells stay as they are (a sort reads each
    // row's cells once this way).
    virtual QStringView TextView(int row, int column) const = 0;
    virtual bool Italic(int row, int column) const = 0;
    virtual bool Bold(int, int) const { return false; }
    // An invalid QVariant for a cell without a tag.
    virtual QVariant Tag(int row, int column) const = 0;
};
