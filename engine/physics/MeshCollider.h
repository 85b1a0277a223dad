#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh in the object's local space (walls, floors, furniture). Always static: it
// follows its Transform but never joins a RigidBody, since moving bodies need convex shapes.
// Triangles are two-sided for rays and sweeps.
class MeshCollider : public Collider {
public:
    // Three indices per triangle into `vertices`. A count that is not a multiple of three or an
    // index out of range is refused with an error and the previous mesh kept.
    bool SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    [[nodiscard]] const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<std::uint32_t>& Indices() const { return indices_; }

protected:
    [[nodiscard]] Shape Describe() const override;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
