#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace game {

// Which side of a door, a window or a doorway volume a point is on.
class ObjectSide {
public:
    // True when the point lies on the side the object's forward axis points to; a point in the
    // object's own plane counts as behind.
    [[nodiscard]] static bool IsInFront(const engine::Transform& object, const glm::vec3& point);
};

}  // namespace game
