/*
 * Checks how routines started by a component follow the frame loop and the life of that component.
 * Looper counts the steps its routines take, and the fixture runs frames of 0.1 seconds, so each
 * expected count follows from the number of frames. Stopping by handle ends a routine, and so does
 * deactivating the object.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitForSeconds.h"

namespace engine {
namespace {

class Looper : public Component {
public:
    int steps = 0;
    Routine Loop() {
        ++steps;  // runs at StartRoutine, before the first wait
        for (;;) {
            co_await WaitForNextFrame();
            ++steps;
        }
    }
    Routine Delayed(float seconds) {
        co_await WaitForSeconds(seconds);
        ++steps;
    }
};

class ComponentRoutineTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(0.1f);
    }
    Engine engine;
    // The members are initialized from top to bottom: the object needs the engine, and the looper
    // needs the object.
    SceneObject& object = engine.Scenes().ActiveScene().CreateObject("host");
    Looper& looper = object.AddComponent<Looper>();
};

TEST_F(ComponentRoutineTest, RoutineResumesOncePerFrameAfterTheFrameSteps) {
    const RoutineHandle handle = looper.StartRoutine(looper.Loop());
    EXPECT_EQ(looper.steps, 1);
    Frames(3);
    EXPECT_EQ(looper.steps, 4);
    looper.StopRoutine(handle);
    Frames(2);
    EXPECT_EQ(looper.steps, 4);
}

TEST_F(ComponentRoutineTest, DeactivationStopsRoutinesAndReactivationDoesNotRestartThem) {
    looper.StartRoutine(looper.Loop());
    Frames(1);
    object.SetActive(false);
    Frames(2);
    object.SetActive(true);
    Frames(2);
    // One step at the start and one in the first frame; the four later frames add none.
    EXPECT_EQ(looper.steps, 2);
    EXPECT_FALSE(engine.Routines().Count());
}

TEST_F(ComponentRoutineTest, InactiveObjectCannotStartARoutine) {
    object.SetActive(false);
    EXPECT_FALSE(looper.StartRoutine(looper.Loop()));
    // The loop would count a step before its first wait, so zero shows that its body never began.
    EXPECT_EQ(looper.steps, 0);
}

TEST_F(ComponentRoutineTest, DestructionStopsRoutines) {
    looper.StartRoutine(looper.Delayed(0.25f));
    engine.Destroy(object);
    Frames(5);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(ComponentRoutineTest, ScaledWaitFollowsTimeScale) {
    looper.StartRoutine(looper.Delayed(0.25f));
    engine.GetTime().SetTimeScale(0.0f);
    Frames(10);
    EXPECT_EQ(looper.steps, 0);
    engine.GetTime().SetTimeScale(1.0f);
    // At 0.1 seconds a frame the wait of 0.25 is over in the third frame: 0.2 is too short, 0.3 is
    // enough.
    Frames(3);
    EXPECT_EQ(looper.steps, 1);
}

}  // namespace
}  // namespace engine
