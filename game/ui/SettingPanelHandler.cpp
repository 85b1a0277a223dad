#include "game/ui/SettingPanelHandler.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/SingletonManager.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/services/AdRequests.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

// A volume never set is full.
constexpr float kDefaultVolume = 1.0f;

// A look sensitivity never set leaves the look as the template tuned it.
constexpr float kDefaultLookSensitivity = 1.0f;

void ShowStored(engine::Engine& engine, const engine::Ref<engine::Slider>& slider, const char* key,
                float fallback) {
    if (!slider) return;
    const engine::Preferences* prefs = engine.Systems().Get<engine::Preferences>();
    // Without notifying: the stored value is already the one applied.
    slider->SetValueWithoutNotify(prefs ? prefs->GetFloat(key, fallback) : fallback);
}

// Without a preferences system the value is dropped silently, though the caller still applies it
// to the live audio.
void Store(engine::Engine& engine, const char* key, float value) {
    if (engine::Preferences* prefs = engine.Systems().Get<engine::Preferences>()) {
        prefs->SetFloat(key, value);
    }
}

// The player in the gameplay scene, when there is one, takes changed look settings at once.
void RefreshPlayersLook() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (!registry || !registry->mainPlayer || !registry->mainPlayer->fpsController) return;
    registry->mainPlayer->fpsController->LoadLookSettings();
}

bool InvertedY(engine::Engine& engine) {
    const engine::Preferences* prefs = engine.Systems().Get<engine::Preferences>();
    return prefs && prefs->GetInt(SettingPanelHandler::InvertYKey, 0) != 0;
}

}  // namespace

void SettingPanelHandler::EnableSettingPnl() {
    ShowStored(GetEngine(), soundSlider, SoundsKey, kDefaultVolume);
    ShowStored(GetEngine(), musicSlider, MusicsKey, kDefaultVolume);
    ShowStored(GetEngine(), voicesSlider, VoicesKey, kDefaultVolume);
    ShowStored(GetEngine(), lookSensitivitySlider, LookSensitivityKey, kDefaultLookSensitivity);
    if (invertYTxt) invertYTxt->text = InvertedY(GetEngine()) ? "ON" : "OFF";
}

void SettingPanelHandler::OnLookSensitivityValueChange(float value) {
    Store(GetEngine(), LookSensitivityKey,
          std::clamp(value, MinLookSensitivity, MaxLookSensitivity));
    RefreshPlayersLook();
}

void SettingPanelHandler::OnInvertYBtnPress() {
    SoundCollection::PlayEffect(SoundId::Click);
    const bool inverted = !InvertedY(GetEngine());
    if (engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>()) {
        prefs->SetInt(InvertYKey, inverted ? 1 : 0);
    }
    if (invertYTxt) invertYTxt->text = inverted ? "ON" : "OFF";
    RefreshPlayersLook();
}

void SettingPanelHandler::OnSoundSliderValueChange(float value) {
    Store(GetEngine(), SoundsKey, value);
    if (SoundCollection::Instance) SoundCollection::Instance->CollectionVolumeAssign(value);
}

void SettingPanelHandler::OnMusicSliderValueChange(float value) {
    Store(GetEngine(), MusicsKey, value);
    if (SoundCollection::Instance) SoundCollection::Instance->BGVolumeAssign(value);
}

void SettingPanelHandler::OnVoicesSliderValueChange(float value) {
    Store(GetEngine(), VoicesKey, value);
    // The main menu has no call panel; the gameplay scene reads the preference when it starts.
    const SingletonManager* registry = SingletonManager::Instance.Get();
    // The value is already stored by now, so returning here skips only the live update.
    if (!registry || !registry->canvasManager) return;
    if (engine::AudioSource* voice = registry->canvasManager->callPnlAudioSource.Get()) {
        voice->SetVolume(value);
    }
}

void SettingPanelHandler::Open(SettingPanelHandler* panel) {
    SoundCollection::PlayEffect(SoundId::Click);
    if (!panel) {
        engine::Log::Warning("No settings panel to open");
        return;
    }
    panel->Owner().SetActive(true);
    panel->EnableSettingPnl();
}

void SettingPanelHandler::CloseSettingPnl() {
    SoundCollection::PlayEffect(SoundId::Click);
    // The gameplay scene paces its adverts; the main menu has no timer to ask.
    if (SingletonManager::Instance) {
        AdRequests::InterstitialWhenCool("Close_Setting_Panel");
    } else {
        AdRequests::Interstitial("Close_Setting_Panel");
    }
    Owner().SetActive(false);
}

}  // namespace game
