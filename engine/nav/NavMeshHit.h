#pragma once

#include <glm/glm.hpp>

namespace engine {

// Where a navigation query landed on the mesh.
struct NavMeshHit {
    bool hit = false;
    glm::vec3 position{0.0f};  // on the mesh, world space
    float distance = 0.0f;     // metres from the query's point (a raycast: along the ray)
    glm::vec3 normal{0.0f};    // a raycast's blocking edge, pointing back at the ray
    int area = -1;             // of the polygon reached
};

}  // namespace engine
