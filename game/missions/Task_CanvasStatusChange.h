#pragma once

#include "game/missions/MissionTask.h"

namespace game {

// Shows or hides the whole display; one frame.
class Task_CanvasStatusChange : public MissionTask {
public:
    // False hides the whole display and takes its touches; true brings it back.
    bool canvasStatus = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
