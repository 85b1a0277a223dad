#pragma once

#include "game/items/HouseItemType.h"
#include "game/items/Item.h"
#include "game/missions/MissionTask.h"

namespace game {

// Puts an item of a kind at a place, from the loot list or else the tools, and waits until the
// player takes it.
class Task_PickupItem : public MissionTask {
public:
    // Where the item appears, position and rotation.
    engine::Ref<engine::SceneObject> placementTransform;
    HouseItemType houseItemType = HouseItemType::TV;
    // The item this task made.
    engine::Ref<Item> instantiatedItem;
    bool isFinished = false;

    engine::Routine ExecuteTask() override;
    // The item's picked callback.
    void OnTaskComplete();
};

}  // namespace game
