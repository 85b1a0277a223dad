/*
 * Tests the settings panel against the stored preferences and against real sound objects. A slider
 * change travels from the panel into the preferences and, for sounds and music, on to the volume
 * of the matching sounds; opening the panel takes the opposite path and fills its controls from
 * the preferences. The tests separate the two directions by using SetValue when the change should
 * be stored and SetValueWithoutNotify when only the slider should move.
 */
#include "game/ui/SettingPanelHandler.h"

#include <gtest/gtest.h>

#include "content/SettingsPanel.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundCollection.h"
#include "tests/content/TestCanvas.h"
#include "tests/game/audio/SoundFixture.h"

namespace game {
namespace {

// The settings panel as the content builds it, beside a catalogue with one effect and one bed.
class SettingPanelHandlerTest : public test::SoundFixture {
protected:
    SettingPanelHandlerTest() {
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        panel_ = &content::BuildSettingsPanel(scene, ::test::MakeCanvas(scene, "HUD"));
        effect_ = &NewSfx("door");
        bed_ = &NewSfx("day", true);
        auto& catalogue = scene.CreateObject("SoundCollection").AddComponent<SoundCollection>();
        // The effect goes into one list and the bed into the other, so that both volume sliders
        // have a sound to change and a sound they must leave alone.
        catalogue.collection.push_back({SoundId::DoorOpen, {effect_}});
        catalogue.bgLoopSounds.push_back({SoundId::GamePlayDayBG, {bed_}});
    }

    SettingPanelHandler* panel_ = nullptr;
    PlaySfx* effect_ = nullptr;
    PlaySfx* bed_ = nullptr;
};

TEST_F(SettingPanelHandlerTest, AFreshInstallationOpensWithEverySliderFull) {
    EXPECT_FALSE(panel_->Owner().ActiveSelf());
    // The sliders are first moved away from full so that opening has something to correct. With a
    // notification the 0.2 would be stored, and the panel would then rightly show 0.2 instead of
    // 1.
    for (engine::Slider* slider :
         {panel_->soundSlider.Get(), panel_->musicSlider.Get(), panel_->voicesSlider.Get()}) {
        slider->SetValueWithoutNotify(0.2f);
    }
    panel_->EnableSettingPnl();
    EXPECT_EQ(panel_->soundSlider->Value(), 1.0f);
    EXPECT_EQ(panel_->musicSlider->Value(), 1.0f);
    EXPECT_EQ(panel_->voicesSlider->Value(), 1.0f);
}

TEST_F(SettingPanelHandlerTest, EachSliderStoresItsVolumeAndAppliesItToItsOwnSounds) {
    panel_->soundSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(prefs_.GetFloat("Sounds"), 0.25f);
    EXPECT_FLOAT_EQ(effect_->BaseVolume, 0.25f);
    EXPECT_FLOAT_EQ(bed_->BaseVolume, 1.0f) << "the music keeps its own volume";

    panel_->musicSlider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(prefs_.GetFloat("Musics"), 0.5f);
    EXPECT_FLOAT_EQ(bed_->BaseVolume, 0.5f);
    // The check runs in the other direction too: moving the music must not disturb the volume that
    // the sound slider set.
    EXPECT_FLOAT_EQ(effect_->BaseVolume, 0.25f);

    // The main menu has no call panel: the voice volume is only stored.
    panel_->voicesSlider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(prefs_.GetFloat("Voices"), 0.4f);

    // Reopened, the panel shows what was stored, not what the sliders last held.
    panel_->soundSlider->SetValueWithoutNotify(0.9f);
    panel_->EnableSettingPnl();
    // The 0.9 was never stored because the slider moved without a notification, so 0.25 from the
    // first step comes back.
    EXPECT_FLOAT_EQ(panel_->soundSlider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(panel_->musicSlider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(panel_->voicesSlider->Value(), 0.4f);
}

TEST_F(SettingPanelHandlerTest, TheLookRowsStoreTheSensitivityAndInvertYForThePlayer) {
    engine::EventSystem events(engine_);
    // The panel starts hidden, and it has to be active to be laid out and to receive the taps
    // below.
    panel_->Owner().SetActive(true);
    panel_->EnableSettingPnl();
    ASSERT_TRUE(panel_->lookSensitivitySlider && panel_->invertYTxt);
    EXPECT_FLOAT_EQ(panel_->lookSensitivitySlider->Value(), 1.0f) << "untouched look by default";
    EXPECT_EQ(panel_->invertYTxt->text, "OFF");
    // The tap reads the button's rectangle on screen, which needs this frame to have its final
    // place.
    engine_.RunFrame(1.0f / 60.0f);  // laid out

    panel_->lookSensitivitySlider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(prefs_.GetFloat("LookSensitivity"), 2.5f);

    // The invert button, tapped where it shows, flips the setting and its caption.
    const auto tap = [&] {
        // The caption is a child of the button, so the parent's rectangle is the area to tap.
        const engine::RectTransform& rect = *panel_->invertYTxt->Owner()
                                                 .GetTransform()
                                                 .Parent()
                                                 ->Owner()
                                                 .GetComponent<engine::RectTransform>();
        const glm::vec2 at = rect.WorldRect().Center();
        events.PointerDown(engine::EventSystem::kScriptPointer, at);
        events.PointerUp(engine::EventSystem::kScriptPointer, at);
    };
    tap();
    EXPECT_EQ(prefs_.GetInt("LookInvertY"), 1);
    EXPECT_EQ(panel_->invertYTxt->text, "ON");
    // The second tap shows that the button toggles: the stored value goes from 0 to 1 and back to
    // 0, with the caption following.
    tap();
    EXPECT_EQ(prefs_.GetInt("LookInvertY"), 0);
    EXPECT_EQ(panel_->invertYTxt->text, "OFF");

    // Both settings now differ from what the panel shows: the flag is changed in the store alone
    // and the slider on screen alone. Opening must take both from the store, giving ON and 2.5.
    prefs_.SetInt("LookInvertY", 1);
    panel_->lookSensitivitySlider->SetValueWithoutNotify(1.0f);
    panel_->EnableSettingPnl();
    EXPECT_FLOAT_EQ(panel_->lookSensitivitySlider->Value(), 2.5f);
    EXPECT_EQ(panel_->invertYTxt->text, "ON");
}

TEST_F(SettingPanelHandlerTest, ClosingHidesThePanel) {
    // Shown first, because the panel starts hidden and the check would otherwise pass even if
    // closing did nothing.
    panel_->Owner().SetActive(true);
    panel_->CloseSettingPnl();
    EXPECT_FALSE(panel_->Owner().ActiveSelf());
}

}  // namespace
}  // namespace game
