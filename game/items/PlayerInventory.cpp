/*
 * Keeps the player's item list, the hand quick slots and the model in the hand in step with each
 * other, the saved game and the display. Bag stacks and car boot stacks share one list and are
 * told apart by IsInventoryItem; boot stacks are added without weight. Changes go to the list
 * first, then Save writes it and refreshes the gauge. HandItems points at records in that list, so
 * the list has to be restored before AddHandItemFromStorage looks up the saved slot names. The
 * held model changes through ShowItemInHand, which clears the old one first.
 */
#include "game/items/PlayerInventory.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/CarInventory.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/items/InventoryItemLayer.h"
#include "game/items/Item.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventoryModelHandler.h"
#include "game/items/PlayerInventoryUIHandler.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/player/IToolAction.h"
#include "game/ui/CanvasManager.h"

namespace game {

// Passes the limits set on this component to the base inventory, so this has to happen before
// saved stacks are added.
void PlayerInventory::OnCreate() {
    SetLimits(maxCapacity, maxWeight);
}

std::vector<PlayerInventory::ItemRef> PlayerInventory::GetItemsOnStorage(
    const std::vector<ItemRef>& saved) {
    std::vector<ItemRef> refused;
    for (const ItemRef& item : saved) {
        if (item->IsInventoryItem) {
            if (!AddItem(item)) refused.push_back(item);
        } else if (AddItemWithoutAddWeight(item)) {
            // Runs only after the list has accepted the stack, so the boot shows no units of a
            // stack that is returned as refused.
            RestoreBootUnits(item);
        } else {
            refused.push_back(item);
        }
        // The result is ignored: the call is there to build the preview copy ahead of its first
        // use.
        GetPlayerInventoryModelWithName(item->Name);
    }
    PrintInventory();
    // Only the gauge half of Save is needed, since the list has just come from the saved game.
    RefreshGauge();
    // The saved hand names come back only after this, so the slot chosen here is still empty
    // unless something filled it before.
    if (InHandInventoryHandlerNew* slots = HandSlots()) {
        const engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
        slots->SelectHandItem(prefs ? prefs->GetInt("HandSelectedSlot", 0) : 0);
    }
    return refused;
}

void PlayerInventory::RestoreBootUnits(const ItemRef& record) {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    ItemsManager* items = registry ? registry->itemsManager.Get() : nullptr;
    CarInventory* boot = OwnBoot();
    if (!items || !boot) {
        engine::Log::Warning("No items manager or own car: the boot's '{}' is not put back",
                             record->Name);
        return;
    }
    // Example: for a stack of 5 and a boot with 3 free slots, units 0 to 2 are placed; at unit 3
    // no slot is left, so the warning reports 5 - 3 = 2 of the 5 and the loop ends.
    for (int unit = 0; unit < record->Quantity; ++unit) {
        // The stack itself stays whole in the bag's list (and the save); only the units that
        // have a slot to lie in are shown.
        if (!boot->HasFreeSlot()) {
            engine::Log::Warning(
                "The boot has no free slot for {} of the {} '{}' stored there: they are kept in "
                "the saved game but not shown in the boot",
                record->Quantity - unit, record->Quantity, record->Name);
            return;
        }
        Item* item = items->GenerateEnvItemOnCar(record->Name);
        if (!item) {
            engine::Log::Warning("No loot named '{}': its units are not put back in the boot",
                                 record->Name);
            return;
        }
        // Each placed unit is stored with the same record, which ties the separate world items to
        // their one stack.
        boot->StoreItemOnCar(*item, record);
    }
}

bool PlayerInventory::StoreItemOnStorage(const ItemRef& item) {
    // A refusal returns before Save, so neither the saved game nor the gauge is touched.
    if (!AddItem(item)) return false;
    Save();
    GetPlayerInventoryModelWithName(item->Name);
    return true;
}

// The unit joins the same list as the bag's stacks, so the same Save writes it, but through the
// call that leaves the carried weight alone.
void PlayerInventory::StoreItemOnStorageWithoutAddOnPlayerInventory(const ItemRef& item) {
    AddItemWithoutAddWeight(item);
    Save();
    GetPlayerInventoryModelWithName(item->Name);
}

bool PlayerInventory::RemoveSingleItemOnStorage(const ItemRef& item) {
    // Refused (and logged) before the hand or the save is touched.
    if (!Contains(item)) return RemoveSingleItem(item);
    StorageManager* storage =
        SingletonManager::Instance ? SingletonManager::Instance->storageManager.Get() : nullptr;
    // Lives until the function returns, so the bag written by Save and the slot names written near
    // the end fall into one save. It has to be created before the first of those writes.
    const StorageManager::OneSave oneSave(storage);
    // Taken now because RemoveHandItem later erases the stack from HandItems. It decides who
    // clears the slot strip: the branch below for a held tool without a slot, RemoveHandItem for a
    // stack that has one.
    const bool onSlot = std::find(HandItems.begin(), HandItems.end(), item) != HandItems.end();
    // A tool used up or sold while held leaves the hand empty.
    if (item->Type == ItemType::toolType && selectedHandItemName == item->Name) {
        // This also sets the selected name to empty, so the name check in RemoveHandItem no longer
        // matches and the hand is not emptied a second time.
        ShowItemInHand("");
        // A slot stack leaves its slot below, with the rest of the hand-slot list.
        if (InHandInventoryHandlerNew* slots = HandSlots(); slots && !onSlot) {
            slots->RemoveItemOnInventory(item->Name);
        }
        if (CanvasManager* display = CanvasManager::Current()) {
            if (display->handInventoryImg) {
                display->handInventoryImg->sprite = display->handInventoryUnPressSP;
            }
            if (display->selectedToolBtnObj) display->selectedToolBtnObj->SetActive(false);
        }
    }
    // The unit sold from the boot is one of the boot's world items.
    if (!item->IsInventoryItem) {
        if (CarInventory* boot = OwnBoot()) boot->RemoveItemOnCar(*item);
    }
    // The unit leaves the list before Save, so the saved list is already without it.
    RemoveSingleItem(item);
    Save();
    RemoveHandItem(item);
    // The saved slot names follow the slots, in the same save as the bag.
    if (InHandInventoryHandlerNew* slots = HandSlots(); slots && storage) {
        // Comes after RemoveHandItem, which has taken the item's name out of the strip by then;
        // written earlier, the save would still name it.
        storage->SetHandInventoryItemsData(slots->slotsItemName);
    }
    return true;
}

// Returns the record in the list itself, not a copy. The slot code relies on this, because it
// compares stacks by pointer.
PlayerInventory::ItemRef PlayerInventory::FindItemByName(const std::string& name) const {
    const auto found = std::find_if(Items().begin(), Items().end(),
                                    [&](const ItemRef& item) { return item->Name == name; });
    return found == Items().end() ? nullptr : *found;
}

// The stack is accepted into HandItems first, so a refusal leaves the strip unchanged. Without an
// items manager the slot is still filled, with an empty sprite name.
bool PlayerInventory::AddHandItem(const std::string& name) {
    if (!AddHandItemJustHere(name)) return false;
    if (InHandInventoryHandlerNew* slots = HandSlots()) {
        const SingletonManager* registry = SingletonManager::Instance.Get();
        const ItemsManager* items = registry ? registry->itemsManager.Get() : nullptr;
        slots->AddItemToThisInventory(name, items ? items->GetSpriteWithName(name) : "");
    }
    return true;
}

bool PlayerInventory::AddHandItemJustHere(const std::string& name) {
    const ItemRef item = FindItemByName(name);
    if (!item || !item->CanBeInHand) return false;
    // With MaxHandItems at 3, a fourth stack is refused here; the next check refuses a stack that
    // already has a slot.
    if (HandItems.size() >= MaxHandItems) return false;
    if (std::find(HandItems.begin(), HandItems.end(), item) != HandItems.end()) return false;
    HandItems.push_back(item);
    return true;
}

void PlayerInventory::AddHandItemFromStorage(std::vector<std::string> names) {
    // A copy: filling the slots saves their names, which may rewrite the list given.
    for (const std::string& name : names) {
        if (!name.empty()) AddHandItem(name);
    }
}

// A stack without a slot returns false before the hand is looked at. RemoveSingleItemOnStorage
// therefore empties the hand itself when such a tool is held.
bool PlayerInventory::RemoveHandItem(const ItemRef& item) {
    const auto found = std::find(HandItems.begin(), HandItems.end(), item);
    if (found == HandItems.end()) return false;
    HandItems.erase(found);
    if (InHandInventoryHandlerNew* slots = HandSlots()) {
        slots->RemoveItemFromThisInventory(item->Name);
    }
    // Through the hand's own path, so a tool held is unequipped and not left posed.
    if (item->Name == selectedHandItemName) ShowItemInHand("Hand");
    return true;
}

// The old model is destroyed and the old tool unequipped before anything new is made, so two items
// are never equipped through here at once.
void PlayerInventory::ShowItemInHand(const std::string& name) {
    ClearHand();
    CanvasManager* display = CanvasManager::Current();
    if (display) display->OnUnequipeTool();
    // Stored before the model is looked up, so the item stays the selected one even when it has no
    // model to show.
    selectedHandItemName = name;
    if (name.empty() || name == "Hand") return;

    const SingletonManager* registry = SingletonManager::Instance.Get();
    const ItemsManager* items = registry ? registry->itemsManager.Get() : nullptr;
    const engine::Template model = items ? items->GetModelWithName(name) : engine::Template();
    if (!model.IsSet() || !handTransform) {
        engine::Log::Warning("No model or no hand for '{}': nothing is shown in the hand", name);
        return;
    }
    engine::SceneObject& held = GetEngine().Instantiate(model, &handTransform->GetTransform());
    // Drawn like the hand that holds it (over the world, on the player's first-person layer).
    held.SetLayerBelow(handTransform->Layer());
    // A model without this handler keeps the pose it was instantiated with.
    if (auto* pose = held.GetComponent<PlayerInventoryModelHandler>()) {
        held.GetTransform().SetLocalPosition(pose->onPickedPos);
        held.GetTransform().SetLocalRotation(pose->onPickedRot);
    }
    // The tool action may sit on any child of the model. The first one found is equipped and the
    // loop stops, so further ones are ignored.
    for (engine::Component* component : held.GetComponentsInChildren<engine::Component>()) {
        const engine::Ref<IToolAction> tool =
            engine::Ref<engine::Component>(component).As<IToolAction>();
        if (!tool) continue;
        // The tool is equipped and selected on the display before the notice runs, so its
        // listeners find both done.
        tool->OnEquip();
        if (display) display->SelectTool(tool);
        onEquipToolAction.Invoke();
        break;
    }
}

InHandInventoryHandlerNew* PlayerInventory::HandSlots() {
    const CanvasManager* display = CanvasManager::Current();
    return display ? display->inHandInventoryHandler.Get() : nullptr;
}

// One preview is kept per item name. Only successes are remembered: a missing manager, template or
// handler returns null and is tried again on the next call.
PlayerInventoryModelHandler* PlayerInventory::GetPlayerInventoryModelWithName(
    const std::string& name) {
    const auto made =
        std::find_if(playerInventoryModelsData.begin(), playerInventoryModelsData.end(),
                     [&](const PlayerInventoryModelsData& data) { return data.itemName == name; });
    if (made != playerInventoryModelsData.end()) return made->objectModel.Get();

    const SingletonManager* registry = SingletonManager::Instance.Get();
    ItemsManager* items = registry ? registry->itemsManager.Get() : nullptr;
    if (!items) return nullptr;
    const engine::Template model = items->GetModelWithName(name);
    if (!model.IsSet()) return nullptr;
    engine::Transform* container = items->inventoryItemsMeshContainer
                                       ? &items->inventoryItemsMeshContainer->GetTransform()
                                       : nullptr;
    engine::SceneObject& copy = GetEngine().Instantiate(model, container);
    auto* handler = copy.GetComponent<PlayerInventoryModelHandler>();
    if (!handler) {
        engine::Log::Warning("The model of '{}' has no PlayerInventoryModelHandler: no preview",
                             name);
        // The copy is destroyed because nothing would refer to it: it is not yet in the list of
        // previews.
        GetEngine().Destroy(copy);
        return nullptr;
    }
    playerInventoryModelsData.push_back({name, handler});

    // Only the inspection camera draws the preview.
    const int layer = InventoryItemLayer::Index();
    copy.SetLayerBelow(layer);
    // Clears the children's own offsets so that they sit at the root of the preview.
    for (engine::Transform* child : copy.GetTransform().Children()) {
        child->SetLocalPosition(glm::vec3(0.0f));
    }
    copy.GetTransform().SetLocalScale(handler->defaultSizeOnInventory);
    copy.SetActive(false);
    return handler;
}

void PlayerInventory::OpenPlayerInventoryUI() {
    const CanvasManager* display = CanvasManager::Current();
    if (!display || !display->playerInventoryUIHandler) {
        engine::Log::Warning("No inventory screen to open");
        return;
    }
    display->playerInventoryUIHandler->EnablePlayerInventory(Items());
}

// Slots are matched by pointer, so a slot left on the old record would no longer be found by
// RemoveHandItem. Replacing in place also keeps the slot order, and nothing happens when the old
// stack has no slot.
void PlayerInventory::OnItemReplaced(const ItemRef& previous, const ItemRef& merged) {
    // The slot keeps pointing at the live stack, so it is neither lost nor assigned twice.
    std::replace(HandItems.begin(), HandItems.end(), previous, merged);
}

// The registry, the car and its boot can each be absent, and callers have to handle the null that
// results.
CarInventory* PlayerInventory::OwnBoot() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    const VehicleComponentsContainer* car = registry ? registry->mainVehicle.Get() : nullptr;
    return car ? car->carInventory.Get() : nullptr;
}

// The gauge is refreshed even when nothing could be saved, because the list in memory has changed
// all the same.
void PlayerInventory::Save() {
    if (SingletonManager::Instance && SingletonManager::Instance->storageManager) {
        SingletonManager::Instance->storageManager->SetAllPlayerItemsData(Items());
    } else {
        engine::Log::Warning("No storage manager: the bag's change is not saved");
    }
    RefreshGauge();
}

void PlayerInventory::RefreshGauge() const {
    if (CanvasManager* display = CanvasManager::Current()) {
        display->SetInventoryIconFill(CurrentWeight(), MaxWeight(), TotalCash());
    }
}

// Destroys whatever is parented under handTransform, not just the last model shown, so nothing
// lasting should be attached there.
void PlayerInventory::ClearHand() {
    if (!handTransform) return;
    for (engine::Transform* child : handTransform->GetTransform().Children()) {
        GetEngine().Destroy(child->Owner());
    }
}

}  // namespace game
