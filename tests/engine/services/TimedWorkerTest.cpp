/*
 * Tests when and on which thread TimedWorker runs its tasks. The fixture's tasks note their name,
 * frame and thread in ran_, which is then compared as a whole list. With a stepped clock time
 * moves only when a test calls RunFrame, so each task has one exact frame; without one, the last
 * test waits for the worker's own thread.
 */
#include "engine/services/TimedWorker.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/ServiceClock.h"

namespace engine::test {
namespace {

// Frames of an eighth of a second, which add up exactly.
constexpr float kFrame = 0.125f;

// What ran, in which frame and whether on the main thread.
struct Ran {
    std::string task;
    std::uint64_t frame = 0;
    bool mainThread = false;
    bool operator==(const Ran&) const = default;
};

class SteppedWorkerTest : public testing::Test {
protected:
    // The frame and the thread are read when the task runs, not when it is made. ran_ has no lock,
    // so these tasks are only for workers on the stepped clock, which run them on the main thread.
    std::function<void()> Record(std::string task) {
        return [this, task = std::move(task)] {
            ran_.push_back(
                {task, engine_.GetTime().FrameCount(), std::this_thread::get_id() == main_});
        };
    }

    // The engine comes before the clock because the clock is built from it and must be destroyed
    // first.
    Engine engine_;
    ServiceClock clock_{engine_, ServiceClock::Mode::Stepped};
    std::vector<Ran> ran_;
    std::thread::id main_ = std::this_thread::get_id();
};

TEST_F(SteppedWorkerTest, TasksRunInDueOrderInTheFrameTheyFallDueAndNeverEarly) {
    TimedWorker worker(&clock_);
    // Posted first but due last of these: 0.3 s lies between frame 2 (0.25 s) and frame 3 (0.375
    // s), so it runs in frame 3.
    worker.Post(0.3, Record("0.3 s"));
    worker.Post(0.125, Record("0.125 s, first"));
    worker.Post(0.0, Record("at once"));
    // Due at the same time as the task posted two lines up, so the order of posting decides.
    worker.Post(0.125, Record("0.125 s, second"));
    worker.Post(0.25, [this, &worker] {
        Record("0.25 s")();
        // Delays count from the running task's time. This one is due at 0.25 s and still runs in
        // frame 2, while the next is due at 0.45 s and waits for frame 4 at 0.5 s.
        worker.Post(0.0, Record("posted at 0.25 s, at once"));
        worker.Post(0.2, Record("posted at 0.25 s, 0.2 s on"));
    });
    EXPECT_TRUE(ran_.empty()) << "nothing runs between frames";

    for (int frame = 0; frame < 5; ++frame) engine_.RunFrame(kFrame);
    EXPECT_EQ(ran_, (std::vector<Ran>{{"at once", 1, true},
                                      {"0.125 s, first", 1, true},
                                      {"0.125 s, second", 1, true},
                                      {"0.25 s", 2, true},
                                      {"posted at 0.25 s, at once", 2, true},
                                      {"0.3 s", 3, true},
                                      {"posted at 0.25 s, 0.2 s on", 4, true}}));
}

TEST_F(SteppedWorkerTest, GameTimeCountsUnscaledAndAGoneWorkersTasksAreDropped) {
    engine_.GetTime().SetTimeScale(0.0f);  // a paused game: the services still answer
    TimedWorker kept(&clock_);
    {
        // Destroyed after one frame, at 0.125 s, with its task still waiting for 0.25 s. The other
        // worker's task is due at the same moment and proves that the clock did get there.
        TimedWorker gone(&clock_);
        gone.Post(0.25, Record("gone"));
        kept.Post(0.25, Record("kept"));
        engine_.RunFrame(kFrame);
        EXPECT_TRUE(ran_.empty());
    }
    engine_.RunFrame(kFrame);
    engine_.RunFrame(kFrame);
    EXPECT_EQ(ran_, (std::vector<Ran>{{"kept", 2, true}}));
}

TEST(TimedWorkerTest, WithoutAStepClockTasksRunOnTheWorkersOwnThread) {
    Engine engine;
    ServiceClock threaded(engine, ServiceClock::Mode::Threaded);
    for (ServiceClock* clock : {static_cast<ServiceClock*>(nullptr), &threaded}) {
        // Declared before the worker, so the promise outlives the task that sets it.
        std::promise<std::thread::id> ranOn;
        TimedWorker worker(clock);
        worker.Post(0.0, [&ranOn] { ranOn.set_value(std::this_thread::get_id()); });
        std::future<std::thread::id> thread = ranOn.get_future();
        // Must be an ASSERT: if the task never ran, get() below would block for ever.
        ASSERT_EQ(thread.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_NE(thread.get(), std::this_thread::get_id());
    }
}

}  // namespace
}  // namespace engine::test
