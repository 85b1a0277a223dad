#include "content/CarControlPanel.h"

#include <string>

#include <glm/glm.hpp>

#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ControllerReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/HoldButton.h"
#include "engine/vehicle/JoystickControl.h"
#include "engine/vehicle/SteeringWheelControl.h"
#include "game/audio/SoundCollection.h"
#include "game/items/CarMobileControls.h"
#include "game/ui/CanvasManager.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;
using glm::vec2;
using glm::vec4;

const vec4 kFace(0.1f, 0.12f, 0.16f, 0.55f);
const vec4 kGasFace(0.12f, 0.42f, 0.2f, 0.65f);
const vec4 kBrakeFace(0.5f, 0.12f, 0.1f, 0.65f);
// Nearly opaque, so the two boost buttons in one place look like one.
const vec4 kBoostFace(0.15f, 0.3f, 0.6f, 0.9f);
const vec4 kWheelRim(0.12f, 0.13f, 0.15f, 0.85f);
const vec4 kKnob(0.85f, 0.88f, 0.92f, 0.6f);
constexpr float kCaptionSize = 36.0f;

const vec2 kBottomLeft{0.0f, 0.0f};
const vec2 kBottomRight{1.0f, 0.0f};

engine::HoldButton& Pedal(UiBuilder& ui, engine::SceneObject& panel, const std::string& name,
                          const Layout& layout, const std::string& caption, const vec4& face,
                          float captionSize = kCaptionSize) {
    engine::Image& image = ui.Panel(name, panel, layout, face);
    ui.Label("Caption", image.Owner(), Layout::Fill(), caption, captionSize,
             engine::FontStyle::Bold);
    return image.Owner().AddComponent<engine::HoldButton>();
}

// A wheel the thumb turns: a square rim with three spokes and a mark at the top, so the turn
// shows. The whole square takes the touches.
engine::SteeringWheelControl& SteeringWheel(UiBuilder& ui, engine::SceneObject& panel) {
    constexpr float size = 420.0f;
    constexpr float rim = 36.0f;
    engine::Image& area = ui.Panel(
        "steeringWheel", panel, Layout::At(kBottomLeft, {340.0f, 300.0f}, vec2(size)), vec4(0.0f));
    engine::SceneObject& wheel = area.Owner();
    const auto bar = [&](const char* name, vec2 position, vec2 barSize, const vec4& color) {
        ui.Panel(name, wheel, Layout::At({0.5f, 0.5f}, position, barSize), color).receivesTouches =
            false;
    };
    const float edge = (size - rim) * 0.5f;
    bar("RimTop", {0.0f, edge}, {size, rim}, kWheelRim);
    bar("RimBottom", {0.0f, -edge}, {size, rim}, kWheelRim);
    bar("RimLeft", {-edge, 0.0f}, {rim, size}, kWheelRim);
    bar("RimRight", {edge, 0.0f}, {rim, size}, kWheelRim);
    bar("SpokeLeft", {-size * 0.25f, 0.0f}, {size * 0.5f - rim, 28.0f}, kWheelRim);
    bar("SpokeRight", {size * 0.25f, 0.0f}, {size * 0.5f - rim, 28.0f}, kWheelRim);
    bar("SpokeDown", {0.0f, -size * 0.25f}, {28.0f, size * 0.5f - rim}, kWheelRim);
    bar("Hub", {0.0f, 0.0f}, {110.0f, 110.0f}, kFace);
    bar("TopMark", {0.0f, edge}, {40.0f, rim}, kAccentColor);
    return wheel.AddComponent<engine::SteeringWheelControl>();
}

// Every button of the display clicks when pressed.
void Clicks(engine::Button& button) {
    button.onClick.AddListener([] { game::SoundCollection::PlayEffect(game::SoundId::Click); });
}

}  // namespace

engine::SceneObject& BuildCarControlPanel(engine::Scene& scene, engine::Transform& canvasParent) {
    UiBuilder ui(scene);
    engine::SceneObject& panel = ui.Element("carControlPnl", canvasParent.Owner(), Layout::Fill());
    auto& controls = panel.AddComponent<game::CarMobileControls>();

    // Steering on the left: the buttons, or in their place the wheel or the stick.
    controls.leftButton =
        &Pedal(ui, panel, "leftButton", Layout::At(kBottomLeft, {190.0f, 220.0f}, vec2(240.0f)),
               "LEFT", kFace);
    controls.rightButton =
        &Pedal(ui, panel, "rightButton", Layout::At(kBottomLeft, {470.0f, 220.0f}, vec2(240.0f)),
               "RIGHT", kFace);
    controls.steeringWheel = &SteeringWheel(ui, panel);
    engine::Image& knob =
        ui.Panel("joystick", panel, Layout::At(kBottomLeft, {340.0f, 260.0f}, vec2(200.0f)), kKnob);
    ui.Label("Caption", knob.Owner(), Layout::Fill(), "< >", 48.0f, engine::FontStyle::Bold,
             vec4(0.1f, 0.12f, 0.16f, 1.0f));
    auto& stick = knob.Owner().AddComponent<engine::JoystickControl>();
    stick.movementRange = 150.0f;
    controls.joystick = &stick;

    // Pedals on the right: gas under the thumb, brake beside it, handbrake and boost above.
    const Layout gas = Layout::At(kBottomRight, {-190.0f, 260.0f}, {220.0f, 320.0f});
    controls.gasButton = &Pedal(ui, panel, "gasButton", gas, "GAS", kGasFace);
    controls.gradualGasButton = &Pedal(ui, panel, "gradualGasButton", gas, "GAS", kGasFace);
    controls.brakeButton =
        &Pedal(ui, panel, "brakeButton",
               Layout::At(kBottomRight, {-450.0f, 200.0f}, {240.0f, 200.0f}), "BRAKE", kBrakeFace);
    controls.handbrakeButton = &Pedal(ui, panel, "handbrakeButton",
                                      Layout::At(kBottomRight, {-450.0f, 410.0f}, {240.0f, 140.0f}),
                                      "HANDBRAKE", kFace, 30.0f);
    // The wheel mode swaps the boost button for its own; both sit in one place, so whichever
    // the mode shows is where the thumb expects it.
    const Layout boost = Layout::At(kBottomRight, {-190.0f, 540.0f}, {220.0f, 140.0f});
    controls.NOSButton = &Pedal(ui, panel, "NOSButton", boost, "NOS", kBoostFace);
    controls.NOSButtonSteeringWheel =
        &Pedal(ui, panel, "NOSButtonSteeringWheel", boost, "NOS", kBoostFace);

    // The control modes, across the top.
    struct Mode {
        const char* name;
        const char* caption;
        const char* method;
    };
    float x = -345.0f;
    for (const Mode& mode : {Mode{"TouchModeBtn", "BUTTONS", "TouchScreenControllsEnable"},
                             Mode{"TiltModeBtn", "TILT", "GyroControllsEnable"},
                             Mode{"WheelModeBtn", "WHEEL", "SteeringWheelControllsEnable"},
                             Mode{"JoystickModeBtn", "STICK", "JoystickControllsEnable"}}) {
        Clicks(ui.ButtonTo(mode.name, panel, Layout::At({0.5f, 1.0f}, {x, -75.0f}, {210.0f, 90.0f}),
                           mode.caption, 32.0f, kFace, &controls, mode.method));
        x += 230.0f;
    }

    auto* display = scene.FindObjectOfType<game::CanvasManager>(true);
    if (!display) {
        engine::Log::Warning("The car panel's exit button has no CanvasManager to call");
    }
    engine::Button& exit = ui.ButtonTo("CarExitBtn", panel,
                                       Layout::At({0.0f, 1.0f}, {150.0f, -75.0f}, {220.0f, 90.0f}),
                                       "EXIT", 32.0f, kBrakeFace, display, "SwitchToPlayer");
    Clicks(exit);
    // The story's first lesson sets it pulsing until it is pressed.
    if (const auto pulse = engine::ControllerReader::Read("anim/ButtonPulse.json")) {
        exit.Owner().AddComponent<engine::Animator>(pulse.Value()).SetEnabled(false);
    } else {
        engine::Log::Error("{}", pulse.Error());
    }

    // Hidden as in the touch mode the controls start in, so the first frame is not crowded.
    controls.gradualGasButton->Owner().SetActive(false);
    controls.steeringWheel->Owner().SetActive(false);
    stick.Owner().SetActive(false);
    panel.SetActive(false);
    return panel;
}

}  // namespace content
