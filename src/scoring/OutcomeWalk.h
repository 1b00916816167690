#pragma once
// OutcomeWalk: counts, over the outcomes of an OutcomeTree, how often each working copy takes each
// paying place within its ranking, and finds the best score each reaches. A game's points are
// added once per branch as the walk goes down the tree; a copy that can no longer reach a paying
// place below a branch leaves it; a place is one more than the number of strictly higher
// scores. The best scores are searched copy by copy, skipping branches that cannot better what
// was found. The work is spread over several threads, each with its own counts, summed at the
// end, so the result never depends on the number of threads.

#include "scoring/OutcomeTree.h"

#include <QList>

#include <functional>
#include <memory>
#include <vector>

class EntryClass;

class OutcomeWalk
{
public:
    // rankings: the copies ranked together (the ordinary entries, then the quick picks), each
    // copy's score its actual score. places: the paying places. threads: 0 for one per core.
    OutcomeWalk(const OutcomeTree& tree, const QList<QList<EntryClass*>>& rankings, int places, int threads);
    ~OutcomeWalk();
    OutcomeWalk(const OutcomeWalk&) = delete;
    OutcomeWalk& operator=(const OutcomeWalk&) = delete;

    // Walks the outcomes in stretches: from 0 to ends[0] - 1, then to ends[1] - 1, and so on.
    // Stretches are walked several at a time on different threads; after each, in order,
    // afterStretch(its end) is called on this thread, and its false stops the walk there: the
    // counts then cover exactly the stretches up to that one.
    void Walk(const QList<qint64>& ends, const std::function<bool(qint64 end)>& afterStretch);
    // The outcomes the counts cover, from outcome 0.
    qint64 Walked() const { return m_walked; }
    // Adds each copy's counts to its finish(1 ... places) and raises its bestPossScore to the best
    // score it reached in the outcomes walked. A copy's finish must reach the last place
    // (std::out_of_range otherwise).
    void WriteResults();

private:
    struct Plan;
    struct Ranking;
    class Walker;
    class BestSearch;
    struct Worker;

    static void planLevels(const OutcomeTree& tree, Plan& plan);
    static Ranking planRanking(const OutcomeTree& tree, const Plan& plan, const QList<EntryClass*>& copies,
                               int places);
    Worker& worker(int index);
    // Runs work(part, thread) for parts 0 to parts - 1 on up to `threads` threads; the first
    // failure is passed on once all have stopped.
    void inParallel(qint64 parts, int threads, const std::function<void(qint64, int)>& work);

    std::unique_ptr<Plan> m_plan;
    std::vector<Ranking> m_rankings;
    std::vector<std::unique_ptr<Worker>> m_workers;
    qint64 m_members = 0;
    qint64 m_walked = 0;
};
