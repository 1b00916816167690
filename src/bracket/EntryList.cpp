#include "bracket/EntryList.h"

#include "model/EntryClass.h"
#include "model/Globals.h"

namespace EntryList {

Row RowFor(const EntryClass& entry, int index, const QString& mark)
{
    return Row{{mark, QString::number(index), entry.name}, entry.bogus};
}

QList<Row> Rows(const QList<std::shared_ptr<EntryClass>>& entries, bool showMains, bool showQuickPicks)
{
    QList<Row> rows;
    if (entries.isEmpty())
        return rows;
    rows.reserve(entries.size());
    rows.append(RowFor(*entries[0], 0, QString()));
    for (int i = 1; i < entries.size(); ++i) {
        const EntryClass* entry = entries[i].get();
        if (!entry)
            continue;
        if (!entry->viriRiv && showMains)
            rows.append(RowFor(*entry, i, QString()));
        else if (entry->viriRiv && showQuickPicks)
            rows.append(RowFor(*entry, i, kQuickPickMark));
    }
    return rows;
}

int SortedColumnFor(int order)
{
    switch (order) {
    case ByName:
        return kNameColumn;
    case ByType:
        return kMarkColumn;
    case ByPoolID:
        return kIndexColumn;
    default:
        return -1;
    }
}

bool CompareRows(int row1, int row2, int column, int direction, const QString& cell1, const QString& cell2,
                 int& result)
{
    // The sort reverses every answer when descending, so The Results answers the other way.
    if (row1 == 0) {
        result = direction < 0 ? 1 : -1;
        return true;
    }
    if (row2 == 0) {
        result = direction < 0 ? -1 : 1;
        return true;
    }
    if (column == kIndexColumn) {
        result = Globals::Val(cell1) > Globals::Val(cell2) ? 1 : -1;
        return true;
    }
    return false;
}

QString Caption(int rowCount)
{
    return QStringLiteral("Brackets (") + QString::number(rowCount - 1) + QLatin1Char(')');
}

} // namespace EntryList
