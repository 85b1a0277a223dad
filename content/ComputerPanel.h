#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class ComputerPanelHandler;
}

namespace content {

// The home computer's panel "computerPanelHandler", hidden, over the whole of `hudCanvas`: a
// dark desktop with a title bar and the CLOSE button top-right, a row of five tab buttons, and
// under them the tool shop "computerThiefToolPanelHandler" (the scrolling list of tools with
// their prices on the left; the chosen tool's preview, name, price, status line, coin counter
// and BUY NOW button on the right), the rent-a-thug board "rentAThugPnl", the shared
// "comingSoonPnl" and the black-bay panel "computerBlackBayPanelHandler", all hidden
// (templates/ui/Computer.json, its rows templates/ui/ComputerToolRow.json). The preview shows
// the inspection camera's picture when the scene's display has one, with the tool's icon in a
// corner; otherwise the icon large.
game::ComputerPanelHandler& BuildComputerPanel(engine::Scene& scene,
                                               engine::SceneObject& hudCanvas);

}  // namespace content
