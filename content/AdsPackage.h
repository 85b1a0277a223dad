#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {
class AdTimerScript;
}  // namespace game

namespace content {

// "AdsPackageGroup": the remote settings, advertising and analytics managers and the advert
// cards, built in the splash and kept for the whole run. Fill makes `root` that object (the
// splash file's generator); Build creates it in the scene.
void FillAdsPackageGroup(engine::SceneObject& root);
void BuildAdsPackageGroup(engine::Scene& scene);
// The gameplay scene's ad timer with its "Ad Break In" panel.
game::AdTimerScript& BuildAdTimer(engine::Scene& scene);

}  // namespace content
