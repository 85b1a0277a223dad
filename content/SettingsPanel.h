#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class SettingPanelHandler;
}

namespace content {

// The settings panel "settingPnl" (templates/ui/SettingsPanel.json) over the whole of
// `hudCanvas`, hidden until opened: the three volume sliders "soundSlider", "musicSlider" and
// "voicesSlider" (0 to 1, each writing its preference as it moves), the look speed, invert look
// and a close button.
game::SettingPanelHandler& BuildSettingsPanel(engine::Scene& scene, engine::SceneObject& hudCanvas);

}  // namespace content
