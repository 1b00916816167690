#include "scoring/PieceRun.h"

#include <exception>

WorkerPool& WorkerPool::shared()
{
    static WorkerPool pool;
    return pool;
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_queued.notify_all();
    // A thread may have started another just before the pool closed.
    for (;;) {
        std::vector<std::thread> threads;
        {
            const std::lock_guard lock(m_mutex);
            threads.swap(m_threads);
        }
        if (threads.empty())
            return;
        for (std::thread& thread : threads)
            thread.join();
    }
}

void WorkerPool::start(Batch& batch, int helpers)
{
    if (helpers <= 0)
        return;
    int missing = 0;
    {
        const std::lock_guard lock(m_mutex);
        for (int index = 1; index <= helpers; ++index)
            m_queue.push_back({&batch, index});
        batch.outstanding += helpers;
        // Enough threads that every queued task can start at once.
        missing = std::max(0, int(m_queue.size()) - m_free);
        m_free += missing;
    }
    m_queued.notify_all();
    if (missing > 0)
        spawn(missing);
}

// Under the lock, as the new thread cannot take a task before that; the threads already serving
// hold their task meanwhile. The new thread starts the others, `count` in all with itself.
void WorkerPool::spawn(int count)
{
    const std::lock_guard lock(m_mutex);
    if (m_closing) {
        m_free -= count;
        return;
    }
    try {
        m_threads.emplace_back([this, count] {
            // Half of the rest each, so that the last of eight starts after three starts rather
            // than seven (a start is slow on a virtual machine, and slower still under load).
            const int rest = count - 1;
            if (rest > 0)
                spawn(rest - rest / 2);
            if (rest > 1)
                spawn(rest / 2);
            serve();
        });
    } catch (const std::exception&) {
        // No more threads: the tasks left are done by the caller of the batch, which takes them
        // back in finish().
        m_free -= count;
    }
}

void WorkerPool::finish(Batch& batch)
{
    std::unique_lock lock(m_mutex);
    const auto withdrawn =
        std::erase_if(m_queue, [&batch](const Queued& queued) { return queued.batch == &batch; });
    batch.outstanding -= int(withdrawn);
    m_finished.wait(lock, [&batch] { return batch.outstanding == 0; });
}

void WorkerPool::serve()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_queued.wait(lock, [this] { return m_closing || !m_queue.empty(); });
        if (m_queue.empty())
            return; // closing
        const Queued next = m_queue.front();
        m_queue.erase(m_queue.begin());
        --m_free;
        lock.unlock();
        next.batch->task(next.index);
        lock.lock();
        ++m_free;
        if (--next.batch->outstanding == 0)
            m_finished.notify_all();
    }
}
