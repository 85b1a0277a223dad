/*
 * Gives interactables their common helpers: the way to the game manager and its main camera
 * through the singleton registry, the hand-over of card calls to objects that have a card, and the
 * routine that turns a shown card. Both lookups yield null when a link is absent, so callers test
 * the result.
 */
#include "game/world/InteractableZo.h"

#include "engine/core/Transform.h"
#include "engine/routine/WaitForNextFrame.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/world/IInteractableDetails.h"
#include "game/world/WorldCardView.h"

namespace game::ProwlmereZo {

void InteractableZo::ShowItemDetails() {
    if (auto* details = dynamic_cast<IInteractableDetails*>(this)) details->ShowDetails();
}

void InteractableZo::HideItemDetails() {
    if (auto* details = dynamic_cast<IInteractableDetails*>(this)) details->HideDetails();
}

GameManager* InteractableZo::Manager() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry ? registry->gameManager.Get() : nullptr;
}

engine::SceneObject* InteractableZo::MainCameraObject() {
    const GameManager* manager = Manager();
    return manager && manager->mainCamObj ? &manager->mainCamObj->Owner() : nullptr;
}

engine::Routine InteractableZo::RotateCanvas(engine::Ref<engine::SceneObject> card,
                                             engine::Ref<engine::SceneObject> camera) {
    if (!card) co_return;
    // Where the card was put: each frame starts from there, so that pulling it in from the
    // screen's edge never walks it away from its object.
    const glm::vec3 anchor = card->GetTransform().Position();
    // Both references are tested again after each wait, because either object may be destroyed
    // while the routine is suspended.
    while (card && camera) {
        engine::Transform& cardTransform = card->GetTransform();
        if (auto* view = card->GetComponent<WorldCardView>()) {
            view->Follow(anchor, *camera);
        } else {
            // The direction is measured from this object but applied at the card: with the object
            // at (0,0,0), the card at (0,1,0) and the camera at (0,1,3), the card looks at
            // (0,2,3).
            const glm::vec3 towardsCamera =
                camera->GetTransform().Position() - GetTransform().Position();
            cardTransform.LookAt(cardTransform.Position() + towardsCamera);
        }
        co_await engine::WaitForNextFrame{};
    }
}

}  // namespace game::ProwlmereZo
