#pragma once

namespace engine {

class DevOverlay;
class Engine;

// The developer overlay's "Navigation" panel: the mesh's size and agents, and, while the panel
// is open, the mesh drawn over the scene in its areas' colours with every agent's route.
class NavMeshOverlay {
public:
    static void AddTo(DevOverlay& overlay, Engine& engine);
};

}  // namespace engine
