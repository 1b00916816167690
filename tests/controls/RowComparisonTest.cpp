// The typed row order of the sorting list boxes and the report tables, found as the list boxes
// find it (the whole order at once) and applied to a list.
#include "controls/RowComparison.h"
#include "controls/ListboxModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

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
    QStringList sortTyped(int column, bool ascending, int shown = -1)
    {
        model.SortInOrder(comparison.TypedOrder(model.ListCount(), column, model.ColumnCount(), ascending, view()));
        return texts(shown < 0 ? column : shown);
    }
    QStringList sortReport(int column, bool ascending, int shown = 0)
    {
        model.SortInOrder(
            comparison.ReportOrder(model.ListCount(), column, model.ColumnCount(), ascending ? 1 : -1, view()));
        return texts(shown);
    }
    RowComparison::CellView view() const
    {
        return [this](int r, int c) { return model.CellView(r, c); };
    }
    QStringList texts(int column) const
    {
        QStringList out;
        for (int r = 0; r < model.ListCount(); ++r)
            out.append(model.Cell(r, column));
        return out;
    }

    ListboxModel model;
    QList<int> colType;
    QList<int> tieBreaker;
    RowComparison comparison{colType, tieBreaker};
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
    // The default tie-breaker is column 0, a text column: equal rows keep their order both ways.
    EXPECT_EQ(table.sortTyped(1, true), QStringList({"-3", "", "4.5", "16777217", "16777216"}));
    EXPECT_EQ(table.sortTyped(1, false), QStringList({"16777217", "16777216", "4.5", "", "-3"}));
    table.tieBreaker[1] = -1; // none: equal too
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
    // 2.3 and 2.1 both tie as 2 and keep their order; 1.9 ties as 1.
    EXPECT_EQ(table.sortTyped(0, true, 1), QStringList({"1.9", "2.3", "2.1"}));
    EXPECT_EQ(table.sortTyped(0, false, 1), QStringList({"2.3", "2.1", "1.9"}));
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
    EXPECT_EQ(table.sortTyped(0, true),
              QStringList({"1/2/1950", "March 4, 2016", "2200-01-01 00:00:00", "2200-01-01 00:00:01"}));

    // As a tie-breaker too.
    Table tied({{"1", "2200-01-01 00:00:01"}, {"1", "2200-01-01 00:00:00"}});
    tied.sized();
    tied.colType = {RowComparison::kNumber, RowComparison::kDate};
    tied.tieBreaker[0] = 1;
    EXPECT_EQ(tied.sortTyped(0, true, 1), QStringList({"2200-01-01 00:00:00", "2200-01-01 00:00:01"}));
}

TEST(RowComparison, UnreadableDatesAllCountAsTheSortsStart)
{
    Table table({{"not a date"}, {"3000-01-01"}, {"1990-01-01"}, {"garbled"}});
    table.sized();
    table.colType[0] = RowComparison::kDate;
    table.tieBreaker[0] = -1;
    EXPECT_EQ(table.sortTyped(0, true), QStringList({"1990-01-01", "not a date", "garbled", "3000-01-01"}));
}

// Equal values in a typed column go by the tie-breaker: the text of the column when the settings
// do not cover it, nothing for -1 or an untyped tie column, the whole values of a typed one.
TEST(RowComparison, EachTieBreakerRule)
{
    // Column 0 holds 2 three ways: text order 02, 2, 2.0; whole tie values 1, 5, 9 in column 1.
    const QStringList byText = {"02", "2", "2.0"};
    const QStringList byTie = {"02", "2.0", "2"};
    const QStringList kept = {"2.0", "2", "02"};
    const QList<QStringList> rows = {{"2.0", "5"}, {"2", "9"}, {"02", "1"}};
    using R = RowComparison;
    const struct
    {
        QList<int> types;
        QList<int> tieBreaker;
        QStringList ascending;
    } cases[] = {
        {{}, {}, byText},                                      // never sized
        {{R::kNumber}, {}, byText},                            // tie-breakers not sized
        {{R::kNumber, R::kNumber}, {5, 0}, byText},            // outside the columns
        {{R::kNumber, R::kNumber}, {-2, 0}, byText},           // below -1
        {{R::kNumber}, {1, 0}, byText},                        // the types do not reach the tie column
        {{R::kNumber, R::kNumber}, {-1, 0}, kept},             // none
        {{R::kNumber, 0}, {1, 0}, kept},                       // an untyped tie column
        {{R::kNumber, R::kNumber}, {0, 0}, kept},              // itself: the same whole values
        {{R::kNumber, R::kNumber}, {1, 0}, byTie},             // a number tie column
        {{R::kNumber, R::kDate}, {1, 0}, kept},                // dates that do not parse
    };
    for (const auto& c : cases) {
        Table table(rows);
        table.colType = c.types;
        table.tieBreaker = c.tieBreaker;
        SCOPED_TRACE(testing::Message() << "types " << c.types.size() << " tie " << c.tieBreaker.value(0, 99));
        EXPECT_EQ(table.sortTyped(0, true), c.ascending);
    }
}

TEST(RowComparison, ReportTablesKeepTotalsAndDashesLastBothWays)
{
    Table table({{"Carl", "12"},
                 {"*****   totals   *****", "300"},
                 {"Ann", "--"},
                 {"Bea", "7"},
                 {"Dan", "--"},
                 {"Eve", "40"}});
    table.sized();
    table.colType = {0, RowComparison::kNumber};
    table.tieBreaker = {0, 0};
    const QString lastTotals = "*****   totals   *****";
    EXPECT_EQ(table.sortReport(1, true), QStringList({"Bea", "Carl", "Eve", "Ann", "Dan", lastTotals}));
    EXPECT_EQ(table.sortReport(1, false), QStringList({"Eve", "Carl", "Bea", "Ann", "Dan", lastTotals}));
    // Text columns too: the totals row stays last whichever way.
    EXPECT_EQ(table.sortReport(0, false), QStringList({"Eve", "Dan", "Carl", "Bea", "Ann", lastTotals}));
    EXPECT_EQ(table.sortReport(0, true), QStringList({"Ann", "Bea", "Carl", "Dan", "Eve", lastTotals}));
}

TEST(RowComparison, ReportTieBreakerComparesTextWithoutCase)
{
    Table table({{"1", "abd"}, {"1", "abc"}, {"1", "ABC"}, {"1", "ABD"}});
    table.sized();
    table.colType = {RowComparison::kNumber, RowComparison::kNumber};
    table.tieBreaker = {1, 0};
    EXPECT_EQ(table.sortReport(0, true, 1), QStringList({"abc", "ABC", "abd", "ABD"}));
    EXPECT_EQ(table.sortReport(0, false, 1), QStringList({"abd", "ABD", "abc", "ABC"}));
    // A tie-breaker outside the columns leaves equal values in their order.
    table.tieBreaker = {2, 0};
    EXPECT_EQ(table.sortReport(0, true, 1), QStringList({"abd", "ABD", "abc", "ABC"}));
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
    // Also texts alike in their first eight units and apart after them or in length, letters
    // beyond 16 bits whose cases differ, and a null unit.
    const QString null = QStringLiteral("ab") + QChar(0) + QStringLiteral("c");
    const QStringList names = {"ann",          "Ann",        "ANN",        "\u00c9mile", "\u00e9mile", "bob",
                               "Bob",          "\u00df",     "SS",         "ss",         "",           "--",
                               "zo\u00eb",     "Zo\u00cb",   "\u212a",     "k",          "Abcdefghij", "ABCDEFGHIK",
                               "abcdefgh",     "ABCDEFGHI",  "\U00010400x", "\U00010428X", null,         "AB"};
    const QStringList numbers = {"10",       "9",  "10.0", "1e3",   "-3", "",  "abc", "16777216",
                                 "16777217", "--", " 7",   "+5",    "1e999", "-0", "0", "2.5",
                                 "007",      "7x", "999999999999999", "1000000000000000000000", "12.5e1"};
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

// The rules of both orders for one pair of rows, read plainly and each cell converted at every
// comparison: the reference the whole-order sorts are checked against. No answer means the
// list's text order decides.
struct PairRules
{
    // A date that does not parse counts as one moment; any moment between the rows' dates (1950,
    // 2016, 2200) gives the same order.
    static constexpr qint64 kUnreadDate = 1767225600; // 2026-01-01

    const ListboxModel& model;
    const QList<int>& types;
    const QList<int>& ties;
    int columns;

    double value(int row, int column, int type) const
    {
        const QString text = model.Cell(row, column);
        if (type != RowComparison::kDate)
            return RowComparison::NumberValue(text);
        QDateTime date;
        return RowComparison::ParseDate(text, date) ? double(date.toSecsSinceEpoch()) : double(kUnreadDate);
    }
    static int sign(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }
    static qint64 whole(double v)
    {
        if (v >= 9.2e18)
            return std::numeric_limits<qint64>::max();
        if (v <= -9.2e18)
            return std::numeric_limits<qint64>::min();
        return qint64(std::trunc(v));
    }
    static bool isTyped(int type) { return type == RowComparison::kNumber || type == RowComparison::kDate; }
    // Numbers in single precision, dates as seconds.
    int byValue(int a, int b, int column) const
    {
        const int type = types[column];
        const double va = value(a, column, type);
        const double vb = value(b, column, type);
        return type == RowComparison::kNumber ? sign(float(va), float(vb)) : sign(va, vb);
    }

    std::optional<int> typed(int a, int b, int column) const
    {
        if (column >= types.size() || column >= ties.size() || !isTyped(types[column]))
            return std::nullopt;
        if (const int order = byValue(a, b, column))
            return order;
        const int tie = ties[column];
        if (tie == -1)
            return 0;
        if (tie < 0 || tie >= columns || tie >= types.size())
            return std::nullopt;
        if (!isTyped(types[tie]))
            return 0;
        const qint64 wa = whole(value(a, tie, types[tie]));
        const qint64 wb = whole(value(b, tie, types[tie]));
        return wa < wb ? -1 : (wa > wb ? 1 : 0);
    }

    // 0 plain, 1 "--" in the sort column, 2 a totals row.
    int rank(int row, int column) const
    {
        for (int c = 0; c < columns; ++c) {
            if (model.Cell(row, c).compare(RowComparison::TotalsText(), Qt::CaseInsensitive) == 0)
                return 2;
        }
        return model.Cell(row, column) == "--" ? 1 : 0;
    }
    // Before the direction is applied: pinned rows answer the direction so that they end last.
    std::optional<int> report(int a, int b, int column, int direction) const
    {
        const int ra = rank(a, column);
        const int rb = rank(b, column);
        if (ra != 0 || rb != 0)
            return ra == rb ? 0 : (ra > rb ? direction : -direction);
        if (column >= types.size() || !isTyped(types[column]))
            return std::nullopt;
        if (const int order = byValue(a, b, column))
            return order;
        const int tie = column < ties.size() ? ties[column] : -1;
        if (tie < 0 || tie >= columns)
            return 0;
        const int text = QString::compare(model.Cell(a, tie), model.Cell(b, tie), Qt::CaseInsensitive);
        return text < 0 ? -1 : (text > 0 ? 1 : 0);
    }
};

} // namespace

// The orders found from keys read once per row are the stable orders of the pair rules, for
// every column, direction and setting of types and tie-breakers, covered or not.
TEST(RowComparison, WholeOrderSortsAsThePairRules)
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
    for (const auto& [types, tieBreaker] : settings) {
        table.colType = types;
        table.tieBreaker = tieBreaker;
        const PairRules rules{table.model, table.colType, table.tieBreaker, 4};
        for (int column = 0; column < table.model.ColumnCount(); ++column) {
            for (const bool ascending : {true, false}) {
                const int direction = ascending ? 1 : -1;
                const auto pairwise = [&](bool report) {
                    return ListboxModel::StableOrder(n, [&](int a, int b) {
                        const std::optional<int> decided =
                            report ? rules.report(a, b, column, direction) : rules.typed(a, b, column);
                        const int result = decided ? *decided
                                                   : ListboxModel::CompareText(table.model.Cell(a, column),
                                                                               table.model.Cell(b, column));
                        return ascending ? result : -result;
                    });
                };
                SCOPED_TRACE(testing::Message() << "types " << types.size() << " column " << column << " ascending "
                                                << ascending);
                EXPECT_EQ(table.comparison.TypedOrder(n, column, 4, ascending, table.view()), pairwise(false));
                EXPECT_EQ(table.comparison.ReportOrder(n, column, 4, direction, table.view()), pairwise(true));
            }
        }
    }
}
