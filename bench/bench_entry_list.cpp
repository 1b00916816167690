// Refilling the bracket pane's entry list from a pool of 1,000, 10,000 and 100,000 entries in each
// of its three orders, on a pool window shown offscreen: the rows, the order and the caption. The
// cost should grow with the entries, no faster: the growth for ten times the entries is printed
// (each case repeated, its median taken). Each case first checks the refilled list against the
// order the list has always had, compared pair by pair as the list box compares rows: every
// entry listed once with its look, The Results first, names without regard to case and equal
// names in the pool's order, indexes by value, and the entries before the quick picks. Then the
// selection of the entries an import added, 10,000 and 100,000 of them.
#include "BenchFigures.h"
#include "BenchMemory.h"
#include "BenchPoolWindow.h"
#include "bracket/EntryList.h"
#include "bracket/ui/ccBracketControl.h"
#include "controls/ui/TypeSelectListbox.h"
#include "mainwindow/PoolWindowParts.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Every tenth participant a quick pick and every fiftieth bogus, named in no order: each name
// twice, once of three in small letters.
FolderItem poolFile(const QTemporaryDir& folder, int entries)
{
    return WriteBenchPool(folder.filePath(QStringLiteral("pool %1.hvl").arg(entries)), entries,
                          [entries](EntryClass& entry, int i) {
                              const QString name = QStringLiteral("Entry %1").arg((i * 7919) % entries / 2);
                              entry.name = i % 3 == 0 ? name.toLower() : name;
                              entry.viriRiv = i % 10 == 0;
                              entry.bogus = i % 50 == 0;
                          });
}

// Whether the list holds every listed entry once, in the stored order as the list box's pairwise
// sort puts it, each name italic when its entry is bogus.
bool ListedInOrder(const Listbox& list, const PoolDocument& pool, int order)
{
    using namespace EntryList;
    const auto& entries = pool.poolEntries();
    if (list.ListCount() != entries.size())
        return false;
    const int column = SortedColumnFor(order);
    std::vector<char> seen(size_t(entries.size()), 0);
    for (int row = 0; row < list.ListCount(); ++row) {
        const int index = Globals::ValInt(list.Cell(row, kIndexColumn));
        if (index < 0 || index >= entries.size() || seen[size_t(index)] || (row == 0) != (index == 0))
            return false;
        seen[size_t(index)] = 1;
        const EntryClass& entry = *entries[index];
        if (list.Cell(row, kNameColumn) != entry.name || list.CellItalic(row, kNameColumn) != (index != 0 && entry.bogus) ||
            list.Cell(row, kMarkColumn) != (index != 0 && entry.viriRiv ? kQuickPickMark : QString()))
            return false;
        if (row < 2)
            continue;
        const int before = Globals::ValInt(list.Cell(row - 1, kIndexColumn));
        const int text = column == kIndexColumn
                             ? (before < index ? -1 : 1)
                             : QString::compare(list.Cell(row - 1, column), list.Cell(row, column), Qt::CaseInsensitive);
        if (text > 0 || (text == 0 && before > index))
            return false;
    }
    return true;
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
    const int order = int(state.range(1));
    window->pool().SetSetting(PoolKeys::ListSortIndex, order);
    pane->PopulateListbox();
    if (!ListedInOrder(*pane->eLb(), window->pool(), order)) {
        state.SkipWithError("the list's rows differ from the order the list has always had");
        DeleteBenchWindow(window);
        return;
    }
    const long faultsBefore = MinorFaults();
    for (auto _ : state) {
        pane->PopulateListbox();
        benchmark::DoNotOptimize(pane->bbSortBrackets());
    }
    state.counters["faults"] = double(MinorFaults() - faultsBefore) / double(state.iterations());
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

// The floor of a refill: one pass over the pool's entries in their order, reading each one's
// flags and every character of its name, as any refill must. Its own growth for ten times the
// entries is printed beside the refill's: past the processor's caches each entry and its name is
// a trip to main memory.
void ReadNames(benchmark::State& state)
{
    QTemporaryDir folder;
    PoolWindowParts parts;
    wMainWin* window = wMainWin::Constructor(parts, poolFile(folder, int(state.range(0))));
    if (!window) {
        state.SkipWithError("the pool did not open");
        return;
    }
    const QList<std::shared_ptr<EntryClass>>& entries = window->pool().poolEntries();
    const qsizetype count = entries.size();
    for (auto _ : state) {
        size_t sum = 0;
        // Each entry and its name asked for ahead, as the refill asks for them.
        for (qsizetype i = 0; i < count; ++i) {
            if (i + 16 < count) {
                __builtin_prefetch(&entries[i + 16]->name);
                __builtin_prefetch(&entries[i + 16]->viriRiv);
            }
            if (i + 8 < count)
                __builtin_prefetch(entries[i + 8]->name.constData());
            const EntryClass& entry = *entries[i];
            sum += size_t(entry.viriRiv) + size_t(entry.bogus);
            for (const QChar c : entry.name)
                sum += c.unicode();
        }
        benchmark::DoNotOptimize(sum);
    }
    DeleteBenchWindow(window);
}

} // namespace

BENCHMARK(Refill)
    ->ArgNames({"entries", "order"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1, 2}})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadNames)
    ->ArgName("entries")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SelectNewEntries)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1000})
    ->Args({100000, 10000})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithApplication(argc, argv, [](BenchFigures& figures) {
        const char* orders[] = {"name", "type", "pool ID"};
        for (int order = 0; order < 3; ++order) {
            const std::string suffix = "/order:" + std::to_string(order);
            figures.Ratio(std::string("refill by ") + orders[order] + ", 10,000 entries against 1,000",
                          "Refill/entries:10000" + suffix, "Refill/entries:1000" + suffix);
            figures.Ratio(std::string("refill by ") + orders[order] + ", 100,000 entries against 10,000",
                          "Refill/entries:100000" + suffix, "Refill/entries:10000" + suffix);
            figures.AgainstFloor(std::string("refill by ") + orders[order] + ", 100,000 entries",
                                 figures.Seconds("Refill/entries:100000" + suffix),
                                 figures.Seconds("ReadNames/entries:100000"));
        }
        figures.Ratio("floor, one read of every entry's name, 10,000 entries against 1,000",
                      "ReadNames/entries:10000", "ReadNames/entries:1000");
        figures.Ratio("floor, one read of every entry's name, 100,000 entries against 10,000",
                      "ReadNames/entries:100000", "ReadNames/entries:10000");
    });
}
