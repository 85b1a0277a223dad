/*
 * Runs the gameplay scene on an engine of its own so that benchmarks can time its frames. The
 * constructor registers systems, types and scenes and, when asked, opens an offscreen window with
 * a renderer. A benchmark then calls Start, advances with Frame or Frames, and uses the placement
 * methods to bring the player or the car to a repeatable spot. Those methods go through
 * SingletonManager::Instance, so they need a started game, and a "w" key they press is not
 * released here.
 */
#include "bench/BenchGame.h"

#include <filesystem>

#include "content/ContentScenes.h"
#include "content/ContentTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/EngineTypes.h"
#include "engine/ui/Screen.h"
#include "engine/vehicle/CarController.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameTypes.h"
#include "game/frame/JsonHelper.h"
#include "game/frame/MainThreadQueue.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageDetails.h"
#include "game/frame/StorageManager.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/PlayerType.h"

namespace bench {

namespace {

const glm::vec3 kInsideHouse1{-47.5f, 1.1f, 14.5f};

engine::AudioDevice::Settings SilentAudio() {
    engine::AudioDevice::Settings settings;
    settings.output = engine::AudioDevice::Output::Silent;
    return settings;
}

}  // namespace

// The path depends on the name alone, so two games alive at once need different names: the second
// call would delete the first one's files. A folder that does not exist yet is no error for
// remove_all.
std::string FreshFolder(const char* name) {
    const std::string folder = std::string("/tmp/prowl-bench-") + name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// audio_ is built from engine_, which works because the header declares engine_ first; members are
// initialised in that order, whatever the order of this list.
BenchGame::BenchGame(const std::string& folder, Drawing drawing)
    : dataFolder_(engine::DataFolder::Resolve(folder)),
      prefs_(folder + "/prefs.json"),
      audio_(engine_, SilentAudio()) {
    // The queue belongs to the process, not to this object, so it is reset here and in the
    // destructor to keep one game's work out of the next.
    game::MainThreadQueue::Reset();
    engine_.Systems().Add(dataFolder_);
    engine_.Systems().Add(prefs_);
    engine_.Systems().Add(app_);
    engine_.Systems().Add(pool_);
    keyboard_.Attach(engine_);
    engine::RegisterEngineTypes(engine_.Types());
    game::RegisterGameTypes(engine_.Types());
    content::RegisterContentTypes(engine_.Types());
    content::RegisterContentScenes(engine_.Scenes());
    // Without drawing, ready_ keeps its initial true and GetRenderer returns null.
    if (drawing == Drawing::None) return;
    screen_ = std::make_unique<engine::Screen>();
    engine_.Systems().Add(*screen_);
    window_ = std::make_unique<engine::Window>();
    renderer_ = std::make_unique<engine::Renderer>(engine_);
    engine::WindowSettings settings;
    settings.width = screen_->Width();
    settings.height = screen_->Height();
    settings.offscreen = true;
    settings.vsync = false;
    // The renderer's graphics are set up only once the window is open, since they need its GL
    // context. On failure neither is attached, so a drawn benchmark has to ask Ready() first.
    ready_ = window_->Open(settings) && renderer_->InitGraphics();
    if (!ready_) return;
    window_->Attach(engine_);
    renderer_->SetWindow(window_.get());
}

BenchGame::~BenchGame() {
    // The engine shuts down while the window and renderer still exist; the renderer goes next, and
    // the window with its context last.
    engine_.Shutdown();
    renderer_.reset();
    window_.reset();
    game::MainThreadQueue::Reset();
}

// False covers both a missing path and a failed write. Call it before Start, because the save is
// restored during the first frame.
bool BenchGame::WriteSave(const game::StorageDetails& save) const {
    const auto path = dataFolder_.PathOf(game::StorageManager::FileName);
    return path && engine::Files::WriteAtomic(*path, game::JsonHelper::ToText(save.ToJson()));
}

void BenchGame::Start() {
    engine_.Scenes().LoadSceneNow("GamePlay");
}

void BenchGame::Frame() {
    // The step is fixed whatever the real time taken: Frames(60) is one second of game time.
    engine_.RunFrame(kDelta);
}

void BenchGame::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void BenchGame::WalkIntoHouse1(std::optional<float> yaw) {
    game::SingletonManager& registry = *game::SingletonManager::Instance;
    registry.canvasManager->SwitchToPlayer();
    game::PlayerScriptsContainer& player = *registry.mainPlayer;
    // The controller is off during the jump and starts again at the new place. The 30 frames
    // afterwards give the house half a second of game time to react.
    player.characterController->SetEnabled(false);
    player.GetTransform().SetPosition(kInsideHouse1);
    if (yaw) player.GetTransform().SetEulerAngles({0.0f, *yaw, 0.0f});
    player.characterController->SetEnabled(true);
    Frames(30);
}

void BenchGame::StartWalk() {
    game::SingletonManager& registry = *game::SingletonManager::Instance;
    // The walking benchmark calls this repeatedly, and from the second call on the player is
    // already on foot.
    if (registry.canvasManager->playerType != game::PlayerType::Human)
        registry.canvasManager->SwitchToPlayer();
    game::PlayerScriptsContainer& player = *registry.mainPlayer;
    const engine::Transform& start = registry.gameManager->playerStartingTrans->GetTransform();
    player.characterController->SetEnabled(false);
    player.GetTransform().SetPosition(start.Position());
    player.GetTransform().SetEulerAngles({0.0f, -90.0f, 0.0f});
    player.characterController->SetEnabled(true);
    keyboard_.SetKey("w", true);
}

void BenchGame::RestartDrive() {
    game::SingletonManager& registry = *game::SingletonManager::Instance;
    engine::SceneObject& car = registry.mainVehicle->Owner();
    const engine::Transform& park = registry.gameManager->carCityPos->GetTransform();
    // No speed is cleared here: switching the car off and on around the move is what has to leave
    // it at rest.
    car.SetActive(false);
    car.GetTransform().SetPosition(park.Position());
    car.GetTransform().SetRotation(park.Rotation());
    car.SetActive(true);
    // Switching a car off stops its engine.
    registry.mainVehicle->vehicleController->StartEngine();
    keyboard_.SetKey("w", true);
}

float BenchGame::DrivenSpeed() const {
    // DrivenCar returns null when no car is driven, which counts as speed 0.
    const engine::CarController* car = vehicles_.DrivenCar();
    return car ? car->Speed() : 0.0f;
}

void TimeDrawnFrames(benchmark::State& state, BenchGame& game) {
    for (auto _ : state) {
        game.Frame();
        // Reading a pixel back makes the CPU wait for the GPU; without it mostly the submission of
        // the frame would be timed.
        benchmark::DoNotOptimize(engine::Screenshot::ReadPixels(0, {1, 1}));
    }
    // The renderer is used unchecked, so pass only a game made with OffscreenWindow.
    const engine::RenderStats& stats = game.GetRenderer()->Stats();
    // kIsRate divides by the elapsed time: 600 frames in 5 s are reported as 120.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["lights"] = stats.localLights;
}

}  // namespace bench
