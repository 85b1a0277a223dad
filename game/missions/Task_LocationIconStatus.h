#pragma once

#include "game/missions/MissionTask.h"

namespace game {

// Shows the display's location pointer tracking a target, or hides it; one frame.
class Task_LocationIconStatus : public MissionTask {
public:
    // What the display's pointer tracks.
    engine::Ref<engine::SceneObject> target;
    bool locationIconStatus = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
