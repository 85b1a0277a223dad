#pragma once

namespace engine {
class Scene;
}

namespace content {

// "Splash": the splash sequence, and the loading bar, main-thread queue and global panels that
// stay for the rest of the run.
void BuildSplashScene(engine::Scene& scene);

}  // namespace content
