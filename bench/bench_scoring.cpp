// Rescoring every entry of a large pool, as after each change of the results.
#include "model/BracketTopology.h"
#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/TeamClass.h"
#include "scoring/PoolScoring.h"
#include "scoring/ScoringSystemClass.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

static void RescoreAllEntries(benchmark::State& state)
{
    QList<std::shared_ptr<TeamClass>> teams;
    for (int id = 0; id <= 68; ++id) {
        auto team = std::make_shared<TeamClass>();
        team->ID = id;
        team->seed = id == 0 ? 0 : (id - 1) % 16 + 1;
        teams.append(team);
    }
    FileClass store;
    store.SetBoolean("Using Seed X Round", true);
    store.SetBoolean("Using Upset Seeds", true);
    store.SetBoolean("Using Upset Points", true);
    store.SetArrayDouble("Scoring: Basic", {1, 1, 2, 4, 8, 16, 32});
    store.SetArrayDouble("Scoring: Seed X Weights", {0, 1, 1, 1, 1, 1, 1, 0});
    store.SetArrayDouble("Scoring: Every Upset", {0, 1, 1, 1, 1, 1, 1});
    store.SetArrayDouble("Scoring: Upset Seed Differential", {0, 1, 1, 1, 1, 1, 1});
    BracketTopology bracket;
    bracket.Rebuild(BracketTopology::FirstFourIndexes(store), teams);

    // Half the tournament played; every entry picks at random among all teams.
    QRandomGenerator random(7);
    QList<std::shared_ptr<EntryClass>> entries;
    for (int i = 0; i <= state.range(0); ++i) {
        auto entry = std::make_shared<EntryClass>();
        for (int game = 1; game <= 67; ++game)
            if (i != 0 || game <= 32 || game >= 64)
                entry->setPicks(game, random.bounded(1, 69));
        entries.append(entry);
    }
    ScoringSystemClass system(entries[0], teams, bracket, store);
    PoolScoring::SetEliminatedForTeams(bracket, *entries[0], teams);

    for (auto _ : state)
        benchmark::DoNotOptimize(PoolScoring::CalculateAllScores(system, entries));
}
BENCHMARK(RescoreAllEntries)->Arg(1000)->Arg(10000);

BENCHMARK_MAIN();
