#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A fixed set of worker threads for work that must not hold up the frame (loading, saving).
// Tasks run in submission order on whichever worker is free. An exception escaping a task is
// logged as an error and the worker goes on with the next task.
class TaskPool {
public:
    // One thread fewer than the machine has cores, so the main thread keeps one; at least 1.
    [[nodiscard]] static unsigned DefaultThreadCount();

    // A count of 0 is taken as 1.
    explicit TaskPool(unsigned threadCount = DefaultThreadCount());
    // Runs everything still queued (including tasks that queued tasks add), then joins.
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    // Safe from any thread, including from inside a task.
    void Submit(std::function<void()> task);

private:
    void WorkerLoop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
