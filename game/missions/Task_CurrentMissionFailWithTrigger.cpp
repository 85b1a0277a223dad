/*
 * Turns a player's entry into a failed mission: the trigger starts a routine on this component,
 * which fades, reports the failure and opens the checkpoint panel. The reload waits for that
 * panel's callback.
 */
#include "game/missions/Task_CurrentMissionFailWithTrigger.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Preferences.h"
#include "game/missions/MissionAnalytics.h"
#include "game/missions/MissionManager.h"
#include "game/missions/Task_ScreenFade.h"
#include "game/ui/CanvasManager.h"

namespace game {

void Task_CurrentMissionFailWithTrigger::OnTriggerEnter(engine::Collider& other) {
    // Other colliders, such as props, are ignored by the tag test.
    if (other.Owner().CompareTag("Player")) StartRoutine(ExecuteTask());
}

engine::Routine Task_CurrentMissionFailWithTrigger::ExecuteTask() {
    if (isFadeOut) {
        const CanvasManager* canvas = CanvasManager::Current();
        // Awaited, so the panel opens only after the fade has ended.
        if (canvas) co_await Task_ScreenFade::Fade(canvas->fadeImg, FadeDuration, true);
    }
    const engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
    MissionAnalytics::LevelFail(prefs ? prefs->GetInt(MissionManager::CurrentMissionKey, 0) : 0);
    // Looked up afresh, since the fade may have taken many frames.
    if (CanvasManager* canvas = CanvasManager::Current()) {
        canvas->OpenCheckPointPnl([self = engine::Ref<Task_CurrentMissionFailWithTrigger>(this)] {
            // The zone may be gone by the time the callback runs; the panel is closed either way.
            if (self) self->ReloadScene();
            if (CanvasManager* display = CanvasManager::Current()) display->CloseCheckPointPnl();
        });
    }
}

void Task_CurrentMissionFailWithTrigger::ReloadScene() {
    CanvasManager::LoadSceneUnderBar(GetEngine(), "GamePlay");
}

}  // namespace game
