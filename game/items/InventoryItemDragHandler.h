#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"

namespace game {

class CanvasManager;

// The inventory screen's preview area: dragging over it orbits the inspection camera around
// the selected item's model.
class InventoryItemDragHandler : public engine::Component, public engine::DragHandler {
public:
    engine::Ref<CanvasManager> uiHandler;

    void OnDrag(engine::PointerEvent& event) override;
};

}  // namespace game
