// The possible-outcomes run, the heaviest job of the system, on generated pools with 16 teams left
// (32,768 outcomes) and 6 paying places, seed-weighted and upset scoring: on one thread and on
// eight; with one negative point value; with every entry tied (nothing can be left out). Before
// it is timed, each run's counts and best scores are compared once with the plain reference run
// kept in the tests (for 100,000 entries, whose reference run takes hours, the eight-thread run
// with the one-thread run), and a difference fails the benchmark and the program. The summary
// prints each case's time and the peak memory.
#include "OutcomePool.h"
#include "PossibilitiesReference.h"

#include "model/MessageSeam.h"
#include "scoring/Possibilities.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

namespace {

enum class Pool { Positive, OneNegativeValue, AllTied };

const char* poolName(Pool pool)
{
    switch (pool) {
    case Pool::Positive:
        return "positive points";
    case Pool::OneNegativeValue:
        return "one negative value";
    case Pool::AllTied:
        return "every entry tied";
    }
    return "";
}

std::unique_ptr<OutcomePool> makePool(Pool kind, int entries)
{
    PoolShape shape;
    shape.seed = 2016;
    shape.teamsLeft = 16;
    shape.entries = entries;
    shape.places = 6;
    shape.seedWeightedAndUpsets = true;
    // An upset in a regional final earns 20, or costs 20.
    shape.regionalFinalUpset = kind == Pool::OneNegativeValue ? -20 : 20;
    shape.allTied = kind == Pool::AllTied;
    return GeneratePool(shape);
}

// What a run leaves in the pool's entries.
struct Counts
{
    QList<QList<int>> finishes;
    QList<double> best;

    bool operator==(const Counts&) const = default;
};

Counts countsOf(const OutcomePool& pool)
{
    Counts counts;
    for (int k = 1; k < pool.entries.size(); ++k) {
        counts.finishes.append(pool.entries[k]->finish);
        counts.best.append(pool.entries[k]->bestPossScore);
    }
    return counts;
}

void runReal(OutcomePool& pool, int threads)
{
    Possibilities::WorkerThreads = threads;
    Possibilities::Get_Possibilities(pool);
}

// The counts every run on that pool must give, worked out once per pool.
const Counts& expected(Pool kind, int entries)
{
    static std::map<std::pair<Pool, int>, Counts> known;
    const auto found = known.find({kind, entries});
    if (found != known.end())
        return found->second;
    auto pool = makePool(kind, entries);
    if (entries <= 10000)
        ReferencePossibilities::Get_Possibilities(*pool);
    else
        runReal(*pool, 1);
    return known[{kind, entries}] = countsOf(*pool);
}

bool g_mismatch = false;

// Seconds per run, by pool, entries and threads, for the summary.
std::map<std::tuple<Pool, int, int>, double>& timings()
{
    static std::map<std::tuple<Pool, int, int>, double> seconds;
    return seconds;
}

void countOutcomes(benchmark::State& state, Pool kind)
{
    const int entries = int(state.range(0));
    const int threads = int(state.range(1));
    const auto previousPresenter = MessageSeam::install([](const MessageDialog& dialog) {
        std::fprintf(stderr, "a message was shown: %s\n", qPrintable(dialog.message));
        return MessageAnswer{MessageDialog::Button::Action};
    });
    // A run writes the same counts into the same pool each time, so one pool serves them all.
    auto pool = makePool(kind, entries);
    runReal(*pool, threads);
    if (!(countsOf(*pool) == expected(kind, entries))) {
        std::fprintf(stderr, "MISMATCH: %s, %d entries, %d threads: the counts differ from the %s\n",
                     poolName(kind), entries, threads,
                     entries <= 10000 ? "reference run" : "run on one thread");
        g_mismatch = true;
        state.SkipWithError("the counts differ");
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        runReal(*pool, threads);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(pool->entries[1]->finish[1]);
    }
    MessageSeam::install(previousPresenter);
    if (state.iterations() > 0)
        timings()[{kind, entries, threads}] = seconds / double(state.iterations());
}

void printSummary()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\n%-20s %8s %8s %10s\n", "pool", "entries", "threads", "seconds");
    for (const auto& [key, seconds] : timings()) {
        const auto& [kind, entries, threads] = key;
        std::printf("%-20s %8d %8d %10.4f\n", poolName(kind), entries, threads, seconds);
    }
    std::printf("peak memory of the process: %.1f MB\n", double(usage.ru_maxrss) / 1024.0);
}

// Three runs each, timed by the clock on the wall, as a user waits for them.
void timedRuns(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK_CAPTURE(countOutcomes, Positive, Pool::Positive)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 8}})
    ->Apply(timedRuns);
BENCHMARK_CAPTURE(countOutcomes, OneNegativeValue, Pool::OneNegativeValue)
    ->ArgsProduct({{10000}, {1, 8}})
    ->Apply(timedRuns);
BENCHMARK_CAPTURE(countOutcomes, AllTied, Pool::AllTied)->ArgsProduct({{10000}, {1, 8}})->Apply(timedRuns);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return g_mismatch ? 1 : 0;
}
