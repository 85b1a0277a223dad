#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Outline.h"
#include "engine/routine/RoutineHandle.h"
#include "game/world/HouseItemDetailHandler.h"
#include "game/world/InteractableFields.h"

namespace game {

// A house door. A locked one opens only through lockpicking (level 1 doors, with a simple lock
// pick in the bag); an unlocked one swings open away from the player and back when used. While
// aimed at, a closed door shows the shared door card with what unlocking it takes.
class DoorHandler : public ProwlmereZo::InteractableFields {
public:
    bool isLocked = true;
    bool isOpened = false;
    // The house this door belongs to; set by the house.
    int houseID = 0;
    int unlockingLvlRequire = 1;
    // States reached by the triggers "defaultAnim" (closed), "in" and "out" (swung open away
    // from the front or the back).
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Outline> outline;
    engine::Ref<HouseItemDetailHandler> detailsCanvasObj;
    engine::Ref<engine::SceneObject> playerCamTrans;
    // Keeps the card facing the player while it is shown.
    engine::RoutineHandle rotateCanvasCoro;

    void OnIntraction() override;
    void OnHovering(bool isHovering) override;

    void ShowDetails();
    void HideDetails();
    // Opens a closed door away from the camera or closes an open one.
    void DoorStatusChange();
    // Back to locked and closed.
    void DoorDataReset();

protected:
    void OnFirstFrame() override;
};

}  // namespace game
