/*
 * Edits the place rows through Payouts' rules for counts, captions and sums, reading each cell as
 * it is currently typed.
 */
#include "settings/ui/PayoutLB.h"

#include "settings/Payouts.h"

PayoutLB::PayoutLB(QWidget* parent) : EditListbox(parent)
{}

void PayoutLB::changePayouts(const QString& places)
{
    const int wanted = Payouts::RowsFor(places);
    while (ListCount() < wanted)
        AddRow({Payouts::PlaceCaption(ListCount() + 1), QString()});
    while (ListCount() > wanted)
        RemoveRow(ListCount() - 1);
}

QString PayoutLB::getSuffix(const QString& number)
{
    return Payouts::Suffix(number);
}

double PayoutLB::SumColumn(int column) const
{
    QStringList cells;
    for (int row = 0; row < ListCount(); ++row)
        cells.append(CurrentText(row, column));
    return Payouts::Sum(cells);
}

QString PayoutLB::CurrentText(int row, int column) const
{
    if (HasActiveCell() && ActiveRow() == row && ActiveColumn() == column)
        return ActiveCellText();
    return Cell(row, column);
}
