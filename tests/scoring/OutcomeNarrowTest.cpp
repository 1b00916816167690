// The walk on floats: chosen only where every value it meets is exact in a float, and then
// counting exactly as the walk on doubles, over whole walks and walks cut into short ranges. And
// the outcome tree's points, worked out on several threads, equal to one thread's.
#include "OutcomePool.h"

#include "scoring/OutcomePlan.h"
#include "scoring/OutcomeRanking.h"
#include "scoring/OutcomeTree.h"
#include "scoring/OutcomeWalker.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Bundles a generated pool with an outcome tree and plan built over its results, plus plain
// pointers to the entries that the ranking takes. The members are built in the order they are
// declared, so the pool exists before the tree reads its results and scoring system, and the tree
// exists before the plan is built from it.
struct Ranked
{
    // The tree's first two arguments depend on the shape: 32 and 8 when more than eight teams are
    // left, and 48 and 4 otherwise.
    explicit Ranked(const PoolShape& shape)
        : pool(GeneratePool(shape)),
          tree(shape.teamsLeft > 8 ? 32 : 48, shape.teamsLeft > 8 ? 8 : 4, pool->results(), pool->ScoringSystem()),
          plan(tree)
    {
        // Starts at 1 to leave out entries[0], the results. The pointers stay valid for as long as
        // the pool owns its entries.
        for (int k = 1; k < pool->entries.size(); ++k)
            copies.append(pool->entries[k].get());
    }

    std::unique_ptr<OutcomePool> pool;
    OutcomeTree tree;
    OutcomePlan plan;
    QList<EntryClass*> copies;
};

// The walk's counts over every outcome, in ranges of `step` outcomes (0: in one).
std::vector<int> countsOf(const OutcomePlan& plan, const OutcomeRanking& ranking, qint64 step = 0)
{
    // One walker is fed range after range, and its counts add up over every walk call before they
    // are read.
    OutcomeWalker walker(plan, ranking);
    // The walk covers outcomes 0 up to this total, and each range stops just before its end. With
    // 20 outcomes and a step of 7, the ranges are [0,7), [7,14) and [14,20), because the std::min
    // call clips the last one.
    const qint64 outcomes = plan.outcomesBelow.front();
    if (step <= 0)
        step = outcomes;
    for (qint64 begin = 0; begin < outcomes; begin += step)
        walker.walk(begin, std::min(begin + step, outcomes));
    return walker.counts();
}

} // namespace

TEST(OutcomeRanking, NarrowWhereEveryValueTheWalkMeetsIsExactInAFloat)
{
    struct Case
    {
        const char* what;
        std::optional<double> firstScore; // the first copy's score, in place of its own
        bool narrow;
    };
    const Case cases[] = {
        {"whole points", std::nullopt, true},
        {"a half point", 120.5, true},
        {"a tenth, which no binary number holds", 120.1, false},
        {"2^23 + 1: whole units of 1 below 2^24", 8388609.0, true},
        {"2^24 + 1: past 2^24 units of 1, and odd", 16777217.0, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        Ranked ranked(PoolShapeOf(61, 16, 60));
        // The score is changed before the ranking is built, so the ranking sees the new value when
        // it chooses between floats and doubles.
        if (one.firstScore)
            ranked.copies.first()->score = *one.firstScore;
        const OutcomeRanking ranking(ranked.plan, ranked.copies, 6);
        EXPECT_EQ(ranking.narrow, one.narrow);
        // When the ranking is not narrow, no float root is compared.
        if (!ranking.narrow)
            continue;
        // Every group, score and most in the float root must match the double root exactly once
        // widened to double. A float holds 24 significant bits, so every whole number up to 2^24
        // is exact, while 16777217 rounds to 16777216.
        ASSERT_EQ(ranking.narrowRoot.size, ranking.root.size);
        EXPECT_EQ(ranking.narrowRoot.threshold, ranking.root.threshold);
        for (size_t group = 0; group < ranking.root.size; ++group) {
            EXPECT_EQ(ranking.narrowRoot.group[group], ranking.root.group[group]);
            EXPECT_EQ(double(ranking.narrowRoot.score[group]), ranking.root.score[group]);
            EXPECT_EQ(double(ranking.narrowRoot.most[group]), ranking.root.most[group]);
        }
    }
}

TEST(OutcomeWalker, AWalkOnFloatsCountsAsTheWalkOnDoubles)
{
    struct Case
    {
        const char* what;
        PoolShape shape;
    };
    const Case cases[] = {
        {"16 teams left", PoolShapeOf(62, 16, 300)},
        {"negative points", PoolShapeOf(63, 16, 200, -200)},
        {"11 teams left", PoolShapeOf(64, 11, 150)},
        {"every entry tied", [] {
             PoolShape shape = PoolShapeOf(65, 16, 40);
             shape.allTied = true;
             return shape;
         }()},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const Ranked ranked(one.shape);
        // The ranking is not const because narrow is switched off below, so the same ranking is
        // also walked on doubles.
        OutcomeRanking ranking(ranked.plan, ranked.copies, 6);
        ASSERT_TRUE(ranking.narrow);
        const std::vector<int> onFloats = countsOf(ranked.plan, ranking);
        // Ranges that end inside the last game's pairs of results, and ranges of one outcome.
        EXPECT_EQ(countsOf(ranked.plan, ranking, 7), onFloats);
        EXPECT_EQ(countsOf(ranked.plan, ranking, 1), onFloats);
        // With narrow off, the walk runs on doubles, and its counts over one range and over ranges
        // of 7 must equal the counts taken on floats.
        ranking.narrow = false;
        EXPECT_EQ(countsOf(ranked.plan, ranking), onFloats);
        EXPECT_EQ(countsOf(ranked.plan, ranking, 7), onFloats);
    }
}

TEST(OutcomeTree, PointsWorkedOutOnSeveralThreadsEqualOneThreads)
{
    // Three seeds with random rules, so the rounds' points differ from one pool to the next.
    for (const quint32 seed : {71u, 72u, 73u}) {
        PoolShape shape = PoolShapeOf(seed, 16, 20);
        shape.randomRules = true;
        const auto pool = GeneratePool(shape);
        // The last argument is the thread count. This tree, built on a single thread, is the one
        // the others are checked against.
        const OutcomeTree one(32, 8, pool->results(), pool->ScoringSystem(), 1);
        for (const int threads : {2, 5, 8}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << threads << " threads");
            const OutcomeTree several(32, 8, pool->results(), pool->ScoringSystem(), threads);
            ASSERT_EQ(several.levels().size(), one.levels().size());
            for (qsizetype level = 0; level < one.levels().size(); ++level) {
                EXPECT_EQ(several.levels()[level].winners, one.levels()[level].winners);
                EXPECT_EQ(several.levels()[level].points, one.levels()[level].points);
            }
        }
    }
}
