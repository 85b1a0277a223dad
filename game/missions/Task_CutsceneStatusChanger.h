#pragma once

#include "engine/anim/TimelineDirector.h"
#include "game/missions/MissionTask.h"

namespace game {

// True: shows the cut-scene and plays it to its end, leaving it shown. False: hides it at once.
class Task_CutsceneStatusChanger : public MissionTask {
public:
    engine::Ref<engine::TimelineDirector> cutscenePlayable;
    bool cutsceneStatus = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
