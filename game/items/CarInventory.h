#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/InventoryItem.h"
#include "game/items/CarStoreItemPos.h"
#include "game/world/InteractableFields.h"

namespace game {

class Item;

// A car's boot: large items carried in both hands are put in here, one per slot, under a weight
// limit. Stored units are bag entries marked as boot items; they weigh nothing in the bag.
class CarInventory : public ProwlmereZo::InteractableFields {
public:
    float maxWeight = 50.0f;  // kilograms
    engine::Ref<engine::SceneObject> carStoreItemsContainer;
    std::vector<CarStoreItemPos> carStorageItemPoses;
    // The boot's weight card.
    engine::Ref<engine::SceneObject> detailsCanvasObj;
    engine::Ref<engine::Image> totalFillImg;
    engine::Ref<engine::Text> currentWeightTxt;
    engine::Ref<engine::Text> totalWeightTxt;
    engine::RoutineHandle rotateCanvasCoro;
    engine::Ref<engine::SceneObject> playerCamTrans;
    float currentWeight = 0.0f;

    // Stores the carried item when it fits under the weight limit.
    void OnIntraction() override;
    void OnHovering(bool isHovering) override;

    // Puts the item into the first free slot; nothing when every slot is taken.
    void StoreItemOnCar(Item& item, const std::shared_ptr<InventoryItem>& inventoryItem);
    // Whether StoreItemOnCar has a slot to put an item in.
    [[nodiscard]] bool HasFreeSlot();
    // Frees the slot holding this item; the item stays in the world.
    void RemoveItemOnCar(Item& item);
    // Frees the first slot holding a unit of the entry's name and destroys that unit.
    void RemoveItemOnCar(const InventoryItem& item);
    void SetData(float currentTotalWeight);
    void ShowDetailCanvas();
    void HideDetails();

private:
    // The first slot without an item, or null when the boot is full.
    [[nodiscard]] CarStoreItemPos* FreeSlot();
    // Out of its slot: back under physics at its own size, its weight off the boot.
    void Release(Item& item);
    // The card's weight texts and gauge.
    void RefreshCard();
};

}  // namespace game
