#pragma once

// Private to engine/physics: what the world keeps for one registered collider.

#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

namespace engine {

class Collider;
struct BodyProxy;

struct ColliderProxy {
    Collider* collider = nullptr;
    std::uint32_t id = 0;  // unique per registration; trigger pairs are keyed by it
    std::size_t slot = 0;  // index in the world's collider list
    bool dirty = true;     // shape or membership must be rebuilt at the next flush
    bool trigger = false;
    bool character = false;
    bool mesh = false;
    bool mobile = false;  // moves under physics: on an object with a body, or a character
    // Moved, built or rebuilt since the last trigger pass, which finds its pairs anew.
    bool triggerCheck = false;
    std::uint32_t stamp = 0;  // the last query that reported it, so each is reported once
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;  // null for a mesh without triangles
    // Its own world object, when it is not part of a body's compound shape.
    std::unique_ptr<btCollisionObject> object;
    BodyProxy* body = nullptr;
    int part = -1;           // child index in the body's compound shape
    glm::mat4 matrix{0.0f};  // the Transform's matrix the object was last placed from
    glm::vec3 scale{1.0f};   // the lossy scale the shape was built for
};

}  // namespace engine
