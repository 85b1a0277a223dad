/*
 * Puts the item the player carries into a boot slot and takes items out again, keeping the slots
 * and the carried weight in step. OnIntraction makes all its refusals first, then records the unit
 * with the bag, removes the item's world record, places it in the first free slot and empties the
 * hands. Both removals clear the slot and call Release, which takes the weight off again. The
 * detail card reads the same currentWeight and is redrawn through RefreshCard.
 */
#include "game/items/CarInventory.h"

#include <algorithm>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/items/HouseItemType.h"
#include "game/items/Item.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/world/InteractableManager.h"

namespace game {
namespace {

// An item without data counts as 0 both when it is stored and when it is released, so the total
// stays balanced.
float UnitWeight(const Item& item) {
    return item.itemData ? item.itemData->weight : 0.0f;
}

// The name of the item's kind, not of the single object; removal by InventoryItem compares it with
// the entry's Name.
std::string NameOf(const Item& item) {
    return item.itemData ? std::string(HouseItemTypeName(item.itemData->houseItemType))
                         : std::string();
}

}  // namespace

void CarInventory::OnIntraction() {
    engine::Log::Info("OnIntraction");
    FPSControllerNewInputs* controller = PlayerLookup::Controller();
    Item* carried = controller ? controller->pickedItem.Get() : nullptr;
    if (!carried) return;
    if (!carried->itemData) {
        engine::Log::Warning("The carried item '{}' has no item data and cannot be stored",
                             carried->itemUniqueID);
        return;
    }
    // Everything up to the bag check only reads, so a refusal leaves the item in the hands and the
    // boot as it was. With 18 in the boot and a limit of 20, an item of 2 goes in, as 20 is not
    // above 20, and one of 3 does not.
    const ItemDataScriptable& data = *carried->itemData;
    // Exactly the limit still fits; a refusal shows nothing.
    if (currentWeight + data.weight > maxWeight) return;
    // A full boot keeps its hands off the item too: taking it without a slot would count a unit
    // in the boot that lies loose in the world, unsaved.
    if (!FreeSlot()) {
        engine::Log::Info("The boot has no free slot for '{}'", carried->itemUniqueID);
        return;
    }
    PlayerInventory* bag = PlayerLookup::Bag();
    if (!bag) {
        // Without the bag's entry the stored unit would be lost at the next start.
        engine::Log::Warning("No player bag: '{}' is not stored in the boot",
                             carried->itemUniqueID);
        return;
    }

    // The bag and the slot share this one entry, so both refer to the same stored unit.
    const auto entry = data.OneUnit();
    bag->StoreItemOnStorageWithoutAddOnPlayerInventory(entry);
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (registry && registry->itemsManager)
        registry->itemsManager->RemoveItemOnEnvAfterStoreOnCar(*carried);
    StoreItemOnCar(*carried, entry);

    // Lets go of the item, which stays where the boot put it; the hands are empty after.
    controller->DropItemOnCar();
    if (PlayerScriptsContainer* player = PlayerLookup::Player();
        player && player->interactableManager) {
        player->interactableManager->ResetIntractable();
    }
    // StoreItemOnCar changes the weight without redrawing the card, unlike Release, so it is done
    // here.
    RefreshCard();
}

void CarInventory::OnHovering(bool isHovering) {
    if (isHovering) {
        ShowDetailCanvas();
        engine::Log::Info("SHow");
    } else {
        HideDetails();
        engine::Log::Info("Hide");
    }
}

bool CarInventory::HasFreeSlot() {
    return FreeSlot() != nullptr;
}

// Does not check the weight limit, and with no free slot returns with nothing changed; a caller
// that must know whether the item went in asks HasFreeSlot first.
void CarInventory::StoreItemOnCar(Item& item, const std::shared_ptr<InventoryItem>& inventoryItem) {
    CarStoreItemPos* slot = FreeSlot();
    if (!slot) return;
    slot->storeItem = &item;
    slot->storeItemInventoryData = inventoryItem;

    engine::Transform& placed = item.GetTransform();
    if (slot->pos) placed.SetPosition(slot->pos->GetTransform().Position());
    if (item.rigi) {
        // A kinematic body is not moved by gravity or contacts, so the item keeps its place in the
        // slot while the car drives.
        item.rigi->SetUseGravity(false);
        item.rigi->SetKinematic(true);
    }
    // The boot's items must not push the car they ride in.
    if (item.objCollider) item.objCollider->SetIsTrigger(true);
    item.itemStoreOnCar = true;
    currentWeight += UnitWeight(item);

    engine::SceneObject& container = carStoreItemsContainer ? *carStoreItemsContainer : Owner();
    // The parent is set before the local rotation and scale, because those are measured against
    // the parent.
    placed.SetParent(&container.GetTransform(), true);
    const PlayerInventoryModelHandler* model = item.modelHandler.Get();
    // glm takes w first, so 1, 0, 0, 0 is no rotation: the fallback for a slot without a position
    // object.
    const glm::quat slotRotation =
        slot->pos ? slot->pos->GetTransform().LocalRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // In a quaternion product the right factor acts first: the slot's rotation, then the model's
    // own correction.
    placed.SetLocalRotation(model ? model->placementRotOfCar * slotRotation : slotRotation);
    placed.SetLocalScale(model ? model->placementScaleOfCar : glm::vec3(1.0f));
}

// Finds the slot by the object itself and leaves the item alive for the caller; an item that is in
// no slot is left untouched.
void CarInventory::RemoveItemOnCar(Item& item) {
    const auto slot =
        std::find_if(carStorageItemPoses.begin(), carStorageItemPoses.end(),
                     [&](const CarStoreItemPos& s) { return s.storeItem.Get() == &item; });
    if (slot == carStorageItemPoses.end()) return;
    slot->storeItem.Reset();
    slot->storeItemInventoryData.reset();
    Release(item);
}

// Takes the first slot holding that kind and destroys its object. With two of a kind in the first
// and third slots, the first is emptied and the third stays.
void CarInventory::RemoveItemOnCar(const InventoryItem& item) {
    const auto slot = std::find_if(
        carStorageItemPoses.begin(), carStorageItemPoses.end(),
        [&](const CarStoreItemPos& s) { return s.storeItem && NameOf(*s.storeItem) == item.Name; });
    if (slot == carStorageItemPoses.end()) return;
    Item& stored = *slot->storeItem;
    // Has to come before the destruction, as it reads the item's weight and changes its body and
    // transform.
    Release(stored);
    GetEngine().Destroy(stored.Owner());
    slot->storeItem.Reset();
    slot->storeItemInventoryData.reset();
}

void CarInventory::SetData(float currentTotalWeight) {
    // Replaces the total rather than adding to it, so weight added by earlier StoreItemOnCar calls
    // is overwritten. The card shows the new value at its next refresh.
    currentWeight = currentTotalWeight;
}

void CarInventory::ShowDetailCanvas() {
    if (!detailsCanvasObj) return;
    playerCamTrans = MainCameraObject();
    RefreshCard();
    detailsCanvasObj->SetActive(true);
    // Showing the card twice in a row would otherwise leave two routines turning it, of which
    // HideDetails could stop only the later one.
    StopRoutine(rotateCanvasCoro);
    rotateCanvasCoro = StartRoutine(RotateCanvas(detailsCanvasObj, playerCamTrans));
}

void CarInventory::HideDetails() {
    if (detailsCanvasObj) detailsCanvasObj->SetActive(false);
    StopRoutine(rotateCanvasCoro);
}

// Searches in list order, so a gap left by a removal is filled before later slots. The result
// points into the list itself and must not be kept once the list changes.
CarStoreItemPos* CarInventory::FreeSlot() {
    const auto slot = std::find_if(carStorageItemPoses.begin(), carStorageItemPoses.end(),
                                   [](const CarStoreItemPos& s) { return !s.storeItem; });
    return slot == carStorageItemPoses.end() ? nullptr : &*slot;
}

// Leaves the slot to the callers, which clear it themselves.
void CarInventory::Release(Item& item) {
    if (item.rigi) {
        item.rigi->SetUseGravity(true);
        item.rigi->SetKinematic(false);
    }
    item.itemStoreOnCar = false;
    item.GetTransform().SetLocalScale(glm::vec3(1.0f));
    currentWeight -= UnitWeight(item);
    // The card may be on show while the item is taken out or sold.
    RefreshCard();
}

void CarInventory::RefreshCard() {
    if (currentWeightTxt) currentWeightTxt->text = fmt::format("{}KG", currentWeight);
    if (totalWeightTxt) totalWeightTxt->text = fmt::format("{}KG", maxWeight);
    // 15 of 20 fills the bar to 0.75; a limit of 0 shows it empty instead of dividing by zero.
    if (totalFillImg)
        totalFillImg->SetFillAmount(maxWeight > 0.0f ? currentWeight / maxWeight : 0.0f);
}

}  // namespace game
