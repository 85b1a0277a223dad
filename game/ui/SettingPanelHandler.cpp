#include "game/ui/SettingPanelHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/MethodTable.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/SingletonManager.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

[[maybe_unused]] const bool kSettingPanelMethods =
    engine::MethodTable::Register<SettingPanelHandler>(
        {{"EnableSettingPnl", &SettingPanelHandler::EnableSettingPnl},
         {"OnSoundSliderValueChange", &SettingPanelHandler::OnSoundSliderValueChange},
         {"OnMusicSliderValueChange", &SettingPanelHandler::OnMusicSliderValueChange},
         {"OnVoicesSliderValueChange", &SettingPanelHandler::OnVoicesSliderValueChange},
         {"CloseSettingPnl", &SettingPanelHandler::CloseSettingPnl}});

// A volume never set is full.
constexpr float kDefaultVolume = 1.0f;

void ShowStored(engine::Engine& engine, const engine::Ref<engine::Slider>& slider,
                const char* key) {
    if (!slider) return;
    const engine::Preferences* prefs = engine.Systems().Get<engine::Preferences>();
    // Without notifying: the stored volume is already the one applied.
    slider->SetValueWithoutNotify(prefs ? prefs->GetFloat(key, kDefaultVolume) : kDefaultVolume);
}

void Store(engine::Engine& engine, const char* key, float value) {
    if (engine::Preferences* prefs = engine.Systems().Get<engine::Preferences>()) {
        prefs->SetFloat(key, value);
    }
}

}  // namespace

void SettingPanelHandler::EnableSettingPnl() {
    ShowStored(GetEngine(), soundSlider, SoundsKey);
    ShowStored(GetEngine(), musicSlider, MusicsKey);
    ShowStored(GetEngine(), voicesSlider, VoicesKey);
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
    Owner().SetActive(false);
}

}  // namespace game
