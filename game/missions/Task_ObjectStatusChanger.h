#pragma once

#include "game/missions/MissionTask.h"

namespace game {

// Shows or hides one object; one frame.
class Task_ObjectStatusChanger : public MissionTask {
public:
    engine::Ref<engine::SceneObject> obj;
    bool status = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
