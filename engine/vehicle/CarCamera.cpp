/*
 * Places a chase view each late frame from the car's position and its heading about the vertical
 * axis, so the car's pitch and roll do not tilt the view. The wanted place is either taken at
 * once, when snap_ is set, or approached by easing; both ways pass through Unobstructed before the
 * object is moved.
 */
#include "engine/vehicle/CarCamera.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/vehicle/CarController.h"

namespace engine {

namespace {

// The share of the way to go this frame for a catch-up rate per second.
float Ease(float damping, float seconds) {
    // The exponential makes the catch-up independent of frame rate: two half steps leave the same
    // remainder as one whole step. A rate of 6 over 1/60 s covers about 0.095 of the way.
    return damping > 0.0f ? 1.0f - std::exp(-damping * seconds) : 1.0f;
}

}  // namespace

void CarCamera::SetTarget(CarController* car) {
    if (target_.Get() == car) return;
    target_ = car;
    snap_ = true;
}

void CarCamera::OnEnable() {
    snap_ = true;
}

Transform& CarCamera::Moved() const {
    if (GetComponent<VirtualCamera>()) return GetTransform();
    if (SceneObject* camera = actualCamera.Get()) return camera->GetTransform();
    return GetTransform();
}

void CarCamera::OnLateFrame() {
    const CarController* car = target_.Get();
    if (!car) return;
    const Transform& followed = car->GetTransform();
    const glm::vec3 position = followed.Position();
    const glm::vec3 forward = followed.Forward();
    // A car on its nose or its back has no heading: keep the last one.
    if (forward.x * forward.x + forward.z * forward.z > 1e-4f)
        yaw_ = std::atan2(forward.x, forward.z);
    // Compares the car with its own place last frame, not with the view, so a view that merely
    // lags does not snap.
    if (glm::length(position - lastTargetPosition_) > snapDistance) snap_ = true;
    lastTargetPosition_ = position;

    const glm::quat heading = glm::angleAxis(yaw_, glm::vec3(0.0f, 1.0f, 0.0f));
    // At yaw 0 with the default settings, a car at the origin puts the view at (0, 2, -6).
    const glm::vec3 place = position + heading * glm::vec3(0.0f, height, -distance);
    const glm::quat look =
        heading * glm::angleAxis(glm::radians(pitchAngle), glm::vec3(1.0f, 0.0f, 0.0f));

    Transform& moved = Moved();
    const glm::vec3 pivot = position + glm::vec3(0.0f, height * 0.5f, 0.0f);
    if (snap_) {
        snap_ = false;
        moved.SetPositionAndRotation(Unobstructed(pivot, place), look);
        return;
    }
    const float seconds = GetTime().DeltaTime();
    // Eased out, but pulled in at once: a wall must never be seen through, even for a frame.
    moved.SetPositionAndRotation(
        Unobstructed(pivot, glm::mix(moved.Position(), place, Ease(positionDamping, seconds))),
        glm::slerp(moved.Rotation(), look, Ease(rotationDamping, seconds)));
}

glm::vec3 CarCamera::Unobstructed(const glm::vec3& pivot, const glm::vec3& place) const {
    PhysicsWorld* world = GetEngine().Systems().Get<PhysicsWorld>();
    const CarController* car = target_.Get();
    const glm::vec3 towards = place - pivot;
    const float length = glm::length(towards);
    // The length check also keeps the division below from dividing by zero.
    if (!world || !car || length < 1e-4f) return place;
    RaycastHit hit;
    if (!world->SphereCast(pivot, collisionRadius, towards, length, hit,
                           PhysicsWorld::kDefaultRaycastLayers, &car->Owner())) {
        return place;
    }
    // The shortened place becomes the start of the next frame's easing, which is why the view
    // drifts back out gradually.
    return pivot + towards / length * hit.distance;
}

}  // namespace engine
