// Deleting every other entry of a pool of 10,000 and of 100,000 entries in one edit, as the
// bracket pane deletes a selection: the cost should grow with the entries, no faster. Its floor
// is freeing the same entries, laid out in memory as an opened pool lays them out, from a plain
// list: most of the time at 100,000 entries is the trips to memory of freeing them. Each case
// checks that exactly the entries asked for went; the growth for ten times the entries and the
// time against the floor are printed.
#include "BenchFigures.h"
#include "BenchPoolWindow.h"

#include "pool/HiddenPoolWindow.h"
#include "pool/PoolDocument.h"

#include <QTemporaryDir>

namespace {

// A pool file of that many participants, and one of none.
struct BenchFiles
{
    explicit BenchFiles(int entries)
        : pool(WriteBenchPool(folder.filePath(QStringLiteral("pool.hvl")), entries)),
          empty(WriteBenchPool(folder.filePath(QStringLiteral("empty.hvl")), 0))
    {}
    QTemporaryDir folder;
    FolderItem pool;
    FolderItem empty;
};

// Participant i has the ID i - 1: after the deletes the odd participants stay, in their order.
bool OddParticipantsStay(const QList<std::shared_ptr<EntryClass>>& entries, int participants)
{
    bool right = entries.size() == participants - participants / 2 + 1;
    for (qsizetype index = 1; right && index < entries.size(); ++index)
        right = entries.at(index)->ID == 2 * (index - 1);
    return right;
}

void DeleteEveryOtherEntry(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const BenchFiles files(entries);
    HiddenPoolWindow window;
    PoolDocument pool(window);
    QList<int> every;
    for (int index = 2; index <= entries; index += 2)
        every.append(index);
    for (auto _ : state) {
        state.PauseTiming();
        if (pool.OpenFileData(files.pool) != PoolDocument::OpenResult::Opened) {
            state.SkipWithError("the pool did not open");
            return;
        }
        state.ResumeTiming();
        const int removed = pool.DeleteEntries(every);
        state.PauseTiming();
        if (removed != every.size() || !OddParticipantsStay(pool.poolEntries(), entries)) {
            state.SkipWithError("other entries than those asked for were deleted");
            return;
        }
        state.ResumeTiming();
    }
}

// The floor: the same entries, opened as a pool opens them, freed from a plain list.
void FreeEveryOtherEntry(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const BenchFiles files(entries);
    HiddenPoolWindow window;
    PoolDocument pool(window);
    for (auto _ : state) {
        state.PauseTiming();
        if (pool.OpenFileData(files.pool) != PoolDocument::OpenResult::Opened) {
            state.SkipWithError("the pool did not open");
            return;
        }
        QList<std::shared_ptr<EntryClass>> list = pool.poolEntries();
        // The list holds the entries alone.
        if (pool.OpenFileData(files.empty) != PoolDocument::OpenResult::Opened) {
            state.SkipWithError("the empty pool did not open");
            return;
        }
        list.detach();
        state.ResumeTiming();
        qsizetype kept = 1;
        for (qsizetype index = 1; index < list.size(); index += 2)
            list[kept++] = std::move(list[index]);
        list.resize(kept);
        state.PauseTiming();
        if (!OddParticipantsStay(list, entries)) {
            state.SkipWithError("other entries than those asked for were freed");
            return;
        }
        list.clear();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(DeleteEveryOtherEntry)
    ->ArgNames({"entries"})
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(FreeEveryOtherEntry)
    ->ArgNames({"entries"})
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarksWithApplication(argc, argv, [](BenchFigures& figures) {
        figures.Ratio("deleting every other entry, 100,000 entries against 10,000",
                      "DeleteEveryOtherEntry/entries:100000", "DeleteEveryOtherEntry/entries:10000");
        figures.Ratio("freeing them from a plain list (the floor), 100,000 entries against 10,000",
                      "FreeEveryOtherEntry/entries:100000", "FreeEveryOtherEntry/entries:10000");
        for (const char* size : {"10000", "100000"}) {
            figures.AgainstFloor(std::string("deleting every other entry of ") + size,
                                 figures.Seconds(std::string("DeleteEveryOtherEntry/entries:") + size),
                                 figures.Seconds(std::string("FreeEveryOtherEntry/entries:") + size));
        }
    });
}
