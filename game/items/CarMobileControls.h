#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Notice.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/HoldButton.h"
#include "engine/vehicle/JoystickControl.h"
#include "engine/vehicle/SteeringWheelControl.h"
#include "engine/vehicle/VehicleInputs.h"
#include "engine/vehicle/VehicleSystem.h"

namespace game {

// The on-screen driving controls of the car panel: every frame they write the driven car's
// shared input record from the hold buttons, the steering wheel, the joystick or the tilt of
// the device, in one of four modes (touch 0, tilt 1, wheel 2, joystick 3).
class CarMobileControls : public engine::Component {
public:
    engine::Ref<engine::HoldButton> gasButton;
    engine::Ref<engine::HoldButton> gradualGasButton;
    engine::Ref<engine::HoldButton> brakeButton;
    engine::Ref<engine::HoldButton> leftButton;
    engine::Ref<engine::HoldButton> rightButton;
    engine::Ref<engine::HoldButton> handbrakeButton;
    engine::Ref<engine::HoldButton> NOSButton;
    engine::Ref<engine::HoldButton> NOSButtonSteeringWheel;
    bool useGradualThrottle = false;
    bool lastUseGradualThrottle = false;
    engine::Ref<engine::SteeringWheelControl> steeringWheel;
    engine::Ref<engine::JoystickControl> joystick;

    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float leftInput = 0.0f;
    float rightInput = 0.0f;
    float steeringWheelInput = 0.0f;
    float handbrakeInput = 0.0f;
    float boostInput = 1.0f;
    float gyroInput = 0.0f;
    float joystickInput = 0.0f;
    // The driven car can boost.
    bool canUseNos = false;
    // The brake button's world position as first laid out.
    glm::vec3 orgBrakeButtonPos{0.0f};

    void CheckMobileButtons();
    void EnableButtons();
    void DisableButtons();
    void SetMobileInputs();
    // 0 for a missing or hidden button.
    [[nodiscard]] static float GetInput(const engine::HoldButton* button);

    void TouchScreenControllsEnable();
    void GyroControllsEnable();
    void JoystickControllsEnable();
    void SteeringWheelControllsEnable();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    [[nodiscard]] engine::VehicleSystem* Vehicles() const;
    // Sets the package's control mode; every mode but tilt also lets go of the accelerometer.
    void SetMode(int mode);
    // The driven car's boost option; false while nobody drives.
    void RefreshCanUseNos();
    // Eases the tilt steering towards the accelerometer's sideways reading.
    void UpdateGyro();
    // Back where it was first laid out, once that is known.
    void RestoreBrakeButton();

    int drivenCarListener_ = 0;
    // Whether the device had an accelerometer when tilt steering was switched on.
    bool hasAccelerometer_ = false;
};

}  // namespace game
