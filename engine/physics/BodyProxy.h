#pragma once

// Private to engine/physics: what the world keeps for one registered rigid body.

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

namespace engine {

class RigidBody;
struct ColliderProxy;

struct BodyProxy {
    RigidBody* rigidBody = nullptr;
    std::size_t slot = 0;  // index in the world's body list
    bool dirty = true;     // must be rebuilt from its object's colliders at the next flush
    bool inWorld = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> parts;  // by child index of the compound shape
    glm::mat4 matrix{0.0f};             // the Transform's matrix at the last sync or write-back
    glm::vec3 scale{1.0f};              // the lossy scale the compound was built for
};

}  // namespace engine
