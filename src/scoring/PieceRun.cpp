#include "scoring/PieceRun.h"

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
    for (std::thread& thread : m_threads)
        thread.join();
}

void WorkerPool::start(Batch& batch, int helpers)
{
    if (helpers <= 0)
        return;
    {
        const std::lock_guard lock(m_mutex);
        for (int index = 1; index <= helpers; ++index)
            m_queue.push_back({&batch, index});
        batch.outstanding += helpers;
        // Enough threads that every queued task can start at once.
        while (m_free < int(m_queue.size())) {
            m_threads.emplace_back([this] { serve(); });
            ++m_free;
        }
    }
    m_queued.notify_all();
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
