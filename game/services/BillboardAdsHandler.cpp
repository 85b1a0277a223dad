/*
 * Turns a pointer release into an advert click by casting a ray from the camera into the physics
 * world. Initialize supplies the camera and the click callback, and until then OnFrame does
 * nothing. Each frame with a release checks whether the struck collider belongs to this object's
 * hierarchy before running the callback.
 */
#include "game/services/BillboardAdsHandler.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Screen.h"

namespace game {

void BillboardAdsHandler::Initialize(engine::Ref<engine::Camera> camera,
                                     std::function<void()> onClick) {
    camera_ = std::move(camera);
    onClick_ = std::move(onClick);
    engine::Log::Info("Billboard adverts are up");
}

void BillboardAdsHandler::OnFrame() {
    if (!camera_) return;
    const engine::Pointer* pointer = GetEngine().Systems().Get<engine::Pointer>();
    engine::PhysicsWorld* physics = GetEngine().Systems().Get<engine::PhysicsWorld>();
    // Acting on the release rather than on the held state gives one click per tap instead of one
    // per frame.
    if (!pointer || !physics || !pointer->WasReleasedThisFrame()) return;
    // The pointer counts from the top-left corner, the camera from the bottom-left.
    const glm::vec2 size = engine::Screen::SizeOf(GetEngine());
    const glm::vec2 tap = pointer->Position();
    // Flips y between the two origins: on a screen 1920 high, a tap at y 200 becomes 1720, while x
    // stays as it is.
    const engine::Ray ray = camera_->ScreenPointToRay({tap.x, size.y - tap.y});
    engine::RaycastHit hit;
    if (!physics->Raycast(ray.origin, ray.direction, TapReach, hit) || !hit.collider) return;
    const engine::Transform& struck = hit.collider->GetTransform();
    // A collider on this object itself counts as well as one on a descendant. If the reported hit
    // belongs to something else, the tap is dropped.
    if (&struck != &GetTransform() && !struck.IsChildOf(GetTransform())) return;
    if (onClick_) onClick_();
}

}  // namespace game
