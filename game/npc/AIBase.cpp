/*
 * Gives a character its model, runs its behaviour loop and looks for the player along a ray.
 * Activation makes a missing model, stops a loop still under way and starts a new one, so repeated
 * activations leave a single loop. Deactivation stops that loop and clears its handle.
 */
#include "game/npc/AIBase.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"

namespace game {
namespace {

// The sight ray starts at about eye height.
constexpr float kSightHeight = 1.3f;

}  // namespace

void AIBase::OnFirstFrame() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    // When there is a game manager its camera is used even if that reference is empty, and
    // `player` is then null; the engine's main camera serves only when there is no game manager.
    const engine::Camera* camera = registry && registry->gameManager
                                       ? registry->gameManager->mainCamObj.Get()
                                       : engine::Camera::Main(GetEngine());
    player = camera ? &camera->Owner() : nullptr;
    if (!anim) CreateVisualModel();
}

void AIBase::CreateVisualModel() {
    // A character that comes with its model (a driver in its car) wears that one.
    if ((anim = Owner().GetComponentInChildren<engine::Animator>(true))) return;
    engine::Random& random = GetRandom();
    // The upper bound is left out for whole numbers: the draw gives 0 or 1, and 0 makes a boy.
    if (isGenderRendomize) isBoy = random.Range(0, 2) == 0;
    const std::vector<engine::Template>& models = isBoy ? boysModelTemplates : girlsModelTemplates;
    if (models.empty()) {
        engine::Log::Warning("{} has no {} models to wear", Owner().Name(),
                             isBoy ? "male" : "female");
        return;
    }
    const engine::Template& model =
        models[static_cast<std::size_t>(random.Range(0, static_cast<int>(models.size())))];
    engine::SceneObject& copy = GetEngine().Instantiate(model, &GetTransform());
    anim = copy.GetComponentInChildren<engine::Animator>(true);
}

void AIBase::OnActivated() {
    // Activation and the first frame both test `anim`, so whichever comes first makes the model.
    if (!anim) CreateVisualModel();
    if (behaviorRoutine) StopRoutine(behaviorRoutine);
    behaviorRoutine = StartRoutine(AIBehavior());
}

void AIBase::OnDeactivated() {
    if (!behaviorRoutine) return;
    StopRoutine(behaviorRoutine);
    behaviorRoutine = {};
}

void AIBase::WalkStatus(bool walking) {
    if (engine::Animator* animator = anim.Get()) animator->SetBool("Walk", walking);
}

bool AIBase::IsPlayerVisible(float range) const {
    engine::PhysicsWorld* physics = GetEngine().Systems().Get<engine::PhysicsWorld>();
    if (!physics) return false;
    const engine::Transform& transform = GetTransform();
    const glm::vec3 origin = transform.Position() + glm::vec3(0.0f, kSightHeight, 0.0f);
    for (const engine::RaycastHit& hit : physics->RaycastAll(origin, transform.Forward(), range)) {
        if (const engine::Collider* collider = hit.collider.Get();
            collider && collider->Owner().CompareTag("Player")) {
            return true;
        }
    }
    return false;
}

}  // namespace game
