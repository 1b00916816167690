// A ranking built again on the room of an earlier one (larger or smaller, with or without
// negative points) holds exactly what a ranking built fresh holds.
#include "OutcomePool.h"

#include "model/HarborvaleGlobals.h"
#include "scoring/OutcomePlan.h"
#include "scoring/OutcomeRanking.h"
#include "scoring/OutcomeTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace {

// Holds one generated pool with 16 teams left and the outcome tree and plan over its open games,
// plus raw pointers to its entries; the pointers stay valid only while pool does.
struct RankedEntry
{
    explicit RankedEntry(quint32 seed, int entries, double regionalFinalUpset)
    {
        PoolShape shape;
        shape.seed = seed;
        shape.teamsLeft = 16;
        shape.entries = entries;
        shape.places = 6;
        shape.regionalFinalUpset = regionalFinalUpset;
        pool = GeneratePool(shape);
        // 32 and 8 are the arguments that Walkable::feederBase and firstRoundGames give for more
        // than 8 teams left, which fits the 16 set above.
        tree = std::make_unique<OutcomeTree>(32, 8, pool->results(), pool->ScoringSystem());
        plan = std::make_unique<OutcomePlan>(*tree);
        // k starts at 1 because entries[0] is the results, not a participant, so copies holds
        // entries - 1 pointers.
        for (int k = 1; k < pool->entries.size(); ++k)
            copies.append(pool->entries[k].get());
    }

    std::unique_ptr<OutcomePool> pool;
    std::unique_ptr<OutcomeTree> tree;
    std::unique_ptr<OutcomePlan> plan;
    QList<EntryClass*> copies;
};

// Compares only the first count values: a ranking built again on an earlier, larger room may hold
// stale values beyond its current groups.
bool sameValues(const OutcomeBuffer<double>& a, const OutcomeBuffer<double>& b, size_t count)
{
    return std::equal(a.data(), a.data() + count, b.data());
}

// Checks every field a ranking exposes; buffers are compared only up to fresh.groups.
void expectSame(const OutcomeRanking& built, const OutcomeRanking& fresh)
{
    EXPECT_EQ(built.copies, fresh.copies);
    EXPECT_EQ(built.places, fresh.places);
    EXPECT_EQ(built.groups, fresh.groups);
    EXPECT_EQ(built.groupOf, fresh.groupOf);
    EXPECT_EQ(built.weight, fresh.weight);
    EXPECT_EQ(built.score, fresh.score);
    EXPECT_EQ(built.pick, fresh.pick);
    EXPECT_EQ(built.kind, fresh.kind);
    EXPECT_EQ(built.kindsFrom, fresh.kindsFrom);
    // ASSERT rather than EXPECT, so a size mismatch stops the test before the loop indexes past
    // the shorter list.
    ASSERT_EQ(built.kinds.size(), fresh.kinds.size());
    for (size_t level = 0; level < built.kinds.size(); ++level) {
        ASSERT_EQ(built.kinds[level].size(), fresh.kinds[level].size()) << "level " << level;
        for (size_t at = 0; at < fresh.kinds[level].size(); ++at) {
            const OutcomeRanking::Kind& a = built.kinds[level][at];
            const OutcomeRanking::Kind& b = fresh.kinds[level][at];
            EXPECT_TRUE(a.pick == b.pick && a.lossMost == b.lossMost && a.lossLeast == b.lossLeast)
                << "level " << level << ", kind " << at;
        }
    }
    const size_t groups = size_t(fresh.groups);
    EXPECT_EQ(built.root.size, fresh.root.size);
    EXPECT_TRUE(sameValues(built.root.score, fresh.root.score, groups)) << "the root's score";
    EXPECT_TRUE(sameValues(built.root.most, fresh.root.most, groups)) << "the root's most";
    EXPECT_TRUE(sameValues(built.root.least, fresh.root.least, groups)) << "the root's least";
    EXPECT_EQ(built.root.threshold, fresh.root.threshold);
    EXPECT_EQ(built.margin, fresh.margin);
    EXPECT_EQ(built.exactSums, fresh.exactSums);
    EXPECT_EQ(built.narrow, fresh.narrow);
    // narrowRoot is compared only when the fresh ranking uses it.
    if (fresh.narrow) {
        EXPECT_EQ(built.narrowRoot.size, fresh.narrowRoot.size);
        EXPECT_TRUE(std::equal(built.narrowRoot.most.data(), built.narrowRoot.most.data() + groups,
                               fresh.narrowRoot.most.data()))
            << "the narrow root's most";
    }
}

} // namespace

TEST(OutcomeRanking, BuiltAgainOnEarlierRoomItHoldsWhatAFreshOneHolds)
{
    // The sizes go 600, 250, 40, then 900, so the kept room first shrinks and then must grow past
    // its largest size; -200 makes the regional-final upset a penalty, giving negative points.
    const RankedEntry large(41, 600, 20);
    const RankedEntry penalty(42, 250, -200);
    ASSERT_TRUE(penalty.plan->negativePoints);
    const RankedEntry small(43, 40, 20);
    const RankedEntry larger(44, 900, 20);
    OutcomeRanking kept;
    // penalty comes last again so that a ranking with negative points is rebuilt on room left by
    // one without them.
    for (const RankedEntry* ranked : {&large, &penalty, &small, &larger, &penalty}) {
        SCOPED_TRACE(testing::Message() << ranked->copies.size() << " copies");
        // The last argument is 3 here; the next test varies it between 1 and 8 threads.
        kept.build(*ranked->plan, ranked->copies, 6, 3);
        const OutcomeRanking fresh(*ranked->plan, ranked->copies, 6, 3);
        expectSame(kept, fresh);
    }
    // Built again from its own list of copies, whole and in part: it keeps a list of its own, and
    // the list it reads is the one it replaces.
    kept.build(*penalty.plan, kept.copies, 6, 3);
    expectSame(kept, OutcomeRanking(*penalty.plan, penalty.copies, 6, 3));
    // With 250 entries, penalty has 249 copies, so the subspan of 100 starting at 10 stays in
    // range.
    kept.build(*penalty.plan, std::span<EntryClass* const>(kept.copies).subspan(10, 100), 6, 3);
    expectSame(kept, OutcomeRanking(*penalty.plan, penalty.copies.mid(10, 100), 6, 3));
}

TEST(OutcomeRanking, RankedOnManyThreadsItHoldsWhatOneThreadRanks)
{
    // Enough copies that the sort runs in two parts, then in four, merged back into one order.
    for (const int entries : {9000, 17000}) {
        SCOPED_TRACE(testing::Message() << entries << " copies");
        // Each pool is built fresh, so every size starts from its own generated entries.
        const RankedEntry many(45, entries, 20);
        const OutcomeRanking alone(*many.plan, many.copies, 6, 1);
        // This is the same ranking on 8 threads; the single-thread result above is the expected
        // one.
        const OutcomeRanking shared(*many.plan, many.copies, 6, 8);
        expectSame(shared, alone);
    }
}
