#include "content/CarHeadlights.h"

#include "content/LightFitting.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/vehicle/CarController.h"
#include "game/time/NightLight.h"

namespace content {
namespace {

const LightFitting kBeam{
    engine::LightType::Spot, {1.0f, 0.95f, 0.84f, 1.0f}, 3.0f, 32.0f, 55.0f, 30.0f};
// Degrees below level, so the beams reach the road a few car lengths ahead.
constexpr float kBeamDip = 6.0f;
// Just ahead of the lamp's glass.
constexpr float kBeamAhead = 0.05f;

}  // namespace

void AddHeadlightBeams(engine::SceneObject& car, engine::CarController& controller,
                       const glm::vec3& lamp) {
    engine::SceneObject& beams = car.GetScene().CreateObject("HeadlightBeams", &car.GetTransform());
    for (const float side : {-1.0f, 1.0f}) {
        engine::SceneObject& beam = car.GetScene().CreateObject("Beam", &beams.GetTransform());
        beam.GetTransform().SetLocalPosition({side * lamp.x, lamp.y, lamp.z + kBeamAhead});
        beam.GetTransform().SetLocalEulerAngles({kBeamDip, 0.0f, 0.0f});
        AddLight(beam, kBeam);
    }
    auto& night = car.AddComponent<game::NightLight>();
    night.nightObjs.emplace_back(&beams);
    night.whileEngineRuns = &controller;
}

}  // namespace content
