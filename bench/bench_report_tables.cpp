// A standings report of 34 columns as a report table: building its cells from the report rows,
// filling a report list with them and writing the table's HTML, for 1,000 and 10,000 rows.
#include "MemoryTableView.h"
#include "ReportFixtures.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Columns 2 to 33 of each row are numbers after the rank and the name, so straightDefinition and
// standingsLines must agree on this count.
constexpr int kColumns = 34;

ReportClass standingsDefinition()
{
    ReportClass report = straightDefinition(kColumns);
    for (const auto& field : report.fields) {
        const int i = field->index;
        // Column 1 (the name) takes a 4* share, columns whose index divides by 9 a fixed 40 and
        // the rest 1*; columns at index 10, 21 and 32 are hidden (i % 11 == 10), and only column 1
        // takes align 1 and column type 0.
        field->width =
            i == 1 ? QStringLiteral("4*") : (i % 9 == 0 ? QStringLiteral("40") : QStringLiteral("1*"));
        field->show = i % 11 != 10;
        field->align = i == 1 ? 1 : 2;
        field->columnType = i == 1 ? 0 : 1;
    }
    return report;
}

// Rows as the standings builder writes them: a linked, sometimes italic name, marked round
// scores and plain numbers.
QStringList standingsLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int r = 0; r < count; ++r) {
        QStringList cells;
        cells.append(QString::number(r + 1));
        cells.append(
            QStringLiteral("Entry %1%2#lnk#entries/entry%1.htm").arg(r).arg(r % 5 ? "" : "#cellitalic#"));
        for (int c = 2; c < kColumns; ++c) {
            // Fixed values below 1,500 that vary by row and column, e.g. row 1, column 2: (7919 +
            // 209458) % 1500 = 1377; every fourth column also gets the #correct# mark.
            const int value = (r * 7919 + c * 104729) % 1500;
            cells.append(c % 4 == 0 ? QStringLiteral("%1#correct#").arg(value) : QString::number(value));
        }
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines;
}

void AddContent(benchmark::State& state)
{
    const ReportClass report = standingsDefinition();
    const auto raw = rows(standingsLines(int(state.range(0))));
    for (auto _ : state) {
        // A new table each round, so AddContent never adds to the rows of the round before.
        HTMLDataSource table(report);
        table.AddContent(raw);
        benchmark::DoNotOptimize(table.ListCount());
    }
    state.SetComplexityN(state.range(0));
}

void LoadListbox(benchmark::State& state)
{
    // Loaded once, outside the timing, so only the filling of the list is measured.
    const auto loaded = table(standingsDefinition(), standingsLines(int(state.range(0))));
    for (auto _ : state) {
        MemoryTableView list;
        loaded->LoadListbox(list);
        benchmark::DoNotOptimize(list.ListCount());
    }
    state.SetComplexityN(state.range(0));
}

void CreateHTML(benchmark::State& state)
{
    const auto loaded = table(standingsDefinition(), standingsLines(int(state.range(0))));
    loaded->table_is_sortable = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded->CreateHTML(0, -1));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(AddContent)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(LoadListbox)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(CreateHTML)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
