/*
 * Keeps track of the driven car and combines keyboard and on-screen input for it. DriveInputs()
 * builds a fresh keyboard record on each call and folds `inputs` into it, changing neither source.
 * The object registers itself with the engine on construction.
 */
#include "engine/vehicle/VehicleSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Keyboard.h"
#include "engine/vehicle/CarController.h"

namespace engine {

namespace {

float Key(const Keyboard& keyboard, const char* first, const char* second) {
    return keyboard.IsDown(first) || keyboard.IsDown(second) ? 1.0f : 0.0f;
}

}  // namespace

VehicleSystem::VehicleSystem(Engine& engine) : engine_(engine) {
    engine_.Systems().Add(*this);
}

VehicleSystem::~VehicleSystem() {
    // Removes the registration only if it is still this object's own.
    if (engine_.Systems().Get<VehicleSystem>() == this) engine_.Systems().Remove<VehicleSystem>();
}

void VehicleSystem::SetDrivenCar(CarController* car) {
    if (drivenCar_.Get() == car) return;
    // Stored before the notice goes out, so listeners calling DrivenCar() already see the new car.
    drivenCar_ = car;
    drivenCarChanged.Invoke(car);
}

VehicleInputs VehicleSystem::KeyboardInputs() const {
    VehicleInputs keys;
    const Keyboard* keyboard = engine_.Systems().Get<Keyboard>();
    if (!keyboard) return keys;
    keys.throttle = Key(*keyboard, "w", "upArrow");
    keys.brake = Key(*keyboard, "s", "downArrow");
    // Left and right held together cancel to 0.
    keys.steer = Key(*keyboard, "d", "rightArrow") - Key(*keyboard, "a", "leftArrow");
    keys.handbrake = keyboard->IsDown("space") ? 1.0f : 0.0f;
    keys.boost = keyboard->IsDown("leftShift") ? 1.0f : 0.0f;
    return keys;
}

VehicleInputs VehicleSystem::DriveInputs() const {
    VehicleInputs merged = KeyboardInputs();
    if (!settings.mobileControlsEnabled) return merged;
    merged.throttle = std::max(merged.throttle, inputs.throttle);
    merged.brake = std::max(merged.brake, inputs.brake);
    // A right key (1) with an on-screen steer of -0.4 gives 0.6.
    merged.steer = std::clamp(merged.steer + inputs.steer, -1.0f, 1.0f);
    merged.handbrake = std::max(merged.handbrake, inputs.handbrake);
    merged.boost = std::max(merged.boost, inputs.boost);
    return merged;
}

}  // namespace engine
