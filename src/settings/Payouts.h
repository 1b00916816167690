#pragma once
// Payouts: the fees, the number of paid places and each place's percentage of the pot, as the
// settings window's Payouts page shows and stores them.

#include <QList>
#include <QString>
#include <QStringList>

class PoolDocument;

namespace Payouts {

// The ordinal suffix of a place written in decimal: "st", "nd", "rd" after a last digit 1, 2 or
// 3, except after 11, 12 and 13; "th" otherwise.
QString Suffix(const QString& number);
// The place's caption: "1st", "2nd", ... "11th", "21st".
QString PlaceCaption(int place);
// The rows the list shows for the places field's text: its whole number, kept from 0 to the
// most places the window accepts.
int RowsFor(const QString& placesText);
// The sum of the cells read as numbers; a cell that does not start with one adds 0.
double Sum(const QStringList& cells);
// The cells as stored: each read as a number, 0 without one.
QList<double> Percentages(const QStringList& cells);
// Why the cell of a place (1 for the first) cannot be stored as its percentage, a number from 0
// to 100, naming the place; empty when it can. An empty cell stands for 0.
QString PercentageProblem(int place, const QString& cell);

// The percentages the page opens with. A pool that stores none gets the defaults stored at once,
// and a stored place count that differs from the number of percentages is replaced by it.
QList<double> Load(PoolDocument& pool);
// Stores the percentages and the place count from the places field's text; every entry's finish
// counts get that many places.
void Store(PoolDocument& pool, const QList<double>& percentages, const QString& placesText);

} // namespace Payouts
