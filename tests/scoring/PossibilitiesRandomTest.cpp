// Generated pools on which the real possible-outcomes run must give exactly what the plain
// reference run gives: the same order, the same counts and the same best possible scores, bit for
// bit, and the same moves of the progress bar, with random results, rules (fractions included),
// picks, bogus and quick-pick entries, cancels and numbers of threads.
#include "PossibilitiesFixture.h"
#include "TestSupport.h"

#include <QRandomGenerator>

namespace {

struct RunResult
{
    QList<int> ids;
    QList<QList<int>> finishes;
    QList<double> best;
    QStringList messages;
    QList<int> bar; // every value the progress bar was given
};

RunResult runOn(Implementation implementation, const PoolShape& shape, int cancelAfterUpdates,
                int threads = 0)
{
    auto pool = GeneratePool(shape);
    ScriptedMessages messages;
    RecordingProgress progress;
    progress.setCancelAfterUpdates(cancelAfterUpdates);
    const int previous = Possibilities::WorkerThreads;
    Possibilities::WorkerThreads = threads;
    runPossibilities(implementation, *pool);
    Possibilities::WorkerThreads = previous;
    RunResult result;
    for (int k = 1; k < pool->entries.size(); ++k) {
        result.ids.append(pool->entries[k]->ID);
        result.finishes.append(pool->entries[k]->finish);
        result.best.append(pool->entries[k]->bestPossScore);
    }
    result.messages = messages.messages();
    if (!progress.windows().isEmpty())
        result.bar = progress.windows().first()->values;
    return result;
}

void expectSameResults(const RunResult& real, const RunResult& reference, const QString& what)
{
    const std::string context = what.toStdString();
    EXPECT_TRUE(real.messages.isEmpty()) << context << ": " << real.messages.join('/').toStdString();
    EXPECT_EQ(real.messages, reference.messages) << context;
    EXPECT_EQ(real.ids, reference.ids) << context;
    EXPECT_EQ(real.finishes, reference.finishes) << context;
    // Exact: the scores are added up in the same order by both.
    EXPECT_EQ(real.best, reference.best) << context;
    // The bar moves after the same outcomes however the work is shared out.
    EXPECT_EQ(real.bar, reference.bar) << context;
}

} // namespace

TEST(PossibilitiesRandom, RealRunMatchesTheReferenceOnGeneratedPools)
{
    QRandomGenerator random(2016);
    for (int round = 0; round < 160; ++round) {
        PoolShape shape;
        shape.seed = random.generate();
        // Mostly small walks, so the reference stays quick; a share of 9 to 16 teams.
        shape.teamsLeft = random.bounded(4) == 0 ? 9 + int(random.bounded(8)) : 2 + int(random.bounded(7));
        shape.entries = 1 + int(random.bounded(shape.teamsLeft > 12 ? 8 : 40));
        shape.places = int(random.bounded(8));
        shape.seedWeightedAndUpsets = random.bounded(2) == 1;
        shape.randomRules = random.bounded(3) != 0;
        shape.damagedPicks = random.bounded(2) == 1;
        shape.bogusShare = random.bounded(3) == 0 ? random.generateDouble() * 0.4 : 0;
        shape.viriRivShare = random.bounded(3) == 0 ? random.generateDouble() : 0;
        const int cancelAfter = shape.teamsLeft > 8 && random.bounded(3) == 0 ? int(random.bounded(12)) : -1;
        const int threads = 1 + int(random.bounded(4));

        const QString what =
            QStringLiteral("seed %1, %2 teams, %3 entries, %4 places, rules %5%6%7, bogus %8, "
                           "quick picks %9, cancel %10")
                .arg(shape.seed)
                .arg(shape.teamsLeft)
                .arg(shape.entries)
                .arg(shape.places)
                .arg(shape.seedWeightedAndUpsets)
                .arg(shape.randomRules)
                .arg(shape.damagedPicks)
                .arg(shape.bogusShare)
                .arg(shape.viriRivShare)
                .arg(cancelAfter);
        expectSameResults(runOn(Implementation::Real, shape, cancelAfter, threads),
                          runOn(Implementation::Reference, shape, cancelAfter), what);
    }
}

TEST(PossibilitiesRandom, PoolsThatLeaveLittleOutMatchTheReferenceOnAnyNumberOfThreads)
{
    // A penalty that lets a score fall on the way, and entries that all tie, so no copy can be
    // left out of any branch.
    struct Case
    {
        const char* what;
        double regionalFinalUpset;
        bool allTied;
    };
    for (const Case& c : {Case{"a penalty", -200, false}, Case{"every entry tied", 20, true}}) {
        PoolShape shape;
        shape.seed = 5;
        shape.teamsLeft = 16;
        shape.entries = 120;
        shape.places = 6;
        shape.regionalFinalUpset = c.regionalFinalUpset;
        shape.allTied = c.allTied;
        const RunResult reference = runOn(Implementation::Reference, shape, -1);
        for (const int threads : {1, 3, 8})
            expectSameResults(runOn(Implementation::Real, shape, -1, threads), reference,
                              QStringLiteral("%1, %2 threads").arg(c.what).arg(threads));
    }
}

TEST(PossibilitiesRandom, ALargePoolGivesTheSameCountsOnOneThreadOrMany)
{
    PoolShape shape;
    shape.seed = 99;
    shape.teamsLeft = 16;
    shape.entries = 400;
    shape.randomRules = true;
    shape.viriRivShare = 0.1;
    shape.bogusShare = 0.05;
    const RunResult reference = runOn(Implementation::Reference, shape, -1);
    expectSameResults(runOn(Implementation::Real, shape, -1, 1), reference, "one thread");
    expectSameResults(runOn(Implementation::Real, shape, -1, 8), reference, "eight threads");
    // A cancel part-way through.
    expectSameResults(runOn(Implementation::Real, shape, 20, 8), runOn(Implementation::Reference, shape, 20),
                      "cancelled");
}
