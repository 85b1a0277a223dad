/*
 * Lights an outline and shows the shared item card while the object is in focus, and puts one unit
 * of its item in the player's bag on each use. The card is fetched on the first frame; until then,
 * or without item data or a game manager, ShowDetails does nothing.
 */
#include "game/world/TestInteractionZo.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/frame/GameManager.h"
#include "game/frame/PlayerLookup.h"
#include "game/items/PlayerInventory.h"

namespace game {
namespace {

// The card floats this far above the object.
const glm::vec3 kCardOffset{0.0f, 1.0f, 0.0f};

}  // namespace

void TestInteractionZo::OnFirstFrame() {
    if (GameManager* manager = Manager()) detailsCanvasObj = manager->itemDetailsCanvas;
}

void TestInteractionZo::OnHovering(bool isHovering) {
    if (outline) outline->SetEnabled(isHovering);
}

void TestInteractionZo::ShowDetails() {
    GameManager* manager = Manager();
    if (!detailsCanvasObj || !itemData || !manager) return;
    // Without a main camera this is null; the card still appears, but RotateCanvas ends without
    // turning it.
    playerCamTrans = manager->mainCamObj ? &manager->mainCamObj->Owner() : nullptr;

    detailsCanvasObj->SetDetailsOf(*itemData, manager->itemsTypeSP);

    engine::SceneObject& card = detailsCanvasObj->Owner();
    // The card is placed before the routine starts, because RotateCanvas takes the position it
    // finds as the card's anchor.
    card.GetTransform().SetPosition(GetTransform().Position() + kCardOffset);
    card.SetActive(true);
    // Showing twice in a row must not leave two routines turning the same card.
    StopRoutine(rotateCanvasCoro);
    rotateCanvasCoro = StartRoutine(RotateCanvas(&card, playerCamTrans));
}

void TestInteractionZo::HideDetails() {
    if (detailsCanvasObj) detailsCanvasObj->Owner().SetActive(false);
    StopRoutine(rotateCanvasCoro);
}

void TestInteractionZo::OnIntraction() {
    engine::Log::Info("OnIntraction");
    if (!itemData || !itemData->isInventoryItem) return;
    PlayerInventory* bag = PlayerLookup::Bag();
    if (!bag) {
        engine::Log::Warning("No player bag: the test item's unit is not given");
        return;
    }
    // The object stays, so every use gives another unit.
    bag->StoreItemOnStorage(itemData->OneUnit());
}

}  // namespace game
