/*
 * Checks that a task pool finishes its work before its destructor returns, including tasks queued
 * by other tasks and tasks that follow a throwing one. The tests close the pool's scope before
 * reading results, so the locals captured by reference must be declared outside it.
 */
#include "engine/platform/TaskPool.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(TaskPoolTest, RunsEveryTaskOnWorkersBeforeItIsDestroyed) {
    constexpr int taskCount = 2000;
    std::atomic<int> done = 0;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    {
        TaskPool pool(4);
        for (int i = 0; i < taskCount; ++i) {
            pool.Submit([&] {
                {
                    // Several workers insert at once, and std::set has no locking of its own.
                    std::lock_guard lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                done.fetch_add(1);
            });
        }
    }
    EXPECT_EQ(done.load(), taskCount);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    // An upper bound, since fewer workers may happen to take all the tasks.
    EXPECT_LE(threads.size(), 4u);
}

TEST(TaskPoolTest, TasksQueuedByTasksStillRunWhileShuttingDown) {
    // Long enough that the pool is already being destroyed while the chain goes on.
    constexpr int links = 1000;
    std::atomic<int> ran = 0;
    std::function<void()> chain;
    {
        TaskPool pool(1);
        chain = [&] {
            // fetch_add returns the old count, so the link that sees 999 makes it 1000 and submits
            // no more.
            if (ran.fetch_add(1) + 1 < links) pool.Submit(chain);
        };
        pool.Submit(chain);
    }
    EXPECT_EQ(ran.load(), links);
}

TEST(TaskPoolTest, WorkerSurvivesAThrowingTask) {
    LogCapture log;
    std::atomic<bool> ranAfter = false;
    {
        TaskPool pool(1);
        pool.Submit([] { throw std::runtime_error("boom"); });
        pool.Submit([] { throw 42; });
        // With a single worker, this runs only if that thread outlived both throws.
        pool.Submit([&] { ranAfter = true; });
    }
    EXPECT_TRUE(ranAfter.load());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown exception"));
}

}  // namespace
}  // namespace engine
