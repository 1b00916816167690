// Refilling the bracket pane's entry list from a pool of 1,000 and 10,000 entries in each of its
// three orders, on a pool window shown offscreen: the rows, the order and the caption.
#include "BenchPoolWindow.h"
#include "bracket/ui/ccBracketControl.h"
#include "mainwindow/PoolWindowParts.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/PoolKeys.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Every tenth participant a quick pick and every fiftieth bogus, named in no order.
FolderItem poolFile(const QTemporaryDir& folder, int entries)
{
    return WriteBenchPool(folder.filePath(QStringLiteral("pool %1.hvl").arg(entries)), entries,
                          [entries](EntryClass& entry, int i) {
                              entry.name = QStringLiteral("Entry %1").arg((i * 7919) % entries);
                              entry.viriRiv = i % 10 == 0;
                              entry.bogus = i % 50 == 0;
                          });
}

// Arguments: the number of entries and the sort order (0 name, 1 type, 2 pool ID).
void Refill(benchmark::State& state)
{
    QTemporaryDir folder;
    // The bracket pane plugged in as the application does it.
    ccBracketControl* pane = nullptr;
    PoolWindowParts parts;
    parts.NewBracketPane = [&pane](QWidget* parent) { return pane = new ccBracketControl(parent); };
    wMainWin* window = wMainWin::Constructor(parts, poolFile(folder, int(state.range(0))));
    if (!window || !pane) {
        state.SkipWithError("the pool did not open");
        return;
    }
    window->pool().SetSetting(PoolKeys::ListSortIndex, int(state.range(1)));
    for (auto _ : state) {
        pane->PopulateListbox();
        benchmark::DoNotOptimize(pane->bbSortBrackets());
    }
    // Gone without the close question: nothing of the pool is kept.
    DeleteBenchWindow(window);
}

} // namespace

BENCHMARK(Refill)->ArgsProduct({{1000, 10000}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithApplication(argc, argv);
}
