#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The limbs an animator can reach towards a point.
enum class AvatarIKGoal { LeftHand, RightHand };

// Where a hand should reach and how strongly (0 = its animated pose, 1 = exactly the goal), in
// world space. The animator only stores it; the pose code reads it when placing the hands.
struct IKGoalState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
};

}  // namespace engine
