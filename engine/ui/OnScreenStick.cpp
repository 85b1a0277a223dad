/*
 * Converts a drag into a knob position and a normalised value, both measured in the parent's
 * space. A press records the starting point, drags work from it and the rest position, and release
 * or deactivation restores the rest and publishes zero.
 */
#include "engine/ui/OnScreenStick.h"

#include "engine/core/Engine.h"
#include "engine/input/VirtualControls.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void OnScreenStick::OnFirstFrame() {
    KeepRest();
}

void OnScreenStick::OnDisable() {
    Release();
}

// Records the rest once, so a later press cannot mistake a displaced knob for it.
void OnScreenStick::KeepRest() {
    if (hasRest_) return;
    if (const RectTransform* rect = GetComponent<RectTransform>()) {
        rest_ = rect->AnchoredPosition();
        hasRest_ = true;
    }
}

glm::vec2 OnScreenStick::InParent(const glm::vec2& screen) const {
    const Transform* parent = GetTransform().Parent();
    return parent ? glm::vec2(parent->InverseTransformPoint({screen, 0.0f})) : screen;
}

void OnScreenStick::OnPointerDown(PointerEvent& event) {
    KeepRest();
    pressedAt_ = InParent(event.position);
    held_ = true;
}

void OnScreenStick::OnDrag(PointerEvent& event) {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!held_ || !rect) return;
    glm::vec2 offset = InParent(event.position) - pressedAt_;
    const float length = glm::length(offset);
    // Shortens the offset but keeps its direction: with range 50, a drag of (60, 80) becomes (30,
    // 40) and the value (0.6, 0.8).
    if (length > movementRange) offset *= movementRange / length;
    rect->SetAnchoredPosition(rest_ + offset);
    value_ = movementRange > 0.0f ? offset / movementRange : glm::vec2(0.0f);
    Publish();
}

void OnScreenStick::OnPointerUp(PointerEvent& /*event*/) {
    Release();
}

void OnScreenStick::Release() {
    held_ = false;
    value_ = glm::vec2(0.0f);
    Publish();
    // Until a rest is recorded, rest_ is just zero, and writing it would move the knob.
    if (!hasRest_) return;
    if (RectTransform* rect = GetComponent<RectTransform>()) rect->SetAnchoredPosition(rest_);
}

void OnScreenStick::Publish() {
    if (controlPath.empty()) return;
    if (auto* controls = GetEngine().Systems().Get<VirtualControls>())
        controls->SetValue(controlPath, value_);
}

}  // namespace engine
