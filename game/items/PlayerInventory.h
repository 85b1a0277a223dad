#pragma once

#include <string>
#include <vector>

#include "engine/core/Notice.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/items/Inventory.h"
#include "game/items/PlayerInventoryModelsData.h"

namespace game {

class CarInventory;
class InHandInventoryHandlerNew;

// The player's bag. Every change through the *OnStorage operations writes the whole list to the
// saved game, whose list then holds these very records. Also keeps the stacks assigned to the
// hand quick slots and the name of the item held in the hand.
class PlayerInventory : public Inventory {
public:
    static constexpr int MaxHandItems = 3;

    int maxCapacity = 20;
    float maxWeight = 50.0f;
    // Where an item dropped from the inventory screen is placed.
    engine::Ref<engine::SceneObject> itemIniPos;
    // "Hand" or empty: nothing is held.
    std::string selectedHandItemName = "Hand";
    // Parent of the held item's model.
    engine::Ref<engine::SceneObject> handTransform;
    // The stacks in the hand quick slots, at most MaxHandItems.
    std::vector<ItemRef> HandItems;
    std::vector<PlayerInventoryModelsData> playerInventoryModelsData;
    // Runs after a tool is equipped in the hand.
    engine::Notice<> onEquipToolAction;

    // Rebuilds the bag from the saved list, in order: bag stacks within the limits, boot
    // stacks without weight, each of their units made again as a world item in the own car's
    // boot as long as it has a free slot. Writes nothing back. The saved stacks the bag refused,
    // for the caller to keep.
    std::vector<ItemRef> GetItemsOnStorage(const std::vector<ItemRef>& saved);
    // A picked-up or bought bag unit. False when the bag refuses it: nothing changes and the
    // caller keeps the item.
    bool StoreItemOnStorage(const ItemRef& item);
    // A unit stored in the car's boot.
    void StoreItemOnStorageWithoutAddOnPlayerInventory(const ItemRef& item);
    // Uses up one unit (sold, dropped, a broken lock pick); a tool held in the hand leaves it,
    // the stack leaves the hand slots, a boot stack's unit leaves the own car's boot and its world
    // item is destroyed. The bag and the hand slots are saved together, as one save.
    // False, with nothing changed, when the bag does not hold this record.
    bool RemoveSingleItemOnStorage(const ItemRef& item);

    // The first stack with that name, or null.
    [[nodiscard]] ItemRef FindItemByName(const std::string& name) const;

    // Assigns the named stack to a hand slot. False when the bag has no such stack, it may not
    // be held, the slots are full or it is assigned already.
    bool AddHandItem(const std::string& name);
    bool AddHandItemJustHere(const std::string& name);
    // The saved slot names, in order; empty names and refusals are skipped.
    void AddHandItemFromStorage(std::vector<std::string> names);
    // Takes the stack out of the hand slots; if it is the one in the hand, the hand empties.
    bool RemoveHandItem(const ItemRef& item);
    // Empties the hand and unequips the tool that was in it, then, unless `name` is empty or
    // "Hand", puts that item's model in the hand and equips it when it is a tool.
    void ShowItemInHand(const std::string& name);

    // The hidden inventory preview copy of the item's model, made under the items manager's
    // preview container on first request and kept; null when the item has no model template.
    PlayerInventoryModelHandler* GetPlayerInventoryModelWithName(const std::string& name);
    // Opens the inventory screen with the bag's stacks.
    void OpenPlayerInventoryUI();

    // The boot of the player's own car, or null when the scene has no own car.
    [[nodiscard]] static CarInventory* OwnBoot();
    // Saves the bag, then shows its weight and value on the display's gauge.
    void Save();

protected:
    void OnCreate() override;
    void OnItemReplaced(const ItemRef& previous, const ItemRef& merged) override;

private:
    // The display's hand-slot strip, or null.
    [[nodiscard]] static InHandInventoryHandlerNew* HandSlots();
    // Makes the world items of a saved boot stack and puts them into the boot.
    static void RestoreBootUnits(const ItemRef& record);
    void RefreshGauge() const;
    void ClearHand();
};

}  // namespace game
