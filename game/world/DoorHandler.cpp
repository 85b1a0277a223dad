#include "game/world/DoorHandler.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/GameManager.h"
#include "game/frame/PlayerLookup.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/ui/CanvasManager.h"
#include "game/world/ObjectSide.h"

namespace game {
namespace {

constexpr const char* kLockPickName = "SimpleLockPick";
constexpr const char* kTooHardToPick = "No lock pick opens it";
// The card floats a little out from the door and half a metre up it.
constexpr float kCardOut = 0.2f;
constexpr float kCardUp = 0.5f;

std::shared_ptr<InventoryItem> LockPick() {
    const PlayerInventory* bag = PlayerLookup::Bag();
    return bag ? bag->FindItemByName(kLockPickName) : nullptr;
}

bool HasLockPick() {
    return LockPick() != nullptr;
}

}  // namespace

void DoorHandler::OnFirstFrame() {
    if (GameManager* manager = Manager()) detailsCanvasObj = manager->houseItemDetailsCanvas;
}

void DoorHandler::OnHovering(bool isHovering) {
    if (!outline) return;
    outline->SetEnabled(isHovering);
    // An open door needs no card: there is nothing left to unlock.
    if (!isHovering) {
        HideDetails();
    } else if (!isOpened) {
        ShowDetails();
    }
}

void DoorHandler::ShowDetails() {
    if (!detailsCanvasObj) return;
    playerCamTrans = MainCameraObject();
    if (isLocked && unlockingLvlRequire == 1) {
        detailsCanvasObj->SetDetails("Door - Locked", "LockPicking lvl 1",
                                     ItemsManager::ShownNameOf(kLockPickName),
                                     PlayerLookup::Level() > 2, HasLockPick());
    } else if (isLocked) {
        // The lock pick opens level-one locks only: a card offering it here, in white to a player
        // who has one, would send them to a door that stays shut.
        detailsCanvasObj->SetDetails("Door - Locked",
                                     fmt::format("LockPicking lvl {}", unlockingLvlRequire),
                                     kTooHardToPick, false, false);
    } else {
        detailsCanvasObj->SetDetails(isOpened ? "Door - Opened" : "Door - Closed", "", "", false,
                                     false);
    }
    const glm::vec3 viewer =
        playerCamTrans ? playerCamTrans->GetTransform().Position() : GetTransform().Position();
    detailsCanvasObj->PlaceBeside(GetTransform(), viewer, kCardOut, kCardUp);
    detailsCanvasObj->Owner().SetActive(true);
    StopRoutine(rotateCanvasCoro);
    rotateCanvasCoro = StartRoutine(RotateCanvas(&detailsCanvasObj->Owner(), playerCamTrans));
}

void DoorHandler::HideDetails() {
    if (detailsCanvasObj) detailsCanvasObj->Owner().SetActive(false);
    StopRoutine(rotateCanvasCoro);
}

void DoorHandler::OnIntraction() {
    if (!isLocked) {
        DoorStatusChange();
        return;
    }
    // Only a level-1 door gives to the lock pick; any other locked door stays shut, and says so.
    std::shared_ptr<InventoryItem> pick = unlockingLvlRequire == 1 ? LockPick() : nullptr;
    CanvasManager* display = CanvasManager::Current();
    if (pick && display) {
        display->UnlockDoorLvl1Start(*this, std::move(pick));
    } else {
        SoundCollection::PlayEffect(SoundId::errorSound);
    }
}

void DoorHandler::DoorStatusChange() {
    // The card is shown only after the state flips, so that it reads the new state.
    const bool wasOpened = isOpened;
    isOpened = !isOpened;
    if (wasOpened) {
        if (anim) anim->SetTrigger("defaultAnim");
        ShowDetails();
    } else {
        if (!playerCamTrans) playerCamTrans = MainCameraObject();
        // Swings away from whoever opens it.
        const bool cameraInFront =
            playerCamTrans &&
            ObjectSide::IsInFront(GetTransform(), playerCamTrans->GetTransform().Position());
        if (anim) anim->SetTrigger(cameraInFront ? "in" : "out");
        HideDetails();
    }
    SoundCollection::PlayEffect(SoundId::DoorOpen);
}

void DoorHandler::DoorDataReset() {
    if (anim) anim->SetTrigger("defaultAnim");
    isLocked = true;
    isOpened = false;
}

}  // namespace game
