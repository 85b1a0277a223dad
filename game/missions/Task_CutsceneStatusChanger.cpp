/*
 * Switches a timeline's object on or off, and when on holds the mission for the timeline's length.
 */
#include "game/missions/Task_CutsceneStatusChanger.h"

#include "engine/routine/WaitForSeconds.h"

namespace game {

engine::Routine Task_CutsceneStatusChanger::ExecuteTask() {
    const engine::Ref<engine::TimelineDirector> director = cutscenePlayable;
    if (!director) co_return;
    if (!cutsceneStatus) {
        director->Owner().SetActive(false);
        co_return;
    }
    // The object is activated before Play so the director starts on an active object.
    director->Owner().SetActive(true);
    director->Play();
    co_await engine::WaitForSeconds(director->Duration());
}

}  // namespace game
