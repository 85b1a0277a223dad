/*
 * Checks how keyboard and touch input merge into one set of driving inputs, and how the system
 * tracks which car is driven. The input test sets keys through Hold, then writes the touch record
 * and the mobile controls setting, and reads the merged result from DriveInputs. The other test
 * swaps the driven car and compares what a listener heard with the changes made. The keyboard is
 * attached to the engine for the life of the fixture and detached after the engine shuts down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Keyboard.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleSystem.h"

namespace engine {
namespace {

class VehicleSystemTest : public ::testing::Test {
protected:
    VehicleSystemTest() { keyboard.Attach(engine); }
    ~VehicleSystemTest() override {
        engine.Shutdown();
        // Detach can run twice, since the input test already detaches the keyboard to check touch
        // input alone.
        keyboard.Detach();
    }

    // Holds exactly these keys from the next frame on.
    void Hold(const std::vector<const char*>& keys) {
        // All driving keys are released first, so that nothing held by an earlier case leaks into
        // this one.
        for (const char* key : {"w", "s", "a", "d", "upArrow", "downArrow", "leftArrow",
                                "rightArrow", "space", "leftShift"}) {
            keyboard.SetKey(key, false);
        }
        for (const char* key : keys) keyboard.SetKey(key, true);
        engine.RunFrame(1.0f / 60.0f);
    }

    Engine engine;
    Keyboard keyboard;
    // Members are built in order of declaration, so the engine must stay above the system that
    // takes it.
    VehicleSystem vehicles{engine};
};

TEST_F(VehicleSystemTest, KeyboardAndTouchCombineWithoutIdleSourcesCancellingEachOther) {
    struct Case {
        std::vector<const char*> keys;
        VehicleInputs touch;
        bool mobileControls;
        VehicleInputs expected;
    };
    const Case cases[] = {
        // An idle touch panel leaves the keys alone, and idle keys leave the touches alone.
        {{"w", "d"}, {}, true, {1.0f, 0.0f, 1.0f, 0.0f, 0.0f}},
        {{}, {0.4f, 0.2f, -0.3f, 0.5f, 1.0f}, true, {0.4f, 0.2f, -0.3f, 0.5f, 1.0f}},
        // Pedals take the larger, steering adds up and is clamped.
        {{"upArrow", "space"},
         {0.4f, 0.0f, -0.3f, 0.0f, 0.0f},
         true,
         {1.0f, 0.0f, -0.3f, 1.0f, 0.0f}},
        {{"s", "rightArrow", "leftShift"},
         {0.0f, 0.3f, -0.3f, 0.0f, 0.0f},
         true,
         {0.0f, 1.0f, 0.7f, 0.0f, 1.0f}},
        {{"a"}, {0.0f, 0.0f, -0.8f, 0.0f, 0.0f}, true, {0.0f, 0.0f, -1.0f, 0.0f, 0.0f}},
        // Both steering keys cancel out.
        {{"a", "d", "downArrow"}, {}, true, {0.0f, 1.0f, 0.0f, 0.0f, 0.0f}},
        // Switched-off on-screen controls leave a stale record behind: it does not count.
        {{"w"}, {0.0f, 1.0f, 1.0f, 1.0f, 1.0f}, false, {1.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    };
    // The reference matters: the message below finds the case number by subtracting addresses,
    // which a copy would break.
    for (const Case& c : cases) {
        Hold(c.keys);
        // Written after Hold has run its frame. DriveInputs is read without another frame, so it
        // has to reflect these values at once. For example, a right key and a touch of -0.3 give 1
        // - 0.3 = 0.7, while a left key and -0.8 give -1.8, clamped to -1.
        vehicles.inputs = c.touch;
        vehicles.settings.mobileControlsEnabled = c.mobileControls;
        const VehicleInputs in = vehicles.DriveInputs();
        const auto where = ::testing::Message() << "case " << (&c - cases);
        EXPECT_FLOAT_EQ(in.throttle, c.expected.throttle) << where;
        EXPECT_FLOAT_EQ(in.brake, c.expected.brake) << where;
        EXPECT_FLOAT_EQ(in.steer, c.expected.steer) << where;
        EXPECT_FLOAT_EQ(in.handbrake, c.expected.handbrake) << where;
        EXPECT_FLOAT_EQ(in.boost, c.expected.boost) << where;
    }

    // Without a keyboard only the touches count.
    keyboard.Detach();
    // The last case switched the on-screen controls off, which would make the touches below count
    // for nothing.
    vehicles.settings.mobileControlsEnabled = true;
    vehicles.inputs = {0.25f, 0.0f, 0.5f, 0.0f, 0.0f};
    // The w key is still down from the last case, so 0.25 instead of 1 proves that the keyboard is
    // no longer read.
    EXPECT_FLOAT_EQ(vehicles.DriveInputs().throttle, 0.25f);
    EXPECT_FLOAT_EQ(vehicles.DriveInputs().steer, 0.5f);
}

TEST_F(VehicleSystemTest, ChangingTheDrivenCarTellsTheListenersOnce) {
    Scene& scene = engine.Scenes().ActiveScene();
    CarController& first = scene.CreateObject("first").AddComponent<CarController>();
    CarController& second = scene.CreateObject("second").AddComponent<CarController>();
    std::vector<CarController*> heard;
    vehicles.drivenCarChanged.Add([&heard](CarController* car) { heard.push_back(car); });

    vehicles.SetDrivenCar(&first);
    // Setting the same car again must stay silent, while clearing it to null is reported like any
    // other change.
    vehicles.SetDrivenCar(&first);
    vehicles.SetDrivenCar(&second);
    vehicles.SetDrivenCar(nullptr);
    EXPECT_EQ(heard, (std::vector<CarController*>{&first, &second, nullptr}));
    EXPECT_EQ(vehicles.DrivenCar(), nullptr);

    // A destroyed car is no longer driven.
    vehicles.SetDrivenCar(&second);
    engine.Destroy(second.Owner());
    // A frame runs after Destroy before the driven car is queried.
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(vehicles.DrivenCar(), nullptr);
}

}  // namespace
}  // namespace engine
