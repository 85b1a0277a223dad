#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class LightingManager;

// The sleep panel: the bedroom seen through its own camera, the time now with a day-night
// fill, a target hour stepped with buttons, and "Sleep", which runs the clock fast until the
// target hour comes round (or the player presses "Stop").
class SleepPanelHandler : public engine::Component {
public:
    static constexpr const char* SleepLabel = "Sleep";
    static constexpr const char* StopLabel = "Stop";

    // The clock's time now, refreshed every frame.
    engine::Ref<engine::Text> currentTimeTxt;
    // The target hour and ":00".
    engine::Ref<engine::Text> changerTimerTxt;
    // "Sleep" or "Stop".
    engine::Ref<engine::Text> sleepBtnTxt;
    // The time of day as a fill, refreshed every frame.
    engine::Ref<engine::Image> dayNightFillImg;
    // The bedroom camera, active while the panel is open.
    engine::Ref<engine::SceneObject> cameraObj;
    // The target hour.
    int currentHour = 0;
    // The registry's clock, taken on opening.
    engine::Ref<LightingManager> lightingManager;
    engine::RoutineHandle updateCurrentTimeCoro;
    engine::RoutineHandle fastForwardingCoro;
    bool isFastForwarding = false;

    // Takes the clock's hour as the target and shows the bedroom; called by the display once
    // it has shown the panel.
    void OpenSleepPnl();
    // Steps the target hour by `val`: past 24 it starts again at 1, below 0 at 23.
    void ChangeTimerBtn(int val);
    // "Sleep" starts fast-forwarding to the target, "Stop" ends it.
    void FastForwardingStatus();
    // Ends any fast-forwarding and gives the view back to the player; called by the display,
    // which then hides the panel.
    void CloseSleepPnl();

    // The hour of the day the clock stops at for a target as shown: 24 is midnight.
    [[nodiscard]] static int TargetHourOfDay(int shownHour);

private:
    engine::Routine UpdateCurrentTime();
    engine::Routine FastForward();
    void ShowTarget();
    void EndFastForwarding();
};

}  // namespace game
