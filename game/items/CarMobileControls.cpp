#include "game/items/CarMobileControls.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleSettings.h"

namespace game {
namespace {

// How quickly the tilt steering follows the device, per second.
constexpr float kGyroSmoothing = 5.0f;

template <class T>
void SetShown(const engine::Ref<T>& control, bool shown) {
    if (control) control->Owner().SetActive(shown);
}

// Shown on screen: neither it nor the panel it sits on is hidden.
template <class T>
bool IsShown(const engine::Ref<T>& control) {
    return control && control->Owner().ActiveInHierarchy();
}

// Hidden by its own switch (the panel around it may be hidden too).
template <class T>
bool IsHidden(const engine::Ref<T>& control) {
    return control && !control->Owner().ActiveSelf();
}

}  // namespace

void CarMobileControls::OnEnable() {
    if (engine::VehicleSystem* vehicles = Vehicles()) {
        drivenCarListener_ = vehicles->drivenCarChanged.Add(
            [this](engine::CarController*) { CheckMobileButtons(); });
    }
}

void CarMobileControls::OnDisable() {
    if (engine::VehicleSystem* vehicles = Vehicles())
        vehicles->drivenCarChanged.Remove(drivenCarListener_);
    drivenCarListener_ = 0;
}

void CarMobileControls::OnFirstFrame() {
    if (brakeButton) orgBrakeButtonPos = brakeButton->GetTransform().Position();
    CheckMobileButtons();
}

void CarMobileControls::OnFrame() {
    const engine::VehicleSystem* vehicles = Vehicles();
    // Switched off, the controls leave the shared record alone.
    if (!vehicles || !vehicles->settings.mobileControlsEnabled) return;

    throttleInput = GetInput(useGradualThrottle ? gradualGasButton.Get() : gasButton.Get());
    brakeInput = GetInput(brakeButton.Get());
    leftInput = GetInput(leftButton.Get());
    rightInput = GetInput(rightButton.Get());
    handbrakeInput = GetInput(handbrakeButton.Get());

    // Boost pulls at full throttle even with the gas released.
    const float boost =
        std::clamp(GetInput(NOSButton.Get()) + GetInput(NOSButtonSteeringWheel.Get()), 0.0f, 1.0f);
    boostInput = boost;
    throttleInput = std::clamp(throttleInput + boost, 0.0f, 1.0f);

    steeringWheelInput = IsShown(steeringWheel) ? steeringWheel->Input() : 0.0f;
    joystickInput = IsShown(joystick) ? joystick->HorizontalInput() : 0.0f;

    if (useGradualThrottle != lastUseGradualThrottle) {
        SetShown(gradualGasButton, useGradualThrottle);
        SetShown(gasButton, !useGradualThrottle);
        lastUseGradualThrottle = useGradualThrottle;
    }

    // Tilt steering follows the device for as long as the mode is on.
    if (vehicles->settings.controlMode == engine::VehicleSettings::kGyro && vehicles->gyroInUse)
        UpdateGyro();
    SetMobileInputs();
}

void CarMobileControls::CheckMobileButtons() {
    const engine::VehicleSystem* vehicles = Vehicles();
    // The boost buttons follow the car that is driven now, not the one driven last.
    RefreshCanUseNos();
    if (vehicles && vehicles->settings.mobileControlsEnabled) {
        EnableButtons();
    } else {
        DisableButtons();
    }
}

void CarMobileControls::EnableButtons() {
    SetShown(gradualGasButton, useGradualThrottle);
    SetShown(gasButton, !useGradualThrottle);
    for (const auto* button :
         {&leftButton, &rightButton, &brakeButton, &NOSButton, &NOSButtonSteeringWheel}) {
        SetShown(*button, true);
    }
    SetShown(steeringWheel, true);
    SetShown(joystick, true);
    TouchScreenControllsEnable();
}

void CarMobileControls::DisableButtons() {
    for (const auto* button :
         {&gasButton, &gradualGasButton, &leftButton, &rightButton, &brakeButton, &handbrakeButton,
          &NOSButton, &NOSButtonSteeringWheel}) {
        SetShown(*button, false);
    }
    SetShown(steeringWheel, false);
    SetShown(joystick, false);
}

void CarMobileControls::SetMobileInputs() {
    RefreshCanUseNos();
    engine::VehicleSystem* vehicles = Vehicles();
    if (!vehicles) return;
    engine::VehicleInputs& inputs = vehicles->inputs;
    inputs.throttle = throttleInput;
    inputs.brake = brakeInput;
    // Every steering source adds up; the car clamps what it reads.
    inputs.steer = rightInput - leftInput + steeringWheelInput + gyroInput + joystickInput;
    inputs.handbrake = handbrakeInput;
    inputs.boost = boostInput;
}

float CarMobileControls::GetInput(const engine::HoldButton* button) {
    if (!button || !button->Owner().ActiveInHierarchy()) return 0.0f;
    return button->Input();
}

void CarMobileControls::TouchScreenControllsEnable() {
    SetMode(engine::VehicleSettings::kTouchScreen);
    SetShown(steeringWheel, false);
    SetShown(joystick, false);
    SetShown(NOSButton, canUseNos);
    // Always put back: coming from tilt mode the brake sits where the left button shows now,
    // even when the buttons were shown again in between.
    RestoreBrakeButton();
    SetShown(leftButton, true);
    SetShown(rightButton, true);
}

void CarMobileControls::GyroControllsEnable() {
    SetMode(engine::VehicleSettings::kGyro);
    if (engine::VehicleSystem* vehicles = Vehicles(); vehicles && !vehicles->gyroInUse) {
        vehicles->gyroInUse = true;
        engine::Device::EnableAccelerometer(true);
        hasAccelerometer_ = engine::Device::HasAccelerometer();
    }
    UpdateGyro();
    // The brake takes the left button's place: the tilt steers, so left and right go.
    if (brakeButton && leftButton)
        brakeButton->GetTransform().SetPosition(leftButton->GetTransform().Position());
    SetShown(steeringWheel, false);
    SetShown(NOSButton, canUseNos);
    SetShown(joystick, false);
    SetShown(leftButton, false);
    SetShown(rightButton, false);
}

void CarMobileControls::JoystickControllsEnable() {
    SetMode(engine::VehicleSettings::kJoystick);
    SetShown(steeringWheel, false);
    SetShown(NOSButton, canUseNos);
    if (IsHidden(joystick)) {
        SetShown(joystick, true);
        RestoreBrakeButton();
    }
    SetShown(leftButton, false);
    SetShown(rightButton, false);
}

void CarMobileControls::SteeringWheelControllsEnable() {
    SetMode(engine::VehicleSettings::kSteeringWheel);
    if (IsHidden(steeringWheel)) {
        SetShown(steeringWheel, true);
        RestoreBrakeButton();
    }
    // The wheel carries its own boost button.
    SetShown(NOSButton, false);
    SetShown(NOSButtonSteeringWheel, canUseNos);
    SetShown(joystick, false);
    SetShown(leftButton, false);
    SetShown(rightButton, false);
}

engine::VehicleSystem* CarMobileControls::Vehicles() const {
    return GetEngine().Systems().Get<engine::VehicleSystem>();
}

void CarMobileControls::SetMode(int mode) {
    engine::VehicleSystem* vehicles = Vehicles();
    if (vehicles) vehicles->settings.controlMode = mode;
    if (mode == engine::VehicleSettings::kGyro) return;
    if (vehicles && vehicles->gyroInUse) {
        engine::Device::EnableAccelerometer(false);
        vehicles->gyroInUse = false;
    }
    gyroInput = 0.0f;
}

void CarMobileControls::RefreshCanUseNos() {
    const engine::VehicleSystem* vehicles = Vehicles();
    const engine::CarController* car = vehicles ? vehicles->DrivenCar() : nullptr;
    canUseNos = car && car->canUseNos;
}

void CarMobileControls::UpdateGyro() {
    const engine::VehicleSystem* vehicles = Vehicles();
    if (!vehicles || !hasAccelerometer_) return;
    const float target = engine::Device::Accelerometer().x * vehicles->settings.gyroSensitivity;
    gyroInput +=
        (target - gyroInput) * std::clamp(GetTime().DeltaTime() * kGyroSmoothing, 0.0f, 1.0f);
}

void CarMobileControls::RestoreBrakeButton() {
    // Not yet laid out: the first frame has not run.
    if (!brakeButton || orgBrakeButtonPos == glm::vec3(0.0f)) return;
    brakeButton->GetTransform().SetPosition(orgBrakeButtonPos);
}

}  // namespace game
