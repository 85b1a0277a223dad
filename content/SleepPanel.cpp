#include "content/SleepPanel.h"

#include <string>

#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/time/SleepPanelHandler.h"
#include "game/ui/CanvasManager.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

// Touches on the bedroom's view go nowhere while the panel is open.
const glm::vec4 kBackdrop(0.0f, 0.0f, 0.0f, 0.15f);
const glm::vec4 kStrip(0.06f, 0.07f, 0.1f, 0.85f);
const glm::vec4 kStepFace(0.2f, 0.22f, 0.27f, 1.0f);
const glm::vec4 kSleepFace(0.22f, 0.3f, 0.6f, 1.0f);
const glm::vec4 kCloseFace(0.55f, 0.16f, 0.14f, 1.0f);
const glm::vec4 kDialFace(0.35f, 0.45f, 0.85f, 1.0f);
constexpr float kStripHeight = 230.0f;
constexpr float kLabelSize = 30.0f;
constexpr float kTimeSize = 64.0f;
constexpr int kHourStep = 1;

// A square button that steps the target hour by `step`.
void StepButton(UiBuilder& ui, engine::SceneObject& strip, const std::string& name, float x,
                const std::string& caption, int step, game::SleepPanelHandler& panel) {
    engine::Image& face =
        ui.Panel(name, strip, Layout::At({0.5f, 0.5f}, {x, -10.0f}, {110.0f, 110.0f}), kStepFace);
    auto& button = face.Owner().AddComponent<engine::Button>();
    button.onClick.AddSceneListener(&panel, "ChangeTimerBtn", step);
    ui.Label("Caption", face.Owner(), Layout::Fill(), caption, kTimeSize, engine::FontStyle::Bold);
}

}  // namespace

game::SleepPanelHandler& BuildSleepPanel(engine::Scene& scene, engine::SceneObject& hudCanvas,
                                         game::CanvasManager& canvas) {
    UiBuilder ui(scene);
    engine::Image& backdrop = ui.Panel("sleepPnl", hudCanvas, Layout::Fill(), kBackdrop);
    auto& panel = backdrop.Owner().AddComponent<game::SleepPanelHandler>();

    engine::Image& strip = ui.Panel(
        "Strip", backdrop.Owner(),
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, kStripHeight * 0.5f}, {0.0f, kStripHeight}}, kStrip);

    ui.Label("NowCaption", strip.Owner(),
             Layout::At({0.0f, 0.5f}, {330.0f, 70.0f}, {360.0f, 50.0f}), "TIME NOW", kLabelSize,
             engine::FontStyle::Bold, kDimTextColor);
    engine::Image& dial =
        ui.Panel("dayNightFillImg", strip.Owner(),
                 Layout::At({0.0f, 0.5f}, {130.0f, -10.0f}, {110.0f, 110.0f}), kDialFace);
    dial.receivesTouches = false;
    dial.type = engine::ImageType::Filled;
    dial.fillMethod = engine::FillMethod::Radial360;
    panel.dayNightFillImg = &dial;
    panel.currentTimeTxt = &ui.Label("currentTimeTxt", strip.Owner(),
                                     Layout::At({0.0f, 0.5f}, {330.0f, -20.0f}, {300.0f, 90.0f}),
                                     "", kTimeSize, engine::FontStyle::Bold);

    ui.Label("WakeCaption", strip.Owner(), Layout::At({0.5f, 0.5f}, {0.0f, 70.0f}, {400.0f, 50.0f}),
             "WAKE ME AT", kLabelSize, engine::FontStyle::Bold, kDimTextColor);
    StepButton(ui, strip.Owner(), "sleepHourDownBtn", -200.0f, "-", -kHourStep, panel);
    panel.changerTimerTxt = &ui.Label("changerTimerTxt", strip.Owner(),
                                      Layout::At({0.5f, 0.5f}, {0.0f, -10.0f}, {260.0f, 90.0f}), "",
                                      kTimeSize, engine::FontStyle::Bold, kAccentColor);
    StepButton(ui, strip.Owner(), "sleepHourUpBtn", 200.0f, "+", kHourStep, panel);

    engine::Image& sleep =
        ui.Panel("sleepBtn", strip.Owner(),
                 Layout::At({1.0f, 0.5f}, {-430.0f, 0.0f}, {340.0f, 130.0f}), kSleepFace);
    sleep.Owner().AddComponent<engine::Button>().onClick.AddSceneListener(&panel,
                                                                          "FastForwardingStatus");
    panel.sleepBtnTxt =
        &ui.Label("sleepBtnTxt", sleep.Owner(), Layout::Fill(), game::SleepPanelHandler::SleepLabel,
                  48.0f, engine::FontStyle::Bold);
    ui.ButtonTo("sleepCloseBtn", strip.Owner(),
                Layout::At({1.0f, 0.5f}, {-120.0f, 0.0f}, {130.0f, 130.0f}), "X", 56.0f, kCloseFace,
                &canvas, "CloseSleepPnl");

    backdrop.Owner().SetActive(false);
    return panel;
}

}  // namespace content
