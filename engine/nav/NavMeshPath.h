#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class NavMeshPathStatus {
    PathComplete,  // reaches the target
    PathPartial,   // ends at the mesh point nearest the target that can be reached
    PathInvalid,   // no path: a point is off the mesh, or nothing was computed
};

// A computed path: the corners from start to end, start and end included.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<glm::vec3> corners;

    void Clear() {
        status = NavMeshPathStatus::PathInvalid;
        corners.clear();
    }
};

}  // namespace engine
