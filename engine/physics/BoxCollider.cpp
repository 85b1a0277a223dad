/*
 * Keeps a box's edge lengths and describes them to Collider; zero edges are accepted, and
 * ShapeChanged is called only after the new size is stored.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Log.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
        Log::Warning("Box collider on '{}': negative size refused", Owner().Name());
        return;
    }
    size_ = size;
    ShapeChanged();
}

Collider::Shape BoxCollider::Describe() const {
    Shape shape;
    shape.kind = Shape::Kind::Box;
    shape.size = size_;
    return shape;
}

}  // namespace engine
