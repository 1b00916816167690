// Rescoring every entry of a large pool, as after each change of the results: headless, and with
// the progress window shown, which the job tells of every entry it scores.
#include "BenchPoolWindow.h"

#include "controls/ui/ProgressBarWindow.h"
#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/ProgressSeam.h"
#include "model/TeamClass.h"
#include "scoring/PoolScoring.h"
#include "scoring/ScoringSystemClass.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

void Rescore(benchmark::State& state, bool withWindow)
{
    const QList<std::shared_ptr<TeamClass>> teams = BenchTeams();
    FileClass store;
    store.SetBoolean("Using Seed X Round", true);
    store.SetBoolean("Using Upset Seeds", true);
    store.SetBoolean("Using Upset Points", true);
    // Seven round values and eight seed weights as the store holds them; the three options before
    // turn on the seed and upset parts of the scoring.
    store.SetArrayDouble("Scoring: Basic", {1, 1, 2, 4, 8, 16, 32});
    store.SetArrayDouble("Scoring: Seed X Weights", {0, 1, 1, 1, 1, 1, 1, 0});
    store.SetArrayDouble("Scoring: Every Upset", {0, 1, 1, 1, 1, 1, 1});
    store.SetArrayDouble("Scoring: Upset Seed Differential", {0, 1, 1, 1, 1, 1, 1});
    BracketTopology bracket;
    bracket.Rebuild(BracketTopology::FirstFourIndexes(store), teams);

    // Half the tournament played; every entry picks at random among all teams.
    QRandomGenerator random(7);
    QList<std::shared_ptr<EntryClass>> entries;
    // The loop runs to the argument inclusive: 10,000 makes 10,001 entries, with entries[0]
    // serving as the results for the scoring system and the eliminated teams.
    for (int i = 0; i <= state.range(0); ++i) {
        auto entry = std::make_shared<EntryClass>();
        for (int game = 1; game <= 67; ++game)
            if (i != 0 || game <= 32 || game >= 64)
                entry->setPicks(game, random.bounded(1, 69));
        entries.append(entry);
    }
    ScoringSystemClass system(entries[0], teams, bracket, store);
    PoolScoring::SetEliminatedForTeams(bracket, *entries[0], teams);

    // Shown, and passed to CalculateAllScores as the pool window.
    QWidget poolWindow;
    poolWindow.show();
    // An empty factory for the headless case; the one it replaces is put back after the loop, so a
    // later case starts from it.
    const ProgressWindow::Factory previous = ProgressWindow::installFactory({});
    if (withWindow)
        ProgressBarWindow::install();
    for (auto _ : state)
        benchmark::DoNotOptimize(PoolScoring::CalculateAllScores(system, entries, &poolWindow));
    ProgressWindow::installFactory(previous);
}

} // namespace

static void RescoreAllEntries(benchmark::State& state)
{
    Rescore(state, false);
}
BENCHMARK(RescoreAllEntries)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

static void RescoreAllEntriesWithProgressWindow(benchmark::State& state)
{
    Rescore(state, true);
}
BENCHMARK(RescoreAllEntriesWithProgressWindow)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithApplication(argc, argv);
}
