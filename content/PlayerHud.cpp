#include "content/PlayerHud.h"

#include <string>

#include "content/UiBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "game/frame/GameManager.h"
#include "game/player/FPSUIDrag.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

const glm::vec4 kButtonFace(0.1f, 0.12f, 0.16f, 0.55f);
const glm::vec4 kStickBase(0.1f, 0.12f, 0.16f, 0.35f);
const glm::vec4 kStickKnob(0.85f, 0.88f, 0.92f, 0.6f);
constexpr float kButtonSize = 190.0f;
constexpr float kCaptionSize = 34.0f;

// A held button that stands for a device control, so a touch is the same as that key or pad
// button to the input actions.
void HoldButton(UiBuilder& ui, const std::string& name, engine::SceneObject& parent,
                const glm::vec2& position, const std::string& caption,
                const std::string& controlPath) {
    engine::Image& face = ui.Panel(
        name, parent, Layout::At({1.0f, 0.0f}, position, glm::vec2(kButtonSize)), kButtonFace);
    face.Owner().AddComponent<engine::OnScreenButton>().controlPath = controlPath;
    ui.Label("Caption", face.Owner(), Layout::Fill(), caption, kCaptionSize,
             engine::FontStyle::Bold);
}

}  // namespace

engine::Ref<game::FPSUIDrag> BuildPlayerHud(engine::Scene& scene,
                                            engine::Ref<game::GameManager> gameManager) {
    UiBuilder ui(scene);
    engine::SceneObject& canvas = ui.MakeCanvas("HUD", 0);
    engine::SceneObject& controls = ui.Element("playerControlPnlCanvas", canvas, Layout::Fill());

    // First, so the buttons above it take their own touches.
    engine::Image& lookRegion =
        ui.Panel("fpsUIDrag", controls, {{0.5f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
                 glm::vec4(0.0f));
    auto& drag = lookRegion.Owner().AddComponent<game::FPSUIDrag>();

    engine::Image& stickBase =
        ui.Panel("joystickBase", controls,
                 Layout::At({0.0f, 0.0f}, {280.0f, 280.0f}, {320.0f, 320.0f}), kStickBase);
    stickBase.receivesTouches = false;
    engine::Image& knob =
        ui.Panel("joystick", stickBase.Owner(),
                 Layout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f}), kStickKnob);
    auto& stick = knob.Owner().AddComponent<engine::OnScreenStick>();
    stick.controlPath = "<Gamepad>/leftStick";
    stick.movementRange = 110.0f;

    HoldButton(ui, "jumpBtnImg", controls, {-180.0f, 200.0f}, "JUMP", "<Keyboard>/space");
    HoldButton(ui, "sprintBtnImg", controls, {-180.0f, 420.0f}, "RUN", "<Gamepad>/buttonEast");
    const engine::Ref<engine::Component> manager(gameManager);
    ui.ButtonTo("crouchBtnImg", controls,
                Layout::At({1.0f, 0.0f}, {-400.0f, 150.0f}, glm::vec2(kButtonSize)), "CROUCH",
                kCaptionSize, kButtonFace, manager, "CrouchBtnAction");
    ui.ButtonTo("interactBtnImg", controls,
                Layout::At({1.0f, 0.0f}, {-400.0f, 370.0f}, glm::vec2(kButtonSize)), "USE",
                kCaptionSize, kButtonFace, manager, "InteractionBtnAction");
    return &drag;
}

}  // namespace content
