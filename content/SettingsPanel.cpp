#include "content/SettingsPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneReader.h"
#include "game/ui/SettingPanelHandler.h"

namespace content {

game::SettingPanelHandler& BuildSettingsPanel(engine::Scene& scene,
                                              engine::SceneObject& hudCanvas) {
    engine::Engine& engine = scene.GetEngine();
    const engine::Result<engine::Template> panel =
        engine::SceneReader::TemplateFile(engine, "templates/ui/SettingsPanel.json");
    if (!panel) {
        // The files are checked at start-up; a panel that still cannot be read is an empty one.
        engine::Log::Error("{}", panel.Error());
        return scene.CreateObject("settingPnl", &hudCanvas.GetTransform())
            .AddComponent<game::SettingPanelHandler>();
    }
    engine::SceneObject& root = engine.Instantiate(*panel, &hudCanvas.GetTransform());
    return *root.GetComponent<game::SettingPanelHandler>();
}

}  // namespace content
