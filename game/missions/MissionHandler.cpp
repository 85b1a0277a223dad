/*
 * Drives a mission as a single coroutine. StartMission and RestartTask both go through Run, which
 * swaps any running routine for a fresh RunTasks. RunTasks awaits the tasks in list order, then
 * stores the next mission number and calls MissionManager::StartMission, which comes back into
 * this class. runMissionCoro and taskIndex_ are the state behind the two query methods.
 */
#include "game/missions/MissionHandler.h"

#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/WaitForNextFrame.h"
#include "game/missions/CutsceneHandler.h"
#include "game/missions/MissionAnalytics.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionTask.h"

namespace game {

void MissionHandler::StartMission(const Mission& mission) {
    currentMission = mission;
    Run();
}

void MissionHandler::RestartTask() {
    engine::Log::Info("Restarting Current Task...");
    Run();
}

void MissionHandler::Run() {
    // The old routine is stopped before the index is reset, so it cannot go on writing taskIndex_
    // beside the new run.
    StopRoutine(runMissionCoro);
    runMissionCoro = {};
    taskIndex_ = -1;
    runMissionCoro = StartRoutine(RunTasks());
}

MissionTask* MissionHandler::CurrentTask() const {
    const int index = CurrentTaskIndex();
    return index < 0 ? nullptr : currentMission.tasks[static_cast<std::size_t>(index)].Get();
}

int MissionHandler::CurrentTaskIndex() const {
    // A routine stopped from elsewhere may leave an old number in taskIndex_, so the index counts
    // only while the routine is alive.
    if (!runMissionCoro || !GetEngine().Routines().IsRunning(runMissionCoro)) return -1;
    return taskIndex_;
}

engine::Routine MissionHandler::RunTasks() {
    // The mission's number is always the stored one, which only the runner and the manager's
    // start choose.
    const engine::Ref<MissionManager> manager = GetComponent<MissionManager>();
    const auto stored = [&manager] { return manager ? manager->StoredMission() : 0; };
    engine::Log::Info("Mission Start: {}", stored());
    for (std::size_t i = 0; i < currentMission.tasks.size(); ++i) {
        taskIndex_ = static_cast<int>(i);
        const engine::Ref<MissionTask> task = currentMission.tasks[i];
        if (!task) {
            engine::Log::Warning(
                "Task {} of the mission is missing; the mission goes on without it", i);
            // Skips the frame wait below too: with tasks {null, A}, A starts in the same frame
            // with index 1.
            continue;
        }
        engine::Log::Info("Starting Task: {}", task->taskName);
        if (task->hasStartingCutscene && task->startCutscene)
            co_await CutsceneHandler::PlayCutscene(task->startCutscene);
        // Tested again because the task may have gone away during the cut-scene's frames.
        if (task) co_await task->ExecuteTask();
        if (task && task->hasEndingCutscene && task->endCutscene)
            co_await CutsceneHandler::PlayCutscene(task->endCutscene);
        co_await engine::WaitForNextFrame();
    }
    taskIndex_ = -1;

    // Read before the write below: with 2 stored, 2 is reported as complete, then 3 is written and
    // started.
    const int finished = stored();
    engine::Log::Info("Mission Complete: {}", finished);
    MissionAnalytics::LevelComplete(finished);
    if (engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>())
        prefs->SetInt(MissionManager::CurrentMissionKey, finished + 1);
    // This run ends here; the next mission's run must not stop it while it still executes.
    runMissionCoro = {};
    if (manager) manager->StartMission(finished + 1);
}

}  // namespace game
