#include "content/PlayerHud.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneReader.h"
#include "game/player/FPSUIDrag.h"
#include "game/ui/CanvasManager.h"

namespace content {

engine::Ref<game::FPSUIDrag> BuildPlayerHud(engine::Scene& scene,
                                            engine::Ref<game::GameManager> /*gameManager*/,
                                            game::CanvasManager& canvasManager) {
    engine::Engine& engine = scene.GetEngine();
    const engine::Result<engine::Template> hud =
        engine::SceneReader::TemplateFile(engine, "templates/ui/HUD.json", &canvasManager);
    if (!hud) {
        // The files are checked at start-up; a display that still cannot be read is none.
        engine::Log::Error("{}", hud.Error());
        return {};
    }
    const engine::SceneObject& root = engine.Instantiate(*hud);
    return root.GetComponentInChildren<game::FPSUIDrag>(true);
}

}  // namespace content
