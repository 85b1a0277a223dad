#include "content/PlayerHud.h"

#include <string>

#include "content/CarControlPanel.h"
#include "content/UiBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "game/frame/GameManager.h"
#include "game/player/FPSUIDrag.h"
#include "game/ui/CanvasManager.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

const glm::vec4 kButtonFace(0.1f, 0.12f, 0.16f, 0.55f);
const glm::vec4 kAdBadge(0.85f, 0.62f, 0.1f, 0.95f);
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

// A small "AD" tag on a button's corner, hidden until a locked borrowed car is aimed at.
engine::SceneObject& AdBadge(UiBuilder& ui, engine::SceneObject& button, const std::string& name) {
    engine::Image& badge = ui.Panel(
        name, button, Layout::At({1.0f, 1.0f}, {-20.0f, -20.0f}, {70.0f, 44.0f}), kAdBadge);
    badge.receivesTouches = false;
    ui.Label("Caption", badge.Owner(), Layout::Fill(), "AD", 26.0f, engine::FontStyle::Bold);
    badge.Owner().SetActive(false);
    return badge.Owner();
}

}  // namespace

engine::Ref<game::FPSUIDrag> BuildPlayerHud(engine::Scene& scene,
                                            engine::Ref<game::GameManager> gameManager,
                                            game::CanvasManager& canvasManager) {
    UiBuilder ui(scene);
    engine::SceneObject& canvas = ui.MakeCanvas("HUD", 0);
    engine::SceneObject& controls = ui.Element("playerControlPnlCanvas", canvas, Layout::Fill());
    canvasManager.mainCanvasObj = &canvas;
    canvasManager.playerControlPnlCanvas = &controls;
    canvasManager.playerCarActiveObjPnl =
        &ui.Element("playerCarActiveObjPnl", canvas, Layout::Fill());
    canvasManager.carControlPnl = &BuildCarControlPanel(scene, canvas.GetTransform());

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
    engine::Button& use =
        ui.ButtonTo("interactBtnImg", controls,
                    Layout::At({1.0f, 0.0f}, {-400.0f, 370.0f}, glm::vec2(kButtonSize)), "USE",
                    kCaptionSize, kButtonFace, manager, "InteractionBtnAction");

    // Shown while a borrowed car is aimed at: it uses the car like the use button does. The
    // badges mark a car that a short advertisement unlocks.
    engine::Button& drive =
        ui.ButtonTo("rewardedCarBtn", controls,
                    Layout::At({1.0f, 0.0f}, {-620.0f, 370.0f}, glm::vec2(kButtonSize)), "DRIVE",
                    kCaptionSize, kButtonFace, manager, "InteractionBtnAction");
    canvasManager.rewardedCarBtn = &drive.Owner();
    canvasManager.rewardedCarBtnAdIcon = &AdBadge(ui, drive.Owner(), "rewardedCarBtnAdIcon");
    canvasManager.interactBtnAdIcon = &AdBadge(ui, use.Owner(), "interactBtnAdIcon");
    drive.Owner().SetActive(false);
    return &drag;
}

}  // namespace content
