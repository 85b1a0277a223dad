#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"

namespace game {

class FPSControllerNewInputs;

// A screen region of the display whose drags turn the player's view.
class FPSUIDrag : public engine::Component, public engine::DragHandler {
public:
    // Set when the player is spawned.
    engine::Ref<FPSControllerNewInputs> fpsController;

    void OnDrag(engine::PointerEvent& event) override;
};

}  // namespace game
