// The possible-outcomes run on hand-built pools, each case on the real run (on one thread per core
// and on four) and on the plain reference run: worked examples, counts, places, quick picks, bogus
// entries, progress and cancel, and what the run leaves in the pool.
#include "PossibilitiesFixture.h"
#include "TestSupport.h"

#include "scoring/OutcomeTree.h"

#include <numeric>

namespace {

class PossibilitiesRun : public testing::TestWithParam<Implementation>
{
protected:
    void run(OutcomePool& pool) { runPossibilities(GetParam(), pool); }

    ScriptedMessages messages;
};

INSTANTIATE_TEST_SUITE_P(BothImplementations, PossibilitiesRun,
                         testing::Values(Implementation::Real, Implementation::RealOnFourThreads,
                                         Implementation::Reference),
                         implementationName);

QList<int> counts(const EntryClass& entry, int places)
{
    return entry.finish.mid(1, places);
}

EntryClass& entryNamed(OutcomePool& pool, const QString& name)
{
    for (const auto& entry : pool.entries)
        if (entry->name == name)
            return *entry;
    throw std::out_of_range("no such entry");
}

// Four teams left: A against B in game 61, C against D in game 62. Ann picks A, C, A; Bob B, D,
// D; Cat a "don't count" A, then C, C; Dan nothing.
std::unique_ptr<OutcomePool> semiFinalPool(const QList<int>& laterGames)
{
    auto pool = handPool(laterGames, 2);
    EntryClass& ann = pool->addEntry("Ann");
    ann.setPicks(61, kA);
    ann.setPicks(62, kC);
    ann.setPicks(63, kA);
    EntryClass& bob = pool->addEntry("Bob");
    bob.setPicks(61, kB);
    bob.setPicks(62, kD);
    bob.setPicks(63, kD);
    EntryClass& cat = pool->addEntry("Cat");
    cat.setPicks(61, -kA);
    cat.setPicks(62, kC);
    cat.setPicks(63, kC);
    pool->addEntry("Dan");
    finishPool(*pool, 2);
    return pool;
}

} // namespace

TEST_P(PossibilitiesRun, FourTeamsLeftCountsEveryOutcomeByHand)
{
    auto pool = semiFinalPool(gamesFrom(49, 60));
    ASSERT_EQ(pool->teamsLeft, 4);
    run(*pool);

    EXPECT_TRUE(messages.shown().isEmpty());
    // Outcome by outcome (winners of 61, 62, 63; scores Ann, Bob, Cat, Dan):
    // ACA 64 0 16 0; ACC 32 0 48 0; ADA 48 16 0 0; ADD 16 48 0 0;
    // BCB 16 16 16 0; BCC 16 16 48 0; BDB 0 32 0 0; BDD 0 64 0 0. Cat's "don't count" A never pays.
    EXPECT_EQ(counts(entryNamed(*pool, "Ann"), 2), QList<int>({3, 5}));
    EXPECT_EQ(counts(entryNamed(*pool, "Bob"), 2), QList<int>({4, 2}));
    EXPECT_EQ(counts(entryNamed(*pool, "Cat"), 2), QList<int>({3, 3}));
    EXPECT_EQ(counts(entryNamed(*pool, "Dan"), 2), QList<int>({0, 2}));
    EXPECT_EQ(entryNamed(*pool, "Ann").bestPossScore, 64);
    EXPECT_EQ(entryNamed(*pool, "Bob").bestPossScore, 64);
    EXPECT_EQ(entryNamed(*pool, "Cat").bestPossScore, 48);
    EXPECT_EQ(entryNamed(*pool, "Dan").bestPossScore, 0);
}

TEST_P(PossibilitiesRun, ThreeTeamsLeftKeepsTheDecidedSemiFinalAndPaysItOnce)
{
    auto pool = semiFinalPool(gamesFrom(49, 61));
    ASSERT_EQ(pool->teamsLeft, 3);
    ASSERT_EQ(entryNamed(*pool, "Ann").score, 16);
    run(*pool);

    // ACA: Ann 64, Cat 16; ACC: Cat 48, Ann 32; ADA: Ann 48, Bob 16; ADD: Bob 48, Ann 16.
    EXPECT_EQ(counts(entryNamed(*pool, "Ann"), 2), QList<int>({2, 2}));
    EXPECT_EQ(counts(entryNamed(*pool, "Bob"), 2), QList<int>({1, 1}));
    EXPECT_EQ(counts(entryNamed(*pool, "Cat"), 2), QList<int>({1, 1}));
    EXPECT_EQ(counts(entryNamed(*pool, "Dan"), 2), QList<int>({0, 0}));
    EXPECT_EQ(entryNamed(*pool, "Ann").bestPossScore, 64);
    EXPECT_EQ(entryNamed(*pool, "Bob").bestPossScore, 48);
}

TEST(PossibilitiesOrder, FourAndThreeTeamsGiveTheOutcomesInTheWorkedOrder)
{
    const QList<QList<int>> four = {{kA, kC, kA}, {kA, kC, kC}, {kA, kD, kA}, {kA, kD, kD},
                                    {kB, kC, kB}, {kB, kC, kC}, {kB, kD, kB}, {kB, kD, kD}};
    const QList<QList<int>> three = four.mid(0, 4);
    for (const auto& [laterGames, expected] :
         {std::pair{gamesFrom(49, 60), four}, std::pair{gamesFrom(49, 61), three}}) {
        auto pool = handPool(laterGames);
        ScriptedMessages messages;
        QList<QList<int>> seen;
        ReferencePossibilities::Get_Possibilities(*pool, [&seen](const EntryClass& key) {
            seen.append({key.picks(61), key.picks(62), key.picks(63)});
        });
        EXPECT_EQ(seen, expected);

        const OutcomeTree tree(56, 2, pool->results(), pool->ScoringSystem());
        QList<QList<int>> walked;
        for (qint64 outcome = 0; outcome < tree.Count(); ++outcome)
            walked.append(tree.Winners(outcome));
        EXPECT_EQ(walked, expected);
    }
}

TEST_P(PossibilitiesRun, TwoTeamsLeftTriesEachFinalist)
{
    auto pool = handPool(gamesFrom(49, 62));
    ASSERT_EQ(pool->teamsLeft, 2);
    pool->addEntry("Ann").setPicks(63, kA);
    pool->addEntry("Cy").setPicks(63, kC);
    finishPool(*pool);
    RecordingProgress progress;
    run(*pool);

    EXPECT_EQ(counts(entryNamed(*pool, "Ann"), 2), QList<int>({1, 1}));
    EXPECT_EQ(counts(entryNamed(*pool, "Cy"), 2), QList<int>({1, 1}));
    EXPECT_EQ(entryNamed(*pool, "Cy").bestPossScore, 32);
    EXPECT_TRUE(progress.windows().isEmpty());
}

TEST_P(PossibilitiesRun, CountsPlacesLikeTheWorkedTable)
{
    // No pick on the final, so every outcome ranks the same scores; two outcomes each.
    struct Case
    {
        int places;
        QList<double> scores;
        QList<QList<int>> counts;
    };
    const QList<Case> cases = {
        {3, {120, 110, 110, 110, 95}, {{2, 0, 0}, {0, 2, 0}, {0, 2, 0}, {0, 2, 0}, {0, 0, 0}}},
        {2, {90, 90, 85}, {{2, 0}, {2, 0}, {0, 0}}},
        {5, {70, 60}, {{2, 0, 0, 0, 0}, {0, 2, 0, 0, 0}}},
        {3, {0, 0, 0}, {{2, 0, 0}, {2, 0, 0}, {2, 0, 0}}},
        {1, {50, 50, 40}, {{2}, {2}, {0}}}, // a tie for the only paying place
        {2, {100, 90, 90, 80}, {{2, 0}, {0, 2}, {0, 2}, {0, 0}}},
        {6, {10, 20}, {{0, 2, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}}}, // more places than copies
    };
    for (const Case& c : cases) {
        auto pool = handPool(gamesFrom(49, 62), c.places);
        for (int i = 0; i < c.scores.size(); ++i)
            pool->addEntry(QString::number(i));
        finishPool(*pool, c.places);
        for (int i = 0; i < c.scores.size(); ++i)
            pool->entries[i + 1]->score = c.scores[i];
        run(*pool);
        for (int i = 0; i < c.scores.size(); ++i) {
            EXPECT_EQ(counts(*pool->entries[i + 1], c.places), c.counts[i]) << "scores " << c.scores[0];
            EXPECT_EQ(pool->entries[i + 1]->bestPossScore, c.scores[i]);
        }
    }
}

TEST_P(PossibilitiesRun, OutcomeCountsFollowTheTeamsLeft)
{
    // A single copy takes place 1 in every outcome.
    struct Case
    {
        QList<int> laterGames;
        int teamsLeft;
        int outcomes;
    };
    const QList<Case> cases = {
        {gamesFrom(49, 56) + QList<int>{57, 58, 59}, 5, 16},
        {gamesFrom(49, 56), 8, 128},
        {{49, 51, 53, 55}, 12, 2048},
        {{}, 16, 32768},
    };
    for (const Case& c : cases) {
        auto pool = handPool(c.laterGames);
        pool->addEntry("Solo").setPicks(63, kA);
        finishPool(*pool);
        ASSERT_EQ(pool->teamsLeft, c.teamsLeft);
        run(*pool);
        EXPECT_EQ(counts(*pool->entries[1], 2), QList<int>({c.outcomes, 0})) << c.teamsLeft << " teams";
        EXPECT_EQ(pool->entries[1]->bestPossScore, 32);
    }
}

TEST_P(PossibilitiesRun, ARecordedRegionalFinalKeepsItsWinnerAndIsNotPaidAgain)
{
    // Games 49, 50 and 57 decided, the other third-round games open: 13 teams, 4096 outcomes.
    auto pool = handPool({49, 50, 57});
    EntryClass& eve = pool->addEntry("Eve");
    eve.setPicks(57, kA);
    EntryClass& flo = pool->addEntry("Flo");
    flo.setPicks(57, 9); // the loser of the regional final
    finishPool(*pool);
    ASSERT_EQ(pool->teamsLeft, 13);
    ASSERT_EQ(eve.score, 8);
    run(*pool);

    EXPECT_EQ(eve.finish[1], 4096);
    EXPECT_EQ(eve.bestPossScore, 8);
    EXPECT_EQ(flo.finish[2], 4096);
    EXPECT_EQ(flo.bestPossScore, 0);
}

TEST_P(PossibilitiesRun, QuickPicksAreRankedApart)
{
    // Ann (0) and Bob (0) pick one finalist each; the quick pick Quin (100) sits alone.
    auto pool = handPool(gamesFrom(49, 62));
    pool->addEntry("Ann").setPicks(63, kA);
    pool->addEntry("Bob").setPicks(63, kC);
    EntryClass& quin = pool->addEntry("Quin");
    quin.viriRiv = true;
    finishPool(*pool);
    quin.score = 100;
    run(*pool);

    EXPECT_EQ(counts(entryNamed(*pool, "Ann"), 2), QList<int>({1, 1}));
    EXPECT_EQ(counts(entryNamed(*pool, "Bob"), 2), QList<int>({1, 1}));
    EXPECT_EQ(counts(entryNamed(*pool, "Quin"), 2), QList<int>({2, 0}));
}

TEST_P(PossibilitiesRun, AnOrdinaryEntryAloneAmongQuickPicksWinsEveryOutcome)
{
    auto pool = handPool(gamesFrom(49, 56));
    pool->addEntry("Solo");
    for (int i = 0; i < 3; ++i) {
        EntryClass& quick = pool->addEntry(QStringLiteral("Quick %1").arg(i));
        quick.viriRiv = true;
        quick.setPicks(63, kA);
    }
    finishPool(*pool);
    run(*pool);
    EXPECT_EQ(entryNamed(*pool, "Solo").finish[1], 128);
    EXPECT_EQ(entryNamed(*pool, "Quick 0").finish[1], 128); // all three tied in every outcome
}

TEST_P(PossibilitiesRun, APoolOfQuickPicksOnlyCountsAsOneRanking)
{
    PoolShape shape;
    shape.teamsLeft = 6;
    shape.entries = 12;
    shape.seed = 42;
    shape.viriRivShare = 1.0;
    auto quickPicks = GeneratePool(shape);
    shape.viriRivShare = 0.0;
    auto ordinary = GeneratePool(shape);
    run(*quickPicks);
    run(*ordinary);
    for (int k = 1; k < ordinary->entries.size(); ++k) {
        ASSERT_TRUE(quickPicks->entries[k]->viriRiv);
        EXPECT_EQ(quickPicks->entries[k]->finish, ordinary->entries[k]->finish);
        EXPECT_EQ(quickPicks->entries[k]->bestPossScore, ordinary->entries[k]->bestPossScore);
    }
}

TEST_P(PossibilitiesRun, ABogusEntryScoresNothingAndRanksAtTheBottom)
{
    auto pool = handPool(gamesFrom(49, 62));
    pool->addEntry("Xia").setPicks(63, kA);
    EntryClass& yan = pool->addEntry("Yan");
    yan.setPicks(63, kA);
    yan.bogus = true;
    finishPool(*pool);
    yan.score = 80;
    run(*pool);

    // Final won by A: Xia 32, Yan 0. Won by C: both 0, sharing the first place.
    EXPECT_EQ(counts(entryNamed(*pool, "Xia"), 2), QList<int>({2, 0}));
    EXPECT_EQ(counts(entryNamed(*pool, "Yan"), 2), QList<int>({1, 1}));
    EXPECT_EQ(yan.bestPossScore, 0);
    EXPECT_EQ(yan.score, 80);
    EXPECT_EQ(yan.picks(63), kA);
}

TEST_P(PossibilitiesRun, EntriesOutOfIdOrderEndSortedWithTheirOwnCounts)
{
    auto pool = handPool(gamesFrom(49, 62));
    pool->addEntry("A", 7).setPicks(63, kA);
    pool->addEntry("B", 3).setPicks(63, kC);
    pool->addEntry("C", 5);
    finishPool(*pool);
    pool->entries[1]->score = 10;
    pool->entries[3]->score = 5;
    run(*pool);

    // Final won by A: A 42, C 5, B 0. Won by C: B 32, A 10, C 5.
    ASSERT_EQ(pool->entries[0]->name, "The Results");
    QStringList order;
    for (int k = 1; k < pool->entries.size(); ++k)
        order.append(pool->entries[k]->name);
    EXPECT_EQ(order, QStringList({"B", "C", "A"}));
    EXPECT_EQ(counts(entryNamed(*pool, "A"), 3), QList<int>({1, 1, 0}));
    EXPECT_EQ(counts(entryNamed(*pool, "B"), 3), QList<int>({1, 0, 1}));
    EXPECT_EQ(counts(entryNamed(*pool, "C"), 3), QList<int>({0, 1, 1}));
    EXPECT_EQ(pool->reorders, 1);
}

TEST_P(PossibilitiesRun, ProgressShowsTheOutcomesAndNeverPassesItsMaximum)
{
    struct Case
    {
        QList<int> laterGames;
        int entries;
        QString label;
        int maximum;
        int moves;
        bool cancellable;
    };
    const QList<Case> cases = {
        {gamesFrom(49, 56), 3, "Calculating 128 Possible Outcomes for 3 Brackets...", 25, 25, false},
        {gamesFrom(49, 56) + QList<int>{57, 58, 59}, 1, "Calculating 16 Possible Outcomes for 1 Brackets...",
         25, 1, false},
        // A step of 40 moves the bar 51 times, a step of 5 (256 outcomes) too: the last move stays
        // at the maximum.
        {{49, 51, 53, 55}, 40, "Calculating 2048 Possible Outcomes for 40 Brackets...", 50, 51, true},
        {gamesFrom(49, 55), 2, "Calculating 256 Possible Outcomes for 2 Brackets...", 50, 51, true},
    };
    for (const Case& c : cases) {
        auto pool = handPool(c.laterGames);
        for (int i = 0; i < c.entries; ++i)
            pool->addEntry(QString::number(i));
        finishPool(*pool);
        RecordingProgress progress;
        run(*pool);
        ASSERT_EQ(progress.windows().size(), 1);
        const ProgressRecord& window = *progress.windows().first();
        EXPECT_EQ(window.label, c.label);
        EXPECT_EQ(window.labelTextSize, 11);
        EXPECT_EQ(window.parent, &pool->windowObject);
        EXPECT_EQ(window.maximum, c.maximum);
        EXPECT_EQ(window.values.size(), c.moves) << c.label.toStdString();
        EXPECT_EQ(window.values.last(), std::min(c.moves, c.maximum));
        EXPECT_LE(*std::max_element(window.values.begin(), window.values.end()), c.maximum);
        EXPECT_EQ(window.cancellable, c.cancellable);
        EXPECT_TRUE(window.shown);
        EXPECT_TRUE(window.closed);
    }
}

TEST_P(PossibilitiesRun, ACancelKeepsExactlyTheOutcomesTriedBeforeIt)
{
    // Redraws: one on showing, then after outcomes 656, 1311 ... of 32768. Every copy counts a
    // place in every outcome, so each copy's counts add up to the outcomes tried.
    struct Case
    {
        int cancelAfterUpdates;
        int tried;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 656}, Case{3, 1311}}) {
        PoolShape shape;
        shape.teamsLeft = 16;
        shape.entries = 3;
        shape.seed = 7;
        auto pool = GeneratePool(shape);
        RecordingProgress progress;
        progress.setCancelAfterUpdates(c.cancelAfterUpdates);
        run(*pool);
        for (int k = 1; k < pool->entries.size(); ++k) {
            const auto& finish = pool->entries[k]->finish;
            EXPECT_EQ(std::accumulate(finish.begin() + 1, finish.end(), 0), c.tried);
        }
        ASSERT_EQ(progress.windows().size(), 1);
        EXPECT_TRUE(progress.windows().first()->closed);
    }
}
