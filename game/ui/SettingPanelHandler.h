#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// The settings, in the main menu and in the gameplay scene. The three volumes are the
// preferences "Sounds", "Musics" and "Voices" (0 to 1, 1 when never set); each slider writes its
// preference as it moves and applies it to what plays now. The look settings are
// "LookSensitivity" (a factor on every way of looking, 0.25 to 3, 1 when never set) and
// "LookInvertY" (1: moving up looks down; 0 when never set); the player reads them when they
// change.
class SettingPanelHandler : public engine::Component {
public:
    static constexpr const char* SoundsKey = "Sounds";
    static constexpr const char* MusicsKey = "Musics";
    static constexpr const char* VoicesKey = "Voices";
    static constexpr const char* LookSensitivityKey = "LookSensitivity";
    static constexpr const char* InvertYKey = "LookInvertY";
    static constexpr float MinLookSensitivity = 0.25f;
    static constexpr float MaxLookSensitivity = 3.0f;

    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> voicesSlider;
    engine::Ref<engine::Slider> lookSensitivitySlider;
    // The invert-Y button's caption: "ON" or "OFF".
    engine::Ref<engine::Text> invertYTxt;

    // Each slider shows its stored volume.
    void EnableSettingPnl();
    // Stores the effects' volume and applies it to the sound catalogue's effects.
    void OnSoundSliderValueChange(float value);
    // Stores the music volume and applies it to the catalogue's music beds.
    void OnMusicSliderValueChange(float value);
    // Stores the voice volume; in the gameplay scene the call panel takes it at once.
    void OnVoicesSliderValueChange(float value);
    // Stores the look sensitivity, which the player uses at once.
    void OnLookSensitivityValueChange(float value);
    // Flips invert-Y, stores it and shows it on the button.
    void OnInvertYBtnPress();
    // Hides the panel.
    void CloseSettingPnl();

    // What the settings buttons of the menu and of the display do: the click, then `panel` shown
    // with the stored volumes; a missing panel is logged.
    static void Open(SettingPanelHandler* panel);
};

}  // namespace game
