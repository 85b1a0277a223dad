#include "content/BedroomSleep.h"

#include <glm/glm.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Outline.h"
#include "game/time/SleepTriggerHandler.h"

namespace content {
namespace {

const glm::vec4 kHighlight{1.0f, 0.85f, 0.2f, 1.0f};
// From the bedroom's front corner by the door, at head height, over the bed's foot.
const glm::vec3 kCameraAt{-3.6f, 2.2f, -0.6f};
const glm::vec3 kCameraLooksAt{-6.8f, 0.5f, 4.4f};
// Above the player's eyes and the car's camera, so the brain shows it while it is on.
constexpr int kCameraPriority = 30;
constexpr float kCameraFieldOfView = 62.0f;

}  // namespace

void MakeBedSleepable(engine::Scene& scene, engine::SceneObject& bed, engine::Transform& home) {
    auto& outline = bed.AddComponent<engine::Outline>(kHighlight);
    outline.SetEnabled(false);
    bed.AddComponent<game::SleepTriggerHandler>().outline = &outline;

    engine::SceneObject& camera = scene.CreateObject("bedroomCam", &home);
    camera.GetTransform().SetLocalPosition(kCameraAt);
    camera.GetTransform().LookAt(home.TransformPoint(kCameraLooksAt));
    auto& view = camera.AddComponent<engine::VirtualCamera>();
    view.priority = kCameraPriority;
    view.fieldOfView = kCameraFieldOfView;
    camera.SetActive(false);
}

}  // namespace content
