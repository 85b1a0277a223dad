#include "content/ContentScenes.h"

#include "engine/core/SceneManager.h"

namespace content {

void RegisterContentScenes(engine::SceneManager& scenes) {
    // Nothing but a clock and a camera position: the harness and engine benchmarks run here.
    scenes.RegisterScene("Empty", [](engine::Scene& scene) { scene.CreateObject("Main Camera"); });
}

}  // namespace content
