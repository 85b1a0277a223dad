/*
 * Toggles the shop door between open and shut on each use, picking the swing by the side the
 * camera stands on.
 */
#include "game/economy/PawnShopDoorHandler.h"

#include "game/audio/SoundCollection.h"
#include "game/world/ObjectSide.h"

namespace game {
void PawnShopDoorHandler::OnIntraction() {
    DoorStatusChange();
}

void PawnShopDoorHandler::OnHovering(bool isHovering) {
    if (outline) outline->SetEnabled(isHovering);
}

void PawnShopDoorHandler::DoorStatusChange() {
    if (isOpened) {
        if (anim) anim->SetTrigger("defaultAnim");
    } else if (anim) {
        const engine::SceneObject* camera = MainCameraObject();
        // Without a camera this is false, so the door takes the "out" swing.
        const bool cameraInFront =
            camera && ObjectSide::IsInFront(GetTransform(), camera->GetTransform().Position());
        anim->SetTrigger(cameraInFront ? "in" : "out");
    }
    // Flips even without an animator, so state and sound carry on.
    isOpened = !isOpened;
    SoundCollection::PlayEffect(SoundId::DoorOpen);
}

void PawnShopDoorHandler::DoorDataReset() {
    if (anim) anim->SetTrigger("defaultAnim");
}

}  // namespace game
