/*
 * Lets the player choose an hour and sleep until it by running the scene's clock at its faster
 * speed. OpenSleepPnl finds the clock, which the other methods then use, and starts a routine that
 * mirrors it on the panel. FastForwardingStatus toggles sleeping, and a second routine watches for
 * the chosen hour and returns the clock to normal speed.
 */
#include "game/time/SleepPanelHandler.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitUntil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/GameManager.h"
#include "game/time/LightingManager.h"

namespace game {
namespace {

constexpr int kHoursPerDay = 24;
// Stepping up past this shows 1:00 next.
constexpr int kLastShownHour = 23;

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void SleepPanelHandler::OpenSleepPnl() {
    lightingManager = LightingManager::Current();
    // The target starts at the current hour rounded down, so 22.7 gives 22; without a clock the
    // last choice stays.
    currentHour =
        lightingManager ? static_cast<int>(std::floor(lightingManager->TimeOfDay)) : currentHour;
    ShowTarget();
    SetText(sleepBtnTxt, SleepLabel);
    // Stopping the earlier routine first keeps reopening the panel from leaving two running.
    StopRoutine(updateCurrentTimeCoro);
    updateCurrentTimeCoro = StartRoutine(UpdateCurrentTime());
    GameManager::SetDefaultBlend(true);
    if (cameraObj) cameraObj->SetActive(true);
}

void SleepPanelHandler::ChangeTimerBtn(int val) {
    SoundCollection::PlayEffect(SoundId::Click);
    // A step up from 23 gives 24, shown as "24:00" and treated as midnight by TargetHourOfDay; the
    // next step up gives 1.
    if (currentHour <= kLastShownHour) {
        currentHour += val;
    } else {
        currentHour = 1;
    }
    // A clock has no hour before midnight: stepping down from 0:00 comes round to 23:00.
    if (currentHour < 0) currentHour += kHoursPerDay;
    ShowTarget();
}

void SleepPanelHandler::FastForwardingStatus() {
    isFastForwarding = !isFastForwarding;
    if (lightingManager) lightingManager->IsSpeedRun = isFastForwarding;
    StopRoutine(fastForwardingCoro);
    fastForwardingCoro = {};
    if (!isFastForwarding) {
        SetText(sleepBtnTxt, SleepLabel);
        return;
    }
    SetText(sleepBtnTxt, StopLabel);
    fastForwardingCoro = StartRoutine(FastForward());
}

void SleepPanelHandler::CloseSleepPnl() {
    if (cameraObj) cameraObj->SetActive(false);
    SetText(sleepBtnTxt, SleepLabel);
    isFastForwarding = false;
    if (lightingManager) lightingManager->IsSpeedRun = false;
    GameManager::SetDefaultBlend(false);
    StopRoutine(updateCurrentTimeCoro);
    updateCurrentTimeCoro = {};
}

// Brings any whole number into 0 to 23: 24 becomes 0, and -1 becomes 23 because 24 is added before
// the second remainder.
int SleepPanelHandler::TargetHourOfDay(int shownHour) {
    return ((shownHour % kHoursPerDay) + kHoursPerDay) % kHoursPerDay;
}

// Runs until stopped, which CloseSleepPnl does.
engine::Routine SleepPanelHandler::UpdateCurrentTime() {
    while (true) {
        if (const LightingManager* clock = lightingManager.Get()) {
            SetText(currentTimeTxt, clock->CurrentTimeTxt);
            if (dayNightFillImg) {
                dayNightFillImg->SetFillAmount(clock->TimeOfDay / LightingManager::HoursPerDay);
            }
        }
        co_await engine::WaitForNextFrame();
    }
}

engine::Routine SleepPanelHandler::FastForward() {
    const engine::Ref<LightingManager> clock = lightingManager;
    const auto time = [clock] { return clock ? clock->TimeOfDay : 0.0f; };
    // The target is read as it stands each frame, so stepping it while asleep counts.
    const auto target = [this] { return static_cast<float>(TargetHourOfDay(currentHour)); };
    // From 22.5 to a target of 6, it waits for the time to drop below 22.5, which happens past
    // midnight, then for 6. From 3.5, the first wait is skipped. Without that wait, 22.5 would
    // already count as past 6.
    const float startValue = time();
    if (startValue > target()) {
        // The target lies in the next day: first round midnight.
        co_await engine::WaitUntil([&] { return time() < startValue; });
    }
    co_await engine::WaitUntil([&] { return time() >= target(); });
    EndFastForwarding();
}

void SleepPanelHandler::EndFastForwarding() {
    isFastForwarding = false;
    if (lightingManager) lightingManager->IsSpeedRun = false;
    SetText(sleepBtnTxt, SleepLabel);
    // Called at the end of the routine itself, so the handle is just cleared, with nothing left to
    // stop.
    fastForwardingCoro = {};
}

void SleepPanelHandler::ShowTarget() {
    SetText(changerTimerTxt, std::to_string(currentHour) + ":00");
}

}  // namespace game
