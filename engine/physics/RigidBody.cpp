/*
 * Stores a body's settings and motion on the component and mirrors them into a Bullet body while
 * one is in the world. Enabling and disabling register the component with PhysicsWorld and remove
 * it again. Mass and kinematic changes ask the world for a rebuild, while drag, gravity and
 * rotation freeze are pushed straight into the built body. Setters store before they forward, so
 * values given early are kept until a body exists.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

RigidBody::~RigidBody() {
    if (world_) world_->RemoveBody(*this, false);
}

void RigidBody::OnEnable() {
    PhysicsWorld* world = GetEngine().Systems().Get<PhysicsWorld>();
    if (!world) {
        Log::Warning("RigidBody on '{}' has no physics world to join", Owner().Name());
        return;
    }
    world->AddBody(*this);
}

void RigidBody::OnDisable() {
    if (world_) world_->RemoveBody(*this, true);
}

bool RigidBody::Built() const {
    return proxy_ && proxy_->inWorld;
}

void RigidBody::Rebuild() {
    if (world_) world_->BodyChanged(*this);
}

void RigidBody::ApplySettings() {
    if (!Built()) return;
    // A drag of 0 gives damping 0, and a drag of 1 gives 1 - e^-1, about 0.63, so roughly 37% of
    // the speed is left after a second.
    btRigidBody& body = *proxy_->body;
    // Bullet's damping is the fraction of speed lost per second.
    body.setDamping(1.0f - std::exp(-drag_), 1.0f - std::exp(-angularDrag_));
    body.setAngularFactor(freezeRotation_ ? 0.0f : 1.0f);
    // The zero angular factor blocks new turning but leaves existing spin, so that is cleared
    // here.
    if (freezeRotation_) body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    if (useGravity_) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(world_->Gravity()));
    } else {
        // Without this flag Bullet would hand the world's gravity back to the body whenever that
        // is set.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
    body.activate(true);
}

void RigidBody::SetMass(float kilograms) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(kilograms > 0.0f)) {
        Log::Warning("RigidBody on '{}': mass {} refused, it must be positive", Owner().Name(),
                     kilograms);
        return;
    }
    mass_ = kilograms;
    Rebuild();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    Rebuild();
}

void RigidBody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    ApplySettings();
}

void RigidBody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (freeze) angularVelocity_ = glm::vec3(0.0f);
    ApplySettings();
}

void RigidBody::SetDrag(float perSecond) {
    drag_ = std::max(perSecond, 0.0f);
    ApplySettings();
}

void RigidBody::SetAngularDrag(float perSecond) {
    angularDrag_ = std::max(perSecond, 0.0f);
    ApplySettings();
}

glm::vec3 RigidBody::Velocity() const {
    // The simulation changes the built body's velocity, so the stored field counts only while
    // there is none.
    return Built() ? ToGlm(proxy_->body->getLinearVelocity()) : velocity_;
}

void RigidBody::SetVelocity(const glm::vec3& velocity) {
    velocity_ = velocity;
    if (!Built()) return;
    proxy_->body->setLinearVelocity(ToBt(velocity));
    proxy_->body->activate(true);
}

glm::vec3 RigidBody::AngularVelocity() const {
    return Built() ? ToGlm(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::SetAngularVelocity(const glm::vec3& velocity) {
    angularVelocity_ = freezeRotation_ ? glm::vec3(0.0f) : velocity;
    if (!Built()) return;
    proxy_->body->setAngularVelocity(ToBt(angularVelocity_));
    proxy_->body->activate(true);
}

void RigidBody::AddForce(const glm::vec3& newtons) {
    if (kinematic_) return;
    // Calls add up until the next step: 10 N over a 0.02 s frame adds 0.2 newton-seconds.
    pendingImpulse_ += newtons * GetTime().DeltaTime();
}

void RigidBody::AddImpulse(const glm::vec3& newtonSeconds) {
    if (kinematic_) return;
    if (!Built()) {
        // With no body yet, the change goes into the stored velocity: 6 newton-seconds on 2 kg add
        // 3 m/s. SetMass keeps the divisor positive.
        velocity_ += newtonSeconds / mass_;
        return;
    }
    proxy_->body->applyCentralImpulse(ToBt(newtonSeconds));
    proxy_->body->activate(true);
}

bool RigidBody::IsSleeping() const {
    return Built() && proxy_->body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    if (Built()) proxy_->body->activate(true);
}

}  // namespace engine
