/*
 * Puts the on-screen car controls through real frames and checks two results: the vehicle system's
 * input record, and which controls are shown. The fixture wires a panel of buttons, a wheel and a
 * joystick to the controls; a test presses something, runs a frame, then reads vehicles_.inputs.
 * Switching the steering mode shows and hides controls at once, but a changed input reaches the
 * record only when a frame runs or SetMobileInputs is called. A driven car must be set before the
 * checks, because entering or leaving one is what makes the controls refresh.
 */
#include "game/items/CarMobileControls.h"

#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/MethodTable.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/EngineTypes.h"
#include "engine/ui/PointerEvent.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleSettings.h"
#include "engine/vehicle/VehicleSystem.h"
#include "game/frame/GameTypes.h"
#include "tests/engine/ui/UiFixture.h"

namespace game::test {
namespace {

using engine::HoldButton;
using engine::VehicleSettings;

// The car panel on a 1280 x 720 overlay: pedal and steering buttons that press and let go at
// once, a steering wheel, a joystick on its bed, and the controls over them; a vehicle system
// and a car with the boost option to drive. Nothing has had its first frame yet.
class CarMobileControlsTest : public engine::UiFixture {
protected:
    CarMobileControlsTest() {
        engine::RegisterEngineTypes(engine.Types());
        game::RegisterGameTypes(engine.Types());
        engine::Canvas& canvas = MakeCanvas();
        // The panel covers the whole canvas around its centre, so child positions are offsets from
        // the middle: the gas button at x 560, 100 wide, ends at 610, inside the half-width of
        // 640.
        panel_ = &MakeRect("CarControlPnl", canvas, {0.0f, 0.0f}, {1280.0f, 720.0f}).Owner();
        controls_ = &panel_->AddComponent<CarMobileControls>();
        controls_->gasButton = &Button("gas", {560.0f, -250.0f});
        // Lies exactly on top of the plain gas button. The two share one place because
        // useGradualThrottle decides which of them is shown.
        controls_->gradualGasButton = &Button("gradualGas", {560.0f, -250.0f});
        controls_->brakeButton = &Button("brake", {420.0f, -250.0f});
        controls_->leftButton = &Button("left", {-560.0f, -250.0f});
        controls_->rightButton = &Button("right", {-420.0f, -250.0f});
        controls_->handbrakeButton = &Button("handbrake", {280.0f, -250.0f});
        controls_->NOSButton = &Button("NOS", {560.0f, -100.0f});
        controls_->NOSButtonSteeringWheel = &Button("NOSWheel", {-250.0f, -100.0f});

        engine::Image& wheel =
            MakePanel("steeringWheel", *panel_->GetComponent<engine::RectTransform>(),
                      {-480.0f, -180.0f}, {200.0f, 200.0f});
        // The wheel's half-size is 100, so a grab 90 units from its hub, as the steering test
        // makes, still lands on it.
        controls_->steeringWheel = &wheel.Owner().AddComponent<engine::SteeringWheelControl>();
        engine::RectTransform& bed =
            MakeRect("joystickBed", *panel_->GetComponent<engine::RectTransform>(),
                     {-480.0f, 100.0f}, {200.0f, 200.0f});
        engine::RectTransform& knob = MakeRect("joystick", bed, {0.0f, 0.0f}, {80.0f, 80.0f});
        knob.Owner().AddComponent<engine::Image>();
        controls_->joystick = &knob.Owner().AddComponent<engine::JoystickControl>();
        // Without a dead zone the steering value is simply the share of the full throw, which lets
        // a test expect an exact half.
        controls_->joystick->deadZone = 0.0f;

        engine::SceneObject& carObject = ActiveScene().CreateObject("car");
        // A kinematic body is not moved by forces, so the car stays where it is however many
        // frames run with the throttle held.
        carObject.AddComponent<engine::RigidBody>().SetKinematic(true);
        car_ = &carObject.AddComponent<engine::CarController>();
        car_->canUseNos = true;
    }
    // The body of this destructor runs before the members below are destroyed, so the engine shuts
    // its scene down while the physics and vehicle systems still exist.
    ~CarMobileControlsTest() override { engine.Shutdown(); }

    // Zero sensitivity and zero gravity mean an immediate jump here, not a button that is stuck:
    // one frame after a press the value is 1, one frame after the release it is 0.
    HoldButton& Button(const char* name, glm::vec2 position) {
        engine::Image& face = MakePanel(name, *panel_->GetComponent<engine::RectTransform>(),
                                        position, {100.0f, 100.0f});
        auto& button = face.Owner().AddComponent<HoldButton>();
        button.sensitivity = 0.0f;
        button.gravity = 0.0f;
        return button;
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.RunFrame(1.0f / 60.0f);
    }
    // Drives the car and lets the controls have their first frame.
    void Drive() {
        // The car is set before the frame runs, so that the first update of the controls already
        // finds it.
        vehicles_.SetDrivenCar(car_);
        Frames();
    }

    // Calls the button's own handlers instead of sending a pointer to a screen position. That way
    // the two gas buttons, which overlap, can be pressed one by one.
    static void Hold(const engine::Ref<HoldButton>& button, bool held) {
        engine::PointerEvent event;
        if (held) {
            button->OnPointerDown(event);
        } else {
            button->OnPointerUp(event);
        }
    }
    template <class T>
    static bool Shown(const engine::Ref<T>& control) {
        return control->Owner().ActiveSelf();
    }
    [[nodiscard]] glm::vec3 PositionOf(const engine::Ref<HoldButton>& button) const {
        return button->GetTransform().Position();
    }
    // Read from the vehicle system's settings, not from the controls, because a mode switch has to
    // write its choice there.
    [[nodiscard]] int Mode() const { return vehicles_.settings.controlMode; }

    // Both systems are built on the fixture's engine, which as a base class member exists before
    // them and outlives them.
    engine::PhysicsWorld physics_{engine};
    engine::VehicleSystem vehicles_{engine};
    engine::SceneObject* panel_ = nullptr;
    CarMobileControls* controls_ = nullptr;
    engine::CarController* car_ = nullptr;
};

// Either boost button alone gives boost 1 and lifts the throttle to 1 without the gas. With both
// held the result is still 1, not 2, so the two are not summed. Gas alone gives throttle 1 and
// boost 0.
TEST_F(CarMobileControlsTest, BoostPullsAtFullThrottleEvenWithTheGasReleased) {
    Drive();
    ASSERT_TRUE(Shown(controls_->NOSButton));
    struct Case {
        bool gas, nos, nosOnWheel;
        float throttle, boost;
    };
    for (const Case& c : {Case{false, true, true, 1.0f, 1.0f}, Case{false, false, true, 1.0f, 1.0f},
                          Case{true, true, false, 1.0f, 1.0f}, Case{true, false, false, 1.0f, 0.0f},
                          Case{false, false, false, 0.0f, 0.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.gas << c.nos << c.nosOnWheel);
        // Each case sets the three buttons explicitly, held or released, so that no press is
        // carried over from the case before.
        Hold(controls_->gasButton, c.gas);
        Hold(controls_->NOSButton, c.nos);
        Hold(controls_->NOSButtonSteeringWheel, c.nosOnWheel);
        Frames();
        EXPECT_FLOAT_EQ(vehicles_.inputs.throttle, c.throttle);
        EXPECT_FLOAT_EQ(vehicles_.inputs.boost, c.boost);
    }
    Hold(controls_->brakeButton, true);
    Hold(controls_->handbrakeButton, true);
    Frames();
    EXPECT_FLOAT_EQ(vehicles_.inputs.brake, 1.0f);
    EXPECT_FLOAT_EQ(vehicles_.inputs.handbrake, 1.0f);
}

TEST_F(CarMobileControlsTest, TheGradualGasReplacesThePlainOneWhenChosen) {
    Drive();
    EXPECT_TRUE(Shown(controls_->gasButton));
    EXPECT_FALSE(Shown(controls_->gradualGasButton));
    controls_->useGradualThrottle = true;
    // useGradualThrottle is a plain field, so nothing happens on the assignment itself; the
    // buttons swap when the next frame looks at it.
    Frames();
    EXPECT_FALSE(Shown(controls_->gasButton));
    EXPECT_TRUE(Shown(controls_->gradualGasButton));
    Hold(controls_->gradualGasButton, true);
    Frames();
    // Full throttle after a single frame comes from the fixture's zero sensitivity, which removes
    // the build-up from this button too.
    EXPECT_FLOAT_EQ(vehicles_.inputs.throttle, 1.0f);
}

TEST_F(CarMobileControlsTest, SteeringAddsUpTheSourcesTheModeShows) {
    Drive();
    ASSERT_EQ(Mode(), VehicleSettings::kTouchScreen);
    struct Case {
        bool left, right;
        float steer;
    };
    // Right counts as +1 and left as -1, and they are added: both held give 1 - 1 = 0, right alone
    // 1, left alone -1.
    for (const Case& c :
         {Case{true, true, 0.0f}, Case{false, true, 1.0f}, Case{true, false, -1.0f}}) {
        Hold(controls_->leftButton, c.left);
        Hold(controls_->rightButton, c.right);
        Frames();
        EXPECT_FLOAT_EQ(vehicles_.inputs.steer, c.steer) << c.left << c.right;
    }

    // The joystick's sideways half-throw, plus nothing from the hidden buttons.
    controls_->JoystickControllsEnable();
    // The last case above leaves the left button held. If a hidden button still counted, the half
    // throw to the right would come out as 0.5 - 1 = -0.5 instead of 0.5.
    EXPECT_EQ(Mode(), VehicleSettings::kJoystick);
    EXPECT_FALSE(Shown(controls_->leftButton));
    Frames();
    // The centre is taken before the press, while the knob is at rest; the pointer positions below
    // are measured from that fixed point, not from the moving knob.
    const glm::vec2 knob =
        controls_->joystick->GetComponent<engine::RectTransform>()->WorldRect().Center();
    events.PointerDown(1, knob);
    events.PointerMove(1, knob + glm::vec2(25.0f, 0.0f));
    Frames();
    // 25 units give one half, so a full throw is 50 units.
    EXPECT_NEAR(vehicles_.inputs.steer, 0.5f, 1e-4f);
    // The pointer lets go before the mode changes, so the joystick is not left held, and the wheel
    // is then turned with a different pointer id.
    events.PointerUp(1, knob + glm::vec2(25.0f, 0.0f));

    // The wheel turned a quarter to the right of its half-turn lock.
    controls_->SteeringWheelControllsEnable();
    EXPECT_EQ(Mode(), VehicleSettings::kSteeringWheel);
    EXPECT_FALSE(Shown(controls_->joystick));
    Frames();
    const glm::vec2 hub =
        controls_->steeringWheel->GetComponent<engine::RectTransform>()->WorldRect().Center();
    // The grab starts straight above the hub and ends straight to its right, which is a clockwise
    // turn of 90 degrees. Against a lock of 180 degrees that is 90 / 180 = 0.5.
    events.PointerDown(2, hub + glm::vec2(0.0f, 90.0f));
    events.PointerMove(2, hub + glm::vec2(90.0f, 0.0f));
    Frames();
    EXPECT_NEAR(vehicles_.inputs.steer, 0.5f, 1e-3f);
}

TEST_F(CarMobileControlsTest, EachModeShowsItsControlsAndTheBoostOnlyForACarThatHasIt) {
    for (const bool boost : {true, false}) {
        SCOPED_TRACE(boost);
        // Set before the car is entered, because the boost buttons are shown or hidden for the car
        // during that refresh.
        car_->canUseNos = boost;
        // Entering the car refreshes the controls for it.
        vehicles_.SetDrivenCar(nullptr);
        // Going through no car first makes this a real change of car in the second round too, when
        // the same car is already being driven.
        vehicles_.SetDrivenCar(car_);
        Frames();
        // The second round starts in the joystick mode the first one ended in, so this also shows
        // that entering a car returns to touch steering.
        EXPECT_EQ(Mode(), VehicleSettings::kTouchScreen);
        EXPECT_EQ(Shown(controls_->NOSButton), boost);
        EXPECT_TRUE(Shown(controls_->leftButton));
        EXPECT_TRUE(Shown(controls_->rightButton));
        EXPECT_FALSE(Shown(controls_->steeringWheel));
        EXPECT_FALSE(Shown(controls_->joystick));

        controls_->SteeringWheelControllsEnable();
        EXPECT_TRUE(Shown(controls_->steeringWheel));
        EXPECT_FALSE(Shown(controls_->NOSButton));
        // Wheel mode swaps the ordinary boost button for its own one; the joystick mode below uses
        // the ordinary one again.
        EXPECT_EQ(Shown(controls_->NOSButtonSteeringWheel), boost);
        EXPECT_FALSE(Shown(controls_->joystick));
        EXPECT_FALSE(Shown(controls_->leftButton));

        controls_->JoystickControllsEnable();
        EXPECT_TRUE(Shown(controls_->joystick));
        EXPECT_FALSE(Shown(controls_->steeringWheel));
        EXPECT_EQ(Shown(controls_->NOSButton), boost);
        EXPECT_FALSE(Shown(controls_->rightButton));
    }
}

TEST_F(CarMobileControlsTest, TiltTakesTheLeftButtonsPlaceForTheBrakeAndTouchPutsItBack) {
    Drive();
    const glm::vec3 laidOut = PositionOf(controls_->brakeButton);
    // Rules out a match of two unset zero vectors in the comparison that follows.
    ASSERT_NE(laidOut, glm::vec3(0.0f));
    EXPECT_EQ(controls_->orgBrakeButtonPos, laidOut);

    // The scene's mode button reaches the switch by name.
    ASSERT_TRUE(engine::MethodTable::Call(*controls_, "GyroControllsEnable"));
    EXPECT_EQ(Mode(), VehicleSettings::kGyro);
    EXPECT_TRUE(vehicles_.gyroInUse);
    EXPECT_EQ(PositionOf(controls_->brakeButton), PositionOf(controls_->leftButton));
    for (const bool shown : {Shown(controls_->leftButton), Shown(controls_->rightButton),
                             Shown(controls_->steeringWheel), Shown(controls_->joystick)}) {
        EXPECT_FALSE(shown);
    }
    EXPECT_TRUE(Shown(controls_->NOSButton));
    // Tilt steers on its own.
    controls_->gyroInput = 0.3f;
    // Called directly instead of running a frame, so the tilt value written just above is the one
    // that gets read.
    controls_->SetMobileInputs();
    EXPECT_FLOAT_EQ(vehicles_.inputs.steer, 0.3f);

    controls_->TouchScreenControllsEnable();
    EXPECT_EQ(Mode(), VehicleSettings::kTouchScreen);
    EXPECT_FALSE(vehicles_.gyroInUse);
    // Leaving tilt mode clears the last tilt. Otherwise the 0.3 could go on steering the car, and
    // the frame below would not read 0.
    EXPECT_FLOAT_EQ(controls_->gyroInput, 0.0f);
    EXPECT_EQ(PositionOf(controls_->brakeButton), laidOut);
    EXPECT_TRUE(Shown(controls_->leftButton));
    EXPECT_TRUE(Shown(controls_->rightButton));
    Frames();
    EXPECT_FLOAT_EQ(vehicles_.inputs.steer, 0.0f);

    // Getting into a car from tilt mode also puts the brake back beside the left button.
    controls_->GyroControllsEnable();
    vehicles_.SetDrivenCar(nullptr);
    // Setting no car at all is already enough for the reset: it is the change of driven car that
    // ends tilt mode.
    EXPECT_EQ(PositionOf(controls_->brakeButton), laidOut);
    EXPECT_TRUE(Shown(controls_->leftButton));
    EXPECT_FALSE(vehicles_.gyroInUse);
}

TEST_F(CarMobileControlsTest, SwitchedOffTheyHideEverythingAndLeaveTheRecordAlone) {
    Drive();
    ASSERT_TRUE(Shown(controls_->gasButton));
    // The gas is left held from here on, so the controls would have something to write if they
    // were still feeding the record.
    Hold(controls_->gasButton, true);
    Frames();
    ASSERT_FLOAT_EQ(vehicles_.inputs.throttle, 1.0f);

    vehicles_.settings.mobileControlsEnabled = false;
    // Turning the setting off hides nothing by itself; the change of driven car makes the controls
    // look at it.
    vehicles_.SetDrivenCar(nullptr);
    const std::vector<bool> shown = {
        Shown(controls_->gasButton),     Shown(controls_->gradualGasButton),
        Shown(controls_->brakeButton),   Shown(controls_->leftButton),
        Shown(controls_->rightButton),   Shown(controls_->handbrakeButton),
        Shown(controls_->NOSButton),     Shown(controls_->NOSButtonSteeringWheel),
        Shown(controls_->steeringWheel), Shown(controls_->joystick)};
    EXPECT_EQ(shown, std::vector<bool>(shown.size(), false));
    // The values are throttle, brake, steer, handbrake and boost, in that order. They stand for
    // input from another source, which three frames of switched-off controls must not overwrite.
    vehicles_.inputs = {0.25f, 0.5f, -0.75f, 0.5f, 0.25f};
    Frames(3);
    EXPECT_FLOAT_EQ(vehicles_.inputs.throttle, 0.25f);
    EXPECT_FLOAT_EQ(vehicles_.inputs.brake, 0.5f);
    EXPECT_FLOAT_EQ(vehicles_.inputs.steer, -0.75f);
    EXPECT_FLOAT_EQ(vehicles_.inputs.handbrake, 0.5f);
    EXPECT_FLOAT_EQ(vehicles_.inputs.boost, 0.25f);

    // While the panel is hidden the controls no longer follow the driven car.
    panel_->SetActive(false);
    // With the setting back on, a refresh would show the gas button again. It stays hidden below,
    // which proves that the change of car did not reach the controls of a hidden panel.
    vehicles_.settings.mobileControlsEnabled = true;
    vehicles_.SetDrivenCar(car_);
    EXPECT_FALSE(Shown(controls_->gasButton));
}

}  // namespace
}  // namespace game::test
