#pragma once
// RowComparison: the typed row order of the sorting list boxes. A column of type 1 sorts by the
// number its cells hold, type 2 by date, any other type is left to the list's text order; a
// tie-breaker column decides between equal rows. The report tables also keep their totals row
// and their "--" rows last in both directions.
//
// Every answer is a consistent order: dates compare as 64-bit seconds, a date that does not parse
// counts as the moment the sort began (the same for every cell), two totals rows or two "--" rows
// are equal, and tie values never overflow.
//
// A list box sorts either pair by pair (CompareTyped, CompareReport, ListboxModel::Sort) or by
// keys read once per row (TypedOrder, ReportOrder, ListboxModel::SortInOrder): both give the same
// order, the second without reading cells again for every comparison.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

class RowComparison
{
public:
    using CellText = std::function<QString(int row, int column)>;
    // A cell's text as the whole-order sorts read it: valid while the sort runs.
    using CellView = std::function<QStringView(int row, int column)>;

    static constexpr int kNumber = 1;
    static constexpr int kDate = 2;

    // The arrays are read where they stand at each comparison (the list box owns them).
    RowComparison(const QList<int>& colType, const QList<int>& columnTieBreaker, CellText cell);

    // The sorting and editable lists: true with result set when the column is typed; false, with
    // result untouched, when it is not or when the arrays do not cover the columns asked for.
    bool CompareTyped(int row1, int row2, int column, int columnCount, int& result);
    // The report tables, direction being the column's sort direction (1 ascending, -1
    // descending): totals and "--" rows first, then the typed order, ties by the tie-breaker
    // column's text without regard to case.
    bool CompareReport(int row1, int row2, int column, int columnCount, int direction, int& result);
    // The whole order of a sort of rowCount rows by the column at once: row numbers in the order
    // ListboxModel::Sort puts them with CompareTyped (TypedOrder) or CompareReport (ReportOrder,
    // direction 1 ascending and -1 descending), the pairs they leave in the text order. Each
    // cell the order needs is read once.
    std::vector<int> TypedOrder(int rowCount, int column, int columnCount, bool ascending,
                                const CellView& cell) const;
    std::vector<int> ReportOrder(int rowCount, int column, int columnCount, int direction,
                                 const CellView& cell) const;
    // A row in which some cell reads "*****   TOTALS   *****", in any letter case.
    bool TotalsRow(int row, int columnCount);

    // From BeginSort to EndSort each cell is read and converted once, and undated cells share
    // one moment.
    void BeginSort(int rowCount);
    void EndSort();

    // The leading decimal number of the text (empty text 0).
    static double NumberValue(const QString& text);
    // Dates as written in lists: ISO, month/day/year with or without a time, and written-out
    // months. False when the text is none of these.
    static bool ParseDate(const QString& text, QDateTime& date);

    static const QString& TotalsText();

private:
    double key(int row, int column, int type);
    int compareTie(int row1, int row2, int tieColumn);
    // The order of two rows by a number or date column: numbers in single precision, dates as
    // whole seconds.
    int typedOrder(int row1, int row2, int column, int type);
    qint64 now() const;

    const QList<int>& m_colType;
    const QList<int>& m_tieBreaker;
    CellText m_cell;

    // Sort-time memo: converted cells per column, totals marks per row, and per row whether its
    // cell of the sort column reads "--".
    bool m_sorting = false;
    qint64 m_sortStart = 0;
    int m_rowCount = 0;
    std::vector<std::vector<double>> m_keys;
    std::vector<std::vector<char>> m_keyKnown;
    std::vector<signed char> m_totals;
    std::vector<signed char> m_dashes;
    int m_dashesColumn = -1;
};
