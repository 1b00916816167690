#pragma once
// OutcomeWalk: counts, over the outcomes of an OutcomeTree, how often each working copy takes each
// paying place within its ranking, and finds the best score each reaches. The outcomes are cut
// into many more pieces than threads, taken in order by whichever thread is free; each thread
// keeps its own counts, summed at the end, so the result never depends on the number of threads.

#include "scoring/OutcomeRanking.h"
#include "scoring/OutcomeTree.h"

#include <QList>

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

class EntryClass;
class OutcomePlan;
class OutcomeSharedTop;
class OutcomeWalker;

class OutcomeWalk
{
public:
    // rankings: the copies ranked together (the ordinary entries, then the quick picks), each
    // copy's score its actual score; the walk keeps lists of its own, so they may be temporaries.
    // places: the paying places. threads: 0 for one per core.
    OutcomeWalk(const OutcomeTree& tree, const std::vector<std::span<EntryClass* const>>& rankings, int places,
                int threads);
    ~OutcomeWalk();
    OutcomeWalk(const OutcomeWalk&) = delete;
    OutcomeWalk& operator=(const OutcomeWalk&) = delete;

    // Walks every outcome from 0 on. Once the outcomes before a checkpoint are all counted,
    // afterCheckpoint(checkpoint) is called on this thread, checkpoints in order; its false stops
    // the walk there, and the counts then cover exactly the outcomes before that checkpoint.
    void Walk(const QList<qint64>& checkpoints,
              const std::function<bool(qint64 checkpoint)>& afterCheckpoint);
    // The outcomes the counts cover, from outcome 0.
    qint64 Walked() const { return m_walked; }
    // Adds each copy's counts to its finish(1 ... places) and raises its bestPossScore to the best
    // score it reached in the outcomes walked. A copy's finish must reach the last place
    // (std::out_of_range otherwise).
    void WriteResults();

    // The working memory that walks keep for the next walk, over every pool: how many sets are
    // held (one per walk running at the time, at most), and frees them.
    static int KeptWorkspaces();
    static void FreeKeptWorkspaces();

    // The depths of the tree's top the last walk shared between its threads (0: none).
    int SharedDepths() const { return m_sharedDepths; }

private:
    using Walkers = std::vector<OutcomeWalker>;
    // One walk's walkers, one set per thread and one for the overrun, with the room they made;
    // taken from the kept ones when a walk starts and given back when it ends, so a walk never
    // shares one with another walk running at the same time (on another pool, or nested).
    struct Workspace
    {
        std::vector<Walkers> threads;
        Walkers overrun;
        std::vector<std::unique_ptr<OutcomeSharedTop>> tops; // by ranking
        std::vector<OutcomeRanking> rankings;                // their arrays' room, for the next walk
    };

    static std::mutex& keptMutex();
    static std::vector<std::unique_ptr<Workspace>>& kept();

    // The walkers of a set started on this walk's rankings, with no counts; shared: taking the
    // top nodes from the workspace's shared tops.
    Walkers& startWalkers(Walkers& walkers, bool shared) const;
    // The depth of the pieces' roots: whole subtrees, many more of them than threads.
    int pieceDepth(int threads) const;

    std::unique_ptr<OutcomePlan> m_plan;
    std::vector<OutcomeRanking> m_rankings;
    std::unique_ptr<Workspace> m_workspace;
    int m_threads = 1;     // the threads this walk may use
    int m_usedThreads = 0; // the threads whose walkers hold counts
    // Counted past the checkpoint where the walk stopped; taken off again.
    bool m_overrun = false;
    qint64 m_members = 0;
    qint64 m_walked = 0;
    int m_sharedDepths = 0; // of the tree's top, shared between the threads in the last walk
};
