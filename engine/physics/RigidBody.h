#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;
struct BodyProxy;

// Makes its object move under physics. The solid colliders on the same object (not mesh
// colliders) form the body's shape; without one the body is not simulated. Colliders on child
// objects are not part of it: they follow their Transforms and never push the body. The centre
// of mass is the object's origin. A dynamic body writes its pose to the Transform after
// each physics step; a kinematic one is moved by its Transform and pushes dynamic bodies aside.
// Moving a dynamic body's Transform by hand teleports it at the next step. Main thread only.
class RigidBody : public Component {
public:
    ~RigidBody() override;

    // Kilograms; values that are not positive are refused with a warning.
    [[nodiscard]] float Mass() const { return mass_; }
    void SetMass(float kilograms);
    [[nodiscard]] bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    [[nodiscard]] bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Stops the body from turning (players' held items, doors that only slide).
    [[nodiscard]] bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Exponential slow-down rates, per second (0 = none); negative values are treated as 0.
    [[nodiscard]] float Drag() const { return drag_; }
    void SetDrag(float perSecond);
    [[nodiscard]] float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float perSecond);

    // Metres per second, world space.
    [[nodiscard]] glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Radians per second about each world axis.
    [[nodiscard]] glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);

    // A force in newtons acting through the centre of mass for this frame's (scaled) delta time;
    // it takes effect at the next physics step. Kinematic bodies ignore forces.
    void AddForce(const glm::vec3& newtons);
    // An instant change of momentum, in newton-seconds; the velocity changes at once.
    void AddImpulse(const glm::vec3& newtonSeconds);

    // A body at rest for a while stops being simulated until something touches or moves it.
    [[nodiscard]] bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    // For settings that need the body rebuilt.
    void Rebuild();
    // Hands drag, rotation freeze and gravity to the built body.
    void ApplySettings();
    [[nodiscard]] bool Built() const;

    PhysicsWorld* world_ = nullptr;  // set while registered
    BodyProxy* proxy_ = nullptr;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    // Kept while the body is not built yet (or is rebuilt), then handed to it.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 pendingImpulse_{0.0f};  // from forces, for the next step
};

}  // namespace engine
