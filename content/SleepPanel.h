#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class SleepPanelHandler;
}  // namespace game

namespace content {

// The sleep panel "sleepPnl" (templates/ui/SleepPanel.json) over `hudCanvas`, hidden until the
// bed is used. A strip along the
// bottom leaves the bedroom camera's view free: the time now ("currentTimeTxt") beside its
// day-night dial ("dayNightFillImg"), the target hour ("changerTimerTxt") between the buttons
// "sleepHourDownBtn" and "sleepHourUpBtn" (one hour each), the button "sleepBtn" labelled
// "sleepBtnTxt", and the close button "sleepCloseBtn", which closes through the scene's display.
// The panel's bedroom camera is set by the caller (the gameplay file names Home's).
game::SleepPanelHandler& BuildSleepPanel(engine::Scene& scene, engine::SceneObject& hudCanvas);

}  // namespace content
