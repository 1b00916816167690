// The rebuild of a pool's report tables (CreateDataSources), from the scored pool to every table
// sorted and listed, with no Reports page, on generated pools of 1,000, 10,000 and 100,000 entries opened
// from their pool file: with 17 teams left (no outcome count, one empty what-if table each) and with 4 (the
// outcomes counted, and eight what-if tables for each kind of entry: 18 rescorings of the pool).
// The pane makes a what-if outcome's table when it shows it (everyTable 0: the build makes the
// first); the web site asks the build for them all (everyTable 1: every outcome in the build's
// own pass).
// Each case first checks its tables, cell for cell, against the digest of the build before the
// tables were held once; then it is timed, with the peak memory of the process during the case.
// Prints the page faults of a build (the pages it met for the first time) and the growth of each
// kind of build from 10,000 to 100,000 entries.
// Then the static bracket pages of every entry written into a folder (BuildBrackets), one file
// per entry. The cost of both should grow with the entries, no faster.
#include "BenchReportPool.h"

#include <QScopedValueRollback>

#include <malloc.h>

#include <cstdio>
#include <map>

namespace {

// The digest of every table (TablesDigest) as the plain build made it, by entries and teams left;
// at 4 teams left, with each what-if row's best score that of its own outcome.
const std::map<std::pair<int, int>, QByteArray> kExpectedTables = {
    {{1000, 17}, "c0a81b3cc2d073556fb09d86eb4caf8ee2efb895"},
    {{1000, 4}, "ac41feab6d376033d34962a4d9dc0c6d04a005df"},
    {{10000, 17}, "14024d6bc4f3fbf23aa2e788f62d7fa6c1edda86"},
    {{10000, 4}, "6f7d1a352be2d7713f75ad0c9ceeeb42b08b45f5"},
    {{100000, 17}, "b3aebc7281de43b948cea0c2c529157fafcb7f64"},
    {{100000, 4}, "69c0845763c78ee07452a8c5b6c1afffed8cd2fc"},
};

void CreateDataSources(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const int teamsLeft = int(state.range(1));
    OpenedPool opened(entries, teamsLeft);
    if (opened.pool.Teams_Left() != teamsLeft) {
        state.SkipWithError("the generated pool has another number of teams left");
        return;
    }
    // Built as the case is timed: as the pane builds (the what-if outcomes not shown are made when
    // read, here all of them), or as the web site asks for a rebuild (every outcome in one pass).
    const bool everyTable = state.range(2) != 0;
    const auto build = [&] {
        const QScopedValueRollback asTheSite(opened.rc().BuildEveryTable, everyTable);
        opened.data().CreateDataSources();
    };
    build();
    opened.rc().BuildPendingTables();
    const QByteArray digest = TablesDigest(opened.rc());
    const auto expected = kExpectedTables.find({entries, teamsLeft});
    if (expected == kExpectedTables.end()) {
        std::fprintf(stderr, "tables of %d entries, %d teams left: %s\n", entries, teamsLeft, digest.constData());
    } else if (expected->second != digest) {
        std::fprintf(stderr, "tables of %d entries, %d teams left: %s\n", entries, teamsLeft, digest.constData());
        state.SkipWithError("the tables differ from those of the plain build");
        return;
    }

    // Timed as the pane builds (what-ifs when shown), or as the web site (every table), from
    // the state a build of the pane leaves, with the memory freed since given back.
    opened.data().CreateDataSources();
    malloc_trim(0);
    ResetPeakMemory();
    const long faultsBefore = MinorFaults();
    for (auto _ : state) {
        build();
        if (everyTable)
            opened.rc().BuildPendingTables();
        if (opened.pool.reportsNeedUpdating()) {
            state.SkipWithError("the build did not finish");
            return;
        }
        benchmark::DoNotOptimize(opened.rc().DataSource.size());
    }
    state.counters["tables"] = double(opened.rc().DataSource.size());
    state.counters["peakMB"] = PeakMegabytes();
    state.counters["faults"] = double(MinorFaults() - faultsBefore) / double(state.iterations());
}

void BuildBrackets(benchmark::State& state)
{
    const int entries = int(state.range(0));
    OpenedPool opened(entries, 17);
    opened.data().CreateDataSources();
    opened.pool.SetSetting(PoolKeys::ScriptBrackets, false);
    for (auto _ : state) {
        QTemporaryDir site;
        opened.site().BuildBrackets(FolderItem(site.path()));
        // The check and the removal of the folder's files are no part of the build.
        state.PauseTiming();
        if (QDir(site.path()).entryList(QDir::Files).size() != entries) {
            state.SkipWithError("not every page was written");
            return;
        }
        site.remove();
        state.ResumeTiming();
    }
    state.counters["pages"] = entries;
}

} // namespace

BENCHMARK(BuildBrackets)
    ->ArgNames({"entries"})
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every size runs as often, the first build from memory given back and the others from what the
// one before left, so that the sizes compare like with like. The largest run last: the memory a
// case leaves in the process would count in the peak of a smaller case after it.
BENCHMARK(CreateDataSources)
    ->ArgNames({"entries", "teamsLeft", "everyTable"})
    ->ArgsProduct({{1000, 10000}, {17, 4}, {0, 1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(CreateDataSources)
    ->ArgNames({"entries", "teamsLeft", "everyTable"})
    ->ArgsProduct({{100000}, {17, 4}, {0, 1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    return RunReportBenchmarks(argc, argv, [](BenchFigures& figures) {
        for (const char* teamsLeft : {"17", "4"}) {
            for (const char* everyTable : {"0", "1"}) {
                const std::string args = std::string("/teamsLeft:") + teamsLeft + "/everyTable:" + everyTable;
                figures.Ratio(std::string("tables at ") + teamsLeft + " teams left, everyTable " +
                                  everyTable + ", 100,000 entries against 10,000",
                              "CreateDataSources/entries:100000" + args,
                              "CreateDataSources/entries:10000" + args);
            }
        }
    });
}
