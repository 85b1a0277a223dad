/*
 * Checks how coroutine routines run under a scheduler: when they start and resume, how nested ones
 * hand control back, and when their frames are destroyed. Small routines append text to a shared
 * event list or bump a counter at each point they reach, and the tests compare that trace after a
 * chosen number of steps. The fixture supplies the event list and scheduler, and a token handed to
 * a routine shows when its frame has gone. The later tests let a routine or a wait condition
 * throw, and look at the captured log and at what still runs.
 */
#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoutineFixture.h"
#include "engine/core/Log.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitUntil.h"

namespace engine::test {
namespace {

using Events = std::vector<std::string>;

// The body does not read held. As a coroutine parameter it lives in the frame and dies with it,
// which is how a FrameToken learns that the frame is gone.
Routine Child(Events* events, std::string name, int frames,
              [[maybe_unused]] std::shared_ptr<int> held = nullptr) {
    events->push_back(name + " begin");
    // With frames at 0 the loop does not suspend, so begin and end are both written before the
    // awaiting parent goes on.
    for (int i = 0; i < frames; ++i) co_await WaitForNextFrame();
    events->push_back(name + " end");
}

Routine Middle(Events* events) {
    events->push_back("middle begin");
    co_await Child(events, "child", 1);
    events->push_back("middle end");
}

Routine Parent(Events* events) {
    events->push_back("parent begin");
    co_await Middle(events);
    events->push_back("parent after middle");
    co_await Child(events, "instant", 0);
    events->push_back("parent after instant");
    co_await WaitForNextFrame();
    events->push_back("parent end");
}

using RoutineTest = RoutineFixture;

// Start runs all three levels down to the child's wait before it returns. One step then unwinds
// child and middle, runs the instant child and stops at the parent's own wait, so the handle stays
// running until the second step.
TEST_F(RoutineTest, NestedRoutinesStartAtOnceAndResumeTheirParentInTheSamePass) {
    const RoutineHandle handle = Start(Parent(&events));
    EXPECT_EQ(events, (Events{"parent begin", "middle begin", "child begin"}));
    Step();
    EXPECT_EQ(events, (Events{"parent begin", "middle begin", "child begin", "child end",
                              "middle end", "parent after middle", "instant begin", "instant end",
                              "parent after instant"}));
    EXPECT_TRUE(scheduler.IsRunning(handle));
    Step();
    EXPECT_EQ(events.back(), "parent end");
    EXPECT_FALSE(scheduler.IsRunning(handle));
}

Routine ParentOf(Events* events, std::shared_ptr<int> childHeld) {
    // The pointer is moved on, so the token follows the child's frame and not the parent's.
    co_await Child(events, "child", 5, std::move(childHeld));
    events->push_back("parent end");
}

TEST_F(RoutineTest, StoppingAParentDestroysItsWaitingChild) {
    FrameToken child;
    const RoutineHandle handle = Start(ParentOf(&events, std::move(child.held)));
    Step();
    scheduler.Stop(handle);
    EXPECT_TRUE(child.FrameDestroyed());
    // The child had 5 frames to wait and used at most one before the stop, so six more steps would
    // bring out "child end" if it had survived.
    Steps(6);
    EXPECT_EQ(events, (Events{"child begin"}));
}

Routine Touch(Events* events, [[maybe_unused]] std::shared_ptr<int> held) {
    events->push_back("ran");
    co_return;
}

TEST(RoutineLifetimeTest, RoutineNeverStartedDestroysItsFrameWithoutRunning) {
    Events events;
    FrameToken token;
    {
        Routine routine = Touch(&events, std::move(token.held));
        // Moving hands over the frame: the source tests false, and the frame lives until moved
        // leaves the scope.
        Routine moved = std::move(routine);
        EXPECT_FALSE(routine);
        EXPECT_TRUE(moved);
        EXPECT_FALSE(token.FrameDestroyed());
    }
    EXPECT_TRUE(token.FrameDestroyed());
    EXPECT_TRUE(events.empty());
}

// With framesFirst at 0 the throw happens during Start itself; with 1 it happens in the first
// step.
Routine Throws(Events* events, int framesFirst,
               [[maybe_unused]] std::shared_ptr<int> held = nullptr) {
    for (int i = 0; i < framesFirst; ++i) co_await WaitForNextFrame();
    events->push_back("throwing");
    throw std::runtime_error("boom");
}

Routine CountFrames(int* count) {
    for (;;) {
        co_await WaitForNextFrame();
        ++*count;
    }
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture capture;
    int frames = 0;
    Start(CountFrames(&frames));
    FrameToken token;
    const RoutineHandle late = Start(Throws(&events, 1, std::move(token.held)));
    const RoutineHandle early = Start(Throws(&events, 0));
    EXPECT_FALSE(scheduler.IsRunning(early));
    EXPECT_TRUE(scheduler.IsRunning(late));
    Steps(3);
    EXPECT_EQ(events, (Events{"throwing", "throwing"}));
    EXPECT_FALSE(scheduler.IsRunning(late));
    EXPECT_TRUE(token.FrameDestroyed());
    // The counter began before both throwing routines and still gains one per step, so 3 shows
    // that neither exception cut a pass short for it.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(scheduler.Count(), 1u);
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    for (const LogLine& line : lines) {
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_NE(line.text.find("boom"), std::string::npos) << line.text;
    }
}

Routine AwaitsThrowingChild(Events* events, [[maybe_unused]] std::shared_ptr<int> held) {
    co_await Throws(events, 1);
    events->push_back("parent resumed after a failed child");
}

TEST_F(RoutineTest, ExceptionInANestedRoutineEndsTheChainWithoutResumingTheParent) {
    LogCapture capture;
    FrameToken parent;
    const RoutineHandle handle = Start(AwaitsThrowingChild(&events, std::move(parent.held)));
    // The child throws in the first step; the second would show a parent that was wrongly resumed
    // later.
    Steps(2);
    EXPECT_EQ(events, (Events{"throwing"}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_TRUE(parent.FrameDestroyed());
    // One line for the whole chain: the failure is not logged again for the parent.
    EXPECT_EQ(capture.Lines().size(), 1u);
}

Routine WaitForThrowingCondition(Events* events) {
    co_await WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
    events->push_back("never");
}

TEST_F(RoutineTest, ThrowingConditionIsLoggedAndEndsItsRoutine) {
    LogCapture capture;
    int frames = 0;
    Start(CountFrames(&frames));
    const RoutineHandle handle = Start(WaitForThrowingCondition(&events));
    Steps(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad condition"));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_TRUE(events.empty());
    // The healthy routine counts both steps, so the throwing condition ended only its own routine.
    EXPECT_EQ(frames, 2);
}

}  // namespace
}  // namespace engine::test
