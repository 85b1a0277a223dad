/*
 * Holds a sphere's radius, announces changes through ShapeChanged and describes the shape on
 * request.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Log.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    // Zero is accepted; a refused value leaves the radius as it was.
    if (radius < 0.0f) {
        Log::Warning("Sphere collider on '{}': negative radius refused", Owner().Name());
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

Collider::Shape SphereCollider::Describe() const {
    Shape shape;
    shape.kind = Shape::Kind::Sphere;
    shape.radius = radius_;
    return shape;
}

}  // namespace engine
