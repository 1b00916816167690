// Reading, writing and copying the entries of a large pool: the load, the save and the start
// of every standings build, at 1,000, 10,000 and 100,000 entries; the growth for ten times the
// entries is printed. The records written are first checked against the digest of the records
// as they were written before each was made in one string.
#include "BenchFigures.h"

#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"

#include <QCryptographicHash>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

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

// The digest of the pool text holding the entries of poolEntries(1000), as written before.
const QByteArray kExpectedRecords = "cfdb402c8c6272f6e0e355f14135fd92b49087f1";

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

// Every timed write replaces records the store already holds, as each save after the first does:
// one untimed write comes first at every size.
static void WriteEntryArray(benchmark::State& state)
{
    const auto entries = poolEntries(int(state.range(0)));
    FileClass store;
    store.Set_HV_Array_Entry(QStringLiteral("Pool Entries"), entries);
    if (state.range(0) == 1000) {
        const QByteArray digest =
            QCryptographicHash::hash(store.WriteDataString(nullptr).toUtf8(), QCryptographicHash::Sha1)
                .toHex();
        if (kExpectedRecords.isEmpty()) {
            std::fprintf(stderr, "records of 1,000 entries: %s\n", digest.constData());
        } else if (digest != kExpectedRecords) {
            state.SkipWithError("the records differ from those written before");
            return;
        }
    }
    for (auto _ : state)
        store.Set_HV_Array_Entry(QStringLiteral("Pool Entries"), entries);
}

// Every timed write goes into an empty store, as the first save of a pool read from text does;
// making and freeing the store are not timed.
static void FirstWriteEntryArray(benchmark::State& state)
{
    const auto entries = poolEntries(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<FileClass>();
        state.ResumeTiming();
        store->Set_HV_Array_Entry(QStringLiteral("Pool Entries"), entries);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}

static void CopyEntriesForStandings(benchmark::State& state)
{
    const auto entries = poolEntries(int(state.range(0)));
    for (auto _ : state) {
        QList<std::shared_ptr<EntryClass>> copies;
        HarborvaleGlobals::CopyBracketTypes(entries, copies, false, true);
        benchmark::DoNotOptimize(copies.size());
    }
}

BENCHMARK(ReadEntryArray)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteEntryArray)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstWriteEntryArray)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyEntriesForStandings)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchFigures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    for (const char* job : {"ReadEntryArray", "WriteEntryArray", "FirstWriteEntryArray", "CopyEntriesForStandings"}) {
        figures.Ratio(std::string(job) + ", 10,000 entries against 1,000", std::string(job) + "/10000",
                      std::string(job) + "/1000");
        figures.Ratio(std::string(job) + ", 100,000 entries against 10,000", std::string(job) + "/100000",
                      std::string(job) + "/10000");
    }
    figures.PrintLoad();
    benchmark::Shutdown();
    return 0;
}
