/*
 * Checks how work handed to the static MainThreadQueue is run by queue components when the engine
 * runs a frame. Tests add a queue to the active scene, enqueue actions or routines, run frames and
 * compare what was written to log_. The registered instance and the pending work are static, so
 * the fixture resets them around every test.
 */
#include "game/frame/MainThreadQueue.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/TaskPool.h"
#include "engine/routine/WaitForNextFrame.h"

namespace game {
namespace {

class MainThreadQueueTest : public testing::Test {
protected:
    MainThreadQueueTest() {
        MainThreadQueue::Reset();
        engine_.Scenes().RegisterScene("Next", [](engine::Scene&) {});
    }
    ~MainThreadQueueTest() override { MainThreadQueue::Reset(); }

    MainThreadQueue& AddQueue(const char* name) {
        return engine_.Scenes().ActiveScene().CreateObject(name).AddComponent<MainThreadQueue>();
    }
    void RunFrame() { engine_.RunFrame(1.0f / 60.0f); }

    // Declared before engine_, so the pool outlives the engine when members are destroyed in
    // reverse order.
    engine::TaskPool pool_{2};
    engine::Engine engine_;
    std::vector<std::string> log_;
};

TEST_F(MainThreadQueueTest, RunsActionsInOrderAndThoseEnqueuedWhileDrainingInTheSameFrame) {
    AddQueue("MainThreadQueue");
    // When "a" runs, "b" is already waiting, so "c" lands behind it: the order is a, b, c, all
    // within one frame.
    MainThreadQueue::Enqueue([this] {
        log_.push_back("a");
        MainThreadQueue::Enqueue([this] { log_.push_back("c"); });
    });
    MainThreadQueue::Enqueue([this] { log_.push_back("b"); });
    RunFrame();
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "b", "c"}));
    RunFrame();
    EXPECT_EQ(log_.size(), 3u) << "each action runs once";
}

// The coroutine keeps only a reference to log across its suspension, so the vector must outlive
// the routine; the fixture's log_ does.
engine::Routine TwoFrames(std::vector<std::string>& log) {
    log.push_back("first");
    co_await engine::WaitForNextFrame();
    log.push_back("second");
}

TEST_F(MainThreadQueueTest, StartsAnEnqueuedRoutineOnTheQueueThatDrainsIt) {
    MainThreadQueue& queue = AddQueue("MainThreadQueue");
    MainThreadQueue::Enqueue(TwoFrames(log_));
    EXPECT_TRUE(log_.empty()) << "nothing runs before the drain";
    RunFrame();
    EXPECT_EQ(log_, std::vector<std::string>{"first"});
    // Deactivating the owner while the routine is suspended stops it, so "second" is never logged.
    queue.Owner().SetActive(false);
    RunFrame();
    EXPECT_EQ(log_, std::vector<std::string>{"first"}) << "the routine belonged to the queue";
}

TEST_F(MainThreadQueueTest, FirstQueueIsRegisteredAndKeptWhileLaterOnesOnlyDrain) {
    EXPECT_FALSE(MainThreadQueue::Exists());
    MainThreadQueue& first = AddQueue("first");
    AddQueue("second");
    EXPECT_EQ(MainThreadQueue::Instance(), &first);

    engine_.Scenes().LoadSceneNow("Next");
    ASSERT_TRUE(MainThreadQueue::Exists()) << "kept across the load";
    EXPECT_EQ(MainThreadQueue::Instance(), &first);
    EXPECT_EQ(engine_.Find("second"), nullptr) << "the later one stayed in its scene";

    // Added while first is still registered, so it does not become the instance, and it does not
    // take over once first is destroyed either.
    MainThreadQueue& other = AddQueue("other");
    engine_.Destroy(first.Owner());
    RunFrame();
    EXPECT_FALSE(MainThreadQueue::Exists()) << "a destroyed queue is no longer registered";
    EXPECT_EQ(MainThreadQueue::Instance(), nullptr);
    // Enqueue needs no registered instance: pending work is shared, and any active queue can drain
    // it.
    MainThreadQueue::Enqueue([this] { log_.push_back("drained"); });
    RunFrame();
    EXPECT_EQ(log_, std::vector<std::string>{"drained"}) << "drained by " << other.Owner().Name();
}

TEST_F(MainThreadQueueTest, WorkHandedOverByASlowWorkerRunsInTheNextFrame) {
    AddQueue("MainThreadQueue");
    MainThreadQueue::RunOnWorker(pool_, [this] {
        // The delay makes it likely that the frame starts before the action is enqueued. One frame
        // must still be enough, so the drain has to wait for outstanding worker jobs.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        MainThreadQueue::Enqueue([this] { log_.push_back("from the worker"); });
    });
    RunFrame();
    EXPECT_EQ(log_, std::vector<std::string>{"from the worker"});
}

TEST_F(MainThreadQueueTest, AWorkerThatThrowsDoesNotHoldUpTheDrain) {
    AddQueue("MainThreadQueue");
    // A job that ends by throwing must still count as finished, or the drain would go on waiting
    // for it.
    MainThreadQueue::RunOnWorker(pool_, [] { throw std::runtime_error("broken step"); });
    MainThreadQueue::Enqueue([this] { log_.push_back("still drained"); });
    RunFrame();
    EXPECT_EQ(log_, std::vector<std::string>{"still drained"});
}

}  // namespace
}  // namespace game
