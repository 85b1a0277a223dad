#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class TaskPool;
}

namespace game {

// Brings work from task-pool workers onto the main thread. There is one shared queue; every
// queue component drains it in its per-frame step, in the order the work was enqueued. The first
// queue component created is the registered one and is kept across scene loads; a later one
// leaves that registration alone and drains the same queue.
class MainThreadQueue : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view MissingInstanceError =
        "The main-thread dispatcher object cannot be found: add a MainThreadQueue to the scene";

    // The registered queue, or null (see MissingInstanceError). Any thread.
    [[nodiscard]] static MainThreadQueue* Instance();
    [[nodiscard]] static bool Exists();

    // Any thread. The routine is started on the queue component that drains it.
    static void Enqueue(engine::Routine routine);
    // Any thread. The action runs synchronously while the queue is drained.
    static void Enqueue(Action action);

    // Runs `body` on a worker of `pool`. The next drain waits until the body has ended, so what
    // it enqueues runs in the frame after it was handed over even when frames come faster than
    // a worker wakes up (headless runs). Keep bodies short: the main thread may wait for them.
    static void RunOnWorker(engine::TaskPool& pool, std::function<void()> body);

    // Forgets the registered queue and drops everything queued: tests run many engines in one
    // process, and the queue outlives each of them.
    static void Reset();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // A queued entry starts its routine on the component that drains it.
    using Entry = std::function<void(MainThreadQueue& drainer)>;

    // Invokes the action in its first step and ends.
    static engine::Routine ActionWrapper(Action action);
    static void WorkerDone();

    // Guards everything below; workers only take it briefly.
    static inline std::mutex lock_;
    static inline std::condition_variable workersIdle_;
    static inline int workersRunning_ = 0;
    static inline std::deque<Entry> _executionQueue;
    static inline engine::Ref<MainThreadQueue> _instance;
};

}  // namespace game
