#pragma once
// PieceRun: work cut into numbered pieces, run on a few threads that each take the next piece
// whenever they are free, and ParallelRanges, a loop cut into ranges the same way.

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads kept for the whole process, so that work shared out does not start threads each time.
// A batch runs task(1) to task(helpers) on them; finish() takes back the tasks no thread has
// started yet and waits for the others, so a batch started while the threads are busy (a run
// inside another) never waits for work that is not its own. Missing threads are started by the
// threads themselves, each new one starting half of those still missing, so the caller goes on
// with its own share meanwhile (starting a thread takes about half a millisecond on a virtual
// machine, several under load).
class WorkerPool
{
public:
    struct Batch
    {
        std::function<void(int index)> task;
        int outstanding = 0; // guarded by the pool's mutex
    };

    static WorkerPool& shared();
    ~WorkerPool();

    void start(Batch& batch, int helpers);
    void finish(Batch& batch);

private:
    struct Queued
    {
        Batch* batch;
        int index;
    };

    // Starts `count` threads, each starting the next before it serves.
    void spawn(int count);
    void serve();

    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::condition_variable m_finished;
    std::vector<Queued> m_queue;
    std::vector<std::thread> m_threads;
    int m_free = 0; // threads running no task, or being started
    bool m_closing = false;
};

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
            WorkerPool::Batch helpers{[this, &work](int index) { take(work, index, {}); }};
            // Stops the helpers and waits for them, however this thread leaves.
            struct Stop
            {
                PieceRun& run;
                WorkerPool::Batch& helpers;
                ~Stop()
                {
                    run.stop();
                    WorkerPool::shared().finish(helpers);
                }
            } stopOnExit{*this, helpers};
            WorkerPool::shared().start(helpers, int(std::min<qint64>(m_threads, m_pieces)) - 1);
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
            // Seen before between() is called: pieces that end while it runs get one more call.
            const bool allDone = donePrefix() >= m_pieces;
            if (between && !between())
                stop();
            if (m_stopped.load() || allDone)
                return;
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] {
                return m_stopped.load() || m_prefix >= m_pieces ||
                       m_done[size_t(m_prefix)].load(std::memory_order_acquire);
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

// Runs work(begin, end) over ranges that together cover 0 to count - 1, on up to `threads`
// threads; ranges hold at least `grain` items, so a short loop stays on the calling thread.
// The first failure is passed on once every thread has stopped.
inline void ParallelRanges(qint64 count, int threads, qint64 grain,
                           const std::function<void(qint64 begin, qint64 end)>& work)
{
    if (count <= 0)
        return;
    const qint64 most = std::max<qint64>(1, count / std::max<qint64>(1, grain));
    const qint64 parts = std::min<qint64>(most, qint64(std::max(1, threads)) * 4);
    PieceRun(parts, int(std::min<qint64>(parts, std::max(1, threads))))
        .run([&](qint64 part, int) { work(count * part / parts, count * (part + 1) / parts); }, {});
}

// Sorts the values as std::sort does, in parts on up to `threads` threads that are then merged
// pairwise, each merge into a second array made with the values' own allocator (std::inplace_merge
// would take memory of its own for each merge).
template <typename Values, typename Compare>
void ParallelSort(Values& values, Compare compare, int threads)
{
    const qint64 count = qint64(values.size());
    qint64 parts = 1;
    while (parts * 2 <= threads && count / (parts * 2) >= 4096)
        parts *= 2;
    const auto bound = [&](qint64 part) { return std::ptrdiff_t(count * part / parts); };
    ParallelRanges(parts, int(parts), 1, [&](qint64 begin, qint64 end) {
        for (qint64 part = begin; part < end; ++part)
            std::sort(values.begin() + bound(part), values.begin() + bound(part + 1), compare);
    });
    if (parts == 1)
        return;
    Values merged(values.size(), values.get_allocator());
    Values* from = &values;
    Values* into = &merged;
    for (qint64 width = 1; width < parts; width *= 2) {
        const qint64 merges = parts / (2 * width);
        ParallelRanges(merges, int(merges), 1, [&](qint64 begin, qint64 end) {
            for (qint64 merge = begin; merge < end; ++merge) {
                const qint64 part = merge * 2 * width;
                const auto source = from->begin();
                std::merge(source + bound(part), source + bound(part + width), source + bound(part + width),
                           source + bound(part + 2 * width), into->begin() + bound(part), compare);
            }
        });
        std::swap(from, into);
    }
    if (from != &values)
        values.swap(merged);
}

// One thread per core, at least one.
inline int CoreCount()
{
    return int(std::max(1u, std::thread::hardware_concurrency()));
}
