#include "content/SettingsPanel.h"

#include <string>

#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/OnEventAd.h"
#include "game/ui/SettingPanelHandler.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

const glm::vec4 kKnob(0.92f, 0.93f, 0.95f, 1.0f);
constexpr float kTrackWidth = 760.0f;
constexpr float kTrackHeight = 36.0f;
constexpr float kKnobSize = 80.0f;

// A caption on the left of a row.
void RowCaption(UiBuilder& ui, engine::SceneObject& sheet, const std::string& name,
                const std::string& caption, float y) {
    ui.Label(name + "Label", sheet, Layout::At({0.5f, 0.5f}, {-440.0f, y}, {300.0f, 80.0f}),
             caption, 44.0f, engine::FontStyle::Bold);
}

// A caption on the left and a wide track on the right from `low` to `high`, starting at
// `initial`, whose value calls `method` of `panel`.
engine::Slider& SliderRow(UiBuilder& ui, engine::SceneObject& sheet, const std::string& name,
                          const std::string& caption, float y, game::SettingPanelHandler& panel,
                          const std::string& method, float low = 0.0f, float high = 1.0f,
                          float initial = 1.0f) {
    RowCaption(ui, sheet, name, caption, y);
    engine::Image& track =
        ui.Panel(name, sheet, Layout::At({0.5f, 0.5f}, {160.0f, y}, {kTrackWidth, kTrackHeight}),
                 kControlColor);
    auto& slider = track.Owner().AddComponent<engine::Slider>();
    engine::Image& fill = ui.Panel("Fill", track.Owner(), Layout::Fill(), kAccentColor);
    fill.receivesTouches = false;
    // The knob travels the track's full length; its area is the track itself.
    engine::SceneObject& area = ui.Element("HandleArea", track.Owner(), Layout::Fill());
    engine::Image& knob = ui.Panel(
        "Handle", area, Layout::At({0.0f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kKnobSize)), kKnob);
    knob.receivesTouches = false;
    slider.fillRect = fill.Owner().GetComponent<engine::RectTransform>();
    slider.handleRect = knob.Owner().GetComponent<engine::RectTransform>();
    slider.SetRange(low, high);
    slider.SetValueWithoutNotify(initial);
    slider.onValueChanged.AddSceneListener(&panel, method);
    return slider;
}

}  // namespace

game::SettingPanelHandler& BuildSettingsPanel(engine::Scene& scene,
                                              engine::SceneObject& hudCanvas) {
    UiBuilder ui(scene);
    // The backdrop takes every touch, so nothing behind the panel reacts while it is open.
    engine::Image& backdrop = ui.Panel("settingPnl", hudCanvas, Layout::Fill(), kBackdropColor);
    auto& panel = backdrop.Owner().AddComponent<game::SettingPanelHandler>();
    // A rectangle banner in the corner beside the sheet while the panel is open.
    backdrop.Owner().AddComponent<game::OnEventAd>().type = game::OnEventAd::AdType::RectBanner;
    engine::Image& sheet =
        ui.Panel("Sheet", backdrop.Owner(),
                 Layout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {1300.0f, 760.0f}), kSheetColor);
    ui.Label("Title", sheet.Owner(), Layout::At({0.5f, 1.0f}, {0.0f, -80.0f}, {800.0f, 100.0f}),
             "SETTINGS", 64.0f, engine::FontStyle::Bold, kAccentColor);

    panel.soundSlider = &SliderRow(ui, sheet.Owner(), "soundSlider", "Sounds", 180.0f, panel,
                                   "OnSoundSliderValueChange");
    panel.musicSlider = &SliderRow(ui, sheet.Owner(), "musicSlider", "Music", 60.0f, panel,
                                   "OnMusicSliderValueChange");
    panel.voicesSlider = &SliderRow(ui, sheet.Owner(), "voicesSlider", "Voices", -60.0f, panel,
                                    "OnVoicesSliderValueChange");
    panel.lookSensitivitySlider =
        &SliderRow(ui, sheet.Owner(), "lookSensitivitySlider", "Look speed", -180.0f, panel,
                   "OnLookSensitivityValueChange", game::SettingPanelHandler::MinLookSensitivity,
                   game::SettingPanelHandler::MaxLookSensitivity, 1.0f);
    RowCaption(ui, sheet.Owner(), "invertYBtn", "Invert look", -300.0f);
    engine::Button& invert = ui.ButtonTo(
        "invertYBtn", sheet.Owner(), Layout::At({0.5f, 0.5f}, {-40.0f, -300.0f}, {240.0f, 90.0f}),
        "OFF", 44.0f, kControlColor, &panel, "OnInvertYBtnPress");
    panel.invertYTxt = invert.Owner().GetComponentInChildren<engine::Text>();

    ui.ButtonTo("closeBtn", sheet.Owner(),
                Layout::At({1.0f, 1.0f}, {-70.0f, -70.0f}, {110.0f, 110.0f}), "X", 56.0f,
                kCloseColor, &panel, "CloseSettingPnl");
    backdrop.Owner().SetActive(false);
    return panel;
}

}  // namespace content
