/*
 * Turns a panel's template file into live objects under a parent, with a fallback that still gives
 * the caller a valid object.
 */
#include "content/PanelTemplate.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneReader.h"

namespace content {

engine::SceneObject& InstantiatePanel(engine::SceneObject& parent, std::string_view file,
                                      const std::string& name) {
    engine::Engine& engine = parent.GetEngine();
    const engine::Result<engine::Template> panel = engine::SceneReader::TemplateFile(engine, file);
    if (!panel) {
        engine::Log::Error("{}", panel.Error());
        return parent.GetScene().CreateObject(name, &parent.GetTransform());
    }
    // The name argument plays no part here; it is used only for the fallback object above.
    return engine.Instantiate(*panel, &parent.GetTransform());
}

}  // namespace content
