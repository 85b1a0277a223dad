#pragma once

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

// The driving controls of the gameplay display: "carControlPnl", under `canvasParent` and
// hidden until the player gets into a car, with its CarMobileControls. Steering sits on the left
// (left and right buttons, or the steering wheel, or the joystick, as the mode says), the pedals
// on the right (gas under the thumb, brake beside it, handbrake and boost above), the four mode
// buttons across the top and the way out of the car at the top left. The mode buttons call the
// controls' mode switches by name; the exit button calls SwitchToPlayer on the scene's
// CanvasManager, so build the panel once that exists. Returns the panel.
engine::SceneObject& BuildCarControlPanel(engine::Scene& scene, engine::Transform& canvasParent);

}  // namespace content
