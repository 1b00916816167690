#include "scoring/OutcomeWalk.h"

#include "model/EntryClass.h"
#include "scoring/OutcomeBestScores.h"
#include "scoring/OutcomePlan.h"
#include "scoring/OutcomeRanking.h"
#include "scoring/OutcomeSharedTop.h"
#include "scoring/OutcomeWalker.h"
#include "scoring/PieceRun.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace {

// Below this much work (outcomes times copies) the walk stays on the calling thread.
constexpr qint64 kParallelWork = qint64(1) << 17;
// Pieces per thread: enough that a thread finishing early finds more to take, few enough that
// the nodes a thread works out again at the top of each piece stay a small share of the work.
constexpr qint64 kPiecesPerThread = 32;
// Pieces on one thread: only the calling thread's hand-backs between them.
constexpr qint64 kPiecesAlone = 64;

} // namespace

std::mutex& OutcomeWalk::keptMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The workspaces of the walks that ended, ready for the next.
std::vector<std::unique_ptr<OutcomeWalk::Workspace>>& OutcomeWalk::kept()
{
    static std::vector<std::unique_ptr<Workspace>> workspaces;
    return workspaces;
}

int OutcomeWalk::KeptWorkspaces()
{
    const std::lock_guard lock(keptMutex());
    return int(kept().size());
}

void OutcomeWalk::FreeKeptWorkspaces()
{
    {
        std::vector<std::unique_ptr<Workspace>> freed;
        const std::lock_guard lock(keptMutex());
        freed.swap(kept());
    }
    // The room the workspaces gave back goes back to the system.
    OutcomeMemory::ReleaseUnused();
}

OutcomeWalk::OutcomeWalk(const OutcomeTree& tree, const std::vector<std::span<EntryClass* const>>& rankings,
                         int places, int threads)
    : m_plan(std::make_unique<OutcomePlan>(tree)), m_threads(threads > 0 ? threads : CoreCount())
{
    {
        const std::lock_guard lock(keptMutex());
        if (!kept().empty()) {
            m_workspace = std::move(kept().back());
            kept().pop_back();
        }
    }
    if (!m_workspace)
        m_workspace = std::make_unique<Workspace>();
    m_rankings = std::move(m_workspace->rankings);
    m_rankings.resize(rankings.size());
    for (size_t r = 0; r < rankings.size(); ++r) {
        m_rankings[r].build(*m_plan, rankings[r], places, m_threads);
        m_members += qint64(rankings[r].size());
    }
}

OutcomeWalk::~OutcomeWalk()
{
    try {
        for (OutcomeRanking& ranking : m_rankings)
            ranking.copies.clear(); // the copies go when the run ends; the room stays
        m_workspace->rankings = std::move(m_rankings);
        const std::lock_guard lock(keptMutex());
        kept().push_back(std::move(m_workspace));
    } catch (...) {
        // Not kept: the next walk makes its own.
    }
}

OutcomeWalk::Walkers& OutcomeWalk::startWalkers(Walkers& walkers, bool shared) const
{
    walkers.resize(m_rankings.size());
    for (size_t r = 0; r < m_rankings.size(); ++r)
        walkers[r].start(*m_plan, m_rankings[r], shared ? m_workspace->tops[r].get() : nullptr);
    return walkers;
}

int OutcomeWalk::pieceDepth(int threads) const
{
    const qint64 outcomes = m_plan->outcomesBelow.front();
    const qint64 wanted = threads > 1 ? kPiecesPerThread * threads : kPiecesAlone;
    int depth = 0;
    while (depth < m_plan->levels && outcomes / m_plan->outcomesBelow[size_t(depth)] < wanted)
        ++depth;
    return depth;
}

void OutcomeWalk::Walk(const QList<qint64>& checkpoints, const std::function<bool(qint64)>& afterCheckpoint)
{
    const qint64 outcomes = m_plan->outcomesBelow.front();
    const int threads = outcomes * m_members < kParallelWork ? 1 : m_threads;
    const int depth = pieceDepth(threads);
    // The nodes above the pieces' roots are shared: each is worked out once, not once per piece
    // below it. A piece's root serves that piece alone, and the last game has no node.
    m_sharedDepths = threads > 1 ? std::min(depth - 1, m_plan->levels - 1) : 0;
    auto& tops = m_workspace->tops;
    while (tops.size() < m_rankings.size())
        tops.push_back(std::make_unique<OutcomeSharedTop>());
    if (m_sharedDepths > 0)
        for (size_t r = 0; r < m_rankings.size(); ++r)
            tops[r]->start(m_sharedDepths, threads + 2, size_t(m_rankings[r].groups), m_plan->negativePoints,
                           m_rankings[r].narrow);
    auto& workers = m_workspace->threads;
    if (int(workers.size()) < threads)
        workers.resize(size_t(threads));
    // Every thread's walkers are started here, whether or not the thread takes a piece.
    ParallelRanges(threads, threads, 1, [&](qint64 begin, qint64 end) {
        for (qint64 index = begin; index < end; ++index)
            startWalkers(workers[size_t(index)], m_sharedDepths > 0);
    });
    m_usedThreads = threads;
    m_overrun = false;
    const qint64 size = m_plan->outcomesBelow[size_t(depth)];
    const qint64 pieces = (outcomes + size - 1) / size;
    PieceRun run(pieces, threads);

    qsizetype nextCheckpoint = 0;
    qint64 stoppedAt = -1;
    // Hands the checkpoints the counted outcomes have passed to the caller, in order.
    const auto between = [&]() {
        if (stoppedAt >= 0)
            return false;
        const qint64 counted = std::min(run.donePrefix() * size, outcomes);
        while (nextCheckpoint < checkpoints.size() &&
               std::min(checkpoints[nextCheckpoint], outcomes) <= counted) {
            const qint64 checkpoint = checkpoints[nextCheckpoint++];
            m_walked = std::min(checkpoint, outcomes);
            if (!afterCheckpoint(checkpoint)) {
                stoppedAt = m_walked;
                return false;
            }
        }
        return true;
    };
    const qint64 handedOut = run.run(
        [&](qint64 piece, int thread) {
            for (OutcomeWalker& walker : workers[size_t(thread)])
                walker.walk(piece * size, std::min((piece + 1) * size, outcomes));
        },
        between);

    if (stoppedAt < 0) {
        m_walked = outcomes;
        return;
    }
    // The pieces handed out are all counted; what lies past the checkpoint is taken off again.
    m_overrun = true;
    for (OutcomeWalker& walker : startWalkers(m_workspace->overrun, false))
        walker.walk(stoppedAt, std::min(handedOut * size, outcomes));
}

// Each thread's counts are summed over the few groups that took a place; the best scores are
// found group by group on all threads; then each copy takes its group's, copy by copy on all
// threads.
void OutcomeWalk::WriteResults()
{
    for (size_t r = 0; r < m_rankings.size(); ++r) {
        const OutcomeRanking& ranking = m_rankings[r];
        const size_t stride = size_t(ranking.places) + 1;
        OutcomeVector<int> rowOf;
        AssignPrepared(rowOf, size_t(ranking.groups), -1, m_threads);
        OutcomeVector<int> counts;
        const auto add = [&](const OutcomeWalker& walker, int sign) {
            for (const int group : walker.countedGroups()) {
                int& row = rowOf[size_t(group)];
                if (row < 0) {
                    row = int(counts.size() / stride);
                    counts.resize(counts.size() + stride, 0);
                }
                const int* from = walker.countsOf(group);
                for (size_t place = 0; place < stride; ++place)
                    counts[size_t(row) * stride + place] += sign * from[place];
            }
        };
        for (int thread = 0; thread < m_usedThreads; ++thread)
            add(m_workspace->threads[size_t(thread)][r], 1);
        if (m_overrun)
            add(m_workspace->overrun[r], -1);

        OutcomeVector<double> best;
        AssignPrepared(best, size_t(ranking.groups), 0.0, m_threads);
        const qint64 grain = std::max<qint64>(1, kParallelWork / std::max<qint64>(1, m_walked));
        ParallelRanges(ranking.groups, m_threads, grain, [&](qint64 begin, qint64 end) {
            for (qint64 group = begin; group < end; ++group)
                best[size_t(group)] = OutcomeBestScores::Best(*m_plan, ranking, int(group), m_walked);
        });

        ParallelRanges(qint64(ranking.copies.size()), m_threads, 1024, [&](qint64 begin, qint64 end) {
            for (qint64 member = begin; member < end; ++member) {
                EntryClass& copy = *ranking.copies[size_t(member)];
                const size_t group = size_t(ranking.groupOf[size_t(member)]);
                if (ranking.places >= copy.finish.size())
                    throw std::out_of_range("a copy's finish counts stop short of the last place");
                if (const int row = rowOf[group]; row >= 0)
                    for (int place = 1; place <= ranking.places; ++place)
                        copy.finish[place] += counts[size_t(row) * stride + size_t(place)];
                copy.bestPossScore = std::max(copy.bestPossScore, best[group]);
            }
        });
    }
}
