#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

// A native advert "nativeAdView" at the right of `canvas`: a card with the sponsor, the
// headline, the text and the call to action, shown once the native-ad network has filled it. A
// tap on the card counts only after the advert has been seen.
void BuildNativeAdPanel(engine::Scene& scene, engine::SceneObject& canvas);

}  // namespace content
