#include "content/LockpickingPanel.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Keyboard.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/LPLockpicking.h"
#include "game/minigames/LPRotateButton.h"
#include "game/ui/CanvasManager.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

const glm::vec4 kBackdrop(0.02f, 0.02f, 0.04f, 0.78f);
const glm::vec4 kLockRim(0.28f, 0.2f, 0.08f, 1.0f);
const glm::vec4 kLockBody(0.55f, 0.41f, 0.16f, 1.0f);
const glm::vec4 kCylinder(0.86f, 0.68f, 0.3f, 1.0f);
const glm::vec4 kKeyway(0.08f, 0.06f, 0.04f, 1.0f);
const glm::vec4 kSteel(0.78f, 0.8f, 0.84f, 1.0f);
const glm::vec4 kGrip(0.22f, 0.24f, 0.28f, 1.0f);
const glm::vec4 kRotateFace(0.2f, 0.45f, 0.3f, 0.95f);
const glm::vec4 kCancelFace(0.55f, 0.16f, 0.14f, 0.95f);
constexpr float kTitleSize = 52.0f;
constexpr float kHintSize = 40.0f;
constexpr float kCaptionSize = 34.0f;
constexpr float kRotateCaptionSize = 52.0f;
// The lock's centre, left of the screen's so the ROTATE button has room on the right.
constexpr glm::vec2 kLockCentre{-160.0f, 40.0f};
constexpr float kRimSize = 640.0f;
constexpr float kBodySize = 600.0f;
constexpr float kCylinderSize = 420.0f;
// The pick: a shaft from the lock's centre out to the grip, and a short tip into the keyway.
constexpr float kShaftLength = 400.0f;
constexpr float kShaftWidth = 16.0f;
constexpr float kTipLength = 70.0f;
constexpr glm::vec2 kGripSize{120.0f, 46.0f};
// Seconds of the animations: the cylinder's pop on a win, the lock sinking on a cancel (as long
// as the panel stays up).
constexpr float kWinPopTime = 0.45f;
constexpr float kCloseTime = 0.5f;

constexpr const char* kDiscSprite = "lockpicking_disc";

// A white disc with a soft edge, tinted by each image that uses it.
void ProvideDisc(engine::Engine& engine) {
    engine::SpriteAtlas* atlas = engine.Systems().Get<engine::SpriteAtlas>();
    if (!atlas || atlas->Find(kDiscSprite)) return;
    constexpr int kSide = 128;
    constexpr float kRadius = kSide / 2.0f - 1.0f;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSide * kSide) * 4, 255);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const glm::vec2 offset(static_cast<float>(x) + 0.5f - kSide / 2.0f,
                                   static_cast<float>(y) + 0.5f - kSide / 2.0f);
            const float cover = std::clamp(kRadius - glm::length(offset) + 0.5f, 0.0f, 1.0f);
            pixels[(static_cast<std::size_t>(y) * kSide + x) * 4 + 3] =
                static_cast<std::uint8_t>(cover * 255.0f);
        }
    }
    atlas->Add(kDiscSprite, kSide, kSide, std::move(pixels));
    atlas->Pack();
}

engine::Image& Disc(UiBuilder& ui, const std::string& name, engine::SceneObject& parent,
                    const Layout& layout, const glm::vec4& color) {
    engine::Image& disc = ui.Panel(name, parent, layout, color);
    disc.sprite = kDiscSprite;
    disc.receivesTouches = false;
    return disc;
}

// "Win": the cylinder pops out and settles. "Deactivate": the whole lock sinks while the panel
// closes, and is back at rest ("Idle") by the next attempt.
std::shared_ptr<const engine::AnimatorController> LockAnimations() {
    auto controller = std::make_shared<engine::AnimatorController>("Lockpicking");
    const int layer = controller->AddLayer("Base Layer");
    auto scale = [](const char* target, float from, float to, float duration) {
        return engine::AnimatorMotion{.target = target,
                                      .property = engine::MotionProperty::Scale,
                                      .from = glm::vec3(from, from, 1.0f),
                                      .to = glm::vec3(to, to, 1.0f),
                                      .duration = duration,
                                      .ease = engine::Ease::InOut};
    };
    controller->AddState(layer, {"Idle", {scale("lock", 1.0f, 1.0f, 0.0f)}});
    controller->AddState(layer, {"Win", {scale("lock/cylinder", 1.2f, 1.0f, kWinPopTime)}});
    controller->AddState(layer, {"Deactivate", {scale("lock", 1.0f, 0.9f, kCloseTime)}});
    controller->AddTransition(layer, {.from = "Deactivate", .to = "Idle", .exitTime = 1.0f});
    return controller;
}

// The pick under its turning element: shaft and grip towards the handle's side, the tip the
// other way, into the keyway. At angle 0 the grip points left, at 90 straight down.
engine::SceneObject& BuildPick(UiBuilder& ui, engine::SceneObject& model) {
    ui.Panel("shaft", model,
             Layout::At({0.5f, 0.5f}, {-kShaftLength / 2.0f, 0.0f}, {kShaftLength, kShaftWidth}),
             kSteel)
        .receivesTouches = false;
    ui.Panel("grip", model,
             Layout::At({0.5f, 0.5f}, {-kShaftLength - kGripSize.x / 2.0f, 0.0f}, kGripSize), kGrip)
        .receivesTouches = false;
    ui.Panel("tip", model,
             Layout::At({0.5f, 0.5f}, {kTipLength / 2.0f, 0.0f}, {kTipLength, kShaftWidth}), kSteel)
        .receivesTouches = false;
    return model;
}

}  // namespace

game::LPLockpicking& BuildLockpickingPanel(engine::Scene& scene, engine::SceneObject& hudCanvas) {
    ProvideDisc(scene.GetEngine());
    UiBuilder ui(scene);
    // The backdrop takes the touches that would otherwise reach the controls below.
    engine::SceneObject& panel =
        ui.Panel("lpLockpicking", hudCanvas, Layout::Fill(), kBackdrop).Owner();
    auto& lock = panel.AddComponent<game::LPLockpicking>();

    ui.Label("Title", panel, Layout::At({0.5f, 1.0f}, {0.0f, -70.0f}, {800.0f, 80.0f}),
             "PICK THE LOCK", kTitleSize, engine::FontStyle::Bold, kAccentColor);
    const bool keyboard = scene.GetEngine().Systems().Get<engine::Keyboard>() != nullptr;
    ui.Label("hint", panel, Layout::At({0.5f, 1.0f}, {0.0f, -150.0f}, {1400.0f, 60.0f}),
             keyboard ? "Move the pointer to find the spot - hold A to turn"
                      : "Slide to find the spot - hold ROTATE to turn",
             kHintSize, engine::FontStyle::Normal, kDimTextColor);

    engine::SceneObject& lockGroup =
        ui.Element("lock", panel, Layout::At({0.5f, 0.5f}, kLockCentre, glm::vec2(kRimSize)));
    Disc(ui, "rim", lockGroup, Layout::At({0.5f, 0.5f}, {}, glm::vec2(kRimSize)), kLockRim);
    Disc(ui, "body", lockGroup, Layout::At({0.5f, 0.5f}, {}, glm::vec2(kBodySize)), kLockBody);
    engine::Image& cylinder =
        Disc(ui, "cylinder", lockGroup, Layout::At({0.5f, 0.5f}, {}, glm::vec2(kCylinderSize)),
             kCylinder);
    ui.Panel("keyway", cylinder.Owner(), Layout::At({0.5f, 0.5f}, {0.0f, 20.0f}, {44.0f, 200.0f}),
             kKeyway)
        .receivesTouches = false;
    Disc(ui, "keywayRound", cylinder.Owner(),
         Layout::At({0.5f, 0.5f}, {0.0f, -80.0f}, {70.0f, 70.0f}), kKeyway);
    lock.cylinder = cylinder.Rect();

    engine::SceneObject& pick =
        ui.Element("lockpick", lockGroup, Layout::At({0.5f, 0.5f}, {}, {kShaftWidth, kShaftWidth}));
    engine::SceneObject& model = BuildPick(
        ui, ui.Element("lockpickOrignalObj", pick, Layout::At({0.5f, 0.5f}, {}, {1.0f, 1.0f})));
    lock.lockpick = pick.GetComponent<engine::RectTransform>();
    lock.lockpickOrignalObj = &model;

    // Where there is a keyboard its key turns the lock, and a pointer pressing a button would
    // only swing the pick away: the ROTATE control is for touch screens.
    if (!keyboard) {
        engine::Image& rotate =
            Disc(ui, "rotateButton", panel,
                 Layout::At({1.0f, 0.5f}, {-300.0f, -80.0f}, {340.0f, 340.0f}), kRotateFace);
        rotate.receivesTouches = true;
        rotate.Owner().AddComponent<game::LPRotateButton>().lock = &lock;
        ui.Label("Caption", rotate.Owner(), Layout::Fill(), "ROTATE", kRotateCaptionSize,
                 engine::FontStyle::Bold);
    }

    game::CanvasManager* display = scene.FindObjectOfType<game::CanvasManager>(true);
    if (!display) engine::Log::Warning("No display for the lockpicking panel's cancel button");
    ui.ButtonTo("cancelBtn", panel, Layout::At({1.0f, 1.0f}, {-140.0f, -80.0f}, {240.0f, 110.0f}),
                "CANCEL", kCaptionSize, kCancelFace, engine::Ref<engine::Component>(display),
                "CancelUnlockDoorLvl1");

    lock.anim = &panel.AddComponent<engine::Animator>(LockAnimations());
    lock.audioSource = &panel.AddComponent<engine::AudioSource>();
    lock.rotateSound = engine::LoadGeneratedSound("lock_turn");
    lock.clickSound = engine::LoadGeneratedSound("lock_click");
    lock.winSound = engine::LoadGeneratedSound("lock_open");

    panel.SetActive(false);
    return lock;
}

}  // namespace content
