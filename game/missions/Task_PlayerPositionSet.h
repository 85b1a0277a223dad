#pragma once

#include "game/missions/MissionTask.h"
#include "game/ui/PlayerType.h"

namespace game {

// Moves the player, or the player's own car, to a place, getting into or out of the car before
// or after as the flags say; one frame.
class Task_PlayerPositionSet : public MissionTask {
public:
    // Human moves the player on foot, Car the own car.
    PlayerType playerType = PlayerType::Human;
    engine::Ref<engine::SceneObject> playerPos;
    // Into the car (for the car) or out of it (on foot), before and after the move.
    bool beforeTransformConvertPlayer = false;
    bool afterTransformConvertPlayer = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
