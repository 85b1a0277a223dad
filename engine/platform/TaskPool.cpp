/*
 * Runs submitted closures on threads that share one queue guarded by mutex_. Submit adds at the
 * back and wakes one worker; WorkerLoop takes from the front and runs the task with the lock
 * released. The destructor sets stopping_, wakes all workers and joins them.
 */
#include "engine/platform/TaskPool.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

unsigned TaskPool::DefaultThreadCount() {
    // May be 0 when the count is unknown; that also gives 1 thread.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? cores - 1 : 1;
}

TaskPool::TaskPool(unsigned threadCount) {
    const unsigned count = std::max(threadCount, 1u);
    workers_.reserve(count);
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

TaskPool::~TaskPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void TaskPool::Submit(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void TaskPool::WorkerLoop() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tested instead of stopping_, so workers leave only once the queue is drained.
            if (queue_.empty()) return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            task();
        } catch (const std::exception& error) {
            Log::Error("Background task failed: {}", error.what());
        } catch (...) {
            Log::Error("Background task failed with an unknown exception");
        }
    }
}

}  // namespace engine
