#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class LocationChangerPanelHandler;
}

namespace content {

// The location picker "locationChangerPnl" (templates/ui/LocationPicker.json) over the whole of
// `hudCanvas`, hidden until opened: two destination buttons "destinationBtn01" and
// "destinationBtn02", each a picture above a label, which the picker fills in for the current
// location, and a close button.
game::LocationChangerPanelHandler& BuildLocationPickerPanel(engine::Scene& scene,
                                                            engine::SceneObject& hudCanvas);

}  // namespace content
