/*
 * Turns the stored progress number into action: the first frame reads it and StartMission either
 * hands the matching Mission to the MissionHandler or, past the end of the list, enters free play.
 * The handler calls StartMission again after each finished mission, so the same path carries the
 * story from one mission to the next. The number itself is only read here; the handler writes it.
 */
#include "game/missions/MissionManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/frame/SingletonManager.h"
#include "game/missions/IMissionClock.h"
#include "game/missions/MissionAnalytics.h"
#include "game/missions/MissionHandler.h"

namespace game {

void MissionManager::OnFirstFrame() {
    missionHandler = GetComponent<MissionHandler>();
    // The clock stands still while story missions remain, unless a task starts it.
    SetClockRun(false);
    const engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
    // This branch only logs; StoredMission below does the actual clamping to 0.
    if (prefs && prefs->GetInt(CurrentMissionKey, 0) < 0) {
        engine::Log::Warning("\"{}\" is {}; the story starts from its first mission",
                             CurrentMissionKey, prefs->GetInt(CurrentMissionKey, 0));
    }
    StartMission(StoredMission());
}

void MissionManager::StartMission(int num) {
    engine::Log::Info("StartMission: {}", num);
    if (num < 0) {
        engine::Log::Warning("There is no mission {}; the missions are numbered from 0", num);
        return;
    }
    // With five missions, 0 to 4 run and 5 or more lands here, which is also how the last
    // mission's finish opens free play.
    if (num >= MissionCount()) {
        EnterFreePlay();
        return;
    }
    MissionAnalytics::LevelStart(num);
    const Mission& mission = missions[static_cast<std::size_t>(num)];
    // The root is shown before the tasks start, so they find their mission's objects active.
    if (mission.missionParentObj) mission.missionParentObj->SetActive(true);
    // Covers a call that arrives before OnFirstFrame has filled the reference.
    if (!missionHandler) missionHandler = GetComponent<MissionHandler>();
    if (!missionHandler) {
        engine::Log::Error("The mission manager '{}' has no mission handler; mission {} cannot run",
                           Owner().Name(), num);
        return;
    }
    missionHandler->StartMission(mission);
}

void MissionManager::EnterFreePlay() {
    // Hiding comes first, so an object that is both a mission root and a free-play object ends up
    // shown.
    for (const Mission& mission : missions) {
        if (mission.missionParentObj) mission.missionParentObj->SetActive(false);
    }
    for (const engine::Ref<engine::SceneObject>& object : afterMissionCompleteEnableObjs) {
        if (object) object->SetActive(true);
    }
    SetClockRun(true);
}

void MissionManager::SetClockRun(bool run) {
    if (IMissionClock* clock = GetEngine().FindObjectOfType<IMissionClock>(true))
        clock->SetIsRun(run);
}

bool MissionManager::AllMissionsNotCompleted() const {
    const engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
    // Compares the raw number: with five missions, 4 and -1 give true and 5 gives false.
    return (prefs ? prefs->GetInt(CurrentMissionKey, 0) : 0) < MissionCount();
}

int MissionManager::StoredMission() const {
    const engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
    const int stored = prefs ? prefs->GetInt(CurrentMissionKey, 0) : 0;
    return stored < 0 ? 0 : stored;
}

MissionManager* MissionManager::Current() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry ? registry->missionManager.Get() : nullptr;
}

}  // namespace game
