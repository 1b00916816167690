// The typed row order of the sorting list boxes and the report tables, through the list's own
// sort, as the list boxes use it.
#include "controls/RowComparison.h"
#include "controls/ListboxModel.h"

#include <gtest/gtest.h>

namespace {

// A table with its per-column sort settings, sorted the way the list boxes sort.
struct Table
{
    explicit Table(const QList<QStringList>& rows)
    {
        model.setColumnCount(int(rows.value(0).size()));
        for (const QStringList& row : rows)
            model.AddRow(row);
    }
    void sized()
    {
        colType = QList<int>(model.ColumnCount(), 0);
        tieBreaker = QList<int>(model.ColumnCount(), 0);
    }
    QStringList sortTyped(int column, bool ascending)
    {
        comparison.BeginSort(model.ListCount());
        model.Sort(column, ascending, [this](int r1, int r2, int c, int& result) {
            return comparison.CompareTyped(r1, r2, c, model.ColumnCount(), result);
        });
        comparison.EndSort();
        return texts(column);
    }
    QStringList sortReport(int column, bool ascending, int shown = 0)
    {
        comparison.BeginSort(model.ListCount());
        model.Sort(column, ascending, [this, ascending](int r1, int r2, int c, int& result) {
            return comparison.CompareReport(r1, r2, c, model.ColumnCount(), ascending ? 1 : -1, result);
        });
        comparison.EndSort();
        return texts(shown);
    }
    QStringList texts(int column) const
    {
        QStringList out;
        for (int r = 0; r < model.ListCount(); ++r)
            out.append(model.Cell(r, column));
        return out;
    }
    int typed(int r1, int r2, int column, int start = 99)
    {
        int result = start;
        return comparison.CompareTyped(r1, r2, column, model.ColumnCount(), result) ? result : start;
    }

    ListboxModel model;
    QList<int> colType;
    QList<int> tieBreaker;
    RowComparison comparison{colType, tieBreaker, [this](int r, int c) { return model.Cell(r, c); }};
};

} // namespace

TEST(RowComparison, NumberColumnsSortByValueTextColumnsByText)
{
    Table table({{"100"}, {"9"}, {"10"}});
    table.sized();
    EXPECT_EQ(table.sortTyped(0, true), QStringList({"10", "100", "9"})); // type 0: text order
    table.colType[0] = RowComparison::kNumber;
    EXPECT_EQ(table.sortTyped(0, true), QStringList({"9", "10", "100"}));
    EXPECT_EQ(table.sortTyped(0, false), QStringList({"100", "10", "9"}));
}

TEST(RowComparison, SinglePrecisionEqualityGoesToTheTieBreaker)
{
    // 2^24 and 2^24 + 1 have the same single-precision form.
    Table table({{"b", "16777217"}, {"a", "16777216"}, {"c", "-3"}, {"d", "4.5"}, {"e", ""}});
    table.sized();
    table.colType[1] = RowComparison::kNumber;
    // The default tie-breaker is column 0; a text column there gives ties 0.
    EXPECT_EQ(table.typed(0, 1, 1), 0);
    table.tieBreaker[1] = -1;
    EXPECT_EQ(table.typed(0, 1, 1), 0); // equal, no tie-breaker: 0 and still decided
    EXPECT_EQ(table.sortTyped(1, true), QStringList({"-3", "", "4.5", "16777217", "16777216"}));
    // As tie values they are whole numbers of 64 bits, and differ.
    table.tieBreaker[1] = 1;
    EXPECT_EQ(table.sortTyped(1, true), QStringList({"-3", "", "4.5", "16777216", "16777217"}));
}

TEST(RowComparison, NumberTieBreakerDropsFractions)
{
    Table table({{"5", "2.3"}, {"5", "2.1"}, {"5", "1.9"}});
    table.sized();
    table.colType = {RowComparison::kNumber, RowComparison::kNumber};
    table.tieBreaker[0] = 1;
    EXPECT_EQ(table.typed(0, 1, 0), 0); // 2.3 and 2.1 both tie as 2
    EXPECT_EQ(table.typed(0, 2, 0), 1);
    EXPECT_EQ(table.sortTyped(0, true), QStringList({"5", "5", "5"}));
    EXPECT_EQ(table.texts(1), QStringList({"1.9", "2.3", "2.1"}));
}

TEST(RowComparison, DatesCompareAsWholeSecondsWithoutOverflow)
{
    // Far dates whose second counts leave 32 bits and single precision behind.
    Table table({{"2200-01-01 00:00:01", "x"},
                 {"2200-01-01 00:00:00", "y"},
                 {"1/2/1950", "z"},
                 {"March 4, 2016", "w"}});
    table.sized();
    table.colType[0] = RowComparison::kDate;
    EXPECT_EQ(table.typed(0, 1, 0), 1);
    EXPECT_EQ(table.sortTyped(0, true),
              QStringList({"1/2/1950", "March 4, 2016", "2200-01-01 00:00:00", "2200-01-01 00:00:01"}));

    // As a tie-breaker too.
    Table tied({{"1", "2200-01-01 00:00:01"}, {"1", "2200-01-01 00:00:00"}});
    tied.sized();
    tied.colType = {RowComparison::kNumber, RowComparison::kDate};
    tied.tieBreaker[0] = 1;
    EXPECT_EQ(tied.typed(0, 1, 0), 1);
}

TEST(RowComparison, UnreadableDatesAllCountAsTheSortsStart)
{
    Table table({{"not a date"}, {"3000-01-01"}, {"1990-01-01"}, {"garbled"}});
    table.sized();
    table.colType[0] = RowComparison::kDate;
    table.tieBreaker[0] = -1;
    EXPECT_EQ(table.sortTyped(0, true), QStringList({"1990-01-01", "not a date", "garbled", "3000-01-01"}));
}

TEST(RowComparison, UnsizedOrBadSettingsDecline)
{
    Table table({{"2", "1"}, {"1", "1"}});
    EXPECT_EQ(table.typed(0, 1, 0), 99); // never sized
    table.sized();
    table.colType = {RowComparison::kNumber, RowComparison::kNumber};
    table.model.setCell(1, 0, "2");
    table.tieBreaker[0] = 5; // outside the columns
    EXPECT_EQ(table.typed(0, 1, 0), 99);
    table.tieBreaker[0] = -2;
    EXPECT_EQ(table.typed(0, 1, 0), 99);
    table.tieBreaker[0] = 1;
    EXPECT_EQ(table.typed(0, 1, 0), 0);
}

TEST(RowComparison, ReportTablesKeepTotalsAndDashesLastBothWays)
{
    const QString totals = RowComparison::TotalsText();
    Table table({{"Carl", "12"},
                 {"*****   totals   *****", "300"},
                 {"Ann", "--"},
                 {"Bea", "7"},
                 {"Dan", "--"},
                 {"Eve", "40"}});
    table.model.setColumnCount(2);
    table.sized();
    table.colType = {0, RowComparison::kNumber};
    table.tieBreaker = {0, 0};
    const QString lastTotals = "*****   totals   *****";
    EXPECT_EQ(table.sortReport(1, true), QStringList({"Bea", "Carl", "Eve", "Ann", "Dan", lastTotals}));
    EXPECT_EQ(table.sortReport(1, false), QStringList({"Eve", "Carl", "Bea", "Ann", "Dan", lastTotals}));
    // Text columns too: the totals row stays last whichever way.
    EXPECT_EQ(table.sortReport(0, false).last(), lastTotals);
    EXPECT_EQ(table.sortReport(0, true).last(), lastTotals);
    EXPECT_EQ(table.sortReport(0, true).first(), "Ann");
}

TEST(RowComparison, ReportTieBreakerComparesTextWithoutCase)
{
    Table table({{"1", "abc"}, {"1", "ABC"}, {"1", "abd"}});
    table.sized();
    table.colType = {RowComparison::kNumber, RowComparison::kNumber};
    table.tieBreaker = {1, 0};
    int result = 99;
    ASSERT_TRUE(table.comparison.CompareReport(0, 1, 0, 2, 1, result));
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(table.comparison.CompareReport(2, 1, 0, 2, 1, result));
    EXPECT_EQ(result, 1);
}

TEST(RowComparison, DateForms)
{
    const std::pair<const char*, const char*> accepted[] = {
        {"3/15/2016", "2016-03-15T00:00:00"},         {"2016-03-15", "2016-03-15T00:00:00"},
        {"3/15/2016 2:30 PM", "2016-03-15T14:30:00"}, {"2016-03-15 14:30:05", "2016-03-15T14:30:05"},
        {"Mar 15, 2016", "2016-03-15T00:00:00"},      {"15 March 2016", "2016-03-15T00:00:00"},
    };
    for (const auto& [text, iso] : accepted) {
        QDateTime date;
        ASSERT_TRUE(RowComparison::ParseDate(text, date)) << text;
        EXPECT_EQ(date.toString(Qt::ISODate), iso) << text;
    }
    for (const char* text : {"", "13/45/2016", "--", "2016", "1/2/3/4", "soon"}) {
        QDateTime date;
        EXPECT_FALSE(RowComparison::ParseDate(text, date)) << text;
    }
}

namespace {

// Rows that meet every rule of both sorts: numbers equal in single precision, fractions, signs,
// overflowing and unreadable numbers, dates in several forms and unreadable ones, texts equal
// but for letter case (also beyond ASCII), empty cells, "--" cells and totals rows in several
// columns and cases.
QList<QStringList> mixedRows()
{
    const QStringList names = {"ann",   "Ann",  "ANN", "\u00c9mile", "\u00e9mile", "bob", "Bob", "\u00df",
                               "SS",    "ss",   "",    "--",         "zo\u00eb",   "Zo\u00cb", "\u212a", "k"};
    const QStringList numbers = {"10",       "9",        "10.0", "1e3", "-3",  "",   "abc", "16777216",
                                 "16777217", "--",       " 7",   "+5",  "1e999", "-0", "0", "2.5"};
    const QStringList dates = {"3/15/2016", "2016-03-15", "not a date", "Mar 15, 2016", "--", "",
                               "1/2/1950",  "2200-01-01 00:00:01", "garbled", "3/15/2016 2:30 PM"};
    const QStringList ties = {"2.3", "2.9", "-0.5", "", "7", "x", "1/2/1950", "--", "2"};
    QList<QStringList> rows;
    for (int i = 0; i < 96; ++i) {
        rows.append({names[(i * 7) % names.size()], numbers[(i * 5) % numbers.size()],
                     dates[(i * 3) % dates.size()], ties[(i * 11) % ties.size()]});
    }
    rows[17][0] = "*****   TOTALS   *****";
    rows[40][2] = "*****   totals   *****";
    rows[63][3] = "*****   Totals   *****";
    return rows;
}

} // namespace

// The orders found from keys read once per row are the orders of the pair-by-pair sort, for
// every column, direction and setting of types and tie-breakers, covered or not.
TEST(RowComparison, WholeOrderSortsAsThePairwiseSort)
{
    using R = RowComparison;
    const std::pair<QList<int>, QList<int>> settings[] = {
        {{0, R::kNumber, R::kDate, R::kNumber}, {0, 0, 0, 0}},
        {{R::kNumber, R::kNumber, R::kDate, R::kNumber}, {-1, 3, 1, 0}},
        {{R::kDate, R::kNumber, R::kNumber, 0}, {5, -2, 3, 2}},
        {{R::kNumber, R::kDate, 0, R::kDate}, {3, 2, -1, 1}},
        {{R::kNumber, R::kNumber}, {1}}, // arrays shorter than the columns
        {{}, {}},
    };
    Table table(mixedRows());
    const int n = table.model.ListCount();
    const auto view = [&](int r, int c) { return table.model.CellView(r, c); };
    for (const auto& [types, tieBreaker] : settings) {
        table.colType = types;
        table.tieBreaker = tieBreaker;
        for (int column = 0; column < table.model.ColumnCount(); ++column) {
            for (const bool ascending : {true, false}) {
                const int direction = ascending ? 1 : -1;
                const auto pairwise = [&](bool report) {
                    table.comparison.BeginSort(n);
                    std::vector<int> order = ListboxModel::StableOrder(n, [&](int a, int b) {
                        int result = 0;
                        const bool decided =
                            report ? table.comparison.CompareReport(a, b, column, 4, direction, result)
                                   : table.comparison.CompareTyped(a, b, column, 4, result);
                        if (!decided)
                            result = ListboxModel::CompareText(table.model.Cell(a, column), table.model.Cell(b, column));
                        return ascending ? result : -result;
                    });
                    table.comparison.EndSort();
                    return order;
                };
                SCOPED_TRACE(testing::Message() << "types " << types.size() << " column " << column << " ascending "
                                                << ascending);
                EXPECT_EQ(table.comparison.TypedOrder(n, column, 4, ascending, view), pairwise(false));
                EXPECT_EQ(table.comparison.ReportOrder(n, column, 4, direction, view), pairwise(true));
            }
        }
    }
}
