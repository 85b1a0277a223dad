/*
 * Turns finger movement around a pivot into a clamped angle that springs back to zero. A press
 * records at most where the finger is; drags add the change since the last recorded spot, so
 * grabbing the wheel anywhere does not make it jump. Show() then copies the angle to the
 * transform.
 */
#include "engine/vehicle/SteeringWheelControl.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Within this share of the wheel's smaller side from the pivot, the finger is near the middle.
constexpr float kCentreShare = 0.1f;

}  // namespace

float SteeringWheelControl::Input() const {
    return maxAngle > 0.0f ? std::clamp(angle_ / maxAngle, -1.0f, 1.0f) : 0.0f;
}

void SteeringWheelControl::OnPointerDown(PointerEvent& event) {
    held_ = true;
    hasFinger_ = false;
    Track(event.position);
}

void SteeringWheelControl::OnDrag(PointerEvent& event) {
    if (held_) Track(event.position);
}

void SteeringWheelControl::OnPointerUp(PointerEvent& /*event*/) {
    held_ = false;
}

void SteeringWheelControl::Track(const glm::vec2& position) {
    float centre = 0.0f;
    if (const RectTransform* rect = GetComponent<RectTransform>()) {
        rect->Refresh();
        const glm::vec2 size = rect->WorldRect().Size();
        centre = kCentreShare * std::min(size.x, size.y);
    }
    const glm::vec2 offset = position - glm::vec2(GetTransform().Position());
    // Returning before fingerAngle_ is stored keeps the last usable spot, so a drag across the
    // middle resumes from there.
    if (glm::length(offset) <= std::max(centre, 1e-3f)) return;
    const float finger = glm::degrees(std::atan2(offset.y, offset.x));
    if (hasFinger_) {
        // The shorter way round from the last spot; counter-clockwise turns the wheel left.
        const float turned = std::remainder(finger - fingerAngle_, 360.0f);
        // A finger going from 170 to -170 degrees gives 20, not -340, so angle_ drops by 20.
        angle_ = std::clamp(angle_ - turned, -maxAngle, maxAngle);
        Show();
    }
    fingerAngle_ = finger;
    hasFinger_ = true;
}

void SteeringWheelControl::OnFrame() {
    if (held_ || angle_ == 0.0f) return;
    const float step = returnSpeed * GetTime().UnscaledDeltaTime();
    // Clamping 0 to one step either side of angle_ cannot overshoot: with a step of 9, 20 becomes
    // 11 and 5 becomes 0.
    angle_ = returnSpeed > 0.0f ? std::clamp(0.0f, angle_ - step, angle_ + step) : 0.0f;
    Show();
}

void SteeringWheelControl::OnDisable() {
    held_ = false;
    angle_ = 0.0f;
    Show();
}

void SteeringWheelControl::Show() {
    GetTransform().SetLocalRotation(
        glm::angleAxis(glm::radians(-angle_), glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace engine
