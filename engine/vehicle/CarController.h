#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/CarWheel.h"
#include "engine/vehicle/VehicleInputs.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

// Drives a car: sits on the car's root object next to its RigidBody (whose mass is the car's)
// and a solid collider for the chassis, and holds the car up on sprung wheels. The body's centre
// of mass is the object's origin: put the origin low, near the axles, and the chassis collider's
// centre above it, so the car sits low and stays on its wheels in hard turns. Forward is the
// object's +Z.
//
// While it is the VehicleSystem's driven car and accepts control, it drives on the system's
// DriveInputs(): throttle pulls forward; brake slows a car rolling forward and, once it stands
// (or rolls back), reverses; throttle slows a car rolling back. Steering turns the steered
// wheels, less at speed. The handbrake locks the handbrake wheels and loosens their grip, so the
// rear slides. Boost, on a car that can use it, multiplies the pulling force and the top speed.
// A car that is not driven rolls free; one that does not accept control brakes to a stop. With
// the engine off nothing pulls, but the brakes work.
//
// The wheels and `rollInfluence` are read when the car is built (at the first physics step after
// it is enabled or its body is rebuilt); the other settings at every step.
// Deactivating the object takes the car out of the world and stops its engine; activating it
// puts it back at its Transform's pose, standing still. A kinematic body is not driven. A fast
// chassis is swept ahead of each step, so it does not pass through thin walls. Main thread only.
class CarController : public Component {
public:
    CarController();
    ~CarController() override;

    std::vector<CarWheel> wheels;
    // Newtons at the ground, shared by the driven wheels, at full throttle.
    float engineForce = 8000.0f;
    // Newtons at the ground, shared by all wheels, at full brake.
    float brakeForce = 12000.0f;
    // Newtons, shared by the handbrake wheels.
    float handbrakeForce = 6000.0f;
    // The fraction of their grip the handbrake wheels keep while it is fully pulled.
    float handbrakeGrip = 0.35f;
    // Newtons, shared by all wheels, slowing a car while no pedal is pressed.
    float rollingResistance = 400.0f;
    // Degrees the steered wheels turn at full lock, standing; at top speed only
    // `steerAtTopSpeed` of that.
    float maxSteerAngle = 35.0f;
    float steerAtTopSpeed = 0.35f;
    // Degrees per second the steered wheels turn towards where the driver steers.
    float steerSpeed = 180.0f;
    // Kilometres per hour; the engine stops pulling beyond them.
    float topSpeed = 120.0f;
    float reverseTopSpeed = 30.0f;
    // How much of the tyres' sideways force rolls the body: 0 none, 1 all of it.
    float rollInfluence = 0.1f;
    // The boost option, and what full boost multiplies the pull and the top speed by.
    bool canUseNos = false;
    float boostMultiplier = 1.5f;
    // Whether the car takes its driver's input.
    bool canControl = true;

    void StartEngine();
    void KillEngine();
    [[nodiscard]] bool EngineRunning() const { return engineRunning_; }
    // Kilometres per hour along the car's forward axis; negative while rolling backwards.
    [[nodiscard]] float Speed() const;
    // Halts the car at once: no motion, no wheel spin.
    void Stop();

    // The steered wheels' angle now, degrees, positive to the right.
    [[nodiscard]] float SteerAngle() const;
    // Wheels touching the ground at the last physics step.
    [[nodiscard]] int WheelsOnGround() const;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    struct Drive;

    // What the pedals do this step, after the control rules.
    struct Demand {
        float drive = 0.0f;  // -1 reverse .. 1 forward
        float brake = 0.0f;
        float steer = 0.0f;
        float handbrake = 0.0f;
        float boost = 0.0f;
    };

    // One physics sub-step, run by the world's action while it steps.
    void Step(float seconds);
    // The driven car's inputs, clamped; none for a car that is not driven or not controlled.
    [[nodiscard]] VehicleInputs DriverInputs() const;
    [[nodiscard]] Demand Pedals(const VehicleInputs& in, float speed) const;
    void ApplyDemand(const Demand& demand, float speed, float seconds);
    void LeaveWorld();
    void TakeVisualRests();
    void PlaceVisuals();

    std::unique_ptr<Drive> drive_;
    PhysicsWorld* world_ = nullptr;  // while the car's action is in it
    Ref<RigidBody> body_;
    bool engineRunning_ = false;
    float steerAngle_ = 0.0f;  // radians
    // The wheel models' rotations relative to the car, by wheel, taken when first built.
    std::vector<std::optional<glm::quat>> visualRest_;
};

}  // namespace engine
