/*
 * Turns presses, releases and deactivation into one held flag and pushes the resulting 1 or 0 to
 * the registered VirtualControls; with an empty path or no such system, just the flag changes.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/core/Engine.h"
#include "engine/input/VirtualControls.h"

namespace engine {

void OnScreenButton::OnPointerDown(PointerEvent& /*event*/) {
    SetHeld(true);
}

void OnScreenButton::OnPointerUp(PointerEvent& /*event*/) {
    SetHeld(false);
}

void OnScreenButton::OnDisable() {
    SetHeld(false);
}

void OnScreenButton::SetHeld(bool held) {
    held_ = held;
    if (controlPath.empty()) return;
    if (auto* controls = GetEngine().Systems().Get<VirtualControls>())
        controls->SetValue(controlPath, Value());
}

}  // namespace engine
