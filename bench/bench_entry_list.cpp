// Refilling the bracket pane's entry list from a pool of 1,000 and 10,000 entries in each of its
// three orders, on a pool window shown offscreen: the rows, the order and the caption. Then the
// selection of the entries an import added, 10,000 and 100,000 of them.
#include "BenchPoolWindow.h"
#include "bracket/ui/ccBracketControl.h"
#include "controls/ui/TypeSelectListbox.h"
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

// Arguments: the entries an import has just added and the entries the pool had before them. The
// list is in name order, so the new rows lie scattered among the old ones; they are selected as
// an import selects them, the first shown.
void SelectNewEntries(benchmark::State& state)
{
    const int added = int(state.range(0));
    const int before = int(state.range(1));
    QTemporaryDir folder;
    ccBracketControl* pane = nullptr;
    PoolWindowParts parts;
    parts.NewBracketPane = [&pane](QWidget* parent) { return pane = new ccBracketControl(parent); };
    wMainWin* window = wMainWin::Constructor(parts, poolFile(folder, added + before));
    if (!window || !pane) {
        state.SkipWithError("the pool did not open");
        return;
    }
    window->pool().SetSetting(PoolKeys::ListSortIndex, 0);
    // Leaving a shown entry with an empty bracket would ask about it.
    window->pool().SetSetting(PoolKeys::VerifyBrackets, false);
    pane->PopulateListbox();
    for (auto _ : state) {
        state.PauseTiming();
        pane->eLb()->setListIndex(-1);
        state.ResumeTiming();
        window->Select_Last_Entries_Added(before);
    }
    if (pane->eLb()->SelCount() != added)
        state.SkipWithError("not every new entry was selected");
    DeleteBenchWindow(window);
}

} // namespace

BENCHMARK(Refill)->ArgsProduct({{1000, 10000}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(SelectNewEntries)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1000})
    ->Args({100000, 10000})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithApplication(argc, argv);
}
