#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"

namespace game {
class GameManager;
}

namespace game::ProwlmereZo {

// Everything the player can aim at and use. The player's InteractableManager focuses the nearest
// one along the view within the object's own reach, switches its hover feedback, and the use
// button calls OnIntraction on the focus. Implementers keep the three properties in fields of the
// same names (intrectionDistance, isUseTrigger, isHover) that scenes and templates set.
class InteractableZo : public engine::Component {
public:
    // The farthest hit distance, in metres, at which the object can be focused.
    [[nodiscard]] virtual float IntrectionDistance() const = 0;
    virtual void SetIntrectionDistance(float distance) = 0;
    // Focusing the object hands the player's interaction over to trigger volumes.
    [[nodiscard]] virtual bool IsUseTrigger() const = 0;
    virtual void SetIsUseTrigger(bool useTrigger) = 0;
    // The object wants hover feedback (outline, card) while focused.
    [[nodiscard]] virtual bool IsHover() const = 0;
    virtual void SetIsHover(bool hover) = 0;

    virtual void OnIntraction() = 0;
    virtual void OnHovering(bool isHovering) = 0;
    // Show or hide the item card when the object also is an IInteractableDetails; else nothing.
    virtual void ShowItemDetails();
    virtual void HideItemDetails();

    // The scene's game manager, which keeps the focus, the shared cards and the main camera; null
    // when the scene has none.
    [[nodiscard]] static GameManager* Manager();
    // The main camera's object, which cards face and side tests look from; null when none.
    [[nodiscard]] static engine::SceneObject* MainCameraObject();

protected:
    // Every frame until stopped (or the card or the camera is gone), turns the card to face the
    // player: a card with a WorldCardView keeps readable and on screen near where it was put,
    // any other card looks along the line from this object to the camera.
    engine::Routine RotateCanvas(engine::Ref<engine::SceneObject> card,
                                 engine::Ref<engine::SceneObject> camera);
};

}  // namespace game::ProwlmereZo
