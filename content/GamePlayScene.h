#pragma once

namespace engine {
class Scene;
}

namespace content {

// "GamePlay": the registry and the managers it names.
void BuildGamePlayScene(engine::Scene& scene);

}  // namespace content
