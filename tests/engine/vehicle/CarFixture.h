#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/input/Keyboard.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleSystem.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {

// A physics world with a vehicle system, a long flat road and helpers to build and drive cars.
class CarFixture : public PhysicsFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // A road 60 m wide whose top is at y = 0, from z = -100 to z = 1400.
    void Road() { Box("road", {0.0f, -0.5f, 650.0f}, {60.0f, 1.0f, 1500.0f}); }

    // A 1200 kg car whose origin is at axle height, the chassis above it and four wheels of
    // 0.35 m radius: front ones steer, rear ones take the handbrake, all four pull. Its wheels
    // touch the road when the origin is about 0.55 m up.
    CarController& Car(const glm::vec3& position, float yawDegrees = 0.0f) {
        SceneObject& object =
            Make("car", position, glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
        BoxCollider& chassis = object.AddComponent<BoxCollider>();
        chassis.SetSize({1.8f, 0.8f, 4.2f});
        chassis.SetCentre({0.0f, 0.3f, 0.0f});
        object.AddComponent<RigidBody>().SetMass(1200.0f);
        CarController& car = object.AddComponent<CarController>();
        for (const float x : {-0.8f, 0.8f}) {
            for (const float z : {-1.3f, 1.3f}) {
                CarWheel wheel;
                wheel.position = {x, 0.0f, z};
                wheel.steered = z > 0.0f;
                wheel.handbrake = z < 0.0f;
                car.wheels.push_back(wheel);
            }
        }
        return car;
    }

    // The car, driven with its engine running, settled on its wheels.
    CarController& DrivenCar(const glm::vec3& position = {0.0f, 0.6f, 0.0f}, float yaw = 0.0f) {
        CarController& car = Car(position, yaw);
        vehicles.SetDrivenCar(&car);
        car.StartEngine();
        Frames(60);
        return car;
    }

    // Frames until `done` holds, at most `limit`; returns the frames run.
    template <class Done>
    int FramesUntil(Done done, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return frame;
            engine.RunFrame(kFrame);
        }
        return limit;
    }

    // Degrees about +Y from +Z, positive to the right.
    static float Heading(const CarController& car) {
        const glm::vec3 forward = car.GetTransform().Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    static float Uprightness(const CarController& car) { return car.GetTransform().Up().y; }

    VehicleSystem vehicles{engine};
    VehicleInputs& touch = vehicles.inputs;
};

}  // namespace engine
