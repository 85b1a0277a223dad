#pragma once

namespace engine {
class SceneManager;
}

namespace content {

// Registers every scene the game can load by name.
void RegisterContentScenes(engine::SceneManager& scenes);

}  // namespace content
