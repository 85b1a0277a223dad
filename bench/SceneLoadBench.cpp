/*
 * Times scene loads that go through one call, LoadSceneNow, whether the scene comes from content
 * files or from the builder functions here, and separately times reading files into a plan or
 * template without loading a scene. A Loader prepares the engine before each timed loop: it
 * registers the types and scenes, then loads "Splash" once, so the loops measure repeat loads. The
 * code builders follow one pattern: create the object that holds the controller, build its
 * interface, and give the controller pointers to the parts it works with. File sizes are added up
 * after the loop and reported beside the times.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/UiBuilder.h"
#include "content/ContentScenes.h"
#include "content/ContentTypes.h"
#include "content/SoundCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/ContentFolder.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameTypes.h"
#include "game/frame/GlobalDataHandler.h"
#include "game/frame/LoadingController.h"
#include "game/frame/MainMenuController.h"
#include "game/frame/MainThreadQueue.h"
#include "game/frame/SplashHandler.h"

// Loading "Splash" and "MainMenu" from their files against building the same objects in code,
// as the game did before the scenes became files (the builders below are those, kept here as
// the measure).
namespace {

using bench::UiBuilder;

using Layout = UiBuilder::Layout;

const glm::vec4 kAccentColor{0.95f, 0.7f, 0.2f, 1.0f};
const glm::vec4 kDimTextColor{0.75f, 0.77f, 0.8f, 1.0f};
const glm::vec4 kScreenColor{0.05f, 0.06f, 0.08f, 1.0f};
// Black at an alpha of 0.7, so with ordinary blending about 30% of the picture beneath still shows
// through.
const glm::vec4 kShadeColor{0.0f, 0.0f, 0.0f, 0.7f};
const glm::vec4 kWindowColor{0.15f, 0.16f, 0.2f, 1.0f};
const glm::vec4 kTrackColor{0.2f, 0.2f, 0.23f, 1.0f};
const glm::vec4 kButtonColor{0.2f, 0.45f, 0.75f, 1.0f};

// Drawn above every scene's interface; the global panels go above it.
constexpr int kLoadingSortOrder = 100;
constexpr int kGlobalPanelsSortOrder = 200;

// The title, tip, bar and label hang under the panel, not under the canvas root that carries the
// LoadingController. Switching the panel off at the end therefore leaves the controller's own
// object active, and the controller keeps a pointer to the panel's object with which to show it
// again.
void BuildLoadingController(UiBuilder& ui) {
    engine::SceneObject& root = ui.MakeCanvas("LoadingController", kLoadingSortOrder);
    auto& loading = root.AddComponent<game::LoadingController>();

    engine::Image& panel = ui.Panel("loadingPnl", root, Layout::Fill(), kScreenColor);
    engine::SceneObject& screen = panel.Owner();
    ui.Label("Title", screen, Layout::At({0.5f, 0.5f}, {0.0f, 160.0f}, {1400.0f, 240.0f}), "PROWL",
             180.0f, engine::FontStyle::Bold, kAccentColor);
    engine::Text& tip =
        ui.Label("tipTxt", screen, Layout::At({0.5f, 0.0f}, {0.0f, 330.0f}, {1600.0f, 150.0f}), "",
                 42.0f, engine::FontStyle::Italic, kDimTextColor);
    engine::Image& track =
        ui.Panel("LoadingBar", screen, Layout::At({0.5f, 0.0f}, {0.0f, 210.0f}, {1300.0f, 40.0f}),
                 kTrackColor);
    engine::Image& fill =
        ui.Panel("loadingFillImg", track.Owner(), Layout::Fill(5.0f), kAccentColor);
    // The bar grows by its fill amount, not by a change of size: the image is laid out over the
    // track once, and an amount of 0 makes it start empty.
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    ui.Label("LoadingLabel", screen, Layout::At({0.5f, 0.0f}, {0.0f, 130.0f}, {600.0f, 60.0f}),
             "Loading...", 38.0f, engine::FontStyle::Normal, kDimTextColor);
    // Shown by each loading run.
    screen.SetActive(false);

    loading.loadingPnl = &screen;
    loading.loadingFillImg = &fill;
    loading.tipTxt = &tip;
}

// Both panels are built alike: a full-screen shade with a window of 1000 by 520 inside it,
// switched off as soon as it is complete. The handler gets the shade's object, the parent of the
// window, so one switch covers the whole panel. The notification's two texts start empty and are
// reached through the pointers set at the end.
void BuildGlobalDataHandler(UiBuilder& ui) {
    engine::SceneObject& root = ui.MakeCanvas("GlobalDataHandler", kGlobalPanelsSortOrder);
    auto& handler = root.AddComponent<game::GlobalDataHandler>();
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
    // The method is given as text next to the handler's address, so the compiler does not check
    // the name; a rename in the handler has to be followed here.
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

// Registered in Loader as the builder of "CodeSplash", so a load of that name runs it. To stay a
// fair measure against the file version, it has to create the same objects as scenes/Splash.json;
// a change to one side alone makes the two times incomparable.
void CodeSplash(engine::Scene& scene) {
    UiBuilder ui(scene);
    BuildLoadingController(ui);
    scene.CreateObject("MainThreadQueue").AddComponent<game::MainThreadQueue>();
    BuildGlobalDataHandler(ui);
    content::BuildSoundCollection(scene);
    scene.CreateObject("SplashHandler").AddComponent<game::SplashHandler>();
}

const glm::vec4 kBackgroundColor{0.07f, 0.09f, 0.13f, 1.0f};
const glm::vec4 kCoinsBackColor{0.0f, 0.0f, 0.0f, 0.45f};
const glm::vec4 kCoinsColor{1.0f, 0.84f, 0.3f, 1.0f};
const glm::vec4 kPlayColor{0.2f, 0.6f, 0.3f, 1.0f};
const glm::vec4 kQuitColor{0.6f, 0.22f, 0.2f, 1.0f};
const glm::vec4 kQuietButtonColor{0.2f, 0.22f, 0.28f, 1.0f};

// The controller comes first because the coin label is stored in it and the three buttons take its
// address. It sits on an object of its own, outside the canvas. As with the splash scene, what is
// built here has to match scenes/MainMenu.json for the comparison to hold.
void CodeMainMenu(engine::Scene& scene) {
    auto& controller =
        scene.CreateObject("MainMenuController").AddComponent<game::MainMenuController>();
    controller.privacyPolicyUrl = "https://prowl.example/privacy-policy";

    UiBuilder ui(scene);
    engine::SceneObject& canvas = ui.MakeCanvas("MainMenuCanvas", 0);
    ui.Panel("Background", canvas, Layout::Fill(), kBackgroundColor);
    ui.Label("Title", canvas, Layout::At({0.5f, 1.0f}, {0.0f, -230.0f}, {1400.0f, 240.0f}), "PROWL",
             180.0f, engine::FontStyle::Bold, kAccentColor);
    ui.Label("Subtitle", canvas, Layout::At({0.5f, 1.0f}, {0.0f, -380.0f}, {1400.0f, 80.0f}),
             "Break in. Grab the loot. Don't get caught.", 44.0f, engine::FontStyle::Italic,
             kDimTextColor);

    // Anchored at (1, 1) and moved by (-230, -85), that is, back into the canvas from that corner.
    engine::SceneObject& coins =
        ui.Panel("CoinsPanel", canvas,
                 Layout::At({1.0f, 1.0f}, {-230.0f, -85.0f}, {380.0f, 110.0f}), kCoinsBackColor)
            .Owner();
    // Created without text; the controller holds the pointer through which the amount can be
    // written.
    controller.totalCoinsTxt = &ui.Label("totalCoinsTxt", coins, Layout::Fill(), "", 60.0f,
                                         engine::FontStyle::Bold, kCoinsColor);

    ui.ButtonTo("PlayBtnClick", canvas, Layout::At({0.5f, 0.5f}, {0.0f, -90.0f}, {600.0f, 170.0f}),
                "PLAY", 80.0f, kPlayColor, &controller, "PlayBtnClick");
    ui.ButtonTo("QuitApplicationBtnClic", canvas,
                Layout::At({0.5f, 0.5f}, {0.0f, -300.0f}, {440.0f, 130.0f}), "QUIT", 60.0f,
                kQuitColor, &controller, "QuitApplicationBtnClic");
    ui.ButtonTo("PrivacyPolicyBtnClick", canvas,
                Layout::At({0.0f, 0.0f}, {240.0f, 85.0f}, {400.0f, 100.0f}), "Privacy Policy",
                38.0f, kQuietButtonColor, &controller, "PrivacyPolicyBtnClick");
}

// The files a scene reads, for their size.
const std::vector<std::string> kSplashFiles{"scenes/Splash.json",       "templates/ui/Canvas.json",
                                            "templates/ui/Panel.json",  "templates/ui/Label.json",
                                            "templates/ui/Button.json", "ui/Theme.json",
                                            "data/sounds.json"};
// Kept by hand, like the list above: a file the scene starts to read must be added here too, or
// contentBytes comes out too small. The measured time does not depend on the list.
const std::vector<std::string> kMainMenuFiles{
    "scenes/MainMenu.json",    "templates/ui/Canvas.json", "templates/ui/Panel.json",
    "templates/ui/Label.json", "templates/ui/Button.json", "ui/Theme.json"};

// Adds whole bytes and converts once at the end, as benchmark counters hold doubles. An empty list
// gives 0, which is what the code-built scenes report. A missing file makes file_size throw, since
// no error code is passed.
double Bytes(const std::vector<std::string>& files) {
    std::uintmax_t total = 0;
    for (const std::string& file : files)
        total += std::filesystem::file_size(engine::ContentFolder::Current().PathOf(file));
    return static_cast<double>(total);
}

// An engine with every type and scene the game registers, plus the code-built scenes.
class Loader {
public:
    Loader() {
        // The queue's state is static and so outlives any one Loader; resetting it here and again
        // in the destructor keeps one benchmark's state from reaching the next.
        game::MainThreadQueue::Reset();
        // Types are registered before the first load, because a scene file names its components
        // and the reader has to find them.
        engine::RegisterEngineTypes(engine_.Types());
        game::RegisterGameTypes(engine_.Types());
        content::RegisterContentTypes(engine_.Types());
        content::RegisterContentScenes(engine_.Scenes());
        // The code-built scenes get names of their own, so they stand beside the file versions in
        // one engine and LoadScene picks between them by name alone.
        engine_.Scenes().RegisterScene("CodeSplash", CodeSplash);
        engine_.Scenes().RegisterScene("CodeMainMenu", CodeMainMenu);
        // The sound catalogue's clips are read once, by whichever scene comes first.
        engine_.Scenes().LoadSceneNow("Splash");
    }
    ~Loader() {
        // The engine is shut down before the queue is reset, so whatever its objects still do with
        // the queue while stopping is cleared too.
        engine_.Shutdown();
        game::MainThreadQueue::Reset();
    }

    engine::Engine engine_;
};

// Building the Loader and adding up the sizes stay outside the loop. Each pass loads the scene
// again in the same engine, so whatever LoadSceneNow does about the scene from the pass before is
// part of the time.
void LoadScene(benchmark::State& state, const char* scene, const std::vector<std::string>& files) {
    Loader loader;
    for (auto _ : state) loader.engine_.Scenes().LoadSceneNow(scene);
    state.counters["contentBytes"] = Bytes(files);
}

void BM_SplashFromFiles(benchmark::State& state) {
    LoadScene(state, "Splash", kSplashFiles);
}
void BM_SplashFromCode(benchmark::State& state) {
    // No files are read for the scene's layout, so the empty list reports 0 contentBytes.
    LoadScene(state, "CodeSplash", {});
}
void BM_MainMenuFromFiles(benchmark::State& state) {
    LoadScene(state, "MainMenu", kMainMenuFiles);
}
void BM_MainMenuFromCode(benchmark::State& state) {
    LoadScene(state, "CodeMainMenu", {});
}

// Only reading and checking the files, building nothing: what F5 and the start-up check cost.
void BM_ReadMainMenuFiles(benchmark::State& state) {
    Loader loader;
    // The plan lives inside the loop body, so freeing it is timed along with reading it.
    for (auto _ : state) {
        engine::Result<engine::ScenePlan> plan =
            engine::SceneReader(loader.engine_).ReadScene("scenes/MainMenu.json");
        benchmark::DoNotOptimize(plan);
    }
}

// Reading and checking the story's mission list and its cut-scene, building nothing: what each
// load of the gameplay scene and the start-up check spend on them.
void BM_ReadMissionFiles(benchmark::State& state) {
    Loader loader;
    for (auto _ : state) {
        engine::Result<engine::Template> missions =
            engine::SceneReader::TemplateFile(loader.engine_, "missions/Missions.json");
        benchmark::DoNotOptimize(missions);
    }
    state.counters["contentBytes"] = Bytes(
        {"missions/Missions.json", "cutscenes/CottageReveal.json", "cutscenes/SquareWithSal.json"});
}

// Reading and checking the gameplay scene's files (the City with its houses, furniture, cars and
// people, Home, the Pawn Shop, the player, the missions), building nothing: the files' share of
// BM_GamePlayStartUp. `worldBytes` is the size of every scene, template, palette and animator
// file of the content folder.
void BM_ReadGamePlayFiles(benchmark::State& state) {
    Loader loader;
    for (auto _ : state) {
        engine::Result<engine::ScenePlan> plan =
            engine::SceneReader(loader.engine_).ReadScene("scenes/GamePlay.json");
        if (!plan) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError(plan.Error().c_str());
            break;
        }
        benchmark::DoNotOptimize(plan);
    }
    std::uintmax_t bytes = 0;
    int files = 0;
    // Walked once, after the timing. Only these four folders count, so files under "missions",
    // "data" or "ui" are not in the sum. The extension is compared with its dot and in lower case.
    for (const char* folder : {"scenes", "templates", "palettes", "anim"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 engine::ContentFolder::Current().PathOf(folder))) {
            if (entry.path().extension() != ".json") continue;
            bytes += entry.file_size();
            ++files;
        }
    }
    state.counters["worldBytes"] = static_cast<double>(bytes);
    state.counters["worldFiles"] = files;
}

// Without UseRealTime the number of passes is chosen by CPU time, so time spent waiting for the
// disk does not count towards it.
BENCHMARK(BM_SplashFromFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplashFromCode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainMenuFromFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainMenuFromCode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadMainMenuFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadMissionFiles)->Unit(benchmark::kMicrosecond);
// Shown in milliseconds where the others use microseconds; the unit changes only the display.
BENCHMARK(BM_ReadGamePlayFiles)->Unit(benchmark::kMillisecond);

}  // namespace
