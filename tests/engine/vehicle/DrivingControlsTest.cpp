#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/PointerUpHandler.h"
#include "engine/vehicle/HoldButton.h"
#include "engine/vehicle/JoystickControl.h"
#include "engine/vehicle/SteeringWheelControl.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class DrivingControlsTest : public UiFixture {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(1.0f / 60.0f);
    }
};

TEST_F(DrivingControlsTest, AHoldButtonRampsUpWhileHeldAndBackWhenLetGo) {
    Canvas& canvas = MakeCanvas();
    Image& face = MakePanel("gasButton", canvas, {300, -200}, {100, 100});
    HoldButton& gas = face.Owner().AddComponent<HoldButton>();
    const glm::vec2 at = face.Rect()->WorldRect().Center();

    events.PointerDown(1, at);
    EXPECT_TRUE(gas.IsPressed());
    Frames(3);
    EXPECT_NEAR(gas.Input(), 3.0f * 8.0f / 60.0f, 1e-4f);
    Frames(6);  // 0.15 s in all: fully pressed
    EXPECT_FLOAT_EQ(gas.Input(), 1.0f);
    events.PointerUp(1, at);
    Frames(3);
    EXPECT_NEAR(gas.Input(), 1.0f - 3.0f * 8.0f / 60.0f, 1e-4f);
    Frames(6);
    EXPECT_FLOAT_EQ(gas.Input(), 0.0f);

    // Rates of 0 jump at once; hiding the button drops it.
    gas.sensitivity = 0.0f;
    gas.gravity = 0.0f;
    events.PointerDown(1, at);
    EXPECT_FLOAT_EQ(gas.Input(), 1.0f);
    events.PointerUp(1, at);
    EXPECT_FLOAT_EQ(gas.Input(), 0.0f);
    gas.sensitivity = 8.0f;
    events.PointerDown(1, at);
    Frames(4);
    face.Owner().SetActive(false);
    EXPECT_FALSE(gas.IsPressed());
    EXPECT_FLOAT_EQ(gas.Input(), 0.0f);
}

TEST_F(DrivingControlsTest, TheSteeringWheelFollowsTheFingerRoundItsMiddleAndSpringsBack) {
    Canvas& canvas = MakeCanvas();
    Image& face = MakePanel("steeringWheel", canvas, {-400, -150}, {200, 200});
    SteeringWheelControl& wheel = face.Owner().AddComponent<SteeringWheelControl>();
    wheel.maxAngle = 180.0f;
    Frames(1);
    const glm::vec2 centre = face.Rect()->WorldRect().Center();

    struct Move {
        glm::vec2 to;  // from the centre
        float angle;   // the wheel's angle after it, clockwise
    };
    events.PointerDown(1, centre + glm::vec2(90, 0));
    for (const Move& move : {
             Move{{0, 90}, -90.0f},      // a quarter turn anticlockwise: left
             Move{{2, 2}, -90.0f},       // near the middle: ignored
             Move{{-90, 0}, -180.0f},    // half a turn: full left
             Move{{-90, -90}, -180.0f},  // on past the lock, across the seam of the angles
             Move{{-90, 0}, -135.0f},    // back clockwise: the wheel leaves the lock at once
             Move{{0, 90}, -45.0f},
             Move{{90, 0}, 45.0f},
         }) {
        events.PointerMove(1, centre + move.to);
        EXPECT_NEAR(wheel.Angle(), move.angle, 1e-3f) << move.to.x << "," << move.to.y;
    }
    EXPECT_FLOAT_EQ(wheel.Input(), 0.25f);
    // The element shows the turn: turned clockwise, its right edge points down to the right.
    const glm::vec3 right = face.GetTransform().TransformDirection({1, 0, 0});
    EXPECT_NEAR(right.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(right.y, -std::sqrt(0.5f), 1e-4f);

    events.PointerUp(1, centre + glm::vec2(90, 0));
    Frames(3);  // 540 degrees a second back to the middle
    EXPECT_NEAR(wheel.Angle(), 45.0f - 27.0f, 1e-3f);
    Frames(3);
    EXPECT_FLOAT_EQ(wheel.Angle(), 0.0f);
    EXPECT_FLOAT_EQ(wheel.Input(), 0.0f);

    // Across the seam of the angles on the left, anticlockwise is still left; letting go by
    // hiding the wheel recentres it at once.
    events.PointerDown(1, centre + glm::vec2(-90, 30));
    events.PointerMove(1, centre + glm::vec2(-90, -30));
    EXPECT_NEAR(wheel.Angle(), -2.0f * glm::degrees(std::atan(30.0f / 90.0f)), 1e-3f);
    face.Owner().SetActive(false);
    EXPECT_FLOAT_EQ(wheel.Input(), 0.0f);
}

TEST_F(DrivingControlsTest, TheJoystickLeavesOutItsDeadZone) {
    Canvas& canvas = MakeCanvas();
    RectTransform& bed = MakeRect("joystickBed", canvas, {400, -200}, {200, 200});
    RectTransform& knob = MakeRect("joystick", bed, {0, 0}, {80, 80});
    knob.Owner().AddComponent<Image>();
    JoystickControl& joystick = knob.Owner().AddComponent<JoystickControl>();
    joystick.movementRange = 50.0f;
    joystick.deadZone = 0.4f;
    Frames(1);
    const glm::vec2 centre = knob.WorldRect().Center();

    events.PointerDown(1, centre);
    struct Case {
        glm::vec2 offset;
        float horizontal;
    };
    for (const Case& c : {Case{{15, 0}, 0.0f},  // past the drag threshold, inside the zone
                          Case{{30, 0}, 1.0f / 3.0f}, Case{{-50, 0}, -1.0f}, Case{{200, 0}, 1.0f},
                          Case{{0, 40}, 0.0f}}) {
        events.PointerMove(1, centre + c.offset);
        EXPECT_NEAR(joystick.HorizontalInput(), c.horizontal, 1e-4f) << c.offset.x;
    }
    EXPECT_NEAR(joystick.Input().y, 2.0f / 3.0f, 1e-4f);
    PointerEvent release;
    EventSystem::Send(joystick.Owner(), release, &PointerUpHandler::OnPointerUp);
    EXPECT_EQ(joystick.Input(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace engine
