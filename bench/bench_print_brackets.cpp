// Printing every bracket of a generated pool of 100 and 1,000 entries into a PDF file, on a pool
// window offscreen: the time per page stays flat as the pool grows, since the grid is recorded
// once per job and replayed on each page.
#include "BenchPoolWindow.h"
#include "OutcomePool.h"
#include "ScriptedChoosers.h"
#include "mainwindow/PoolWindowParts.h"
#include "mainwindow/ui/wMainWin.h"
#include "printing/PrintModule.h"

#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void PrintAllBrackets(benchmark::State& state)
{
    QTemporaryDir folder;
    const int entries = int(state.range(0));
    const auto generated =
        GeneratePool({.seed = 7, .teamsLeft = 16, .entries = entries, .viriRivShare = 0.1});
    const FolderItem file(folder.filePath(QStringLiteral("pool.hvl")));
    if (!WritePoolFile(*generated, file)) {
        state.SkipWithError("the pool was not written");
        return;
    }
    PoolWindowParts parts;
    wMainWin* window = wMainWin::Constructor(parts, file);
    if (!window) {
        state.SkipWithError("the pool did not open");
        return;
    }
    ScriptedChoosers printer;
    printer.printFile = folder.filePath(QStringLiteral("brackets.pdf"));
    const int pages = int(window->pool().poolEntries().size());
    for (auto _ : state) {
        PrintModule::PageSetup.layout =
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
        PrintModule::PrintBracket(3, *window);
    }
    state.counters["per page"] = benchmark::Counter(
        double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    DeleteBenchWindow(window);
}

} // namespace

BENCHMARK(PrintAllBrackets)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    return RunBenchmarksWithApplication(argc, argv);
}
