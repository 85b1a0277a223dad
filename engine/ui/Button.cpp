/*
 * Turns a routed click into `onClick`, provided the button can respond.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEvent& /*event*/) {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine
