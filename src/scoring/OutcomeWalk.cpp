#include "scoring/OutcomeWalk.h"

#include "model/EntryClass.h"
#include "scoring/OutcomeBestScores.h"
#include "scoring/OutcomePlan.h"
#include "scoring/OutcomeRanking.h"
#include "scoring/OutcomeWalker.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

// Below this much work (outcomes times copies) the walk stays on the calling thread.
constexpr qint64 kParallelWork = qint64(1) << 17;
// Pieces per thread: enough that a thread finishing early finds more to take, few enough that
// the nodes a thread works out again at the top of each piece stay a small share of the work.
constexpr qint64 kPiecesPerThread = 32;
// Pieces on one thread: only the calling thread's hand-backs between them.
constexpr qint64 kPiecesAlone = 64;

// Runs work(piece, thread) for pieces 0 to pieces - 1, each piece once, on up to `threads`
// threads that take the next piece whenever they are free; pieces are handed out in order. The
// calling thread is thread 0 and calls between() after each of its pieces and while it waits for
// the others; between()'s false stops the handing out. The first failure stops it too and is
// passed on once all threads have stopped. Returns the number of pieces handed out.
class PieceRun
{
public:
    PieceRun(qint64 pieces, int threads)
        : m_pieces(pieces), m_threads(std::max(1, threads)), m_done(size_t(pieces))
    {}

    qint64 run(const std::function<void(qint64 piece, int thread)>& work,
               const std::function<bool()>& between)
    {
        {
            std::vector<std::jthread> helpers;
            // Declared after the helpers, so it stops them before they are joined, however this
            // thread leaves.
            struct Stop
            {
                PieceRun& run;
                ~Stop() { run.stop(); }
            } stopOnExit{*this};
            for (int index = 1; index < m_threads && index < m_pieces; ++index)
                helpers.emplace_back([this, &work, index] { take(work, index, {}); });
            take(work, 0, between);
            waitForAll(between);
        }
        if (m_failure)
            std::rethrow_exception(m_failure);
        return std::min(m_next.load(), m_pieces);
    }

    // The pieces from 0 on that are all done.
    qint64 donePrefix()
    {
        while (m_prefix < m_pieces && m_done[size_t(m_prefix)].load(std::memory_order_acquire))
            ++m_prefix;
        return m_prefix;
    }

private:
    void take(const std::function<void(qint64, int)>& work, int thread, const std::function<bool()>& between)
    {
        try {
            while (!m_stopped.load()) {
                const qint64 piece = m_next++;
                if (piece >= m_pieces)
                    return;
                work(piece, thread);
                m_done[size_t(piece)].store(true, std::memory_order_release);
                notify();
                if (between && !m_stopped.load() && !between())
                    stop();
            }
        } catch (...) {
            {
                const std::lock_guard lock(m_mutex);
                if (!m_failure)
                    m_failure = std::current_exception();
            }
            stop();
        }
    }

    // Calls between() once more after the last piece is done, even when the others did them all.
    void waitForAll(const std::function<bool()>& between)
    {
        for (;;) {
            if (m_stopped.load())
                return;
            if (between && !between())
                stop();
            if (m_stopped.load() || donePrefix() >= m_pieces)
                return;
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] {
                return m_stopped.load() || m_done[size_t(m_prefix)].load(std::memory_order_acquire);
            });
        }
    }

    void notify()
    {
        {
            const std::lock_guard lock(m_mutex);
        }
        m_changed.notify_all();
    }

    void stop()
    {
        m_stopped = true;
        notify();
    }

    const qint64 m_pieces;
    const int m_threads;
    std::vector<std::atomic<bool>> m_done;
    std::atomic<qint64> m_next{0};
    std::atomic<bool> m_stopped{false};
    qint64 m_prefix = 0; // read by the calling thread only
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::exception_ptr m_failure;
};

} // namespace

OutcomeWalk::OutcomeWalk(const OutcomeTree& tree, const QList<QList<EntryClass*>>& rankings, int places,
                         int threads)
    : m_plan(std::make_unique<OutcomePlan>(tree))
{
    m_rankings.reserve(size_t(rankings.size()));
    for (const auto& copies : rankings) {
        m_rankings.emplace_back(*m_plan, copies, places);
        m_members += copies.size();
    }
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    m_workers.resize(size_t(threads > 0 ? threads : cores));
}

OutcomeWalk::~OutcomeWalk() = default;

OutcomeWalk::Walkers OutcomeWalk::newWalkers() const
{
    Walkers walkers;
    walkers.reserve(m_rankings.size());
    for (const OutcomeRanking& ranking : m_rankings)
        walkers.emplace_back(*m_plan, ranking);
    return walkers;
}

OutcomeWalk::Walkers& OutcomeWalk::worker(int index)
{
    auto& slot = m_workers[size_t(index)];
    if (!slot)
        slot = std::make_unique<Walkers>(newWalkers());
    return *slot;
}

qint64 OutcomeWalk::pieceSize(int threads) const
{
    const qint64 outcomes = m_plan->outcomesBelow.front();
    const qint64 wanted = threads > 1 ? kPiecesPerThread * threads : kPiecesAlone;
    int depth = 0;
    while (depth < m_plan->levels && outcomes / m_plan->outcomesBelow[size_t(depth)] < wanted)
        ++depth;
    return m_plan->outcomesBelow[size_t(depth)];
}

void OutcomeWalk::Walk(const QList<qint64>& checkpoints, const std::function<bool(qint64)>& afterCheckpoint)
{
    const qint64 outcomes = m_plan->outcomesBelow.front();
    const int threads = outcomes * m_members < kParallelWork ? 1 : int(m_workers.size());
    for (int index = 0; index < threads; ++index)
        worker(index); // made here, not on the threads
    const qint64 size = pieceSize(threads);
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
            for (OutcomeWalker& walker : *m_workers[size_t(thread)])
                walker.walk(piece * size, std::min((piece + 1) * size, outcomes));
        },
        between);

    if (stoppedAt < 0) {
        m_walked = outcomes;
        return;
    }
    // The pieces handed out are all counted; what lies past the checkpoint is taken off again.
    m_overrun = std::make_unique<Walkers>(newWalkers());
    for (OutcomeWalker& walker : *m_overrun)
        walker.walk(stoppedAt, std::min(handedOut * size, outcomes));
}

void OutcomeWalk::WriteResults()
{
    const int threads = int(m_workers.size());
    for (size_t r = 0; r < m_rankings.size(); ++r) {
        const OutcomeRanking& ranking = m_rankings[r];
        const size_t stride = size_t(ranking.places) + 1;
        std::vector<int> counts(size_t(ranking.groups) * stride, 0);
        for (const auto& walkers : m_workers)
            if (walkers)
                std::transform(counts.begin(), counts.end(), (*walkers)[r].counts().begin(), counts.begin(),
                               std::plus<>());
        if (m_overrun)
            std::transform(counts.begin(), counts.end(), (*m_overrun)[r].counts().begin(), counts.begin(),
                           std::minus<>());

        std::vector<double> best(size_t(ranking.groups), 0.0);
        const qint64 groups = ranking.groups;
        const qint64 parts = groups * m_walked < kParallelWork ? 1 : std::min(groups, qint64(threads) * 16);
        PieceRun(parts, parts == 1 ? 1 : threads)
            .run(
                [&](qint64 part, int) {
                    for (qint64 group = groups * part / parts; group < groups * (part + 1) / parts; ++group)
                        best[size_t(group)] = OutcomeBestScores::Best(*m_plan, ranking, int(group), m_walked);
                },
                {});

        for (int member = 0; member < ranking.copies.size(); ++member) {
            EntryClass& copy = *ranking.copies[member];
            const size_t group = size_t(ranking.groupOf[size_t(member)]);
            for (int place = 1; place <= ranking.places; ++place) {
                if (place >= copy.finish.size())
                    throw std::out_of_range("a copy's finish counts stop short of the last place");
                copy.finish[place] += counts[group * stride + size_t(place)];
            }
            copy.bestPossScore = std::max(copy.bestPossScore, best[group]);
        }
    }
}
