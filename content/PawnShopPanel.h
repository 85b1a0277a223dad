#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class PawnShopUIHandler;
}

namespace content {

// The pawn shop's sell screen "pawnShopUIHandler", hidden, over the whole of `hudCanvas`: the
// title and the screen's coin counter across the top with the close button, the scrolling list
// of the player's stacks on the left (name, count, price of the whole stack per row), the
// chosen stack's preview, name and unit price on the right, and the big sell button under it.
// The preview is the inspection camera's picture when the scene's display has one that draws
// into a texture, else the item's icon. The screen and its rows are templates/ui/PawnShop.json
// and templates/ui/PawnShopRow.json.
game::PawnShopUIHandler& BuildPawnShopPanel(engine::Scene& scene, engine::SceneObject& hudCanvas);

}  // namespace content
