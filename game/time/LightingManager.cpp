/*
 * Advances the time of day and passes it on to the clock display, the lighting and the day and
 * night events. Each running frame moves the time first, then refreshes the display and lighting,
 * and last compares the old and new hours to raise an event. SetTimeValue jumps to a time and
 * raises its event directly. The render settings and sky material are changed in place, so their
 * starting look is saved on creation and restored on destruction.
 */
#include "game/time/LightingManager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

constexpr const char* kSkyTint = "_Tint";
// The sun's tilt is 0 degrees at 06:00 and 90 (straight down) at noon; its heading is fixed.
constexpr float kSunTiltAtMidnight = -90.0f;
constexpr float kSunHeading = 170.0f;

bool AtPawnShop() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry && registry->gameManager &&
           registry->gameManager->playerDestination == PlayerDestination::PawnShop;
}

}  // namespace

// The saved flag records that render settings were found, so OnDestroy does not write the
// placeholder colours over them.
void LightingManager::OnCreate() {
    if (const engine::RenderSettings* settings =
            GetEngine().Systems().Get<engine::RenderSettings>()) {
        atStart_.saved = true;
        atStart_.ambientLight = settings->ambientLight;
        atStart_.fogColor = settings->fogColor;
    }
    if (skyboxMaterial) atStart_.skyTint = skyboxMaterial->GetColor(kSkyTint);
}

void LightingManager::OnDestroy() {
    if (engine::RenderSettings* settings = GetEngine().Systems().Get<engine::RenderSettings>();
        settings && atStart_.saved) {
        settings->ambientLight = atStart_.ambientLight;
        settings->fogColor = atStart_.fogColor;
    }
    if (skyboxMaterial) skyboxMaterial->SetColor(kSkyTint, atStart_.skyTint);
}

void LightingManager::OnFrame() {
    if (!Preset || !IsRun) return;
    const float prevTime = TimeOfDay;
    const float speed = SpeedOfTime * (IsSpeedRun ? speedRunMultiplier : 1.0f);
    // The remainder wraps midnight: 23.75 plus 0.5 gives 0.25. prevTime keeps the value from
    // before the step for the event check below.
    TimeOfDay = std::fmod(prevTime + GetTime().DeltaTime() * speed, HoursPerDay);
    RefreshClock();
    UpdateLighting(TimeOfDay / HoursPerDay);
    CheckAndTriggerTimeEvents(prevTime, static_cast<int>(std::floor(TimeOfDay)));
}

// The value is not wrapped here, so pass hours from 0 up to but not including 24. Listeners run
// before the display and lighting are refreshed, but already see the new TimeOfDay.
void LightingManager::SetTimeValue(float val) {
    TimeOfDay = val;
    CheckAndTriggerInitialTimeEvent();
    RefreshClock();
    UpdateLighting(TimeOfDay / HoursPerDay);
}

void LightingManager::SaveTimeValueOnServer() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (!registry || !registry->storageManager) {
        engine::Log::Warning("No saved game to keep the time of day in");
        return;
    }
    registry->storageManager->SaveDayOfTimeValue(TimeOfDay);
}

// The text is formatted even without a canvas, because the sleep panel copies CurrentTimeTxt. The
// fill is the fraction of the day, so 06:00 gives 0.25.
void LightingManager::RefreshClock() {
    CurrentTimeTxt = FormatTime(TimeOfDay);
    if (!canvasManager) return;
    if (canvasManager->timeTxt) canvasManager->timeTxt->text = CurrentTimeTxt;
    if (canvasManager->timeImgFill)
        canvasManager->timeImgFill->SetFillAmount(TimeOfDay / HoursPerDay);
}

void LightingManager::UpdateLighting(float timePercent) {
    if (!Preset) return;
    const glm::vec4 tint = Preset->FogColor.Evaluate(timePercent);
    // The tint goes onto the material before the fog is set below, since the fog colour is taken
    // from the sky as tinted.
    if (skyboxMaterial) skyboxMaterial->SetColor(kSkyTint, tint);
    if (engine::RenderSettings* settings = GetEngine().Systems().Get<engine::RenderSettings>()) {
        settings->ambientLight = Preset->AmbientColor.Evaluate(timePercent) * LightIntensity;
        // Far things fade into the sky as it is drawn now.
        settings->fogColor = settings->skybox ? settings->SkyColor() : tint;
    }
    if (engine::Light* sun = DirectionalLight.Get()) {
        // At 18:00 the tilt is 0.75 * 360 - 90 = 180 degrees, level again on the far side.
        sun->GetTransform().SetLocalEulerAngles(
            {timePercent * 360.0f + kSunTiltAtMidnight, kSunHeading, 0.0f});
        // Below the horizon the sun would light the world from underneath; its colour darkens
        // with the preset instead. A preset without sun colours leaves the light as it is.
        if (!Preset->DirectionalColor.Empty())
            sun->color = Preset->DirectionalColor.Evaluate(timePercent);
    }
}

// Leaves both triggered flags alone, so repeated calls raise the event each time and do not change
// what the hourly check will do.
void LightingManager::CheckAndTriggerInitialTimeEvent() {
    if (IsDayTime(TimeOfDay)) {
        engine::Log::Info("🌞 Initial Start: Triggering Day Event");
        OnDayStart.Invoke();
    } else {
        engine::Log::Info("🌙 Initial Start: Triggering Night Event");
        OnNightStart.Invoke();
    }
}

void LightingManager::CheckAndTriggerTimeEvents(float prevTime, int currentHour) {
    // Going from 18.9 to 19.1 changes the whole hour from 18 to 19 and passes; 19.1 to 19.2 stops
    // here.
    if (currentHour == static_cast<int>(std::floor(prevTime))) return;
    // Both flags start false, so either event can come first. Raising one sets its flag and clears
    // the other, which makes them alternate.
    if (currentHour == static_cast<int>(NightStartHour) && !hasNightTriggered) {
        engine::Log::Info("🌙 Triggering Night Event at 19 PM");
        OnNightStart.Invoke();
        hasDayTriggered = false;
        hasNightTriggered = true;
    }
    if (currentHour == static_cast<int>(DayStartHour) && !hasDayTriggered) {
        engine::Log::Info("🌞 Triggering Day Event at 5 AM");
        OnDayStart.Invoke();
        hasDayTriggered = true;
        hasNightTriggered = false;
    }
}

// At the pawn shop the day and night versions both choose the shop's music.
void LightingManager::PlayDayBG() {
    SoundCollection::PlayMusic(AtPawnShop() ? SoundId::PawnShopBG : SoundId::GamePlayDayBG);
}

void LightingManager::PlayNightBG() {
    SoundCollection::PlayMusic(AtPawnShop() ? SoundId::PawnShopBG : SoundId::GamePlayNightBG);
}

// Minutes are rounded down: 7.25 gives "07:15" and 19.5 gives "19:30".
std::string LightingManager::FormatTime(float hours) {
    const float hour = std::floor(hours);
    const float minute = std::floor((hours - hour) * 60.0f);
    return fmt::format("{:02}:{:02}", static_cast<int>(hour), static_cast<int>(minute));
}

bool LightingManager::IsDayTime(float hours) {
    return hours >= DayStartHour && hours < NightStartHour;
}

LightingManager* LightingManager::Current() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry ? registry->lightingManager.Get() : nullptr;
}

void LightingManager::RaiseCurrentTimeEvent() {
    if (LightingManager* clock = Current()) clock->CheckAndTriggerInitialTimeEvent();
}

}  // namespace game
