#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Outline.h"
#include "engine/routine/RoutineHandle.h"
#include "game/items/ItemDataScriptable.h"
#include "game/items/ItemDetailsCanvasHandler.h"
#include "game/items/PlayerInventoryModelHandler.h"
#include "game/world/IInteractableDetails.h"
#include "game/world/InteractableFields.h"

namespace game {

class FPSControllerNewInputs;

// A world item: something lying in the world (loose, in a house, in the car's boot) that the
// player can aim at and use. Using a bag item stores it and removes it from the world; cash pays
// its coins; a large item is carried in both hands. The template supplies the box collider, the
// rigid body and the interaction settings; SetValues adds the model.
class Item : public ProwlmereZo::InteractableFields, public IInteractableDetails {
public:
    std::string itemUniqueID;
    // The item lies in the car's boot.
    bool itemStoreOnCar = false;
    // Of the model made by SetValues; null when it has none.
    engine::Ref<PlayerInventoryModelHandler> modelHandler;
    // The object whose mesh sizes the collider.
    engine::Ref<engine::SceneObject> meshFilter;
    engine::Ref<engine::BoxCollider> objCollider;
    engine::Ref<engine::RigidBody> rigi;
    std::shared_ptr<ItemDataScriptable> itemData;
    engine::Ref<engine::Outline> outline;
    // Run once, at the first use.
    std::vector<std::function<void()>> OnPickedItem;
    // The shared item card, taken from the game manager when the item is first active.
    engine::Ref<ItemDetailsCanvasHandler> detailsCanvasObj;
    engine::Ref<engine::SceneObject> playerCamTrans;
    engine::RoutineHandle rotateCanvasCoro;

    void OnIntraction() override;
    void OnHovering(bool isHovering) override;

    [[nodiscard]] std::shared_ptr<const ItemDataScriptable> ItemData() const override {
        return itemData;
    }
    void ShowDetails() override;
    void HideDetails() override;

    // Stores the identity and data, then builds the model under this object: green outline
    // (off), model handler, mesh for sizing, collider fitted to it.
    void SetValues(const std::string& id, bool storeOnCar,
                   std::shared_ptr<ItemDataScriptable> data);
    // Fits the box collider to the mesh's bounds (scaled, not rotated).
    void ResizeCollider();
    void AssignOnPickedItemAction(std::function<void()> callback);

protected:
    void OnEnable() override;

private:
    // Each returns whether the item was taken; a refused item stays usable where it is.
    bool TakeIntoBag();
    bool TakeInHands(FPSControllerNewInputs* controller);
    // Hides the card, removes the item for good and lets go of the focus.
    void LeaveWorld();
    // Out of the car's boot into the hands: the unit leaves the boot's entry, and the saved
    // game remembers the item as lying at the car.
    void LeaveCar();
};

}  // namespace game
