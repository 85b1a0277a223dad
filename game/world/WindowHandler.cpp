/*
 * Takes a house window from locked to open and then moves the player through it. OnHit clears the
 * lock, the next OnIntraction plays the opening animation, and later ones start ClimbThrough,
 * which runs SmoothTranslate twice while the player's controller is held. Hovering switches the
 * outlines and the shared card, whose text is chosen from isLocked and isOpened each time it is
 * shown, so a state change has to be followed by another ShowDetails to reach a card already on
 * screen.
 */
#include "game/world/WindowHandler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/WaitForNextFrame.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/GameManager.h"
#include "game/frame/PlayerLookup.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/world/ObjectSide.h"

namespace game {
namespace {

constexpr float kClimbStepSeconds = 0.5f;

std::string HandItemName() {
    const PlayerInventory* bag = PlayerLookup::Bag();
    return bag ? bag->selectedHandItemName : std::string();
}

// Holds the player's controller still while it lives, so that it does not pull the player back
// during a move made on the player's root, and lets go however the move ends (finished, or cut
// short when the window goes away).
class ScriptedMoveScope {
public:
    // The controller may be missing; the move then runs with nothing to hold.
    explicit ScriptedMoveScope(engine::Ref<FPSControllerNewInputs> controller)
        : controller_(std::move(controller)) {
        if (controller_) controller_->SetScriptedMove(true);
    }
    ~ScriptedMoveScope() {
        if (controller_) controller_->SetScriptedMove(false);
    }
    // A copy's destructor would release the controller while the first scope still needs it held.
    ScriptedMoveScope(const ScriptedMoveScope&) = delete;
    ScriptedMoveScope& operator=(const ScriptedMoveScope&) = delete;

private:
    engine::Ref<FPSControllerNewInputs> controller_;
};

}  // namespace

void WindowHandler::OnFirstFrame() {
    if (GameManager* manager = Manager()) detailsCanvasObj = manager->houseItemDetailsCanvas;
    if (PlayerScriptsContainer* player = PlayerLookup::Player()) playerTransform = &player->Owner();
}

void WindowHandler::OnHovering(bool isHovering) {
    if (outlines.empty()) return;
    for (const engine::Ref<engine::Outline>& outline : outlines) {
        if (outline) outline->SetEnabled(isHovering);
    }
    // An open window needs no card.
    if (!isHovering) {
        HideDetails();
    } else if (!isOpened) {
        ShowDetails();
    }
}

void WindowHandler::ShowDetails() {
    if (!detailsCanvasObj) return;
    playerCamTrans = MainCameraObject();
    if (isLocked) {
        detailsCanvasObj->SetDetails("Window - Locked", "LockPicking lvl 4",
                                     ItemsManager::ShownNameOf("GlassKnife"),
                                     PlayerLookup::Level() > 2, HandItemName() == "GlassKnife");
    } else {
        detailsCanvasObj->SetDetails(isOpened ? "Window - Opened" : "Window - Closed", "", "",
                                     false, false);
    }
    // With no camera the window's own position stands in for the viewer, so the card can still be
    // placed.
    const glm::vec3 viewer =
        playerCamTrans ? playerCamTrans->GetTransform().Position() : GetTransform().Position();
    detailsCanvasObj->PlaceBeside(GetTransform(), viewer, detailsOffset, detailsLift);
    detailsCanvasObj->Owner().SetActive(true);
    StopRoutine(rotateCanvasCoro);
    // Started last, since RotateCanvas anchors the card where PlaceBeside has just put it.
    rotateCanvasCoro = StartRoutine(RotateCanvas(&detailsCanvasObj->Owner(), playerCamTrans));
}

void WindowHandler::HideDetails() {
    if (detailsCanvasObj) detailsCanvasObj->Owner().SetActive(false);
    StopRoutine(rotateCanvasCoro);
}

void WindowHandler::OnIntraction() {
    // A locked window ignores use; only OnHit clears the lock here.
    if (isLocked) return;
    if (isOpened) {
        if (!GetEngine().Routines().IsRunning(climbCoro_))
            climbCoro_ = StartRoutine(ClimbThrough());
        return;
    }
    SoundCollection::PlayEffect(SoundId::WindowRailing);
    const engine::SceneObject* camera = MainCameraObject();
    const bool cameraInFront =
        camera && ObjectSide::IsInFront(GetTransform(), camera->GetTransform().Position());
    // The trigger depends on the side the camera is on; a camera in the window's plane, or none at
    // all, gives "Inside".
    if (anim) anim->SetTrigger(cameraInFront ? "Outside" : "Inside");
    // Windows are never closed again.
    isOpened = true;
    // A card on show would still read "closed".
    if (detailsCanvasObj && detailsCanvasObj->Owner().ActiveSelf()) ShowDetails();
}

void WindowHandler::OnHit() {
    // Hits after the lock is gone change nothing and play no sound.
    if (!isLocked) return;
    // Only the crowbar shatters the glass; any hit forces the lock.
    if (HandItemName() == "Crowbar") {
        // Panes are swapped in pairs, so the shorter list sets the limit: with three intact panes
        // and two broken ones, the third intact pane stays as it is.
        const std::size_t panes = std::min(mirrorObjs.size(), breakedMirrorObjs.size());
        for (std::size_t i = 0; i < panes; ++i) {
            if (mirrorObjs[i]) mirrorObjs[i]->SetActive(false);
            if (breakedMirrorObjs[i]) breakedMirrorObjs[i]->SetActive(true);
        }
    }
    isLocked = false;
    isBreaked = true;
    // Called after the lock is cleared, so the card shows the unlocked text.
    ShowDetails();
    SoundCollection::PlayEffect(SoundId::WindowBreak);
}

engine::Routine WindowHandler::ClimbThrough() {
    const engine::Ref<engine::SceneObject> player = playerTransform;
    if (!player || !pos1 || !windowCenter || !pos2) co_return;
    // All three positions are read before the player moves, as the exit depends on the starting
    // side. A player 1 m from pos1 and 2 m from pos2 leaves at pos2; at equal distances the exit
    // is pos1.
    const glm::vec3 at = player->GetTransform().Position();
    const glm::vec3 side1 = pos1->GetTransform().Position();
    const glm::vec3 side2 = pos2->GetTransform().Position();
    // Out on the side the player did not start from.
    const glm::vec3 exit = glm::distance(at, side1) < glm::distance(at, side2) ? side2 : side1;

    // A named local of the coroutine, so it lives across both waits below and releases the
    // controller when the routine's frame is destroyed, even halfway through.
    const ScriptedMoveScope hold(PlayerLookup::Controller());
    co_await SmoothTranslate(player, windowCenter->GetTransform().Position(), kClimbStepSeconds);
    co_await SmoothTranslate(player, exit, kClimbStepSeconds);
}

// Interpolates from the starting position by elapsed time, so the frame rate does not change the
// duration. With a duration of 0.5 s and frames of 0.25 s, t is 0, then 0.5, and then the loop
// ends and the target is set exactly. A duration of zero skips the loop, and with it the division,
// and jumps straight to the target.
engine::Routine WindowHandler::SmoothTranslate(engine::Ref<engine::SceneObject> object,
                                               glm::vec3 target, float duration) {
    if (!object) co_return;
    const engine::Time& time = object->GetEngine().GetTime();
    const glm::vec3 start = object->GetTransform().Position();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // The object may have been destroyed during the last wait.
        if (!object) co_return;
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        object->GetTransform().SetPosition(glm::mix(start, target, t));
        elapsed += time.DeltaTime();
        co_await engine::WaitForNextFrame{};
    }
    if (object) object->GetTransform().SetPosition(target);
}

}  // namespace game
