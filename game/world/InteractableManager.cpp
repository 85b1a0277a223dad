#include "game/world/InteractableManager.h"

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/frame/GameManager.h"
#include "game/ui/CanvasManager.h"
#include "game/world/InteractableZo.h"

namespace game {
namespace {

constexpr std::string_view kTriggerUsableTag = "TriggerUsable";

// The use button lights up while something usable is in reach.
void InteractButton(bool usable) {
    if (CanvasManager* display = CanvasManager::Current()) display->SetInteractBtnState(usable);
}

}  // namespace

using ProwlmereZo::InteractableZo;

void InteractableManager::OnCreate() {
    if (GameManager* manager = InteractableZo::Manager()) cam = manager->mainCamObj;
    if (!cam) engine::Log::Warning("InteractableManager: no main camera; aiming stays off");
}

void InteractableManager::IntractingHandle() {
    if (isUseTrigger) return;
    GameManager* manager = InteractableZo::Manager();
    engine::PhysicsWorld* physics = GetEngine().Systems().Get<engine::PhysicsWorld>();
    if (!manager || !physics || !cam || !rayPointObj) return;
    engine::Ref<InteractableZo>& focus = manager->intractable;
    // A focus that was destroyed had its feedback go with it; the next one starts afresh.
    if (!focus) hoverOnObject = false;

    engine::RaycastHit hit;
    if (physics->Raycast(rayPointObj->GetTransform().Position(), cam->GetTransform().Forward(),
                         intrectionDistance, hit, intrectionLayer)) {
        const engine::SceneObject& hitObject =
            hit.rigidBody ? hit.rigidBody->Owner() : hit.collider->Owner();
        auto* aimed = hitObject.GetComponent<InteractableZo>();
        if (!aimed) {
            // A part of something usable that has no use of its own keeps this frame as it was;
            // anything else hit (a wall, the ground, a car's body) stands between the player and
            // whatever was in focus, which is let go below.
            if (hitObject.Layer() == InteractionLayer::Index()) return;
        } else if (aimed->IntrectionDistance() >= hit.distance) {
            InteractButton(true);
            if (!focus) {
                focus = aimed;
            } else if (focus.Get() != aimed) {
                // The old focus lets go before the new one lights up.
                focus->OnHovering(false);
                hoverOnObject = false;
                focus->HideItemDetails();
                focus = aimed;
            }
            if (focus->IsHover() && !hoverOnObject) {
                focus->OnHovering(true);
                focus->ShowItemDetails();
                hoverOnObject = true;
            }
            isUseTrigger = focus->IsUseTrigger();
            return;
        }
    }

    InteractButton(false);
    if (focus) {
        if (focus->IsHover()) EndHover(*focus);
        focus.Reset();
    }
}

void InteractableManager::EndHover(InteractableZo& focus) {
    focus.HideItemDetails();
    focus.OnHovering(false);
    hoverOnObject = false;
}

void InteractableManager::ResetIntractable() {
    if (GameManager* manager = InteractableZo::Manager()) manager->intractable.Reset();
    hoverOnObject = false;
}

void InteractableManager::ReleaseFocus() {
    GameManager* manager = InteractableZo::Manager();
    if (manager && manager->intractable && manager->intractable->IsHover())
        EndHover(*manager->intractable);
    ResetIntractable();
}

void InteractableManager::OnTriggerEnter(engine::Collider& other) {
    if (!isUseTrigger || !other.Owner().CompareTag(kTriggerUsableTag)) return;
    auto* usable = other.Owner().GetComponent<InteractableZo>();
    GameManager* manager = InteractableZo::Manager();
    if (!usable || !manager) return;
    InteractButton(true);
    // The first one wins: a volume entered while something is in focus does not take its place.
    if (!manager->intractable) manager->intractable = usable;
}

void InteractableManager::OnTriggerLeave(engine::Collider& other) {
    if (!isUseTrigger || !other.Owner().CompareTag(kTriggerUsableTag)) return;
    InteractButton(false);
    if (GameManager* manager = InteractableZo::Manager()) manager->intractable.Reset();
    isUseTrigger = false;
}

}  // namespace game
