#pragma once

#include <vector>

#include "game/missions/MissionTask.h"

namespace game {

// Shows or hides several objects; one frame.
class Task_ObjectsStatusChanger : public MissionTask {
public:
    std::vector<engine::Ref<engine::SceneObject>> objs;
    bool status = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
