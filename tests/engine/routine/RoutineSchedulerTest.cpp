/*
 * Runs coroutine routines through a scheduler by hand and checks when each resumes, stops and
 * gives up its frame. The coroutines write to an event list or counter the test owns, so the order
 * of the entries is the evidence. Most tests advance time with the fixture's Step and Steps; those
 * that care about the order inside a frame call BeginFrame, ResumeFrame and ResumeEndOfFrame
 * themselves, in that order. A coroutine keeps using the pointers it was given after each await,
 * so what they point at must live as long as the routine can still be resumed.
 */
#include "engine/core/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RoutineFixture.h"
#include "engine/core/Log.h"
#include "engine/routine/WaitForEndOfFrame.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitForRealSeconds.h"
#include "engine/routine/WaitForSeconds.h"
#include "engine/routine/WaitUntil.h"

namespace engine::test {
namespace {

using Events = std::vector<std::string>;

Routine ThreeSteps(Events* events) {
    events->push_back("a");
    co_await WaitForNextFrame();
    events->push_back("b");
    co_await WaitForNextFrame();
    events->push_back("c");
}

// Has no end of its own: it leaves the scheduler only when stopped or when the scheduler is
// destroyed. The increment follows the await, so the count equals the number of resumes and stays
// 0 right after Start.
Routine CountFrames(int* count) {
    for (;;) {
        co_await WaitForNextFrame();
        ++*count;
    }
}

Routine CountZeroSecondWaits(int* count) {
    for (;;) {
        co_await WaitForSeconds(0.0f);
        ++*count;
    }
}

// The shared pointer is not read. As a by-value parameter it lives in the coroutine frame and is
// released with it, which lets a FrameToken tell that the frame is gone. The name is by value too,
// because a reference to a caller's temporary would dangle after the first await.
Routine WaitThenRecord([[maybe_unused]] std::shared_ptr<int> held, Events* events,
                       std::string name) {
    co_await WaitForNextFrame();
    events->push_back(name);
    co_await WaitForNextFrame();
    events->push_back(name + " again");
}

using RoutineSchedulerTest = RoutineFixture;

TEST_F(RoutineSchedulerTest, StartRunsUpToTheFirstAwaitThenOneStepPerFrame) {
    const RoutineHandle handle = Start(ThreeSteps(&events));
    EXPECT_EQ(events, (Events{"a"}));
    EXPECT_TRUE(handle);
    EXPECT_TRUE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 1u);

    Step();
    EXPECT_EQ(events, (Events{"a", "b"}));
    Step();
    EXPECT_EQ(events, (Events{"a", "b", "c"}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    // The third resume runs off the end of the body, and the routine is dropped in that same pass,
    // not one frame later.
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, NextFrameWaitsResumeOncePerPass) {
    int frames = 0;
    int zeroSeconds = 0;
    Start(CountFrames(&frames));
    Start(CountZeroSecondWaits(&zeroSeconds));
    Steps(5);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(zeroSeconds, 5);
}

TEST_F(RoutineSchedulerTest, NextFrameWaitBegunDuringAFrameEndsInTheFollowingFrame) {
    // Started by a per-frame step, before this frame's routine pass.
    time.BeginFrame(1.0f / 60.0f);
    // Start runs the body to its first await at once, so the wait begins after BeginFrame but
    // before this frame's pass. That pass must not end it: "b" appears only after the next Step.
    const RoutineHandle handle = Start(ThreeSteps(&events));
    scheduler.ResumeFrame();
    EXPECT_EQ(events, (Events{"a"}));
    Step();
    EXPECT_EQ(events, (Events{"a", "b"}));
    EXPECT_TRUE(scheduler.IsRunning(handle));
}

// Calling a coroutine function runs none of its body, so the child can be built by the test and
// carried in this frame until the pass is under way. Start then runs it to its first await while
// the scheduler is still going through its routines.
Routine StartDuringPass(RoutineScheduler* scheduler, Routine child) {
    co_await WaitForNextFrame();
    scheduler->Start(std::move(child), nullptr, nullptr);
}

Routine WaitForAlwaysTrue(Events* events, int* checks) {
    events->push_back("started");
    co_await WaitUntil([checks] {
        ++*checks;
        return true;
    });
    events->push_back("resumed");
}

TEST_F(RoutineSchedulerTest, RoutineStartedDuringAPassWaitsForTheNextPass) {
    int checks = 0;
    Start(StartDuringPass(&scheduler, WaitForAlwaysTrue(&events, &checks)));
    Step();
    EXPECT_EQ(events, (Events{"started"}));
    // The child suspended in the middle of the pass, and its condition would already hold. Zero
    // checks show that the running pass does not reach routines added to it.
    EXPECT_EQ(checks, 0);
    Step();
    EXPECT_EQ(events, (Events{"started", "resumed"}));
    EXPECT_EQ(checks, 1);
}

Routine WaitSeconds(const Time* time, bool real, float seconds, std::int64_t* resumedAt) {
    if (real) {
        co_await WaitForRealSeconds(seconds);
    } else {
        co_await WaitForSeconds(seconds);
    }
    *resumedAt = static_cast<std::int64_t>(time->FrameCount());
}

struct SecondsCase {
    const char* name;
    float timeScale;
    bool real;
    float seconds;
    std::int64_t resumedAt;  // frame count, or -1 for never
};

TEST_F(RoutineSchedulerTest, SecondsWaitsCountFromWhenTheyBeganOnTheirClock) {
    // Two frames of 0.25 s have passed when the wait begins, so the frame count is 2. At normal
    // speed 1 s takes 4 more frames, giving 6; at double speed each frame is worth 0.5 scaled
    // seconds, so 2 more give 4. A real-time wait ignores the scale and gives 6 even when paused.
    // Zero or negative seconds still cost one frame, giving 3.
    const SecondsCase cases[] = {
        {"scaled", 1.0f, false, 1.0f, 6},           {"scaled, double speed", 2.0f, false, 1.0f, 4},
        {"scaled, paused", 0.0f, false, 1.0f, -1},  {"real, double speed", 2.0f, true, 1.0f, 6},
        {"real, paused", 0.0f, true, 1.0f, 6},      {"zero seconds, paused", 0.0f, false, 0.0f, 3},
        {"negative seconds", 1.0f, true, -1.0f, 3},
    };
    for (const SecondsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own clock and scheduler, so the frame count starts afresh and no time
        // scale carries over.
        Time clock;
        RoutineScheduler routines(clock);
        clock.SetTimeScale(c.timeScale);
        auto step = [&] {
            clock.BeginFrame(0.25f);
            routines.ResumeFrame();
            routines.ResumeEndOfFrame();
        };
        step();
        step();  // the waits begin 0.5 real seconds in
        std::int64_t resumedAt = -1;
        routines.Start(WaitSeconds(&clock, c.real, c.seconds, &resumedAt), nullptr, nullptr);
        // Forty frames are 10 real seconds, far beyond the 1 s waits. If resumedAt still holds -1
        // afterwards, the wait did not end.
        for (int i = 0; i < 40; ++i) step();
        EXPECT_EQ(resumedAt, c.resumedAt);
    }
}

Routine WaitForFlag(const bool* flag, int* checks, Events* events) {
    co_await WaitUntil([flag, checks] {
        ++*checks;
        return *flag;
    });
    events->push_back("flag seen");
}

TEST_F(RoutineSchedulerTest, WaitUntilChecksOncePerPassAndResumesInThePassItHolds) {
    bool flag = false;
    int checks = 0;
    Start(WaitForFlag(&flag, &checks, &events));
    // The await suspends without testing the condition; the first check belongs to the next pass.
    EXPECT_EQ(checks, 0);
    Steps(3);
    EXPECT_EQ(checks, 3);
    EXPECT_TRUE(events.empty());

    flag = true;
    Step();
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(events, (Events{"flag seen"}));
    Step();
    // The routine finished in the pass where the flag was seen, so its condition is not called
    // again.
    EXPECT_EQ(checks, 4);
}

Routine EndOfFrameSteps(Events* events) {
    co_await WaitForNextFrame();
    events->push_back("frame");
    co_await WaitForEndOfFrame();
    events->push_back("end of frame");
    // This wait begins inside an end-of-frame pass and must not be ended by it. It lasts until the
    // end-of-frame pass of the next frame, which is why nothing is recorded between "-- end" and
    // the second "-- pass".
    co_await WaitForEndOfFrame();
    events->push_back("end of next frame");
}

TEST_F(RoutineSchedulerTest, EndOfFrameWaitsResumeInTheEndOfFramePass) {
    Start(EndOfFrameSteps(&events));
    for (int frame = 0; frame < 2; ++frame) {
        time.BeginFrame(1.0f / 60.0f);
        scheduler.ResumeFrame();
        events.push_back("-- pass");
        scheduler.ResumeEndOfFrame();
        events.push_back("-- end");
    }
    EXPECT_EQ(events, (Events{"frame", "-- pass", "end of frame", "-- end", "-- pass",
                              "end of next frame", "-- end"}));
}

TEST_F(RoutineSchedulerTest, StopDestroysTheFrameAndStaleHandlesStayHarmless) {
    FrameToken token;
    // The token's pointer is moved, not copied, so that the coroutine frame is left as its holder
    // and destroying the frame can be observed.
    const RoutineHandle handle = Start(WaitThenRecord(std::move(token.held), &events, "first"));
    scheduler.Stop(handle);
    EXPECT_TRUE(token.FrameDestroyed());
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 0u);
    Step();
    EXPECT_TRUE(events.empty());

    // The freed slot is reused; the old handle must not reach the new routine.
    const RoutineHandle next = Start(WaitThenRecord(nullptr, &events, "second"));
    EXPECT_NE(next, handle);
    scheduler.Stop(handle);
    scheduler.Stop(RoutineHandle{});
    EXPECT_FALSE(scheduler.IsRunning(RoutineHandle{}));
    EXPECT_TRUE(scheduler.IsRunning(next));
    Steps(3);
    EXPECT_EQ(events, (Events{"second", "second again"}));
    scheduler.Stop(next);  // already finished
    EXPECT_EQ(scheduler.Count(), 0u);
}

// The handle comes by pointer because it does not exist until Start returns. The first await makes
// this work: *self is read one pass later, after the test has assigned it.
Routine StopSelf(RoutineScheduler* scheduler, const RoutineHandle* self, Events* events,
                 [[maybe_unused]] std::shared_ptr<int> held) {
    co_await WaitForNextFrame();
    // The frame is still executing here, so it cannot be destroyed inside this call. The body
    // carries on to its next await, and only then is the frame given up, without another resume.
    scheduler->Stop(*self);
    events->push_back("runs on to its next await");
    co_await WaitForNextFrame();
    events->push_back("never");
}

TEST_F(RoutineSchedulerTest, RoutineCanStopItself) {
    FrameToken token;
    RoutineHandle self;
    self = Start(StopSelf(&scheduler, &self, &events, std::move(token.held)));
    Steps(3);
    EXPECT_EQ(events, (Events{"runs on to its next await"}));
    EXPECT_FALSE(scheduler.IsRunning(self));
    EXPECT_EQ(scheduler.Count(), 0u);
    EXPECT_TRUE(token.FrameDestroyed());
}

Routine StopOthersDuringPass(RoutineScheduler* scheduler, const void* victims, Events* events) {
    co_await WaitForNextFrame();
    events->push_back("stopper");
    scheduler->StopOwnedBy(victims);
}

TEST_F(RoutineSchedulerTest, RoutinesStoppedDuringAPassAreNotResumed) {
    // Only the addresses of these two ints matter, as owner keys for StopOwnedBy. Their equal
    // values show that owners are told apart by address.
    const int victims = 0;
    const int bystander = 0;
    FrameToken token;
    // The stopper is started first, so it runs first in the pass. Both victims are due in that
    // same pass and must be skipped although their waits have ended.
    Start(StopOthersDuringPass(&scheduler, &victims, &events));
    Start(WaitThenRecord(std::move(token.held), &events, "victim"), nullptr, &victims);
    Start(WaitThenRecord(nullptr, &events, "victim two"), nullptr, &victims);
    Start(WaitThenRecord(nullptr, &events, "bystander"), nullptr, &bystander);
    Steps(2);
    EXPECT_EQ(events, (Events{"stopper", "bystander", "bystander again"}));
    EXPECT_TRUE(token.FrameDestroyed());
    EXPECT_EQ(scheduler.Count(), 0u);
}

Routine WaitForConditionThatStops(RoutineScheduler* scheduler, const void* owner, Events* events) {
    co_await WaitUntil([scheduler, owner, events] {
        // The closure that is running belongs to the routine being stopped. Its captures must
        // survive this call, which the next line tests by using events. Returning true afterwards
        // does not resume the routine either.
        scheduler->StopOwnedBy(owner);
        events->push_back("condition still intact");
        return true;
    });
    events->push_back("never");
}

TEST_F(RoutineSchedulerTest, ConditionThatStopsItsOwnRoutineIsSafe) {
    const int owner = 0;
    const RoutineHandle handle =
        Start(WaitForConditionThatStops(&scheduler, &owner, &events), nullptr, &owner);
    Steps(2);
    EXPECT_EQ(events, (Events{"condition still intact"}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, StopAllAndDestructionDestroyEveryFrame) {
    FrameToken stopped;
    FrameToken destroyed;
    Start(WaitThenRecord(std::move(stopped.held), &events, "a"));
    Start(WaitThenRecord(nullptr, &events, "b"));
    scheduler.StopAll();
    EXPECT_TRUE(stopped.FrameDestroyed());
    EXPECT_EQ(scheduler.Count(), 0u);
    Step();
    EXPECT_TRUE(events.empty());
    {
        // The clock is declared before the scheduler that refers to it, so at the end of the block
        // the scheduler goes first, with one routine still suspended.
        Time clock;
        RoutineScheduler local(clock);
        local.Start(WaitThenRecord(std::move(destroyed.held), &events, "c"), nullptr, nullptr);
        EXPECT_FALSE(destroyed.FrameDestroyed());
    }
    EXPECT_TRUE(destroyed.FrameDestroyed());
}

TEST_F(RoutineSchedulerTest, DeadOwnerDropsTheRoutineWithoutRunningIt) {
    auto life = std::make_shared<Liveness>();
    bool flag = false;
    int checks = 0;
    FrameToken token;
    const RoutineHandle waiting =
        Start(WaitThenRecord(std::move(token.held), &events, "waiting"), life);
    const RoutineHandle polling = Start(WaitForFlag(&flag, &checks, &events), life);
    Step();
    EXPECT_EQ(checks, 1);
    // The first pass recorded "waiting"; clearing it makes any later entry proof that a routine
    // ran after its owner died.
    events.clear();

    life->alive = false;
    // With the flag set, the condition would hold if it were checked. The count staying at 1 shows
    // that the owner is looked at before the condition.
    flag = true;
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(checks, 1) << "a condition must not run for a destroyed owner";
    EXPECT_FALSE(scheduler.IsRunning(waiting));
    EXPECT_FALSE(scheduler.IsRunning(polling));
    EXPECT_EQ(scheduler.Count(), 0u);
    EXPECT_TRUE(token.FrameDestroyed());

    // For an owner that is already dead, Start returns an empty handle and does not even run the
    // part before the first await, so "a" is not recorded.
    EXPECT_FALSE(Start(ThreeSteps(&events), life));
    EXPECT_TRUE(events.empty());
}

Routine KillOwnerDuringPass(Liveness* life) {
    co_await WaitForNextFrame();
    life->alive = false;
}

TEST_F(RoutineSchedulerTest, OwnerDestroyedEarlierInThePassIsNotResumed) {
    auto life = std::make_shared<Liveness>();
    // Started first, so in the shared pass the owner dies before the owned routine's turn.
    // Liveness must therefore be tested as each routine comes up, not once at the start of the
    // pass.
    Start(KillOwnerDuringPass(life.get()));
    Start(WaitThenRecord(nullptr, &events, "owned"), life);
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(scheduler.Count(), 0u);
}

Routine ResumeFromInside(RoutineScheduler* scheduler) {
    co_await WaitForNextFrame();
    scheduler->ResumeFrame();
}

TEST_F(RoutineSchedulerTest, MisuseIsLoggedAndIgnored) {
    // The capture has to exist before the misuse, or the messages would be missed.
    LogCapture capture;
    EXPECT_FALSE(Start(Routine{}));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "empty"));

    int frames = 0;
    Start(CountFrames(&frames));
    Start(ResumeFromInside(&scheduler));
    Step();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "inside a pass"));
    // One Step gives one count: the refused inner call resumed nothing, and the outer pass was not
    // disturbed by it.
    EXPECT_EQ(frames, 1);
}

}  // namespace
}  // namespace engine::test
