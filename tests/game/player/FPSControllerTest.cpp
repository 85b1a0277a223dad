/*
 * Tests the first-person controller in a loaded scene: gaits, looking around, jumping, crouching,
 * carrying, scripted moves and the animation of the hands. Each test calls Stand, which loads the
 * player and lets it reach the floor, then feeds it keys, drags, mouse or gamepad input, or calls
 * the controller directly. The results are read from the controller's fields, the capsule and the
 * transforms. Anything that belongs to the scene itself has to be set up before Stand.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Mouse.h"
#include "engine/platform/Preferences.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/player/PlayerFixture.h"

namespace game::test {
namespace {

// Upward speed right after a jump, in units per second. With the gravity of 30 used further down,
// a jump from level ground is back after 2 * 8 / 30, about 0.53 s, so the 60 frames that tests run
// afterwards cover the landing.
constexpr float kJumpForce = 8.0f;

class FPSControllerTest : public PlayerFixture {
protected:
    // Spawns the player and lets it settle on the floor.
    void Stand() {
        Load();
        Run(10);
        ASSERT_TRUE(Capsule().IsGrounded());
    }
    void Crouch() {
        Tap("c");
        Run(20);  // longer than the 0.25 s transition
        ASSERT_TRUE(Controller().isCrouching);
    }
    [[nodiscard]] float HorizontalDistance(const glm::vec3& from) const {
        const glm::vec3 to = Position();
        return std::hypot(to.x - from.x, to.z - from.z);
    }
    [[nodiscard]] engine::Animator& Hands() const { return *Controller().anim->anim; }
};

enum class Gait { Walking, Crouched, Sprinting, Carrying };

struct GaitCase {
    Gait gait;
    float speed;         // units per second
    float stepInterval;  // seconds between footsteps
};

class FPSControllerGaitTest : public FPSControllerTest,
                              public testing::WithParamInterface<GaitCase> {};

// isPlayLeftClip flips with each footstep, so the frames at which it changes date the steps. Speed
// comes from the distance covered in 200 frames, and the interval from neighbouring steps; only
// the setup of the gait differs between the cases.
TEST_P(FPSControllerGaitTest, SpeedAndFootstepIntervalFollowTheGait) {
    const GaitCase& gait = GetParam();
    Stand();
    if (gait.gait == Gait::Crouched) Crouch();
    if (gait.gait == Gait::Sprinting) Tap("leftShift");
    if (gait.gait == Gait::Carrying) Controller().anim->isItemPicked = true;

    keyboard_.SetKey("w", true);
    Run(5);
    const glm::vec3 before = Position();
    std::vector<int> stepFrames;
    bool left = Controller().isPlayLeftClip;
    constexpr int kFrames = 200;
    for (int frame = 0; frame < kFrames; ++frame) {
        Run(1);
        if (Controller().isPlayLeftClip != left) {
            left = Controller().isPlayLeftClip;
            stepFrames.push_back(frame);
        }
    }
    EXPECT_NEAR(HorizontalDistance(before) / (kFrames * kDelta), gait.speed, 0.02f);
    ASSERT_GE(stepFrames.size(), 3u);
    for (std::size_t i = 1; i < stepFrames.size(); ++i) {
        // Steps can only fall on whole frames, so an interval may be off by a frame; 1.5 frames
        // are allowed.
        EXPECT_NEAR((stepFrames[i] - stepFrames[i - 1]) * kDelta, gait.stepInterval, 1.5f * kDelta);
    }
}

// Against walking at 3.0, crouching is half as fast, sprinting twice as fast, and carrying runs at
// 70 percent. Carrying keeps the walking interval of 0.5 s, so its steps are shorter, not rarer.
INSTANTIATE_TEST_SUITE_P(Gaits, FPSControllerGaitTest,
                         testing::Values(GaitCase{Gait::Walking, 3.0f, 0.5f},
                                         GaitCase{Gait::Crouched, 1.5f, 0.75f},
                                         GaitCase{Gait::Sprinting, 6.0f, 0.3f},
                                         GaitCase{Gait::Carrying, 2.1f, 0.5f}));

TEST_F(FPSControllerTest, LettingGoStopsTheStepsAndTheHeadBob) {
    Stand();
    engine::Transform& view = Controller().virtualCam->GetTransform();
    const float restHeight = Controller().defaultYPos;
    keyboard_.SetKey("w", true);
    Run(40);
    EXPECT_NE(view.LocalPosition().y, restHeight) << "walking bobs the view";
    keyboard_.SetKey("w", false);
    // The release must have been seen before the reference values are taken. The view is then held
    // where the bob left it and is not expected back at its rest height.
    Run(2);
    EXPECT_EQ(Controller().movementInput, glm::vec2(0.0f));
    const bool left = Controller().isPlayLeftClip;
    const float bobbed = view.LocalPosition().y;
    Run(60);
    EXPECT_EQ(Controller().isPlayLeftClip, left) << "no step after letting go";
    EXPECT_EQ(view.LocalPosition().y, bobbed) << "the view holds still";
}

TEST_F(FPSControllerTest, PitchStaysWithinTheLookLimitsHoweverFarTheDrag) {
    Stand();
    FPSControllerNewInputs& controller = Controller();
    engine::PointerEvent drag;
    drag.delta = {0.0f, 1.0e5f};  // upwards on the screen
    // A drag far beyond the range ends on the limit. Negative rotationX looks up, so the upward
    // drag gives -80 and a forward y of sin 80, about 0.985.
    controller.HandleRotateLook(drag);
    EXPECT_FLOAT_EQ(controller.rotationX, -80.0f);
    EXPECT_NEAR(controller.virtualCam->GetTransform().Forward().y, std::sin(glm::radians(80.0f)),
                1e-4f)
        << "a drag upwards looks up";
    drag.delta = {0.0f, -3.0e5f};
    controller.HandleRotateLook(drag);
    controller.HandleRotateLook(drag);
    EXPECT_FLOAT_EQ(controller.rotationX, 80.0f);
    EXPECT_NEAR(controller.virtualCam->GetTransform().Forward().y, -std::sin(glm::radians(80.0f)),
                1e-4f);

    // Sideways drags turn the body, which carries the view.
    drag.delta = {90.0f / controller.lookSpeedX, 0.0f};
    // The drag is 90 / lookSpeedX long, so at lookSpeedX degrees for each unit it turns the body
    // by 90 degrees, from +z to +x. The view is still pitched down by 80, and a facing.y of 0
    // shows that pitch does not tilt the body.
    controller.HandleRotateLook(drag);
    const glm::vec3 facing = Player().GetTransform().Forward();
    EXPECT_NEAR(facing.x, 1.0f, 1e-4f) << "dragging right turns right";
    EXPECT_NEAR(facing.y, 0.0f, 1e-4f);
}

// The desktop's ways of looking: the mouse while captured (right button held, or Tab), the
// gamepad's right stick, both scaled by the look sensitivity and flipped by invert-Y.
TEST_F(FPSControllerTest, TheMouseAndTheRightStickLookAroundAsTheSettingsSay) {
    engine::Mouse mouse;
    mouse.Attach(engine_);
    engine::Gamepad pad;
    pad.Attach(engine_);
    engine::test::TempFolder folder;
    engine::Preferences prefs(folder.File("prefs.json"));
    // The preferences must be among the engine's systems before LoadLookSettings is called. The
    // object is a local that dies before the fixture's engine, so it has to be removed again at
    // the end of the test.
    engine_.Systems().Add(prefs);
    Stand();
    FPSControllerNewInputs& controller = Controller();
    const auto yaw = [&] {
        const glm::vec3 facing = Player().GetTransform().Forward();
        return glm::degrees(std::atan2(facing.x, facing.z));
    };
    const auto move = [&](glm::vec2 pixels) {
        mouse.AddMotion(pixels);
        Run(3);  // one frame turns, the next reports the mouse at rest
    };
    EXPECT_TRUE(mouse.LookAllowed());

    move({100.0f, 0.0f});
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f) << "a free cursor is a finger, not a look";
    mouse.SetButton("rightButton", true);
    Run(1);
    move({100.0f, 0.0f});
    EXPECT_NEAR(yaw(), 100.0f * controller.lookSpeedX, 1e-2f) << "right turns right";
    move({0.0f, -100.0f});
    EXPECT_NEAR(controller.rotationX, -100.0f * controller.lookSpeedY, 1e-2f) << "up looks up";

    prefs.SetInt("LookInvertY", 1);
    prefs.SetFloat("LookSensitivity", 2.0f);
    controller.LoadLookSettings();
    // The earlier motion left the pitch at -100 * lookSpeedY. At double sensitivity these 50
    // pixels count as 100, and the inversion turns them the other way, which cancels it.
    move({0.0f, -50.0f});
    EXPECT_NEAR(controller.rotationX, 0.0f, 1e-2f) << "inverted, twice as fast: back level";

    // Tab holds the capture without the button, and lets it go again.
    mouse.SetButton("rightButton", false);
    Run(1);
    EXPECT_FALSE(mouse.Captured());
    Tap("tab");
    EXPECT_TRUE(mouse.Captured());
    Tap("tab");
    EXPECT_FALSE(mouse.Captured());

    // The stick turns at its rate: 150 degrees a second at full tilt, twice that here.
    pad.SetConnected(true);
    const float before = yaw();
    pad.SetRightStick({1.0f, 0.0f});
    Run(15);
    pad.SetRightStick({0.0f, 0.0f});
    Run(2);
    EXPECT_NEAR(yaw() - before, 15 * kDelta * controller.stickLookSpeed * 2.0f, 0.5f);
    engine_.Systems().Remove<engine::Preferences>();
}

TEST_F(FPSControllerTest, TheGamepadsFaceButtonsJumpCrouchAndSprint) {
    engine::Gamepad pad;
    pad.Attach(engine_);
    pad.SetConnected(true);
    Stand();
    const auto press = [&](const char* button) {
        pad.SetButton(button, true);
        // The button is held for one frame and then released for one, so the next press counts as
        // new.
        Run(1);
        pad.SetButton(button, false);
        Run(1);
    };
    const float groundY = Position().y;
    press("buttonSouth");
    Run(3);
    EXPECT_GT(Position().y, groundY + 0.05f) << "south jumps";
    Run(60);
    press("buttonNorth");
    Run(20);
    EXPECT_TRUE(Controller().isCrouching) << "north crouches";
    press("buttonEast");
    EXPECT_TRUE(Controller().isSprinting) << "east sprints";
}

TEST_F(FPSControllerTest, UnderALowCeilingThePlayerStaysCrouched) {
    // A roof whose underside is 1.5 m up, well away from the start.
    extras_ = [](engine::Scene& scene) {
        // The roof spans x from 8 to 12. Its 1.5 m of headroom is enough for the crouched capsule
        // of 0.5 and too little for the standing one of 2. The callback is set before Stand, which
        // loads the scene.
        Block(scene, "Roof", {10.0f, 1.6f, 0.0f}, {4.0f, 0.2f, 4.0f});
    };
    Stand();
    Crouch();
    EXPECT_FLOAT_EQ(Capsule().Height(), 0.5f);

    // Sneaks in under the roof.
    Player().GetTransform().SetPosition(Position() + glm::vec3(10.0f, 0.0f, 0.0f));
    Run(5);
    Tap("c");
    Run(20);
    EXPECT_TRUE(Controller().isCrouching);
    // The refused press must not leave a transition running, or the later press in the open could
    // be ignored.
    EXPECT_FALSE(Controller().duringCrouchingAnimation);
    EXPECT_FLOAT_EQ(Capsule().Height(), 0.5f);

    // Out in the open again, standing up works.
    Player().GetTransform().SetPosition(Position() - glm::vec3(10.0f, 0.0f, 0.0f));
    Run(5);
    Tap("c");
    Run(20);
    EXPECT_FALSE(Controller().isCrouching);
    EXPECT_FLOAT_EQ(Capsule().Height(), 2.0f);
    EXPECT_EQ(Capsule().Centre(), glm::vec3(0.0f));
}

TEST_F(FPSControllerTest, JumpWhileCrouchedRisesAndStandsUpInTheSamePress) {
    Stand();
    Crouch();
    const float groundY = Position().y;
    keyboard_.SetKey("space", true);
    Run(1);
    // The jump sets the vertical speed to the full 8 in its first frame, with no gravity taken off
    // yet, and the same press starts the transition to standing.
    EXPECT_FLOAT_EQ(Controller().moveDirection.y, kJumpForce);
    EXPECT_TRUE(Controller().duringCrouchingAnimation);
    keyboard_.SetKey("space", false);
    Run(5);
    EXPECT_GT(Position().y, groundY);
    Run(60);
    EXPECT_FALSE(Controller().isCrouching);
    EXPECT_TRUE(Capsule().IsGrounded());
}

enum class JumpCase { Airborne, Carrying };

class FPSControllerNoJumpTest : public FPSControllerTest,
                                public testing::WithParamInterface<JumpCase> {};

TEST_P(FPSControllerNoJumpTest, JumpLeavesTheVelocityAlone) {
    Stand();
    if (GetParam() == JumpCase::Airborne) {
        Player().GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
        Run(2);
        ASSERT_FALSE(Capsule().IsGrounded());
    } else {
        Controller().anim->isItemPicked = true;
    }
    const bool airborne = GetParam() == JumpCase::Airborne;
    const float before = Controller().moveDirection.y;
    keyboard_.SetKey("space", true);
    Run(1);
    // Only gravity changes it, and only in the air.
    EXPECT_FLOAT_EQ(Controller().moveDirection.y, airborne ? before - 30.0f * kDelta : before);
    EXPECT_FALSE(Controller().duringCrouchingAnimation);
}

INSTANTIATE_TEST_SUITE_P(Cases, FPSControllerNoJumpTest,
                         testing::Values(JumpCase::Airborne, JumpCase::Carrying));

TEST_F(FPSControllerTest, CarryingTurnsSprintOffAndBlocksCrouching) {
    Stand();
    Tap("leftShift");
    EXPECT_TRUE(Controller().isSprinting);
    // The flag is set without PickItem, which stops a sprint itself, so the sprint is still on
    // here and the next tap has to end it.
    Controller().anim->isItemPicked = true;
    Tap("leftShift");
    EXPECT_FALSE(Controller().isSprinting);
    Tap("leftShift");
    EXPECT_FALSE(Controller().isSprinting) << "the toggle stays off while carrying";
    Tap("c");
    EXPECT_FALSE(Controller().duringCrouchingAnimation);
    EXPECT_FALSE(Controller().isCrouching);
}

// PlayerStatus(false) cuts the crouch off halfway. It must end as a finished crouch, in flags and
// height alike, since a transition flag left on could block the next press.
TEST_F(FPSControllerTest, HidingThePlayerMidTransitionFinishesIt) {
    Stand();
    Tap("c");
    ASSERT_TRUE(Controller().duringCrouchingAnimation);
    Controller().PlayerStatus(false);
    Controller().PlayerStatus(true);
    EXPECT_FALSE(Controller().duringCrouchingAnimation);
    EXPECT_TRUE(Controller().isCrouching);
    EXPECT_FLOAT_EQ(Capsule().Height(), 0.5f);
    Run(30);  // the shrunk capsule drops to the floor
    Tap("c");
    Run(20);
    EXPECT_FALSE(Controller().isCrouching) << "the next press still works";
}

TEST_F(FPSControllerTest, AScriptedMoveIsNotFoughtAndLeavesNoVelocityBehind) {
    Stand();
    Controller().SetScriptedMove(true);
    EXPECT_FALSE(Controller().CanMove());
    keyboard_.SetKey("w", true);
    const glm::vec3 lifted(3.0f, 4.0f, 3.0f);
    Player().GetTransform().SetPosition(lifted);
    Run(30);
    EXPECT_EQ(Position(), lifted) << "no gravity, no walking while the move runs";

    // The key is let go before the scripted move ends, so a velocity seen afterwards could only be
    // left over from that move.
    keyboard_.SetKey("w", false);
    Controller().SetScriptedMove(false);
    EXPECT_EQ(Controller().moveDirection, glm::vec3(0.0f));
    Run(60);
    EXPECT_LT(Position().y, 1.5f) << "falls again once it is over";
    EXPECT_TRUE(Capsule().IsGrounded());
}

TEST_F(FPSControllerTest, HandsAnimatorFollowsSprintAndCrouch) {
    Stand();
    // Walking at walking speed does not swing the arms.
    keyboard_.SetKey("w", true);
    Run(3);
    EXPECT_FALSE(Hands().GetBool("Walk"));
    Tap("leftShift");
    EXPECT_TRUE(Hands().GetBool("Walk"));
    // Forward and back at once cancel out.
    keyboard_.SetKey("w", false);
    keyboard_.SetKey("d", true);
    keyboard_.SetKey("s", true);
    Run(3);
    // D and S together give an input that is not zero, and the sprint has not been toggled back,
    // yet Walk must be off.
    EXPECT_NE(Controller().movementInput, glm::vec2(0.0f));
    EXPECT_FALSE(Hands().GetBool("Walk"));
    keyboard_.SetKey("d", false);
    keyboard_.SetKey("s", false);
    Run(3);

    Crouch();
    EXPECT_EQ(Hands().GetFloat("Crouch"), 1.0f);
    Run(5);
    EXPECT_EQ(Hands().CurrentState(0), "Crouched");

    // CallAnimStatus changes the weight of layer 1 and the phone's visibility together and at
    // once; no frame is run before the checks.
    Controller().CallAnimStatus(true);
    EXPECT_EQ(Hands().GetLayerWeight(1), 1.0f);
    EXPECT_TRUE(Controller().cellPhone->ActiveSelf());
    Controller().CallAnimStatus(false);
    EXPECT_EQ(Hands().GetLayerWeight(1), 0.0f);
    EXPECT_FALSE(Controller().cellPhone->ActiveSelf());
}

}  // namespace
}  // namespace game::test
