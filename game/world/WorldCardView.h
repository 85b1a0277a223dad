#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace game {

// Keeps a floating card (an item's, a door's, the boot's) readable wherever the player stands:
// parallel to the screen, one size on screen whether the player stands near or far, in front of
// the walls and furniture around its object, and pulled in from the screen's edges and off the
// display's buttons so that none of it is cut off or covered. It sits where its object wants it on
// screen, no deeper than an arm's length, at the size that looks right from there. The card's
// interactable moves it through Follow every frame while it is shown; hidden, the card goes back to
// the place, turn and size it was made with, so a card that rides on its object (the boot's) is
// found there again.
class WorldCardView : public engine::Component {
public:
    // Metres from the eye: at this distance the card has its own size; it is scaled to look as
    // it would from here wherever it sits.
    static constexpr float ReadableDistance = 1.2f;
    // Metres ahead of the eye the card sits at most: nearer than the walls around what it
    // describes.
    static constexpr float ViewDistance = 0.7f;
    // The middle of the view the display leaves free, in fractions of the view's half width and
    // height from its centre: under the clock, the call and the coins at the top, left of the
    // button column, right of the stick at the bottom left, and off the bottom edge.
    static constexpr glm::vec2 FreeMin{-0.52f, -0.92f};
    static constexpr glm::vec2 FreeMax{0.46f, 0.36f};

    // Places the card over `anchor` (where its object wants it) as seen from `camera`, as near
    // as the view allows, facing it, inside the free middle of the view. Without a camera
    // component on `camera` the card is not pulled in.
    void Follow(const glm::vec3& anchor, const engine::SceneObject& camera);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    glm::vec3 restPosition_{0.0f};
    glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 restScale_{1.0f};
};

}  // namespace game
