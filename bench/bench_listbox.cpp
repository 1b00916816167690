// Filling and sorting a list box of 10,000 rows, shown offscreen, as the entry and report lists
// are filled and sorted.
#include "controls/ui/ReportListbox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Builds each list with shownList, fills it from the rows rows() makes (row by row or in one call)
// and times that, or sorts one filled list by the column given. The list is created, shown and
// deleted inside each timed iteration of both fill cases, so those costs count in their times.
QList<QStringList> rows(int count)
{
    QList<QStringList> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Scores scatter rather than ascend: i = 1 gives 7919 % 1500 = 419, and i = 2 gives 15838
        // % 1500 = 838.
        const int score = (i * 7919) % 1500;
        result.append({QString::number(i), QStringLiteral("Entry %1").arg((i * 31) % count),
                       QString::number(score), QStringLiteral("3/%1/2016").arg(i % 28 + 1)});
    }
    return result;
}

ReportListbox* shownList()
{
    auto* list = new ReportListbox;
    list->resize(600, 400);
    list->setColumnCount(4);
    list->InitSort();
    list->ColType[1] = 0;
    list->ColType[3] = 2;
    list->show();
    return list;
}

void FillRowByRow(benchmark::State& state)
{
    const QList<QStringList> data = rows(int(state.range(0)));
    for (auto _ : state) {
        ReportListbox* list = shownList();
        for (const QStringList& row : data)
            list->AddRow(row);
        benchmark::DoNotOptimize(list->ListCount());
        delete list;
    }
}

void FillAtOnce(benchmark::State& state)
{
    const QList<QStringList> data = rows(int(state.range(0)));
    for (auto _ : state) {
        ReportListbox* list = shownList();
        list->AddRows(data);
        benchmark::DoNotOptimize(list->ListCount());
        delete list;
    }
}

void SortColumn(benchmark::State& state)
{
    ReportListbox* list = shownList();
    list->AddRows(rows(10000));
    list->setSortedColumn(int(state.range(0)));
    int direction = 1;
    for (auto _ : state) {
        // The direction flips every iteration, so each Sort reverses the order the last one left
        // rather than sorting rows already in order.
        direction = -direction;
        list->setColumnSortDirection(int(state.range(0)), direction);
        list->Sort();
    }
    delete list;
}

} // namespace

BENCHMARK(FillRowByRow)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(FillAtOnce)->Arg(10000)->Unit(benchmark::kMillisecond);
// Numbers, text, dates.
BENCHMARK(SortColumn)->Arg(2)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Set before QApplication is made, since the platform is chosen then; the shown lists need no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
