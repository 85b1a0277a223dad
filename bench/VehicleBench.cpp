#include <benchmark/benchmark.h>

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleSystem.h"

namespace {

constexpr int kColliders = 2000;
constexpr float kFrame = 1.0f / 60.0f;

// A car circling at town speed on open ground in the middle of 2,000 static boxes, like a street's
// furniture around a square: each step casts its four wheel rays and sweeps its chassis ahead.
// Without `driving` the car is switched off, which leaves the step of the static world alone.
class CarAmongStaticColliders {
public:
    explicit CarAmongStaticColliders(bool driving) {
        engine::Scene& scene = engine.Scenes().ActiveScene();
        engine::SceneObject& ground = scene.CreateObject("ground");
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<engine::BoxCollider>().SetSize({400.0f, 1.0f, 400.0f});
        // A 60 x 60 grid three metres apart with the square in its middle left open.
        int placed = 0;
        for (int i = 0; placed < kColliders; ++i) {
            const glm::vec3 at(3.0f * static_cast<float>(i % 60 - 30), 0.5f,
                               3.0f * static_cast<float>(i / 60 - 30));
            if (glm::length(glm::vec2(at.x, at.z)) < 45.0f) continue;
            engine::SceneObject& box = scene.CreateObject("box");
            box.GetTransform().SetPosition(at);
            box.AddComponent<engine::BoxCollider>();
            ++placed;
        }
        engine::SceneObject& body = scene.CreateObject("car");
        // Steering a little right, it circles the middle of the square some 30 m out.
        body.GetTransform().SetPosition({-30.0f, 0.6f, 0.0f});
        engine::BoxCollider& chassis = body.AddComponent<engine::BoxCollider>();
        chassis.SetSize({1.8f, 0.8f, 4.2f});
        chassis.SetCentre({0.0f, 0.3f, 0.0f});
        body.AddComponent<engine::RigidBody>().SetMass(1200.0f);
        car = &body.AddComponent<engine::CarController>();
        for (const float x : {-0.8f, 0.8f}) {
            for (const float z : {-1.3f, 1.3f}) {
                engine::CarWheel wheel;
                wheel.position = {x, 0.0f, z};
                wheel.steered = z > 0.0f;
                wheel.handbrake = z < 0.0f;
                car->wheels.push_back(wheel);
            }
        }
        car->topSpeed = 50.0f;
        vehicles.SetDrivenCar(car);
        car->StartEngine();
        vehicles.inputs.throttle = 1.0f;
        vehicles.inputs.steer = 0.4f;
        body.SetActive(driving);
        // Up to speed and into its circle before timing starts; the broadphase settles too.
        for (int frame = 0; frame < 600; ++frame) engine.RunFrame(kFrame);
    }
    ~CarAmongStaticColliders() { engine.Shutdown(); }

    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    engine::VehicleSystem vehicles{engine};
    engine::CarController* car = nullptr;
};

// One frame of exactly one physics step among the 2,000 static boxes. car:1 with the car
// driving its circle; car:0 with it switched off, which is the static world's own cost.
void BM_PhysicsStepAmongStaticBoxes(benchmark::State& state) {
    CarAmongStaticColliders scene(state.range(0) != 0);
    double speed = 0.0;
    for (auto _ : state) {
        scene.engine.RunFrame(kFrame);
        speed += std::abs(scene.car->Speed());  // 0 while switched off
    }
    state.counters["kmh"] = speed / static_cast<double>(state.iterations());
    state.counters["ns_per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsStepAmongStaticBoxes)->ArgName("car")->Arg(0)->Arg(1);

}  // namespace
