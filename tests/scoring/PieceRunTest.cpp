// Work shared out on the kept threads: every item once, failures passed on, and a run started
// while the threads are busy with another never waits for that other work.
#include "scoring/PieceRun.h"

#include <gtest/gtest.h>

#include <QList>

#include <future>
#include <latch>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

TEST(PieceRun, RangesCoverEveryItemOnce)
{
    struct Case
    {
        qint64 count;
        int threads;
        qint64 grain;
    };
    for (const Case c : {Case{0, 4, 1}, Case{1, 8, 1}, Case{7, 3, 1}, Case{1000, 8, 1}, Case{1000, 8, 999},
                         Case{1001, 8, 100}, Case{5000, 1, 10}, Case{64, 16, 1}}) {
        std::vector<std::atomic<int>> seen(size_t(c.count));
        ParallelRanges(c.count, c.threads, c.grain, [&](qint64 begin, qint64 end) {
            for (qint64 at = begin; at < end; ++at)
                ++seen[size_t(at)];
        });
        for (qint64 at = 0; at < c.count; ++at)
            ASSERT_EQ(seen[size_t(at)].load(), 1)
                << c.count << " items, " << c.threads << " threads, item " << at;
    }
}

TEST(PieceRun, AFailureOnAnyThreadIsPassedOnAfterTheOthersStop)
{
    std::atomic<int> running{0};
    struct Running
    {
        std::atomic<int>& count;
        explicit Running(std::atomic<int>& count) : count(count) { ++count; }
        ~Running() { --count; }
    };
    EXPECT_THROW(ParallelRanges(800, 8, 1,
                                [&](qint64 begin, qint64 end) {
                                    const Running mine(running);
                                    if (begin == 0)
                                        throw std::out_of_range("failed");
                                    // Work long enough to be under way when the failure comes.
                                    volatile double sum = 0;
                                    for (qint64 at = begin * 1000; at < end * 1000; ++at)
                                        sum = sum + double(at);
                                }),
                 std::out_of_range);
    // Every range that started has ended by the time the failure is passed on.
    EXPECT_EQ(running.load(), 0);
    std::vector<std::atomic<int>> seen(100);
    ParallelRanges(100, 8, 1, [&](qint64 begin, qint64 end) {
        for (qint64 at = begin; at < end; ++at)
            ++seen[size_t(at)];
    });
    for (const auto& count : seen)
        EXPECT_EQ(count.load(), 1) << "the threads serve again after a failure";
}

TEST(PieceRun, ARunInsideABusyRunDoesNotWaitForItsWork)
{
    // The outer run's helper holds its piece until the inner run has ended: an inner run that
    // waited for the busy thread would never end.
    std::promise<void> innerEnded;
    std::shared_future<void> ended = innerEnded.get_future().share();
    std::vector<std::atomic<int>> innerSeen(50);
    bool innerRan = false; // on the calling thread only
    PieceRun(2, 2).run(
        [&](qint64, int thread) {
            if (thread != 0) {
                ended.wait();
                return;
            }
            if (innerRan)
                return;
            innerRan = true;
            ParallelRanges(50, 4, 1, [&](qint64 begin, qint64 end) {
                for (qint64 at = begin; at < end; ++at)
                    ++innerSeen[size_t(at)];
            });
            innerEnded.set_value();
        },
        {});
    for (const auto& count : innerSeen)
        EXPECT_EQ(count.load(), 1);
}

TEST(PieceRun, ASortInPartsGivesWhatOneSortGives)
{
    // Sizes that make one part, several, and parts of unequal length; many equal values.
    for (const int count : {0, 10, 5000, 40000, 70001}) {
        for (const int threads : {1, 3, 8}) {
            std::vector<int> values(static_cast<size_t>(count));
            quint32 state = 7;
            for (int& value : values) {
                state = state * 1664525u + 1013904223u;
                value = int(state >> 20) % 1000;
            }
            std::vector<int> wanted = values;
            std::sort(wanted.begin(), wanted.end(), std::greater<>());
            ParallelSort(values, std::greater<>(), threads);
            EXPECT_EQ(values, wanted) << count << " values, " << threads << " threads";
        }
    }
}

TEST(PieceRun, TheLastCallBetweenPiecesComesAfterEveryPieceIsDone)
{
    // The helper holds its piece until the calling thread, waiting for it, is inside between();
    // the piece then ends while between() runs, and between() must be called once more.
    PieceRun run(2, 2);
    std::atomic<bool> helperHolding{false};
    std::atomic<bool> released{false};
    int calls = 0;
    int callsWhenOwnPieceEnded = -1;
    QList<qint64> seen;
    run.run(
        [&](qint64, int thread) {
            if (thread == 0) {
                while (!helperHolding)
                    std::this_thread::yield();
                callsWhenOwnPieceEnded = calls;
                return;
            }
            helperHolding = true;
            while (!released)
                std::this_thread::yield();
        },
        [&] {
            ++calls;
            seen.append(run.donePrefix());
            // The first call after the one that follows the calling thread's own piece: it is
            // waiting for the helper.
            if (!released && callsWhenOwnPieceEnded >= 0 && calls > callsWhenOwnPieceEnded + 1) {
                released = true;
                while (run.donePrefix() < 2)
                    std::this_thread::yield();
            }
            return true;
        });
    ASSERT_TRUE(released.load());
    EXPECT_EQ(seen.last(), 2) << "between() saw " << seen.size() << " times";
}

TEST(PieceRun, APoolStartsEveryThreadABatchNeedsAndKeepsThem)
{
    constexpr int kHelpers = 7;
    WorkerPool pool;
    // The threads of a batch whose tasks each wait for all the others: they run at once, on
    // threads of their own.
    const auto threadsOfABatch = [&] {
        std::latch together(kHelpers + 1);
        std::mutex mutex;
        std::set<std::thread::id> threads;
        WorkerPool::Batch batch{[&](int) {
            {
                const std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            }
            together.arrive_and_wait();
        }};
        pool.start(batch, kHelpers);
        together.arrive_and_wait();
        pool.finish(batch);
        return threads;
    };
    const std::set<std::thread::id> first = threadsOfABatch();
    EXPECT_EQ(first.size(), size_t(kHelpers));
    EXPECT_FALSE(first.contains(std::this_thread::get_id()));
    // The next batch runs on the same threads.
    EXPECT_EQ(threadsOfABatch(), first);
}
