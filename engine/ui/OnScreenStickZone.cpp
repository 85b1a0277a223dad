/*
 * Hands touches on this element to the referenced stick; presses and drags pass only while it is
 * active and enabled.
 */
#include "engine/ui/OnScreenStickZone.h"

#include "engine/ui/OnScreenStick.h"

namespace engine {

void OnScreenStickZone::OnPointerDown(PointerEvent& event) {
    if (OnScreenStick* target = stick.Get(); target && target->IsActiveAndEnabled())
        target->OnPointerDown(event);
}

void OnScreenStickZone::OnDrag(PointerEvent& event) {
    if (OnScreenStick* target = stick.Get(); target && target->IsActiveAndEnabled())
        target->OnDrag(event);
}

void OnScreenStickZone::OnPointerUp(PointerEvent& event) {
    // A release needs no enabled stick, only an existing one.
    if (OnScreenStick* target = stick.Get()) target->OnPointerUp(event);
}

}  // namespace engine
