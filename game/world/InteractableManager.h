#pragma once

#include <cstdint>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/world/InteractionLayer.h"

namespace game {

namespace ProwlmereZo {
class InteractableZo;
}

// The player's aim: every frame (called by the controller) a ray from the head along the view
// picks the interactable in focus, kept as the game manager's `intractable` so the use button
// reaches it. An interactable that asks for it switches to trigger mode, where the focus comes
// from the "TriggerUsable" volumes the player's trigger collider enters, until it leaves one.
class InteractableManager : public engine::Component {
public:
    // Where the ray starts.
    engine::Ref<engine::SceneObject> rayPointObj;
    // Length of the ray, metres.
    float intrectionDistance = 10.0f;
    // Trigger mode: no ray is cast.
    bool isUseTrigger = false;
    // Layers the ray can hit.
    std::uint32_t intrectionLayer = InteractionLayer::Mask();
    // The main camera, taken from the game manager at creation; the ray follows its view.
    engine::Ref<engine::Camera> cam;
    // The focus has had its hover feedback switched on.
    bool hoverOnObject = false;

    // The focus update, once per frame.
    void IntractingHandle();
    // Forgets the focus without touching its card or the use button; callers hide the card.
    void ResetIntractable();
    // Lets go of the focus as a screen takes the view: its outline and card go out with it, and
    // the aim picks it up again once the player has the view back.
    void ReleaseFocus();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerLeave(engine::Collider& other) override;

protected:
    void OnCreate() override;

private:
    // Switches off the hover feedback the focus was given: its card, then its outline.
    void EndHover(ProwlmereZo::InteractableZo& focus);
};

}  // namespace game
