/*
 * Keeps two times: the play time until the next ad break and the cool time since the last attempt.
 * When the play time is full, OnFrame stops it and either starts the countdown routine or resets
 * at once. The routine asks for the advert, restarts the cool time and calls ResetTimer, which
 * sets the play time going again.
 */
#include "game/services/AdTimerScript.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/WaitForSeconds.h"
#include "game/services/AdsHandler.h"
#include "game/services/FarwaterDataManager.h"
#include "game/services/GameAnalyticsManager.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void AdTimerScript::OnFirstFrame() {
    SetActive(adPanel, false);
    currentTime = 0.0f;
    if (!FarwaterDataManager::Instance) {
        engine::Log::Warning("FarwaterDataManager or ServerGameData is null!");
        return;
    }
    const ServerGameData& data = FarwaterDataManager::Instance->_ServerGameData;
    totalCoolTime = data.CoolTimeToShowAd;
    defaultTime = data.TimeToShowAd;
}

void AdTimerScript::UpdateCoolTime() {
    if (lastAdTime <= 0.0) {
        currentCoolTime = 0.0f;
        return;
    }
    // With a cool time of 30 and an attempt at 100, a call at 112 leaves 18; from 130 on the clamp
    // holds it at 0.
    const double since = GetTime().ScaledTime() - lastAdTime;
    currentCoolTime = std::max(0.0f, totalCoolTime - static_cast<float>(since));
}

void AdTimerScript::OnFrame() {
    UpdateCoolTime();
    const bool timerAds =
        FarwaterDataManager::Instance && FarwaterDataManager::Instance->_ServerGameData.ShowTimerAd;
    if (!timerAds || !isTimerRunning) return;
    currentTime += GetTime().DeltaTime();
    if (currentTime < defaultTime) return;
    // Cleared before the routine starts, so the following frames return above and no second
    // countdown begins beside the first.
    isTimerRunning = false;
    if (CanShowAd()) {
        StartRoutine(AdBreakCountdown());
    } else {
        // A break that falls into the cool time is skipped, not put off: with 90 seconds between
        // breaks, one refused at 90 is tried again at 180.
        ResetTimer();
    }
}

bool AdTimerScript::CanShowAd() {
    // Fresh, so two requests in one frame see the first one's attempt.
    UpdateCoolTime();
    return currentCoolTime <= 0.0f;
}

void AdTimerScript::OnAdWatched() {
    lastAdTime = GetTime().ScaledTime();
    UpdateCoolTime();
    if (engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>()) {
        prefs->SetFloat("LastAdTime", static_cast<float>(lastAdTime));
    }
}

void AdTimerScript::ResetTimer() {
    currentTime = 0.0f;
    isTimerRunning = true;
    SetActive(adPanel, false);
}

engine::Routine AdTimerScript::AdBreakCountdown() {
    SetActive(adPanel, true);
    for (int count = 3; count >= 1; --count) {
        if (countdownText) countdownText->text = fmt::format("Ad Break In: {}", count);
        co_await engine::WaitForSeconds(1.0f);
    }
    SetActive(adPanel, false);
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::Current()) {
        analytics->CurrentLocation = "TimerBaseAd";
    } else {
        engine::Log::Warning("GameAnalyticsManager instance is null! The ad placement is not set.");
    }
    if (AdsHandler::Instance) {
        AdsHandler::Instance->ShowInterstitial();
        OnAdWatched();
    } else {
        engine::Log::Warning("AdsHandler instance is null! Ad was not shown.");
    }
    // Reached with or without an advert; otherwise isTimerRunning would stay false and no further
    // break would come.
    ResetTimer();
}

}  // namespace game
