#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class CarController;
class Transform;

// Follows a car from behind. Each late step it eases towards a place `distance` metres behind
// the car along its heading and `height` metres above it, looking along the heading tilted
// `pitchAngle` degrees down. When its own object carries a VirtualCamera it moves that object, so
// the camera brain shows the view with its blends; otherwise it moves `actualCamera` (the object
// with the rendering Camera), or its own object while that is unset. It jumps straight to its
// place when it is enabled, when the target changes and when the target moved more than
// `snapDistance` in one frame (a teleport). Scaled time: it holds still while the game is paused.
// It never looks through a wall: a ball of `collisionRadius` is cast from above the car's middle
// (half `height` up) to where the view would go, ignoring the car itself, and the view stops
// short of whatever the ball meets (a lamp post, a house, a fence), then eases back out.
class CarCamera : public Component {
public:
    Ref<SceneObject> actualCamera;
    float distance = 6.0f;     // metres
    float height = 2.0f;       // metres
    float pitchAngle = 10.0f;  // degrees, positive looks down
    // How quickly the view catches up, per second; 0 or less follows rigidly.
    float positionDamping = 6.0f;
    float rotationDamping = 4.0f;
    float snapDistance = 20.0f;  // metres
    // Metres kept clear around the view.
    float collisionRadius = 0.3f;

    [[nodiscard]] CarController* Target() const { return target_.Get(); }
    void SetTarget(CarController* car);
    // Puts the view in its place at the next late step instead of easing there.
    void Snap() { snap_ = true; }

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    [[nodiscard]] Transform& Moved() const;
    // `place`, or the nearest point towards it from `pivot` that the view can have unobstructed.
    [[nodiscard]] glm::vec3 Unobstructed(const glm::vec3& pivot, const glm::vec3& place) const;

    Ref<CarController> target_;
    glm::vec3 lastTargetPosition_{0.0f};
    float yaw_ = 0.0f;  // radians, of the last heading the car had
    bool snap_ = true;
};

}  // namespace engine
