/*
 * Starts a wait whenever the component is enabled and deactivates the owner when it ends.
 */
#include "game/frame/DelayDeative.h"

#include "engine/core/SceneObject.h"
#include "engine/routine/WaitForRealSeconds.h"

namespace game {

void DelayDeative::OnEnable() {
    StartRoutine(DeactivateLater());
}

engine::Routine DelayDeative::DeactivateLater() {
    co_await engine::WaitForRealSeconds(DelayTime);
    Owner().SetActive(false);
}

}  // namespace game
