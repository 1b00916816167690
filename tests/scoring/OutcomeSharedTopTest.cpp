// The top nodes of the outcome tree shared between the walk's threads: each worked out once,
// read by every thread below it, and the counts the same as a walk that shares nothing, whatever
// the size, the threads or where a cancel stops the walk.
#include "OutcomePool.h"

#include "model/HarborvaleGlobals.h"
#include "scoring/OutcomePlan.h"
#include "scoring/OutcomeRanking.h"
#include "scoring/OutcomeSharedTop.h"
#include "scoring/OutcomeTree.h"
#include "scoring/OutcomeWalk.h"
#include "scoring/OutcomeWalker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A pool's open games as the run walks them (16 or fewer teams left: from the third round on), and
// working copies of its entries, each with its counts zeroed.
struct Walkable
{
    explicit Walkable(const PoolShape& shape)
        : pool(GeneratePool(shape)),
          tree(feederBase(pool->teamsLeft), firstRoundGames(pool->teamsLeft), pool->results(),
               pool->ScoringSystem()),
          plan(tree)
    {}

    static int feederBase(int teamsLeft) { return teamsLeft > 8 ? 32 : teamsLeft > 4 ? 48 : 56; }
    static int firstRoundGames(int teamsLeft) { return teamsLeft > 8 ? 8 : teamsLeft > 4 ? 4 : 2; }

    std::vector<std::shared_ptr<EntryClass>> copies() const
    {
        std::vector<std::shared_ptr<EntryClass>> made;
        for (int k = 1; k < pool->entries.size(); ++k) {
            auto copy = std::make_shared<EntryClass>();
            HarborvaleGlobals::CopyEntry(*pool->entries[k], *copy);
            copy->finish.fill(0);
            copy->bestPossScore = 0;
            made.push_back(copy);
        }
        return made;
    }

    std::unique_ptr<OutcomePool> pool;
    OutcomeTree tree;
    OutcomePlan plan;
};

QList<EntryClass*> pointers(const std::vector<std::shared_ptr<EntryClass>>& copies)
{
    QList<EntryClass*> list;
    for (const auto& copy : copies)
        list.append(copy.get());
    return list;
}

struct Written
{
    QList<QList<int>> finishes;
    QList<double> best;

    bool operator==(const Written&) const = default;
};

// Walks the pool on the threads, stopping after the checkpoint `stopAfter` (-1: never), and
// returns what the walk writes into fresh copies, with the depths it shared.
Written walked(const Walkable& walkable, int threads, qint64 stopAfter, int* sharedDepths = nullptr)
{
    const auto copies = walkable.copies();
    OutcomeWalk walk(walkable.tree, {pointers(copies)}, 6, threads);
    const qint64 outcomes = walkable.tree.Count();
    QList<qint64> checkpoints{1};
    for (qint64 at = 1 + outcomes / 50; at < outcomes; at += outcomes / 50)
        checkpoints.append(at);
    checkpoints.append(outcomes);
    walk.Walk(checkpoints, [stopAfter](qint64 checkpoint) { return checkpoint != stopAfter; });
    walk.WriteResults();
    if (sharedDepths)
        *sharedDepths = walk.SharedDepths();
    Written written;
    for (const auto& copy : copies) {
        written.finishes.append(copy->finish);
        written.best.append(copy->bestPossScore);
    }
    return written;
}

// Nodes at the depths 1 to `depths`: one per path of the results above them.
qint64 nodesDown(const OutcomePlan& plan, int depths)
{
    qint64 nodes = 0;
    for (int depth = 1; depth <= depths; ++depth)
        nodes += plan.outcomesBelow.front() / plan.outcomesBelow[size_t(depth)];
    return nodes;
}

} // namespace

TEST(OutcomeSharedTop, AThreadFillsANodeOnceAndTheOthersReadIt)
{
    OutcomeSharedTop top;
    top.start(2, 2, 10, false);
    const auto first = top.acquire(1, 0);
    ASSERT_NE(first.node, nullptr);
    EXPECT_TRUE(first.fill);
    top.filled(1, first.slot);
    const auto again = top.acquire(1, 0);
    EXPECT_EQ(again.node, first.node);
    EXPECT_FALSE(again.fill) << "a node already worked out is read, not worked out again";

    // Both rooms of depth 1 held: a third node has no room, and the thread works it out alone.
    const auto second = top.acquire(1, 64);
    ASSERT_NE(second.node, nullptr);
    top.filled(1, second.slot);
    top.release(1, first.slot);
    top.release(1, again.slot);
    const auto held = top.acquire(1, 64);
    EXPECT_FALSE(held.fill);
    const auto third = top.acquire(1, 128);
    EXPECT_TRUE(third.fill) << "the room no thread holds is taken";
    EXPECT_EQ(third.node, first.node);
    EXPECT_EQ(top.acquire(1, 192).node, nullptr) << "every room is held";
    EXPECT_EQ(top.nodesFilled(), 3);

    // A node whose working out failed is worked out by the next thread that needs it.
    top.abandon(1, third.slot);
    const auto retried = top.acquire(1, 128);
    EXPECT_TRUE(retried.fill);
}

TEST(OutcomeSharedTop, NodesOneAfterAnotherTakeTheFirstFreeRoomsButNeverTheLastNodeUsed)
{
    // Of four rooms two serve: the memory touched is that of the nodes in use, and the node used
    // last, whose later pieces may still come, stays.
    OutcomeSharedTop top;
    top.start(1, 4, 10, false);
    std::vector<OutcomeNode*> rooms;
    for (const qint64 first : {0, 64, 128, 192}) {
        const auto lease = top.acquire(1, first);
        ASSERT_TRUE(lease.fill);
        top.filled(1, lease.slot);
        top.release(1, lease.slot);
        rooms.push_back(lease.node);
    }
    EXPECT_EQ(rooms[2], rooms[0]);
    EXPECT_EQ(rooms[3], rooms[1]);
    const auto last = top.acquire(1, 192);
    EXPECT_FALSE(last.fill);
}

TEST(OutcomeSharedTop, ThreadsTakingPiecesInTurnWorkOutEachTopNodeOnceAndCountAlike)
{
    // Walkers taking the pieces in turn, as threads do, each piece held and let go in order: every
    // node above the pieces is worked out exactly once, and the counts are those of one walker.
    for (const auto& shape :
         {PoolShapeOf(21, 16, 300), PoolShapeOf(22, 16, 120, -40), PoolShapeOf(23, 11, 200), PoolShapeOf(24, 6, 80)}) {
        const Walkable walkable(shape);
        const auto copies = walkable.copies();
        const OutcomeRanking ranking(walkable.plan, pointers(copies), 6);
        const qint64 outcomes = walkable.tree.Count();
        OutcomeWalker alone(walkable.plan, ranking);
        alone.walk(0, outcomes);
        for (const int walkers : {2, 3, 8}) {
            for (int pieceDepth = 2; pieceDepth < walkable.plan.levels; pieceDepth += 3) {
                SCOPED_TRACE(testing::Message() << shape.teamsLeft << " teams left, " << shape.entries
                                                << " entries, " << walkers << " walkers, pieces at depth "
                                                << pieceDepth);
                const int depths = pieceDepth - 1;
                OutcomeSharedTop top;
                top.start(depths, walkers + 2, size_t(ranking.groups), walkable.plan.negativePoints);
                std::vector<OutcomeWalker> threads(static_cast<size_t>(walkers));
                for (OutcomeWalker& walker : threads)
                    walker.start(walkable.plan, ranking, &top);
                const qint64 size = walkable.plan.outcomesBelow[size_t(pieceDepth)];
                for (qint64 piece = 0; piece * size < outcomes; ++piece)
                    threads[size_t(piece % walkers)].walk(piece * size, std::min(outcomes, (piece + 1) * size));
                std::vector<int> summed(alone.counts().size(), 0);
                for (const OutcomeWalker& walker : threads)
                    for (size_t at = 0; at < summed.size(); ++at)
                        summed[at] += walker.counts()[at];
                EXPECT_EQ(summed, alone.counts());
                EXPECT_EQ(top.nodesFilled(), nodesDown(walkable.plan, depths));
            }
        }
    }
}

TEST(OutcomeSharedTop, AWalkerFindingEveryRoomHeldWorksTheNodesOutOnItsOwn)
{
    const Walkable walkable(PoolShapeOf(25, 16, 150));
    const auto copies = walkable.copies();
    const OutcomeRanking ranking(walkable.plan, pointers(copies), 6);
    const qint64 outcomes = walkable.tree.Count();
    OutcomeWalker alone(walkable.plan, ranking);
    alone.walk(0, outcomes);

    OutcomeSharedTop top;
    top.start(3, 1, size_t(ranking.groups), false);
    // Another thread holds the only room at depth 2, for a node this walker never needs there.
    const auto held = top.acquire(2, outcomes);
    ASSERT_TRUE(held.fill);
    top.filled(2, held.slot);
    OutcomeWalker walker(walkable.plan, ranking, &top);
    const qint64 size = walkable.plan.outcomesBelow[4];
    for (qint64 piece = 0; piece * size < outcomes; ++piece)
        walker.walk(piece * size, (piece + 1) * size);
    EXPECT_EQ(walker.counts(), alone.counts());
}

TEST(OutcomeSharedTop, WalksOnManyThreadsCountAsOneThreadDoesWhereverACancelStopsThem)
{
    // The first checkpoint falls while the first top nodes are still being worked out.
    struct Case
    {
        PoolShape shape;
        int threads;
    };
    const Case cases[] = {
        {PoolShapeOf(31, 16, 400), 8},       {PoolShapeOf(32, 16, 2000), 3}, {PoolShapeOf(33, 16, 250, -60), 8},
        {PoolShapeOf(34, 12, 900), 5},       {PoolShapeOf(35, 16, 60), 2},
    };
    for (const auto& [shape, threads] : cases) {
        const Walkable walkable(shape);
        const qint64 outcomes = walkable.tree.Count();
        for (const qint64 stopAfter : {qint64(1), 1 + outcomes / 50, 1 + 37 * (outcomes / 50), qint64(-1)}) {
            SCOPED_TRACE(testing::Message() << shape.teamsLeft << " teams left, " << shape.entries
                                            << " entries, " << threads << " threads, stop after "
                                            << stopAfter);
            int sharedDepths = 0;
            const Written many = walked(walkable, threads, stopAfter, &sharedDepths);
            EXPECT_GT(sharedDepths, 0);
            EXPECT_EQ(many, walked(walkable, 1, stopAfter));
        }
    }
}
