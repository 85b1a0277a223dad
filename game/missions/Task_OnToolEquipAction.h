#pragma once

#include "engine/ui/UiEvent.h"
#include "game/missions/MissionTask.h"

namespace game {

// From now on, each tool with an action taken into the player's hand raises `toolEquipEvent`,
// whose listeners the scene sets; a later task of this kind takes over the hook. One frame.
class Task_OnToolEquipAction : public MissionTask {
public:
    engine::UiEvent<> toolEquipEvent;

    engine::Routine ExecuteTask() override;
    void ToolEquipAction();
};

}  // namespace game
