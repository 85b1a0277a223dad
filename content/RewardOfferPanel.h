#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class UnlockCharacterPanel;
}

namespace content {

// The borrowed car's advert offer "unlockCharacterPanel" over the whole of `hudCanvas`, hidden
// until offered: a heading, the "Ads Starting in 5 sec" countdown and the "nothanksBtn" that
// declines.
game::UnlockCharacterPanel& BuildUnlockCharacterPanel(engine::Scene& scene,
                                                      engine::SceneObject& hudCanvas);

}  // namespace content
