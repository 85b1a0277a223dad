#pragma once

#include "engine/core/Notice.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/VehicleInputs.h"
#include "engine/vehicle/VehicleSettings.h"

namespace engine {

class CarController;
class Engine;

// The cars' shared state: which car the player drives, the driving settings, and what the
// driver asks for. One per engine; it registers as the engine's VehicleSystem while it lives.
//
// Two sources feed the driven car. `inputs` is the record the on-screen controls write every
// frame; the keyboard (W/S or the up/down arrows for throttle and brake, A/D or left/right to
// steer, space for the handbrake, left shift to boost) is read straight from the engine's
// Keyboard. The car drives on DriveInputs(), which merges them so that neither idle source
// cancels the other: pedals, handbrake and boost take the larger of the two, steering their sum
// (clamped to -1..1). The on-screen record counts only while mobile controls are enabled, since
// the controls stop writing it when they are switched off and would leave a stale value behind.
// Main thread only.
class VehicleSystem {
public:
    explicit VehicleSystem(Engine& engine);
    ~VehicleSystem();
    VehicleSystem(const VehicleSystem&) = delete;
    VehicleSystem& operator=(const VehicleSystem&) = delete;

    VehicleSettings settings;
    // Set while tilt steering has the accelerometer switched on.
    bool gyroInUse = false;
    // The on-screen controls' record.
    VehicleInputs inputs;
    // After the driven car changed; the new car, or null when nobody drives.
    Notice<CarController*> drivenCarChanged;

    // Null when no car is driven or the driven car was destroyed.
    [[nodiscard]] CarController* DrivenCar() const { return drivenCar_.Get(); }
    // Only the driven car reads the driver's input. Null: nobody drives.
    void SetDrivenCar(CarController* car);

    // The keyboard's driving keys now; all zero without a Keyboard.
    [[nodiscard]] VehicleInputs KeyboardInputs() const;
    [[nodiscard]] VehicleInputs DriveInputs() const;

private:
    Engine& engine_;
    Ref<CarController> drivenCar_;
};

}  // namespace engine
