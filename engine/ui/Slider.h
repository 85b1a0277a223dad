#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A horizontal slider, minimum at the left. Pressing or dragging along its track sets the
// value from the pointer's place on the track: the handle's parent rectangle, else the fill's
// parent, else the slider's own. The fill stretches from the track's left edge to the value and
// the handle sits at the value.
class Slider : public Selectable, public PointerDownHandler, public DragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    // Hears each change of the value (not a set to the same value).
    UiEvent<float> onValueChanged;

    [[nodiscard]] float MinValue() const { return minValue_; }
    [[nodiscard]] float MaxValue() const { return maxValue_; }
    // A changed range clamps the value into it (and reports the change).
    void SetRange(float minValue, float maxValue);
    [[nodiscard]] bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);

    [[nodiscard]] float Value() const { return value_; }
    // Clamped to the range and rounded when whole numbers are on.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value's place in the range, 0 to 1.
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(const PointerEvent& event);
    void UpdateVisuals();
    [[nodiscard]] RectTransform* Track() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace engine
