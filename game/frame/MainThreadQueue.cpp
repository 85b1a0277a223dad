#include "game/frame/MainThreadQueue.h"

#include <memory>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/platform/TaskPool.h"

namespace game {

MainThreadQueue* MainThreadQueue::Instance() {
    std::lock_guard lock(lock_);
    return _instance.Get();
}

bool MainThreadQueue::Exists() {
    return Instance() != nullptr;
}

void MainThreadQueue::Enqueue(engine::Routine routine) {
    // std::function must be copyable; the routine is not.
    auto shared = std::make_shared<engine::Routine>(std::move(routine));
    std::lock_guard lock(lock_);
    _executionQueue.emplace_back(
        [shared](MainThreadQueue& drainer) { drainer.StartRoutine(std::move(*shared)); });
}

void MainThreadQueue::Enqueue(Action action) {
    Enqueue(ActionWrapper(std::move(action)));
}

engine::Routine MainThreadQueue::ActionWrapper(Action action) {
    if (action) action();
    co_return;
}

void MainThreadQueue::RunOnWorker(engine::TaskPool& pool, std::function<void()> body) {
    {
        std::lock_guard lock(lock_);
        ++workersRunning_;
    }
    pool.Submit([body = std::move(body)] {
        // Counted off even when the body throws, or the next drain would wait for ever.
        struct Done {
            ~Done() { WorkerDone(); }
        } done;
        if (body) body();
    });
}

void MainThreadQueue::WorkerDone() {
    {
        std::lock_guard lock(lock_);
        --workersRunning_;
    }
    workersIdle_.notify_all();
}

void MainThreadQueue::Reset() {
    std::deque<Entry> dropped;
    {
        std::lock_guard lock(lock_);
        dropped.swap(_executionQueue);
        _instance.Reset();
    }
}

void MainThreadQueue::OnCreate() {
    {
        std::lock_guard lock(lock_);
        if (_instance) return;
        _instance = this;
    }
    Owner().KeepAcrossSceneLoads();
}

void MainThreadQueue::OnFrame() {
    std::unique_lock lock(lock_);
    workersIdle_.wait(lock, [] { return workersRunning_ == 0; });
    // The lock is let go while an entry runs: entries may enqueue more (those run in this same
    // drain) and workers must not wait for the game's code.
    while (!_executionQueue.empty()) {
        Entry entry = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        lock.unlock();
        entry(*this);
        lock.lock();
    }
}

void MainThreadQueue::OnDestroy() {
    // Cleared under the lock before the component is gone, so a worker never sees it half
    // destroyed.
    std::lock_guard lock(lock_);
    if (_instance.Get() == this) _instance.Reset();
}

}  // namespace game
