#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/missions/IMissionClock.h"
#include "game/time/LightingPreset.h"

namespace engine {
class Light;
class Material;
}  // namespace engine

namespace game {

class CanvasManager;

// The gameplay scene's clock: the time of day in hours, advanced every frame while it runs,
// shown on the display as hours and minutes and as a radial fill, and driving the sun, the
// ambient light, the sky and the fog from a preset of gradients. It raises the day event at
// 05:00 and the night event at 19:00 (and for the time it shows whenever the game asks, so the
// background music fits again after a journey or a house). Day is [5, 19) hours.
class LightingManager : public engine::Component, public IMissionClock {
public:
    static constexpr float DayStartHour = 5.0f;
    static constexpr float NightStartHour = 19.0f;
    static constexpr float HoursPerDay = 24.0f;

    // The clock advances only while true; missions stop and start it.
    bool IsRun = true;
    // Sleeping: the clock runs speedRunMultiplier times faster.
    bool IsSpeedRun = false;
    // The sun; turned with the time.
    engine::Ref<engine::Light> DirectionalLight;
    // The sky; its "_Tint" follows the time.
    std::shared_ptr<engine::Material> skyboxMaterial;
    // Without a preset the clock does nothing.
    std::shared_ptr<const LightingPreset> Preset;
    // Applied to the ambient colour, alpha too.
    float LightIntensity = 0.8169246f;
    // Game hours per second of game time.
    float SpeedOfTime = 1.0f;
    // Hours, 0 <= value < 24.
    float TimeOfDay = 0.0f;
    // The time as last formatted, "07:05"; empty until the first format.
    std::string CurrentTimeTxt;
    float speedRunMultiplier = 30.0f;
    // For its clock text and fill.
    engine::Ref<CanvasManager> canvasManager;
    // Their listeners are set in the scene (the background music).
    engine::UiEvent<> OnDayStart;
    engine::UiEvent<> OnNightStart;
    // Which of the two events the hourly check raised last.
    bool hasDayTriggered = false;
    bool hasNightTriggered = false;

    // Sets the time, raises the day or night event for it and refreshes the display and the
    // lighting, whether or not the clock runs.
    void SetTimeValue(float val);
    [[nodiscard]] float GetTimeValue() const { return TimeOfDay; }
    // Keeps the time in the saved game.
    void SaveTimeValueOnServer();
    // The lighting for `timePercent` of the day (0 midnight, 0.5 noon).
    void UpdateLighting(float timePercent);
    // Raises the day event from 05:00 until 19:00, the night event otherwise.
    void CheckAndTriggerInitialTimeEvent();
    // Raises the day or night event when the hour has just become 5 or 19; each fires once per
    // passage and the two alternate.
    void CheckAndTriggerTimeEvents(float prevTime, int currentHour);
    // The missions' switch: IsRun.
    void SetIsRun(bool run) override { IsRun = run; }
    // The background music for the time of day at the player's location.
    void PlayDayBG();
    void PlayNightBG();

    // "HH:MM" for a time in hours.
    [[nodiscard]] static std::string FormatTime(float hours);
    [[nodiscard]] static bool IsDayTime(float hours);
    // The gameplay scene's clock through the registry, or null.
    [[nodiscard]] static LightingManager* Current();
    // The scene clock's CheckAndTriggerInitialTimeEvent, when there is a clock: what journeys,
    // leaving a car and leaving a house call so the music fits the time again.
    static void RaiseCurrentTimeEvent();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // The text and the fill of the display's clock.
    void RefreshClock();

    // The engine-wide look before this scene's clock changed it, given back when it goes, so
    // the menus after the gameplay scene do not keep its night.
    struct SettingsAtStart {
        bool saved = false;
        glm::vec4 ambientLight{0.0f};
        glm::vec4 fogColor{0.0f};
        glm::vec4 skyTint{1.0f};
    };
    SettingsAtStart atStart_;
};

}  // namespace game
