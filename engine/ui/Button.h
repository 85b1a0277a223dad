#pragma once

#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A pressable control: a click on it runs `onClick` while it is active and interactable. A
// click on a non-interactable button stops there and runs nothing.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace engine
