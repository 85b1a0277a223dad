#pragma once

#include "game/missions/MissionTask.h"

namespace game {

// Waits until the player has broken a window, a board or whatever breaks.
class Task_BreakObject : public MissionTask {
public:
    // The object whose breakable part must break.
    engine::Ref<engine::SceneObject> hitableObj;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
