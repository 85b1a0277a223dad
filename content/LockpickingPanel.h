#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class LPLockpicking;
}

namespace content {

// The lockpicking panel "lpLockpicking" (templates/ui/Lockpicking.json), hidden, over the whole
// of `hudCanvas`: a dark backdrop, the round brass lock with its turning cylinder and keyway,
// the steel pick that the pointer sweeps across the half circle above the lock's centre, a
// hint, the big ROTATE hold button on the right (touch screens only) and the CANCEL button
// top-right, which calls the scene's display. The panel plays the lock's sounds and has the
// "Win" and "Deactivate" animations (anim/Lock.json).
game::LPLockpicking& BuildLockpickingPanel(engine::Scene& scene, engine::SceneObject& hudCanvas);

}  // namespace content
