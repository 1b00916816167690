// Making 1,000 and 10,000 quick picks in one batch on a pool of 100 entries, as "Generate
// ViriRivs..." makes them: every bracket drawn, named and appended, then the whole pool rescored.
#include "BenchPoolWindow.h"
#include "bracket/QuickPicks.h"
#include "mainwindow/PoolWindowParts.h"
#include "mainwindow/ui/wMainWin.h"
#include "pool/PoolDocument.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kEntries = 100;

// Argument: the number of quick picks made from The Results.
void Generate(benchmark::State& state)
{
    QTemporaryDir folder;
    wMainWin* window =
        wMainWin::Constructor({}, WriteBenchPool(folder.filePath(QStringLiteral("pool.hvl")), kEntries));
    if (!window) {
        state.SkipWithError("the pool did not open");
        return;
    }
    PoolDocument& pool = window->pool();
    QuickPicks::Request request;
    request.bases = {0};
    request.name = QStringLiteral("QP");
    request.number = int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuickPicks::Generate(pool, request, window));
        state.PauseTiming();
        QList<int> added;
        for (int index = kEntries + 1; index < pool.poolEntries().size(); ++index)
            added.append(index);
        pool.DeleteEntries(added);
        state.ResumeTiming();
    }
    // Gone without the close question: nothing of the pool is kept.
    DeleteBenchWindow(window);
}

} // namespace

BENCHMARK(Generate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithApplication(argc, argv);
}
