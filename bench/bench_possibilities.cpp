// The possible-outcomes run, the heaviest job of the system: the plain reference run (every
// outcome rescored with rebuilt tables and sorted) against the real one on one core and on all,
// on the same generated pools: 16 teams left, no third-round game decided (32,768 outcomes),
// 5 paying places, seed-weighted and upset scoring. The summary prints each time, the ratios and
// the peak memory.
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

namespace {

enum class Run { Reference, RealOneCore, RealAllCores };

// Seconds per run, by run and number of entries, for the summary.
std::map<std::pair<Run, int>, double>& timings()
{
    static std::map<std::pair<Run, int>, double> seconds;
    return seconds;
}

std::unique_ptr<OutcomePool> benchmarkPool(int entries)
{
    PoolShape shape;
    shape.seed = 2016;
    shape.teamsLeft = 16;
    shape.entries = entries;
    shape.places = 5;
    shape.seedWeightedAndUpsets = true;
    return GeneratePool(shape);
}

void runPossibilities(benchmark::State& state, Run run)
{
    const int entries = int(state.range(0));
    const auto previousPresenter = MessageSeam::install([](const MessageDialog&) {
        std::fprintf(stderr, "a message was shown: the run failed\n");
        return MessageAnswer{MessageDialog::Button::Action};
    });
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pool = benchmarkPool(entries);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (run == Run::Reference) {
            ReferencePossibilities::Get_Possibilities(*pool);
        } else {
            Possibilities::WorkerThreads = run == Run::RealOneCore ? 1 : 0;
            Possibilities::Get_Possibilities(*pool);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(pool->entries[1]->finish[1]);
    }
    MessageSeam::install(previousPresenter);
    timings()[{run, entries}] = seconds / double(state.iterations());
}

void printSummary()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\n%8s %14s %14s %14s %12s %12s\n", "entries", "reference s", "real 1 core s", "real all s",
                "ratio 1 core", "ratio all");
    for (const int entries : {100, 1000, 10000}) {
        const auto time = [entries](Run run) {
            const auto found = timings().find({run, entries});
            return found == timings().end() ? 0.0 : found->second;
        };
        const double reference = time(Run::Reference);
        const double one = time(Run::RealOneCore);
        const double all = time(Run::RealAllCores);
        if (reference == 0 && one == 0 && all == 0)
            continue;
        std::printf("%8d %14.4f %14.4f %14.4f %12.1f %12.1f\n", entries, reference, one, all,
                    one > 0 ? reference / one : 0.0, all > 0 ? reference / all : 0.0);
    }
    std::printf("peak memory of the process: %.1f MB\n", double(usage.ru_maxrss) / 1024.0);
}

} // namespace

static void ReferenceRun(benchmark::State& state)
{
    runPossibilities(state, Run::Reference);
}
BENCHMARK(ReferenceRun)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

static void RealRunOneCore(benchmark::State& state)
{
    runPossibilities(state, Run::RealOneCore);
}
BENCHMARK(RealRunOneCore)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

static void RealRunAllCores(benchmark::State& state)
{
    runPossibilities(state, Run::RealAllCores);
}
BENCHMARK(RealRunAllCores)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
