/*
 * Keeps posted tasks sorted by due time and runs them one at a time, either by handing them to the
 * stepped clock or on a thread that sleeps until the earliest is due. `mutex_` guards the task
 * list and `stopping_`, which Post, Loop and the destructor share.
 */
#include "engine/services/TimedWorker.h"

#include <utility>

#include "engine/services/ServiceClock.h"

namespace engine {

TimedWorker::TimedWorker(ServiceClock* clock)
    : stepped_(clock && clock->Stepped() ? clock : nullptr) {}

TimedWorker::~TimedWorker() {
    if (stepped_) {
        stepped_->Cancel(this);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // No Post starts the thread once stopping_ is set.
    if (thread_.joinable()) thread_.join();
}

void TimedWorker::Post(double delaySeconds, std::function<void()> task) {
    if (stepped_) {
        stepped_->Post(this, delaySeconds, std::move(task));
        return;
    }
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(delaySeconds));
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        // Equal due times keep their posting order, because a multimap inserts after equal keys.
        tasks_.emplace(due, std::move(task));
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    }
    // Loop may be asleep until a later task: one due in 5 seconds must not hold back one due in 1.
    wake_.notify_all();
}

void TimedWorker::Loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock);
            continue;
        }
        const auto next = tasks_.begin();
        if (next->first > Clock::now()) {
            wake_.wait_until(lock, next->first);
            continue;
        }
        std::function<void()> task = std::move(next->second);
        tasks_.erase(next);
        // Unlocked while the task runs, so that it can Post.
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace engine
