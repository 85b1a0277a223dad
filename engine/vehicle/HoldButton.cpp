/*
 * Pointer events set the pressed flag and the frame update ramps the value; a rate of 0 or less
 * also jumps within the event itself.
 */
#include "engine/vehicle/HoldButton.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void HoldButton::OnPointerDown(PointerEvent& /*event*/) {
    pressed_ = true;
    if (sensitivity <= 0.0f) input_ = 1.0f;
}

void HoldButton::OnPointerUp(PointerEvent& /*event*/) {
    pressed_ = false;
    if (gravity <= 0.0f) input_ = 0.0f;
}

void HoldButton::OnFrame() {
    const float seconds = GetTime().UnscaledDeltaTime();
    if (pressed_) {
        // At 8 per second a full press takes 0.125 seconds.
        input_ = sensitivity > 0.0f ? std::min(input_ + sensitivity * seconds, 1.0f) : 1.0f;
    } else {
        input_ = gravity > 0.0f ? std::max(input_ - gravity * seconds, 0.0f) : 0.0f;
    }
}

void HoldButton::OnDisable() {
    pressed_ = false;
    input_ = 0.0f;
}

}  // namespace engine
