/*
 * Listens to the camera brain and, when an activation starts a blend, runs a routine that shows
 * the player's body for the blend's duration, then brings back the arms and asks for the controls.
 * At most one such routine is kept: a newer blend replaces it and takes over the restoring.
 */
#include "game/frame/CameraBlendEventHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/WaitForSeconds.h"
#include "game/frame/SingletonManager.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/ui/CanvasManager.h"

namespace game {

void CameraBlendEventHandler::OnCreate() {
    if (!cameraBrain) cameraBrain = GetEngine().FindObjectOfType<engine::CameraBrain>();
    if (!cameraBrain) return;
    // The listener captures `this`, so its id is kept for OnDestroy to remove it.
    listener_ = cameraBrain->cameraActivated.Add(
        [this](engine::VirtualCamera* from, engine::VirtualCamera* to) {
            OnCameraActivated(from, to);
        });
}

void CameraBlendEventHandler::OnDestroy() {
    if (cameraBrain) cameraBrain->cameraActivated.Remove(listener_);
}

void CameraBlendEventHandler::OnCameraActivated(engine::VirtualCamera* /*from*/,
                                                engine::VirtualCamera* /*to*/) {
    if (!cameraBrain || !cameraBrain->IsBlending()) return;
    // Without the stop, an earlier wait would run out during the new blend: a 2 s blend
    // interrupted after 1.5 s would bring the arms back 0.5 s into the next.
    StopRoutine(OnCameraBlendingCoro);
    OnCameraBlendingCoro = StartRoutine(ShowBodyDuringBlend(cameraBrain->ActiveBlendDuration()));
}

engine::Routine CameraBlendEventHandler::ShowBodyDuringBlend(float duration) {
    ShowBody(true);
    co_await engine::WaitForSeconds(duration);
    ShowBody(false);
    // The controls come back once the view has settled (they stay hidden while driving).
    if (SingletonManager::Instance && SingletonManager::Instance->canvasManager) {
        SingletonManager::Instance->canvasManager->PlayerControllStatus(true);
    }
    OnCameraBlendingCoro = {};
}

void CameraBlendEventHandler::ShowBody(bool body) {
    // The two models are switched as opposites, and either may be absent.
    if (!SingletonManager::Instance || !SingletonManager::Instance->mainPlayer) return;
    const engine::Ref<FPSControllerNewInputs>& controller =
        SingletonManager::Instance->mainPlayer->fpsController;
    if (!controller) return;
    if (controller->fpsModel) controller->fpsModel->SetActive(!body);
    if (controller->tpsModel) controller->tpsModel->SetActive(body);
}

}  // namespace game
