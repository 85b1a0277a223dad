#include "content/PlayerHud.h"

#include <cstdint>
#include <string>
#include <vector>

#include "content/CarControlPanel.h"
#include "content/ComputerPanel.h"
#include "content/HandSlotsPanel.h"
#include "content/InventoryScreen.h"
#include "content/LocationPickerPanel.h"
#include "content/LockpickingPanel.h"
#include "content/PauseMenuPanel.h"
#include "content/PawnShopPanel.h"
#include "content/RewardOfferPanel.h"
#include "content/SettingsPanel.h"
#include "content/SleepPanel.h"
#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/OnScreenStickZone.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ComputerPanelHandler.h"
#include "game/economy/PawnShopUIHandler.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/items/PlayerInventoryUIHandler.h"
#include "game/minigames/LPLockpicking.h"
#include "game/player/FPSUIDrag.h"
#include "game/services/UnlockCharacterPanel.h"
#include "game/time/SleepPanelHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/LocationChangerPanelHandler.h"
#include "game/ui/SettingPanelHandler.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

const glm::vec4 kButtonFace(0.1f, 0.12f, 0.16f, 0.55f);
const glm::vec4 kStripFace(0.06f, 0.07f, 0.1f, 0.7f);
const glm::vec4 kAdBadge(0.85f, 0.62f, 0.1f, 0.95f);
const glm::vec4 kStickBase(0.1f, 0.12f, 0.16f, 0.35f);
const glm::vec4 kStickKnob(0.85f, 0.88f, 0.92f, 0.6f);
const glm::vec4 kGaugeBack(0.2f, 0.22f, 0.26f, 0.9f);
const glm::vec4 kGaugeFill(0.35f, 0.75f, 0.35f, 1.0f);
const glm::vec4 kAnswerFace(0.2f, 0.6f, 0.25f, 0.95f);
const glm::vec4 kCoinColor(0.95f, 0.78f, 0.2f, 1.0f);
constexpr float kButtonSize = 190.0f;
constexpr float kCaptionSize = 34.0f;
constexpr float kSmallCaptionSize = 28.0f;
constexpr int kSpriteSize = 64;
constexpr float kSpriteCorner = 14.0f;

// A rounded square of one colour, for a button face.
std::vector<std::uint8_t> RoundedSquare(glm::u8vec4 colour) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSpriteSize * kSpriteSize) * 4, 0);
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            // Distance of the pixel centre from the inner square the corners are rounded about.
            const glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const glm::vec2 inner =
                glm::clamp(centre, glm::vec2(kSpriteCorner),
                           glm::vec2(static_cast<float>(kSpriteSize) - kSpriteCorner));
            if (glm::distance(centre, inner) > kSpriteCorner) continue;
            const std::size_t at = (static_cast<std::size_t>(y) * kSpriteSize + x) * 4;
            for (int c = 0; c < 4; ++c) pixels[at + c] = colour[c];
        }
    }
    return pixels;
}

// The face's own colours come from its sprite, so it is drawn untinted.
void UseSpriteFace(engine::Image& face) {
    face.color = glm::vec4(1.0f);
    face.sprite = kHudButtonSprite;
}

// A held button that stands for a device control, so a touch is the same as that key or pad
// button to the input actions.
engine::Image& HoldButton(UiBuilder& ui, const std::string& name, engine::SceneObject& parent,
                          const glm::vec2& position, const std::string& caption,
                          const std::string& controlPath) {
    engine::Image& face = ui.Panel(
        name, parent, Layout::At({1.0f, 0.0f}, position, glm::vec2(kButtonSize)), kButtonFace);
    UseSpriteFace(face);
    face.Owner().AddComponent<engine::OnScreenButton>().controlPath = controlPath;
    ui.Label("Caption", face.Owner(), Layout::Fill(), caption, kCaptionSize,
             engine::FontStyle::Bold);
    return face;
}

engine::Image& FaceOf(engine::Button& button) {
    engine::Image& face = *button.Owner().GetComponent<engine::Image>();
    UseSpriteFace(face);
    return face;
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

// The stick, the look region, the action buttons, the drop button and the aim dot.
engine::Ref<game::FPSUIDrag> BuildOnFootControls(UiBuilder& ui, engine::SceneObject& controls,
                                                 const engine::Ref<engine::Component>& manager,
                                                 game::CanvasManager& canvas) {
    // First, so the buttons above it take their own touches.
    engine::Image& lookRegion =
        ui.Panel("fpsUIDrag", controls, {{0.5f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
                 glm::vec4(0.0f));
    auto& drag = lookRegion.Owner().AddComponent<game::FPSUIDrag>();
    // The left half walks wherever a touch begins on free screen; a touch that begins on a
    // button there stays the button's.
    engine::Image& walkRegion =
        ui.Panel("joystickZone", controls, {{0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
                 glm::vec4(0.0f));

    // What the player aims at sits under this dot.
    engine::Image& aimDot =
        ui.Panel("aimDot", controls, Layout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {12.0f, 12.0f}),
                 glm::vec4(1.0f, 1.0f, 1.0f, 0.85f));
    aimDot.receivesTouches = false;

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
    canvas.joystick = &stick;
    walkRegion.Owner().AddComponent<engine::OnScreenStickZone>().stick = &stick;

    canvas.jumpBtnImg =
        &HoldButton(ui, "jumpBtnImg", controls, {-180.0f, 200.0f}, "JUMP", "<Keyboard>/space");
    canvas.sprintBtnImg =
        &HoldButton(ui, "sprintBtnImg", controls, {-180.0f, 420.0f}, "RUN", "<Gamepad>/buttonEast");
    engine::Button& crouch =
        ui.ButtonTo("crouchBtnImg", controls,
                    Layout::At({1.0f, 0.0f}, {-400.0f, 150.0f}, glm::vec2(kButtonSize)), "CROUCH",
                    kCaptionSize, kButtonFace, manager, "CrouchBtnAction");
    canvas.crouchBtnImg = &FaceOf(crouch);
    engine::Button& use =
        ui.ButtonTo("interactBtnImg", controls,
                    Layout::At({1.0f, 0.0f}, {-400.0f, 370.0f}, glm::vec2(kButtonSize)), "USE",
                    kCaptionSize, kButtonFace, manager, "InteractionBtnAction");
    canvas.interactBtnImg = &FaceOf(use);
    for (std::string* released : {&canvas.crouchUnPressSP, &canvas.jumpUnPressSP,
                                  &canvas.interactUnPressSP, &canvas.sprintUnPressSP}) {
        *released = kHudButtonSprite;
    }
    for (std::string* pressed : {&canvas.courchPressSP, &canvas.jumpPressSP,
                                 &canvas.interactPressSP, &canvas.sprintPressSP}) {
        *pressed = kHudButtonPressedSprite;
    }

    // Shown while a borrowed car is aimed at: it uses the car like the use button does. The
    // badges mark a car that a short advertisement unlocks.
    engine::Button& drive =
        ui.ButtonTo("rewardedCarBtn", controls,
                    Layout::At({1.0f, 0.0f}, {-620.0f, 370.0f}, glm::vec2(kButtonSize)), "DRIVE",
                    kCaptionSize, kButtonFace, manager, "InteractionBtnAction");
    canvas.rewardedCarBtn = &drive.Owner();
    canvas.rewardedCarBtnAdIcon = &AdBadge(ui, drive.Owner(), "rewardedCarBtnAdIcon");
    canvas.interactBtnAdIcon = &AdBadge(ui, use.Owner(), "interactBtnAdIcon");
    drive.Owner().SetActive(false);

    // Beside the use button, where the thumb already is while carrying.
    engine::Button& drop = ui.ButtonTo(
        "dropBtnObj", controls, Layout::At({1.0f, 0.0f}, {-620.0f, 150.0f}, glm::vec2(kButtonSize)),
        "DROP", kCaptionSize, kButtonFace, &canvas, "OnDropBtnPressed");
    canvas.dropBtnObj = &drop.Owner();
    drop.Owner().SetActive(false);
    return &drag;
}

// Down the top right: the coins, the bag gauge, then the menu and settings buttons; the clock at
// the top left, under the car's exit button (the car's mode buttons take the middle).
void BuildStatusBar(UiBuilder& ui, engine::SceneObject& shared, game::CanvasManager& canvas) {
    engine::Image& coins =
        ui.Panel("coinsPnl", shared, Layout::At({1.0f, 1.0f}, {-180.0f, -60.0f}, {320.0f, 84.0f}),
                 kStripFace);
    coins.receivesTouches = false;
    canvas.totalCoinsTxt = &ui.Label("totalCoinsTxt", coins.Owner(), Layout::Fill(10.0f), "$0",
                                     48.0f, engine::FontStyle::Bold, kCoinColor);

    // The gauge is the bag button: a tap opens the bag.
    engine::Button& bag = ui.ButtonTo("playerInventoryBtn", shared,
                                      Layout::At({1.0f, 1.0f}, {-180.0f, -165.0f}, {320.0f, 96.0f}),
                                      "", kCaptionSize, kStripFace, &canvas, "OpenPlayerInventory");
    ui.Label("bagCaption", bag.Owner(), Layout::At({0.0f, 0.5f}, {50.0f, 0.0f}, {90.0f, 60.0f}),
             "BAG", kSmallCaptionSize, engine::FontStyle::Bold);
    engine::Image& back =
        ui.Panel("playerInventoryFillBack", bag.Owner(),
                 Layout::At({0.0f, 0.5f}, {190.0f, 16.0f}, {190.0f, 22.0f}), kGaugeBack);
    back.receivesTouches = false;
    engine::Image& fill =
        ui.Panel("playerInventoryFillImg", back.Owner(), Layout::Fill(), kGaugeFill);
    fill.receivesTouches = false;
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    canvas.playerInventoryFillImg = &fill;
    canvas.playerInventoryTotalCashTxt =
        &ui.Label("playerInventoryTotalCashTxt", bag.Owner(),
                  Layout::At({0.0f, 0.5f}, {190.0f, -20.0f}, {190.0f, 40.0f}), "$0",
                  kSmallCaptionSize, engine::FontStyle::Normal, kCoinColor);

    engine::Image& clock =
        ui.Panel("timePnl", shared, Layout::At({0.0f, 1.0f}, {180.0f, -175.0f}, {280.0f, 84.0f}),
                 kStripFace);
    clock.receivesTouches = false;
    engine::Image& dial =
        ui.Panel("timeImgFill", clock.Owner(),
                 Layout::At({0.0f, 0.5f}, {50.0f, 0.0f}, {60.0f, 60.0f}), kAccentColor);
    dial.receivesTouches = false;
    dial.type = engine::ImageType::Filled;
    dial.fillMethod = engine::FillMethod::Radial360;
    canvas.timeImgFill = &dial;
    canvas.timeTxt = &ui.Label("timeTxt", clock.Owner(),
                               Layout::At({0.0f, 0.5f}, {175.0f, 0.0f}, {170.0f, 70.0f}), "", 40.0f,
                               engine::FontStyle::Bold);

    ui.ButtonTo("settingBtn", shared, Layout::At({1.0f, 1.0f}, {-120.0f, -265.0f}, {200.0f, 80.0f}),
                "SETTINGS", kSmallCaptionSize, kStripFace, &canvas, "OpenSettingPnl");
    ui.ButtonTo("menuBtn", shared, Layout::At({1.0f, 1.0f}, {-310.0f, -265.0f}, {160.0f, 80.0f}),
                "MENU", kSmallCaptionSize, kStripFace, &canvas, "GotoMainMenu");
}

// The incoming call, under the clock: the answer button while the phone rings, then who calls.
void BuildCallPanel(UiBuilder& ui, engine::SceneObject& canvasRoot, game::CanvasManager& canvas) {
    engine::Image& panel =
        ui.Panel("callPnl", canvasRoot, Layout::At({0.5f, 1.0f}, {0.0f, -230.0f}, {800.0f, 190.0f}),
                 kStripFace);
    canvas.callPnl = &panel.Owner();
    engine::Text& description =
        ui.Label("callPnlDescription", panel.Owner(), Layout::Fill(), "", 32.0f);
    canvas.callPnlDescription = &description;
    panel.Owner().SetActive(false);
    // Shown by whoever rings, and hidden once answered; the panel itself shows after that.
    engine::Image& answer =
        ui.Panel("pickCallButton", canvasRoot,
                 Layout::At({0.5f, 1.0f}, {0.0f, -230.0f}, {360.0f, 130.0f}), kAnswerFace);
    canvas.pickCallButton = &answer.Owner().AddComponent<engine::Button>();
    ui.Label("Caption", answer.Owner(), Layout::Fill(), "ANSWER", kCaptionSize,
             engine::FontStyle::Bold);
    answer.Owner().SetActive(false);
    // Apart from the panel, so hiding the panel never cuts the voice short.
    canvas.callPnlAudioSource = &ui.Element("callPnlAudioSource", canvasRoot, Layout::Fill())
                                     .AddComponent<engine::AudioSource>();
}

// After an arrest or a failed mission: start again from the last save, or leave for the menu.
void BuildCheckpointPanel(UiBuilder& ui, engine::SceneObject& canvasRoot,
                          game::CanvasManager& canvas) {
    engine::Image& panel = ui.Panel("loadCheckpointPnl", canvasRoot, Layout::Fill(),
                                    glm::vec4(0.0f, 0.0f, 0.0f, 0.8f));
    canvas.loadCheckpointPnl = &panel.Owner();
    ui.Label("title", panel.Owner(), Layout::At({0.5f, 0.5f}, {0.0f, 200.0f}, {1400.0f, 120.0f}),
             "Start again from your last save?", 64.0f, engine::FontStyle::Bold, kAccentColor);
    engine::Image& load =
        ui.Panel("loadCheckpointBtn", panel.Owner(),
                 Layout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 130.0f}), kAnswerFace);
    canvas.loadCheckpointBtn = &load.Owner().AddComponent<engine::Button>();
    ui.Label("Caption", load.Owner(), Layout::Fill(), "LOAD CHECKPOINT", 44.0f,
             engine::FontStyle::Bold);
    ui.ButtonTo("mainMenuBtn", panel.Owner(),
                Layout::At({0.5f, 0.5f}, {0.0f, -180.0f}, {560.0f, 110.0f}), "MAIN MENU", 40.0f,
                kButtonFace, &canvas, "GotoMainMenu");
    panel.Owner().SetActive(false);
}

// The lessons' dark layer, the copy button's manager and the look-alike buttons they point at.
void InstantiateTutorialOverlay(engine::Scene& scene, engine::SceneObject& canvas,
                                const engine::Ref<engine::Component>& manager) {
    engine::Engine& engine = scene.GetEngine();
    const engine::Result<engine::Template> overlay =
        engine::SceneReader::TemplateFile(engine, "templates/ui/Tutorial.json");
    if (!overlay) {
        engine::Log::Error("{}", overlay.Error());
        return;
    }
    const engine::SceneObject& root = engine.Instantiate(*overlay, &canvas.GetTransform());
    // The look-alike crouches as the real button does.
    for (auto* dummy : root.GetComponentsInChildren<engine::Button>(true))
        dummy->onClick.AddSceneListener(manager, "CrouchBtnAction");
    // The display is made after the scene's references were set, so the registry learns of
    // the overlay here.
    if (auto* registry = scene.FindObjectOfType<game::SingletonManager>(true))
        registry->tutorialManager = root.GetComponent<game::TutorialManager>();
}

}  // namespace

void AddHudSprites(engine::SpriteAtlas& atlas) {
    atlas.Add(kHudButtonSprite, kSpriteSize, kSpriteSize, RoundedSquare({26, 31, 41, 140}));
    atlas.Add(kHudButtonPressedSprite, kSpriteSize, kSpriteSize,
              RoundedSquare({242, 178, 51, 210}));
}

engine::Ref<game::FPSUIDrag> BuildPlayerHud(engine::Scene& scene,
                                            engine::Ref<game::GameManager> gameManager,
                                            game::CanvasManager& canvasManager) {
    UiBuilder ui(scene);
    engine::SceneObject& canvas = ui.MakeCanvas("HUD", 0);
    engine::SceneObject& controls = ui.Element("playerControlPnlCanvas", canvas, Layout::Fill());
    engine::SceneObject& shared = ui.Element("playerCarActiveObjPnl", canvas, Layout::Fill());
    canvasManager.mainCanvasObj = &canvas;
    canvasManager.playerControlPnlCanvas = &controls;
    canvasManager.playerCarActiveObjPnl = &shared;
    canvasManager.carControlPnl = &BuildCarControlPanel(scene, canvas.GetTransform());

    const engine::Ref<game::FPSUIDrag> drag = BuildOnFootControls(
        ui, controls, engine::Ref<engine::Component>(gameManager), canvasManager);
    BuildStatusBar(ui, shared, canvasManager);
    canvasManager.inHandInventoryHandler = &BuildHandSlotsPanel(scene, canvas);
    BuildCallPanel(ui, canvas, canvasManager);

    // Placed in screen pixels by the display; under the canvas root, whose space that is.
    engine::Image& pointer =
        ui.Panel("locationIconObj", canvas, Layout::At({0.0f, 0.0f}, {0.0f, 0.0f}, {56.0f, 56.0f}),
                 kAccentColor);
    pointer.receivesTouches = false;
    pointer.Owner().SetActive(false);
    canvasManager.locationIconObj = &pointer.Owner();

    canvasManager.playerInventoryUIHandler = &BuildInventoryScreen(scene, canvas);
    canvasManager.settingPnlHandler = &BuildSettingsPanel(scene, canvas);
    canvasManager.locationChangerPanelHandler = &BuildLocationPickerPanel(scene, canvas);
    // After the bag screen, whose row faces the shop's list uses too.
    canvasManager.pawnShopUIHandler = &BuildPawnShopPanel(scene, canvas);
    canvasManager.computerPanelHandler = &BuildComputerPanel(scene, canvas);
    canvasManager.lpLockpicking = &BuildLockpickingPanel(scene, canvas);
    canvasManager.sleepPanelHandler = &BuildSleepPanel(scene, canvas, canvasManager);
    // The panel looks at the bed through the home's bedroom camera.
    if (const engine::Transform* bedroom =
            gameManager && gameManager->mainHouseObj
                ? gameManager->mainHouseObj->GetTransform().Find("bedroomCam")
                : nullptr)
        canvasManager.sleepPanelHandler->cameraObj = &bedroom->Owner();
    canvasManager.unlockCharacterPanel = &BuildUnlockCharacterPanel(scene, canvas);

    // The coins of a sale fly from the middle of the screen into the counter.
    engine::SceneObject& burstObject =
        ui.Element("coinsPartilce", canvas, Layout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f}));
    auto& burst = burstObject.AddComponent<engine::ParticleBurst>();
    burst.color = kCoinColor;
    burst.attractorTarget = &canvasManager.totalCoinsTxt->Owner();
    burstObject.SetActive(false);
    canvasManager.coinsPartilce = &burst;
    canvasManager.coinsPartilceRect = burstObject.GetComponent<engine::RectTransform>();

    // Over every panel, so a lesson can point at a button of any of them.
    InstantiateTutorialOverlay(scene, canvas, engine::Ref<engine::Component>(gameManager));

    // Clear until a task fades it; it never takes a touch.
    engine::Image& fade = ui.Panel("fadeImg", canvas, Layout::Fill(), glm::vec4(0.0f));
    fade.receivesTouches = false;
    canvasManager.fadeImg = &fade;

    BuildCheckpointPanel(ui, canvas, canvasManager);
    BuildPauseMenuPanel(scene, canvas);
    return drag;
}

}  // namespace content
