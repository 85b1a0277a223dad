/*
 * Joins a collider to the physics world on enable and takes it out on disable or destruction. The
 * world sets and clears world_, so a setter on an unregistered collider just stores its value for
 * the next registration.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider::~Collider() {
    // No leave notices: the derived part of this collider is already destroyed by now.
    if (world_) world_->RemoveCollider(*this, false);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    ShapeChanged();
}

void Collider::SetCentre(const glm::vec3& centre) {
    centre_ = centre;
    ShapeChanged();
}

RigidBody* Collider::AttachedRigidBody() const {
    RigidBody* body = GetComponent<RigidBody>();
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

void Collider::ShapeChanged() {
    if (world_) world_->ColliderChanged(*this);
}

void Collider::OnEnable() {
    PhysicsWorld* world = GetEngine().Systems().Get<PhysicsWorld>();
    if (!world) {
        Log::Warning("Collider on '{}' has no physics world to join", Owner().Name());
        return;
    }
    world->AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this, true);
}

}  // namespace engine
