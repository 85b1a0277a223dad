/*
 * Supplies a capsule to the physics world; an accepted size change calls ShapeChanged, so the
 * world reads Describe again when it next rebuilds shapes.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    // Zero passes; a negative value leaves the old radius in place.
    if (radius < 0.0f) {
        Log::Warning("Capsule collider on '{}': negative radius refused", Owner().Name());
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height < 0.0f) {
        Log::Warning("Capsule collider on '{}': negative height refused", Owner().Name());
        return;
    }
    height_ = height;
    ShapeChanged();
}

Collider::Shape CapsuleCollider::Describe() const {
    Shape shape;
    shape.kind = Shape::Kind::Capsule;
    shape.radius = radius_;
    shape.height = height_;
    return shape;
}

}  // namespace engine
