/*
 * Assembles the splash scene in code: the loading screen, the main-thread queue, the two global
 * message panels, the sounds, the ads group and the splash handler. Both panel builders follow one
 * pattern: make a canvas, put the controller on its root, build the widgets beneath it, switch the
 * panels off and give the controller pointers to the parts it works with. Nothing here shows a
 * panel again; that is left to other code holding those pointers.
 */
#include "content/SplashScene.h"

#include "content/AdsPackage.h"
#include "content/SoundCatalogue.h"
#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GlobalDataHandler.h"
#include "game/frame/LoadingController.h"
#include "game/frame/MainThreadQueue.h"
#include "game/frame/SplashHandler.h"
#include "game/services/OnEventAd.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

const glm::vec4 kScreenColor{0.05f, 0.06f, 0.08f, 1.0f};
// At 0.7 opacity the shade dims what lies beneath but leaves it visible, unlike the opaque loading
// screen.
const glm::vec4 kShadeColor{0.0f, 0.0f, 0.0f, 0.7f};
const glm::vec4 kWindowColor{0.15f, 0.16f, 0.2f, 1.0f};
const glm::vec4 kTrackColor{0.2f, 0.2f, 0.23f, 1.0f};
const glm::vec4 kButtonColor{0.2f, 0.45f, 0.75f, 1.0f};

// Drawn above every scene's interface; the global panels go above it.
constexpr int kLoadingSortOrder = 100;
constexpr int kGlobalPanelsSortOrder = 200;

// The controller sits on the canvas root and the visible screen is a child of it, so the screen
// can be switched off while the controller's own object stays active.
void BuildLoadingController(UiBuilder& ui) {
    engine::SceneObject& root = ui.MakeCanvas("LoadingController", kLoadingSortOrder);
    auto& loading = root.AddComponent<game::LoadingController>();

    engine::Image& panel = ui.Panel("loadingPnl", root, Layout::Fill(), kScreenColor);
    engine::SceneObject& screen = panel.Owner();
    ui.Label("Title", screen, Layout::At({0.5f, 0.5f}, {0.0f, 160.0f}, {1400.0f, 240.0f}), "PROWL",
             180.0f, engine::FontStyle::Bold, kAccentColor);
    // Starts empty; the controller gets a pointer to it below so that a tip can be set at run
    // time.
    engine::Text& tip =
        ui.Label("tipTxt", screen, Layout::At({0.5f, 0.0f}, {0.0f, 330.0f}, {1600.0f, 150.0f}), "",
                 42.0f, engine::FontStyle::Italic, kDimTextColor);
    engine::Image& track =
        ui.Panel("LoadingBar", screen, Layout::At({0.5f, 0.0f}, {0.0f, 210.0f}, {1300.0f, 40.0f}),
                 kTrackColor);
    engine::Image& fill =
        ui.Panel("loadingFillImg", track.Owner(), Layout::Fill(5.0f), kAccentColor);
    // A filled image is drawn only up to its fill amount, so progress is shown by setting a number
    // from 0 to 1 and not by resizing the bar: 0.25 draws the first quarter. It starts at 0, an
    // empty bar.
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    ui.Label("LoadingLabel", screen, Layout::At({0.5f, 0.0f}, {0.0f, 130.0f}, {600.0f, 60.0f}),
             "Loading...", 38.0f, engine::FontStyle::Normal, kDimTextColor);
    // Shown by each loading run, which is a moment for an interstitial.
    screen.AddComponent<game::OnEventAd>().type = game::OnEventAd::AdType::Int;
    screen.SetActive(false);

    // Plain pointers to objects that live in the scene under the controller's own root; the
    // controller does not own them.
    loading.loadingPnl = &screen;
    loading.loadingFillImg = &fill;
    loading.tipTxt = &tip;
}

// Two panels share one canvas and one handler. The no-internet panel has fixed texts and an OK
// button, while the notification's heading and body start empty and are reached through the
// handler's pointers.
void BuildGlobalDataHandler(UiBuilder& ui) {
    engine::SceneObject& root = ui.MakeCanvas("GlobalDataHandler", kGlobalPanelsSortOrder);
    auto& handler = root.AddComponent<game::GlobalDataHandler>();
    // Both panels use this layout, so a change to the window's size or place affects the two
    // alike.
    const Layout window = Layout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 520.0f});

    // The shade covers the whole screen, so nothing under a panel can be touched.
    engine::SceneObject& noInternet =
        ui.Panel("NoInternetAvaible_panel", root, Layout::Fill(), kShadeColor).Owner();
    engine::SceneObject& noInternetWindow =
        ui.Panel("Window", noInternet, window, kWindowColor).Owner();
    ui.Label("Heading", noInternetWindow,
             Layout::At({0.5f, 1.0f}, {0.0f, -90.0f}, {900.0f, 100.0f}), "No Internet", 64.0f,
             engine::FontStyle::Bold);
    ui.Label("Message", noInternetWindow, Layout::At({0.5f, 0.5f}, {0.0f, 10.0f}, {900.0f, 140.0f}),
             "Check your connection and try again.", 40.0f, engine::FontStyle::Normal,
             kDimTextColor);
    // The last argument names the handler's action as text, so it has to be kept in step with the
    // name the handler uses.
    ui.ButtonTo("NoInternetClose", noInternetWindow,
                Layout::At({0.5f, 0.0f}, {0.0f, 100.0f}, {360.0f, 110.0f}), "OK", 52.0f,
                kButtonColor, &handler, "NoInternetClose");
    noInternet.SetActive(false);

    engine::SceneObject& notification =
        ui.Panel("GameNotification_Panel", root, Layout::Fill(), kShadeColor).Owner();
    engine::SceneObject& notificationWindow =
        ui.Panel("Window", notification, window, kWindowColor).Owner();
    engine::Text& heading = ui.Label("NotificationHeading", notificationWindow,
                                     Layout::At({0.5f, 1.0f}, {0.0f, -90.0f}, {900.0f, 100.0f}), "",
                                     60.0f, engine::FontStyle::Bold);
    engine::Text& body = ui.Label("NotificationBody", notificationWindow,
                                  Layout::At({0.5f, 0.5f}, {0.0f, -40.0f}, {900.0f, 300.0f}), "",
                                  40.0f, engine::FontStyle::Normal, kDimTextColor);
    notification.SetActive(false);

    handler.NoInternetAvaible_panel = &noInternet;
    handler.GameNotification_Panel = &notification;
    handler.NotificationHeading = &heading;
    handler.NotificationBody = &body;
}

}  // namespace

// The SplashHandler comes last, so the loading controller, the queue, the global panels, the
// sounds and the ads group have been built by the time it is added. Keep new objects that the
// splash sequence relies on above it.
void BuildSplashScene(engine::Scene& scene) {
    UiBuilder ui(scene);
    BuildLoadingController(ui);
    scene.CreateObject("MainThreadQueue").AddComponent<game::MainThreadQueue>();
    BuildGlobalDataHandler(ui);
    // Adds nothing when a sound collection already exists, so building this scene again does not
    // make a second one.
    BuildSoundCollection(scene);
    BuildAdsPackageGroup(scene);
    scene.CreateObject("SplashHandler").AddComponent<game::SplashHandler>();
}

}  // namespace content
