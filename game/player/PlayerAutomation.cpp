/*
 * Lets automation steps place the player and aim the view, and adds the camera and the driven car
 * to snapshots. A step's handler does its work on the first call and returns Wait; the call after
 * a frame has passed just reports Done. Failures end the step at once with a message. The snapshot
 * fields hold the engine by reference, so it must outlive their use.
 */
#include "game/player/PlayerAutomation.h"

#include <limits>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/automation/ObjectPath.h"
#include "engine/automation/SnapshotWriter.h"
#include "engine/automation/StepTable.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleSystem.h"
#include "game/frame/SingletonManager.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"

namespace game {
namespace {

// Prefers the player the singleton knows and searches the scene when the manager or its player is
// not set; null if that finds none either.
PlayerScriptsContainer* FindPlayer(engine::Engine& engine) {
    if (SingletonManager::Instance && SingletonManager::Instance->mainPlayer) {
        return SingletonManager::Instance->mainPlayer.Get();
    }
    return engine.FindObjectOfType<PlayerScriptsContainer>();
}

// The object the step's "target" names, or null with the failure recorded.
engine::SceneObject* TargetOf(engine::StepContext& context, engine::StepOutcome& failed) {
    // Throws if "target" is absent or not a string, so a caller for which it is optional checks
    // for the key first.
    const std::string& target = context.Fields().at("target").get_ref<const std::string&>();
    engine::SceneObject* object = engine::ObjectPath::Find(context.GetEngine(), target);
    if (!object) failed = context.Fail(fmt::format("no active object matches \"{}\"", target));
    return object;
}

// Where to look at an object: the middle of what it draws (a small item lying in a drawer is
// aimed at, not its base), or its origin when it draws nothing.
glm::vec3 AimPoint(const engine::SceneObject& object) {
    const std::vector<engine::MeshRenderer*> renderers =
        object.GetComponentsInChildren<engine::MeshRenderer>();
    if (renderers.empty()) return object.GetTransform().Position();
    // The corners start inside out, so the first renderer's bounds replace both.
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (const engine::MeshRenderer* renderer : renderers) {
        const engine::Bounds bounds = renderer->WorldBounds();
        low = glm::min(low, bounds.Min());
        high = glm::max(high, bounds.Max());
    }
    // The middle of the joint box, not the mean of the centres: meshes spanning heights 0 to 1 and
    // 1 to 3 give 1.5, not 1.25.
    return (low + high) * 0.5f;
}

// The camera takes the new view in the late step of the frame that made it.
engine::StepOutcome OverNextFrame(const engine::StepContext& context) {
    return context.FramesRunning() == 0 ? engine::StepOutcome::Wait : engine::StepOutcome::Done;
}

engine::StepOutcome Teleport(engine::StepContext& context) {
    // Moving again on the later call would undo whatever the player did in the frame between.
    if (context.FramesRunning() > 0) return engine::StepOutcome::Done;
    PlayerScriptsContainer* player = FindPlayer(context.GetEngine());
    if (!player) return context.Fail("there is no player");
    const nlohmann::json& fields = context.Fields();
    glm::vec3 position(0.0f);
    // "target" wins when both are given; "position" is then not read.
    if (fields.contains("target")) {
        // The starting value is never returned: TargetOf overwrites it whenever it gives back
        // null.
        engine::StepOutcome failed = engine::StepOutcome::Done;
        engine::SceneObject* target = TargetOf(context, failed);
        if (!target) return failed;
        position = target->GetTransform().Position();
    } else {
        const nlohmann::json& at = fields.at("position");
        position = {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
    }

    engine::Transform& body = player->GetTransform();
    engine::CharacterCollider* collider = player->characterController.Get();
    const bool colliderOn = collider && collider->Enabled();
    // The body is placed directly, with the collider out of the way. One that was already off
    // stays off afterwards.
    if (colliderOn) collider->SetEnabled(false);
    body.SetPosition(position);
    // Degrees about the vertical axis, replacing the body's whole rotation; without "yaw" the
    // player keeps facing as before.
    if (const auto yaw = fields.find("yaw"); yaw != fields.end()) {
        body.SetRotation(glm::angleAxis(glm::radians(yaw->get<float>()), glm::vec3(0, 1, 0)));
    }
    if (colliderOn) collider->SetEnabled(true);
    // Drops the velocity from before, or a player teleported in mid-fall would arrive still
    // falling at that speed.
    if (player->fpsController) player->fpsController->moveDirection = glm::vec3(0.0f);
    return OverNextFrame(context);
}

engine::StepOutcome LookAt(engine::StepContext& context) {
    if (context.FramesRunning() > 0) return engine::StepOutcome::Done;
    PlayerScriptsContainer* player = FindPlayer(context.GetEngine());
    if (!player || !player->fpsController) return context.Fail("there is no player");
    engine::StepOutcome failed = engine::StepOutcome::Done;
    engine::SceneObject* target = TargetOf(context, failed);
    if (!target) return failed;
    // The controller's look limits still apply, so a target too steeply above or below is not
    // quite faced, yet the step succeeds.
    player->fpsController->LookTowards(AimPoint(*target));
    return OverNextFrame(context);
}

nlohmann::ordered_json CameraField(engine::Engine& engine) {
    const engine::Camera* camera = engine::Camera::Main(engine);
    // Becomes a JSON null, so the field is present in the snapshot even without a camera.
    if (!camera) return nullptr;
    const engine::Transform& transform = camera->GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::vec3 forward = transform.Forward();
    // Pairs that begin with a string turn into an object, while the three plain numbers turn into
    // an array.
    return {{"position", {position.x, position.y, position.z}},
            {"forward", {forward.x, forward.y, forward.z}}};
}

// The car being driven: where it is and how fast it goes (km/h, negative backwards); null while
// the player is on foot.
nlohmann::ordered_json VehicleField(engine::Engine& engine) {
    const engine::VehicleSystem* vehicles = engine.Systems().Get<engine::VehicleSystem>();
    // Having no vehicle system counts the same as being on foot.
    const engine::CarController* car = vehicles ? vehicles->DrivenCar() : nullptr;
    if (!car) return nullptr;
    const glm::vec3 position = car->GetTransform().Position();
    return {{"position", {position.x, position.y, position.z}}, {"speed", car->Speed()}};
}

}  // namespace

void RegisterPlayerAutomation(engine::Engine& engine, engine::StepTable& steps,
                              engine::SnapshotWriter& snapshots) {
    steps.ReplaceHandler("teleport", Teleport);
    steps.ReplaceHandler("look_at", LookAt);
    // The lambdas look the camera and car up anew on each call, so neither has to exist at
    // registration.
    snapshots.AddField("camera", [&engine] { return CameraField(engine); });
    snapshots.AddField("vehicle", [&engine] { return VehicleField(engine); });
}

}  // namespace game
