#pragma once

namespace engine {

// Whether the navigation surfaces take their meshes from their bakes, as an engine system;
// without one they do. The baker turns it off, so what it writes is always built from the scene.
struct NavMeshBakeSettings {
    bool readBakes = true;
};

}  // namespace engine
