/*
 * Takes the sign of the point's offset along the forward axis: for an object at the origin facing
 * +z, z = 2 is in front and z = -1 is not.
 */
#include "game/world/ObjectSide.h"

namespace game {

bool ObjectSide::IsInFront(const engine::Transform& object, const glm::vec3& point) {
    return glm::dot(object.Forward(), point - object.Position()) > 0.0f;
}

}  // namespace game
