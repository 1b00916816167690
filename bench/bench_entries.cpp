// Reading, writing and copying the entries of a large pool: the load, the save and the start
// of every standings build.
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"

#include <benchmark/benchmark.h>

namespace {

QList<std::shared_ptr<EntryClass>> poolEntries(int participants)
{
    QList<std::shared_ptr<EntryClass>> entries;
    for (int i = 0; i <= participants; ++i) {
        auto entry = std::make_shared<EntryClass>();
        entry->ID = i;
        entry->name = QStringLiteral("Participant %1").arg(i);
        entry->email = QStringLiteral("p%1@example.org").arg(i);
        entry->viriRiv = i % 3 == 0;
        for (int game = 1; game <= entry->UBoundPicks(); ++game)
            entry->setPicks(game, (i + game) % 68 + 1);
        entry->base = {QString(), QStringLiteral("12"), QStringLiteral("7")};
        entries.append(entry);
    }
    return entries;
}

} // namespace

static void ReadEntryArray(benchmark::State& state)
{
    FileClass store;
    store.Set_HV_Array_Entry(QStringLiteral("Pool Entries"), poolEntries(int(state.range(0))));
    for (auto _ : state) {
        QList<std::shared_ptr<EntryClass>> entries;
        store.Get_HV_Array_Entry(QStringLiteral("Pool Entries"), entries);
        benchmark::DoNotOptimize(entries.size());
    }
}
BENCHMARK(ReadEntryArray)->Arg(1000)->Arg(10000);

static void WriteEntryArray(benchmark::State& state)
{
    const auto entries = poolEntries(int(state.range(0)));
    FileClass store;
    for (auto _ : state)
        store.Set_HV_Array_Entry(QStringLiteral("Pool Entries"), entries);
}
BENCHMARK(WriteEntryArray)->Arg(1000)->Arg(10000);

static void CopyEntriesForStandings(benchmark::State& state)
{
    const auto entries = poolEntries(int(state.range(0)));
    for (auto _ : state) {
        QList<std::shared_ptr<EntryClass>> copies;
        HarborvaleGlobals::CopyBracketTypes(entries, copies, false, true);
        benchmark::DoNotOptimize(copies.size());
    }
}
BENCHMARK(CopyEntriesForStandings)->Arg(1000)->Arg(10000);

BENCHMARK_MAIN();
