/*
 * Holds a triangle list that the physics world copies into Bullet when it builds the shape,
 * reading the vertices by index without checks of its own.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh collider on '{}': {} indices is not whole triangles", Owner().Name(),
                   indices.size());
        return false;
    }
    // With 4 vertices, index 3 passes and 4 is refused. Both checks come before the moves, so a
    // refusal changes nothing.
    const auto outOfRange = std::find_if(indices.begin(), indices.end(), [&](std::uint32_t index) {
        return index >= vertices.size();
    });
    if (outOfRange != indices.end()) {
        Log::Error("Mesh collider on '{}': index {} is past its {} vertices", Owner().Name(),
                   *outOfRange, vertices.size());
        return false;
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
    return true;
}

Collider::Shape MeshCollider::Describe() const {
    Shape shape;
    shape.kind = Shape::Kind::Mesh;
    shape.vertices = &vertices_;
    shape.indices = &indices_;
    return shape;
}

}  // namespace engine
