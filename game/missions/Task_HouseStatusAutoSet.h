#pragma once

#include "game/missions/MissionTask.h"
#include "game/world/HouseHandler.h"

namespace game {

// Tells a house whether the player is inside; one frame.
class Task_HouseStatusAutoSet : public MissionTask {
public:
    engine::Ref<HouseHandler> houseHandler;
    // Whether the house counts the player as inside.
    bool status = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
