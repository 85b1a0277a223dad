#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class InHandInventoryHandlerNew;
}

namespace content {

// The hand quick slots on the HUD: the hand-slot button "handInventoryImg" that opens the strip,
// the use-tool button "selectedToolBtnObj" with the chosen item's icon "selectedToolImg", and the
// strip "inHandInventoryHandler" of three slots (frame, icon, button each) with its close
// button, hidden at start. The buttons call the scene's CanvasManager, whose hand-slot fields
// are set here; it must exist already.
game::InHandInventoryHandlerNew& BuildHandSlotsPanel(engine::Scene& scene,
                                                     engine::SceneObject& hudCanvas);

}  // namespace content
