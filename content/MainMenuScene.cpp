/*
 * Builds the main menu in code on a single canvas. The controller is created first because the
 * buttons take its address as their target. UiBuilder then adds the background, titles, coin
 * counter and buttons, while the controller receives pointers to the coin label and the settings
 * panel's handler.
 */
#include "content/MainMenuScene.h"

#include "content/SettingsPanel.h"
#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/MainMenuController.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

const glm::vec4 kBackgroundColor{0.07f, 0.09f, 0.13f, 1.0f};
const glm::vec4 kCoinsBackColor{0.0f, 0.0f, 0.0f, 0.45f};
const glm::vec4 kCoinsColor{1.0f, 0.84f, 0.3f, 1.0f};
const glm::vec4 kPlayColor{0.2f, 0.6f, 0.3f, 1.0f};
const glm::vec4 kQuitColor{0.6f, 0.22f, 0.2f, 1.0f};
const glm::vec4 kQuietButtonColor{0.2f, 0.22f, 0.28f, 1.0f};

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
    auto& controller =
        scene.CreateObject("MainMenuController").AddComponent<game::MainMenuController>();
    controller.privacyPolicyUrl = PrivacyPolicyUrl;

    UiBuilder ui(scene);
    engine::SceneObject& canvas = ui.MakeCanvas("MainMenuCanvas", 0);
    ui.Panel("Background", canvas, Layout::Fill(), kBackgroundColor);
    // The first pair is the anchor, from (0, 0) at the bottom left to (1, 1) at the top right.
    // Offsets therefore point inwards: negative y from the top edge, negative x from the right
    // one.
    ui.Label("Title", canvas, Layout::At({0.5f, 1.0f}, {0.0f, -230.0f}, {1400.0f, 240.0f}), "PROWL",
             180.0f, engine::FontStyle::Bold, kAccentColor);
    ui.Label("Subtitle", canvas, Layout::At({0.5f, 1.0f}, {0.0f, -380.0f}, {1400.0f, 80.0f}),
             "Break in. Grab the loot. Don't get caught.", 44.0f, engine::FontStyle::Italic,
             kDimTextColor);

    // Owner() gives the object behind the panel, which becomes the label's parent, so
    // Layout::Fill() below covers this small backing and not the whole canvas.
    engine::SceneObject& coins =
        ui.Panel("CoinsPanel", canvas,
                 Layout::At({1.0f, 1.0f}, {-230.0f, -85.0f}, {380.0f, 110.0f}), kCoinsBackColor)
            .Owner();
    // The controller keeps this label's address, so anything that removes or replaces the label
    // must update the pointer too.
    controller.totalCoinsTxt = &ui.Label("totalCoinsTxt", coins, Layout::Fill(), "", 60.0f,
                                         engine::FontStyle::Bold, kCoinsColor);

    // The click target is named by a string, so the compiler does not notice if the controller's
    // name for it changes.
    ui.ButtonTo("PlayBtnClick", canvas, Layout::At({0.5f, 0.5f}, {0.0f, -90.0f}, {600.0f, 170.0f}),
                "PLAY", 80.0f, kPlayColor, &controller, "PlayBtnClick");
    ui.ButtonTo("QuitApplicationBtnClic", canvas,
                Layout::At({0.5f, 0.5f}, {0.0f, -300.0f}, {440.0f, 130.0f}), "QUIT", 60.0f,
                kQuitColor, &controller, "QuitApplicationBtnClic");
    ui.ButtonTo("PrivacyPolicyBtnClick", canvas,
                Layout::At({0.0f, 0.0f}, {240.0f, 85.0f}, {400.0f, 100.0f}), "Privacy Policy",
                38.0f, kQuietButtonColor, &controller, "PrivacyPolicyBtnClick");
    ui.ButtonTo("OpenSettingPnl", canvas,
                Layout::At({1.0f, 0.0f}, {-220.0f, 85.0f}, {360.0f, 100.0f}), "SETTINGS", 38.0f,
                kQuietButtonColor, &controller, "OpenSettingPnl");
    // Over everything else, so it takes every touch while it is open.
    controller.settingPnlHandler = &BuildSettingsPanel(scene, canvas);
}

}  // namespace content
