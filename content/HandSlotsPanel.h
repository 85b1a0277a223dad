#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class InHandInventoryHandlerNew;
}

namespace content {

// The hand quick-slot strip "inHandInventoryHandler" (templates/ui/HandSlots.json) under
// `hudCanvas`, hidden at start: a line saying what a tap does, three slots (frame, icon,
// button each) and the close button, which calls the scene's CanvasManager. The display's
// buttons that open it and use the chosen tool are the display's own (templates/ui/HUD.json).
game::InHandInventoryHandlerNew& BuildHandSlotsPanel(engine::Scene& scene,
                                                     engine::SceneObject& hudCanvas);

}  // namespace content
