#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;
class RigidBody;
struct ColliderProxy;

// Base of the shapes the physics world knows: solid colliders block rigid bodies, characters
// and rays; triggers block nothing and report enter/leave notices instead (see PhysicsWorld).
// A collider is in the world while it is enabled on an active object; its object's layer is the
// one query masks test, and its object's lossy scale scales the shape. Solid colliders on an
// object with a RigidBody move with that body; the others follow their Transform, taken over at
// each physics step. Main thread only.
class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    // Offset of the shape from the object's origin, in the object's local space (metres).
    [[nodiscard]] const glm::vec3& Centre() const { return centre_; }
    void SetCentre(const glm::vec3& centre);

    // The enabled RigidBody on this collider's object, if any.
    [[nodiscard]] RigidBody* AttachedRigidBody() const;

protected:
    // The unscaled shape a subclass stands for; the world scales and builds it.
    struct Shape {
        enum class Kind { Box, Sphere, Capsule, Mesh };
        Kind kind = Kind::Box;
        glm::vec3 size{1.0f};  // box: full edge lengths
        float radius = 0.5f;   // sphere, capsule
        float height = 2.0f;   // capsule: end to end, along its local Y axis
        const std::vector<glm::vec3>* vertices = nullptr;  // mesh
        const std::vector<std::uint32_t>* indices = nullptr;
    };
    [[nodiscard]] virtual Shape Describe() const = 0;
    // Subclasses call this after a change to what Describe returns.
    void ShapeChanged();
    // The world this collider is registered with, or null.
    [[nodiscard]] PhysicsWorld* World() const { return world_; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;   // set while registered
    ColliderProxy* proxy_ = nullptr;  // the world's state for this collider
    glm::vec3 centre_{0.0f};
    bool isTrigger_ = false;
};

}  // namespace engine
