#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/npc/HouseAIActivationData.h"
#include "game/world/DoorHandler.h"
#include "game/world/HousePickableItemsPos.h"
#include "game/world/WindowHandler.h"

namespace game {

class AISpawner;

// One house of the City. Dormant until the player first walks in: then its items are made at
// their places; later entries show them again, with the residents once the story's missions
// are done, and leaving hides them. Items taken stay taken.
class HouseHandler : public engine::Component {
public:
    bool isItemInstantiated = false;
    // As last reported by the door and window status triggers.
    bool isPlayerInside = false;
    int houseNum = 0;
    // Shown only while the house is active.
    std::vector<engine::Ref<engine::SceneObject>> houseInteriorsObj;
    std::vector<engine::Ref<WindowHandler>> windows;
    std::vector<engine::Ref<DoorHandler>> doors;
    std::vector<HousePickableItemsPos> pickableItemsPoses;
    std::vector<HouseAIActivationData> houseAIActivationData;
    // Where residents leave the house to.
    engine::Ref<engine::SceneObject> houseOutPos;
    std::vector<engine::Ref<engine::SceneObject>> aiWindowsPoses;
    std::vector<engine::Ref<engine::SceneObject>> aiSitingPoses;
    std::vector<engine::Ref<engine::SceneObject>> aiLaydownPoses;

    void ActivateHouse();
    void DeActivateHouse();
    void AllDoorsLockStatusSet(bool status);
    // One resident per entry of houseAIActivationData, in order, sent out of houseOutPos.
    void SpawnResidents(AISpawner& spawner) const;

protected:
    // Every door and window takes this house's number.
    void OnCreate() override;
};

}  // namespace game
