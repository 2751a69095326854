/*
 * Tests ThreadPool through its public calls: the thread cap, commit order on a single worker,
 * results and move-only arguments carried through futures, exceptions stored in futures, and what
 * the destructor does to running, late and queued tasks. Several tests poll with short sleeps
 * under a bounded count, so their timing is loose rather than exact.
 */
#include "threadpool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

TEST(ThreadPool, AtMostSixteenThreads)
{
    ThreadPool pool(20);
    // Twenty threads are requested and sixteen are made, and all of them are idle before any
    // commit.
    EXPECT_EQ(pool.threadCount(), 16);
    EXPECT_EQ(pool.idleThreads(), 16);
}

TEST(ThreadPool, OneThreadRunsTasksInCommitOrder)
{
    ThreadPool pool(1);
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::future<void>> futures;
    for (int i = 0; i < 3; ++i) {
        // With one worker, the 5 ms sleep cannot let a later task overtake an earlier one, so the
        // order must come out 0, 1, 2. The value i is captured by copy because the loop changes
        // it.
        futures.push_back(pool.commit([&, i] {
            std::this_thread::sleep_for(5ms);
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(i);
        }));
    }
    for (auto &future : futures)
        future.get();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(ThreadPool, ResultsAndArgumentsTravel)
{
    ThreadPool pool(2);
    auto moved = std::make_unique<int>(41);
    // The callable takes the unique_ptr by reference, so the pool must keep the moved argument
    // alive and pass it in; 41 + 1 gives 42.
    auto future = pool.commit([](std::unique_ptr<int> &value, int add) { return *value + add; }, std::move(moved), 1);
    EXPECT_EQ(future.get(), 42);
}

TEST(ThreadPool, DroppedFutureStillRuns)
{
    std::atomic<bool> ran{false};
    {
        ThreadPool pool(1);
        pool.commit([&] { ran = true; });
        // Dropped at once; the destructor lets the taken task finish.
        for (int i = 0; i < 200 && !ran; ++i)
            std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(ran);
}

TEST(ThreadPool, ThrowingTaskKeepsItsWorker)
{
    ThreadPool pool(1);
    auto failing = pool.commit([]() -> int { throw std::runtime_error("boom"); });
    auto next = pool.commit([] { return 7; });
    // The exception reaches get(), and the single worker survives to run the next task.
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(next.get(), 7);
    EXPECT_EQ(pool.threadCount(), 1);
}

TEST(ThreadPool, CommitDuringDestructionThrowsAndQueuesNothing)
{
    std::atomic<int> lateRuns{0};
    std::string message;
    auto pool = std::make_unique<ThreadPool>(1);
    ThreadPool *raw = pool.get();
    std::promise<void> started;
    raw->commit([&] {
        started.set_value();
        // The destructor stops the pool before it waits for this task.
        while (raw->isRunning())
            std::this_thread::yield();
        try {
            raw->commit([&] { ++lateRuns; });
        } catch (const std::runtime_error &error) {
            message = error.what();
        }
    });
    // Waiting for the start makes this task running, not queued, when the destructor begins.
    started.get_future().wait();
    // Reset runs the destructor, which ends isRunning and then waits for this task, so the late
    // commit inside it must throw.
    pool.reset();
    EXPECT_EQ(message, "commit on ThreadPool is stopped.");
    EXPECT_EQ(lateRuns, 0);
}

TEST(ThreadPool, IdleCountFollowsRunningTasks)
{
    ThreadPool pool(4);
    std::atomic<bool> release{false};
    std::atomic<int> started{0};
    std::vector<std::future<void>> futures;
    for (int i = 0; i < 3; ++i) {
        futures.push_back(pool.commit([&] {
            ++started;
            while (!release)
                std::this_thread::sleep_for(1ms);
        }));
    }
    while (started < 3)
        std::this_thread::sleep_for(1ms);
    // Three of the four workers are blocked, so exactly one is idle.
    EXPECT_EQ(pool.idleThreads(), 1);
    release = true;
    for (auto &future : futures)
        future.get();
    // The count is polled for up to about 200 ms, since a worker may count itself idle again only
    // after its future is ready.
    for (int i = 0; i < 200 && pool.idleThreads() != 4; ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(pool.idleThreads(), 4);
}

TEST(ThreadPool, QueuedTasksLeftAtDestructionReportBrokenPromise)
{
    std::future<void> left;
    {
        ThreadPool pool(1);
        std::atomic<bool> started{false};
        pool.commit([&] {
            started = true;
            std::this_thread::sleep_for(30ms);
        });
        // Waiting here makes sure the worker is busy, so both later commits stay queued.
        while (!started)
            std::this_thread::sleep_for(1ms);
        left = pool.commit([] {});
        left = pool.commit([] {}); // the second of two queued tasks
    }
    // The busy worker ends after its task: what is still queued never runs.
    EXPECT_THROW(left.get(), std::future_error);
}
