#pragma once
// RowComparison: the typed row order of the sorting list boxes. A column of type 1 sorts by the
// number its cells hold, type 2 by date, any other type is left to the list's text order; a
// tie-breaker column decides between equal rows. The report tables also keep their totals row
// and their "--" rows last in both directions.
//
// Numbers compare in single precision, dates as 64-bit seconds (a date that does not parse counts
// as the moment the sort began, the same for every cell), and tie values never overflow. The
// whole order of a sort is found at once from keys read once per row, and applied with
// ListboxModel::SortInOrder.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

class RowComparison
{
public:
    // A cell's text as the whole-order sorts read it: valid while the sort runs.
    using CellView = std::function<QStringView(int row, int column)>;

    static constexpr int kNumber = 1;
    static constexpr int kDate = 2;

    // The arrays are read where they stand at each sort (the list box owns them).
    RowComparison(const QList<int>& colType, const QList<int>& columnTieBreaker);

    // The whole order of a sort of rowCount rows by the column, as row numbers, stable.
    // TypedOrder, for the sorting and editable lists: a typed column covered by both arrays sorts
    // by value, equal values going by the tie-breaker column (-1 none: equal; an untyped column:
    // equal; a typed one: its whole values); an untyped column, one the arrays do not cover or a
    // tie-breaker outside the columns leaves the order to the text without regard to case.
    // ReportOrder, for the report tables (direction 1 ascending, -1 descending): the rows whose
    // cell of the column reads "--", then the totals rows, last in their own order in either
    // direction; a typed column sorts by value, equal values by the tie-breaker column's text
    // without regard to case (none when it is outside the columns); untyped columns by text.
    std::vector<int> TypedOrder(int rowCount, int column, int columnCount, bool ascending,
                                const CellView& cell) const;
    std::vector<int> ReportOrder(int rowCount, int column, int columnCount, int direction,
                                 const CellView& cell) const;

    // The leading decimal number of the text (empty text 0).
    static double NumberValue(const QString& text);
    // Dates as written in lists: ISO, month/day/year with or without a time, and written-out
    // months. False when the text is none of these.
    static bool ParseDate(const QString& text, QDateTime& date);

    static const QString& TotalsText();

private:
    const QList<int>& m_colType;
    const QList<int>& m_tieBreaker;
};
