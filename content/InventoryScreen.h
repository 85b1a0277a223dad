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
// close buttons (templates/ui/InventoryScreen.json, its rows templates/ui/InventoryRow.json).
// The preview shows the inspection camera's picture when the scene's display has one, with the
// item's icon in a corner; otherwise the icon large. The drag area orbits that camera.
game::PlayerInventoryUIHandler& BuildInventoryScreen(engine::Scene& scene,
                                                     engine::SceneObject& hudCanvas);

}  // namespace content
