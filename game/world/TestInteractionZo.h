#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Outline.h"
#include "engine/routine/RoutineHandle.h"
#include "game/items/ItemDataScriptable.h"
#include "game/items/ItemDetailsCanvasHandler.h"
#include "game/world/IInteractableDetails.h"
#include "game/world/InteractableFields.h"

namespace game {

// A test bench for the interaction loop: it lights up and shows the item card like a world
// item, and each use hands the player one more unit of its item while it stays where it is.
class TestInteractionZo : public ProwlmereZo::InteractableFields, public IInteractableDetails {
public:
    std::shared_ptr<const ItemDataScriptable> itemData;
    engine::Ref<engine::Outline> outline;
    // The shared item card, taken from the game manager on the first frame.
    engine::Ref<ItemDetailsCanvasHandler> detailsCanvasObj;
    // The main camera's object, taken each time the card is shown.
    engine::Ref<engine::SceneObject> playerCamTrans;
    engine::RoutineHandle rotateCanvasCoro;

    void OnIntraction() override;
    void OnHovering(bool isHovering) override;

    [[nodiscard]] std::shared_ptr<const ItemDataScriptable> ItemData() const override {
        return itemData;
    }
    void ShowDetails() override;
    void HideDetails() override;

protected:
    void OnFirstFrame() override;
};

}  // namespace game
