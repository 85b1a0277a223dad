#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class PlayerInventoryUIHandler;
}

namespace content {

// The inventory screen "playerInventoryUIHandler", hidden, over the whole of `hudCanvas`: the
// source tabs and type filters across the top, the scrolling list of stacks on the left (type
// icon, name, count, weight, value per row), the selected stack's large icon, name and value on
// the right with the drag area that turns its preview, the weights, and the drop, hand-slot and
// close buttons. The engine draws no camera into an interface image, so the preview area shows
// the item's icon; the drag area still orbits the inspection camera of the scene's display,
// which must exist already.
game::PlayerInventoryUIHandler& BuildInventoryScreen(engine::Scene& scene,
                                                     engine::SceneObject& hudCanvas);

}  // namespace content
