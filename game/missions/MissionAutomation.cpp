/*
 * Adds two snapshot fields, the story mission in progress and the cut-scene now playing. Both are
 * looked up anew for each snapshot and are null when there is nothing to tell.
 */
#include "game/missions/MissionAutomation.h"

#include <nlohmann/json.hpp>

#include "engine/anim/TimelineDirector.h"
#include "engine/automation/SnapshotWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/missions/MissionHandler.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionTask.h"

namespace game {
namespace {

nlohmann::ordered_json MissionField() {
    const MissionManager* manager = MissionManager::Current();
    if (!manager || !manager->AllMissionsNotCompleted()) return nullptr;
    // The task and its index are filled in together below, so both stay null while the handler is
    // absent or has no current task.
    nlohmann::ordered_json field = {
        {"current", manager->StoredMission()}, {"task", nullptr}, {"index", nullptr}};
    const MissionHandler* handler = manager->missionHandler.Get();
    if (const MissionTask* task = handler ? handler->CurrentTask() : nullptr) {
        field["task"] = task->taskName;
        field["index"] = handler->CurrentTaskIndex();
    }
    return field;
}

// Gives the name of the first playing director found in the active scene, even if several play at
// once.
nlohmann::ordered_json CutsceneField(engine::Engine& engine) {
    for (const engine::TimelineDirector* director :
         engine.Scenes().ActiveScene().FindObjectsOfType<engine::TimelineDirector>()) {
        if (director->IsPlaying()) return director->Owner().Name();
    }
    return nullptr;
}

}  // namespace

void RegisterMissionAutomation(engine::Engine& engine, engine::SnapshotWriter& snapshots) {
    // Captures nothing, since the manager is fetched at each call and may change between
    // snapshots.
    snapshots.AddField("mission", [] { return MissionField(); });
    snapshots.AddField("cutscene", [&engine] { return CutsceneField(engine); });
}

}  // namespace game
