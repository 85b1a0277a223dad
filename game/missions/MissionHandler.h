#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/missions/Mission.h"

namespace game {

class MissionTask;

// Runs one mission's tasks in order, each between its optional cut-scenes, with at least one
// frame between two tasks; after the last it writes the next mission's number to
// "CurrentMission" and has the MissionManager on its object start that mission in the same
// frame. At most one run at a time: starting one replaces the running one.
class MissionHandler : public engine::Component {
public:
    Mission currentMission;
    // The running task-list routine; none once it ended.
    engine::RoutineHandle runMissionCoro;

    // Runs `mission`'s tasks from the first.
    void StartMission(const Mission& mission);
    // Runs the current mission's tasks again from the first.
    void RestartTask();

    // The task running now and its place in the mission's list; null and -1 when no run is on.
    [[nodiscard]] MissionTask* CurrentTask() const;
    [[nodiscard]] int CurrentTaskIndex() const;

private:
    void Run();
    engine::Routine RunTasks();

    int taskIndex_ = -1;
};

}  // namespace game
