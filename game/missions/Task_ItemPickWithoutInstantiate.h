#pragma once

#include "game/items/Item.h"
#include "game/missions/MissionTask.h"

namespace game {

// Waits until the player takes a world item already in the scene.
class Task_ItemPickWithoutInstantiate : public MissionTask {
public:
    engine::Ref<Item> item;
    bool isFinished = false;

    engine::Routine ExecuteTask() override;
    // The item's picked callback.
    void OnTaskComplete();
};

}  // namespace game
