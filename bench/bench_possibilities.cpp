// The possible-outcomes run, the heaviest job of the system, on generated pools with 16 teams left
// (32,768 outcomes) and 6 paying places, seed-weighted and upset scoring: on one thread and on
// eight; with one negative point value; with every entry tied (nothing can be left out). Before
// it is timed, each run's counts and best scores are compared once with the plain reference run
// kept in the tests (for 100,000 entries, whose reference run takes hours, the eight-thread run
// with the one-thread run), and a difference fails the benchmark and the program.
//
// Each case also runs in a fresh process: the program starts itself again with --fresh for that
// case, times the whole first run there, and hands back the counts' digest, which must equal the
// one of the counts checked here. And in each timed round, right after the count, a plain compute
// loop on as many threads, started as the count starts its own: what the machine gains from eight
// threads on work that shares nothing. The summary prints each case's time (warm and fresh, wall
// and CPU), the fresh run's page faults, the count's speed-up on eight threads as a share of the
// loop's in the same rounds, and the peak memory.
#include "OutcomePool.h"
#include "PossibilitiesReference.h"

#include "model/MessageSeam.h"
#include "scoring/PieceRun.h"
#include "scoring/Possibilities.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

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

// FNV-1a over every count and the bits of every best score, in the entries' order.
quint64 digestOf(const Counts& counts)
{
    quint64 hash = 1469598103934665603ull;
    const auto add = [&hash](quint64 value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= (value >> (8 * byte)) & 0xff;
            hash *= 1099511628211ull;
        }
    };
    for (const auto& finish : counts.finishes) {
        add(quint64(finish.size()));
        for (const int count : finish)
            add(quint64(qint64(count)));
    }
    for (const double best : counts.best) {
        quint64 bits = 0;
        std::memcpy(&bits, &best, sizeof bits);
        add(bits);
    }
    return hash;
}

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

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct Timing
{
    double wall = 0; // seconds per run
    double cpu = 0;  // the process's CPU seconds per run, all threads
    long faults = 0; // in a fresh process: page faults in the run, pages asked for ahead included
};

// The process's page faults so far: each page met for the first time, or asked for ahead (a
// huge page counts once). Unlike the times, the load does not change them.
long processFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

using Case = std::tuple<Pool, int, int>; // pool, entries, threads

// Per run, by case, for the summary.
std::map<Case, Timing>& timings()
{
    static std::map<Case, Timing> seconds;
    return seconds;
}

// ---- A plain compute loop ----

// The loop's steps in one run, shared out among its threads: a few tenths of a second on one.
constexpr qint64 kLoopSteps = qint64(1) << 28;

// Seconds of one run of the loop on `threads` threads of the count's own worker pool, timed as
// the count is (waking the threads included): one chain of a 64-bit linear congruential
// generator per thread, each chain independent of the others and touching no memory.
double loopSeconds(int threads)
{
    std::vector<quint64> ends(static_cast<size_t>(threads));
    const auto start = std::chrono::steady_clock::now();
    PieceRun(threads, threads)
        .run(
            [&](qint64 chain, int) {
                const qint64 steps = kLoopSteps / threads + (chain < kLoopSteps % threads ? 1 : 0);
                quint64 x = quint64(chain) + 1;
                for (qint64 step = 0; step < steps; ++step)
                    x = x * 6364136223846793005ull + 1442695040888963407ull;
                ends[size_t(chain)] = x;
            },
            {});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const quint64 end : ends)
        benchmark::DoNotOptimize(end);
    return seconds;
}

// The loop's seconds per run in each case's rounds, for the summary.
std::map<Case, double>& loopTimings()
{
    static std::map<Case, double> seconds;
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
    Timing total;
    double loop = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processCpuSeconds();
        runReal(*pool, threads);
        total.cpu += processCpuSeconds() - cpuStart;
        total.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(pool->entries[1]->finish[1]);
        // In the same round, so that it meets the load the count met.
        state.PauseTiming();
        loop += loopSeconds(threads);
        state.ResumeTiming();
    }
    MessageSeam::install(previousPresenter);
    if (state.iterations() > 0) {
        const double runs = double(state.iterations());
        timings()[{kind, entries, threads}] = {total.wall / runs, total.cpu / runs};
        loopTimings()[{kind, entries, threads}] = loop / runs;
        state.counters["cpu_s"] = total.cpu / runs;
    }
}

// ---- A fresh process ----

// The case's first run in this process, which started for it alone: prints the wall and CPU
// seconds, the digest of the counts and the run's page faults.
int freshRun(const char* argument)
{
    int kind = 0;
    int entries = 0;
    int threads = 0;
    if (std::sscanf(argument, "%d,%d,%d", &kind, &entries, &threads) != 3)
        return 2;
    MessageSeam::install([](const MessageDialog& dialog) {
        std::fprintf(stderr, "a message was shown: %s\n", qPrintable(dialog.message));
        return MessageAnswer{MessageDialog::Button::Action};
    });
    auto pool = makePool(Pool(kind), entries);
    const long faultsStart = processFaults();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processCpuSeconds();
    runReal(*pool, threads);
    const double cpu = processCpuSeconds() - cpuStart;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long faults = processFaults() - faultsStart;
    std::printf("%.6f %.6f %llx %ld\n", wall, cpu, static_cast<unsigned long long>(digestOf(countsOf(*pool))),
                faults);
    return 0;
}

// The case run once in each of a few fresh processes: the median of their times. A digest that
// differs from the checked counts' is a mismatch.
Timing freshTiming(Pool kind, int entries, int threads, int processes)
{
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return {};
    const std::string command = std::string(self) + " --fresh=" + std::to_string(int(kind)) + "," +
                                std::to_string(entries) + "," + std::to_string(threads);
    const quint64 wanted = digestOf(expected(kind, entries));
    std::vector<Timing> runs;
    for (int process = 0; process < processes; ++process) {
        std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
        Timing timing;
        unsigned long long digest = 0;
        if (!child ||
            std::fscanf(child.get(), "%lf %lf %llx %ld", &timing.wall, &timing.cpu, &digest, &timing.faults) != 4) {
            std::fprintf(stderr, "the fresh process for %s, %d entries, %d threads gave no result\n",
                         poolName(kind), entries, threads);
            g_mismatch = true;
            return {};
        }
        if (digest != wanted) {
            std::fprintf(stderr, "MISMATCH: %s, %d entries, %d threads, fresh process: the counts differ\n",
                         poolName(kind), entries, threads);
            g_mismatch = true;
        }
        runs.push_back(timing);
    }
    std::sort(runs.begin(), runs.end(), [](const Timing& a, const Timing& b) { return a.wall < b.wall; });
    return runs[runs.size() / 2];
}

void printSummary()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peak = double(usage.ru_maxrss) / 1024.0;
    std::map<Case, Timing> fresh;
    for (const auto& [key, timing] : timings()) {
        const auto& [kind, entries, threads] = key;
        fresh[key] = freshTiming(kind, entries, threads, entries >= 100000 ? 1 : 3);
    }
    std::printf("\n%-20s %8s %8s %10s %10s %10s %10s %12s\n", "pool", "entries", "threads", "warm s", "warm cpu",
                "fresh s", "fresh cpu", "fresh faults");
    for (const auto& [key, timing] : timings()) {
        const auto& [kind, entries, threads] = key;
        std::printf("%-20s %8d %8d %10.4f %10.4f %10.4f %10.4f %12ld\n", poolName(kind), entries, threads,
                    timing.wall, timing.cpu, fresh[key].wall, fresh[key].cpu, fresh[key].faults);
    }
    std::printf("\nspeed-up on 8 threads over one (warm, wall): the count's, the compute loop's in the same "
                "rounds, and the count's as a share of the loop's\n");
    std::printf("%-20s %8s %10s %10s %10s\n", "pool", "entries", "count", "loop", "share");
    for (const auto& [key, timing] : timings()) {
        const auto& [kind, entries, threads] = key;
        if (threads != 8)
            continue;
        const auto one = timings().find({kind, entries, 1});
        const auto loopOne = loopTimings().find({kind, entries, 1});
        const auto loopEight = loopTimings().find(key);
        if (one == timings().end() || loopOne == loopTimings().end() || loopEight == loopTimings().end())
            continue;
        const double count = one->second.wall / timing.wall;
        const double loop = loopOne->second / loopEight->second;
        std::printf("%-20s %8d %9.2fx %9.2fx %9.0f%%\n", poolName(kind), entries, count, loop,
                    100.0 * count / loop);
    }
    double load[3] = {};
    if (getloadavg(load, 3) == 3)
        std::printf("load average at the end: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    std::printf("peak memory of the process: %.1f MB\n", peak);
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
    for (int at = 1; at < argc; ++at)
        if (std::strncmp(argv[at], "--fresh=", 8) == 0)
            return freshRun(argv[at] + 8);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return g_mismatch ? 1 : 0;
}
