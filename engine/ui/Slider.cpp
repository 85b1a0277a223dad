/*
 * Keeps a value within a range and turns pointer positions into it. Setters and the pointer path
 * all end in Set, which clamps, rounds, stores, moves the visuals and then notifies. A pointer
 * event first becomes a fraction of the track's width, then a value through SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    // A maximum below the minimum collapses the range, so (5, 2) becomes 5 to 5; std::clamp in Set
    // needs its bounds in order.
    maxValue_ = std::max(minValue, maxValue);
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero; it reads as 0.
    if (maxValue_ <= minValue_) return 0.0f;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float normalized) {
    Set(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f), true);
}

void Slider::Set(float value, bool notify) {
    float clamped = std::clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) clamped = std::round(clamped);
    if (clamped == value_) return;
    value_ = clamped;
    // The value and visuals are in place before listeners run, so a listener reads the new state,
    // and one that sets the same value again stops at the equality test.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

RectTransform* Slider::Track() const {
    if (const RectTransform* handle = handleRect.Get(); handle && handle->ParentRect()) {
        return handle->ParentRect();
    }
    if (const RectTransform* fill = fillRect.Get(); fill && fill->ParentRect()) {
        return fill->ParentRect();
    }
    return GetComponent<RectTransform>();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // Only the horizontal anchors follow the value; the vertical ones keep the layout they
        // were given.
        fill->SetAnchors({0.0f, fill->AnchorMin().y}, {t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchors({t, handle->AnchorMin().y}, {t, handle->AnchorMax().y});
    }
}

void Slider::SetFromPointer(const PointerEvent& event) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    const RectTransform* track = Track();
    if (!track) return;
    const UiRect rect = track->LocalRect();
    const float width = rect.Size().x;
    if (width <= 0.0f) return;
    // With a left edge at -100 and a width of 200, a local x of 50 gives 0.75. A drag beyond
    // either end is clamped by SetNormalizedValue.
    SetNormalizedValue((track->WorldToLocalPoint(event.position).x - rect.min.x) / width);
}

void Slider::OnPointerDown(PointerEvent& event) {
    SetFromPointer(event);
}

void Slider::OnDrag(PointerEvent& event) {
    SetFromPointer(event);
}

}  // namespace engine
