#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/ContentScenes.h"
#include "content/ContentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Keyboard.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/App.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TaskPool.h"
#include "engine/scene/EngineTypes.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleSystem.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameTypes.h"
#include "game/frame/MainThreadQueue.h"
#include "game/frame/SingletonManager.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/PlayerType.h"
#include "game/world/HouseHandler.h"
#include "game/world/HouseManager.h"

namespace {

constexpr float kDelta = 1.0f / 60.0f;
// Inside House1's living room, behind its front door.
const glm::vec3 kInsideHouse1{-47.5f, 1.1f, 14.5f};

// Resident memory of this process, in megabytes (0 where /proc is missing).
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

// The gameplay scene on an engine with the systems the host gives it, headless: a fresh data
// folder, so every start is a new game.
class HeadlessGame {
public:
    explicit HeadlessGame(const std::string& folder)
        : dataFolder_(engine::DataFolder::Resolve(folder)), prefs_(folder + "/prefs.json") {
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
    }
    ~HeadlessGame() {
        engine_.Shutdown();
        game::MainThreadQueue::Reset();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void Start() { engine_.Scenes().LoadSceneNow("GamePlay"); }
    void Frame() { engine_.RunFrame(kDelta); }
    // Out of the car and into House1, whose items are made on this first entry.
    void WalkIntoHouse1() {
        game::SingletonManager& registry = *game::SingletonManager::Instance;
        registry.canvasManager->SwitchToPlayer();
        game::PlayerScriptsContainer& player = *registry.mainPlayer;
        player.characterController->SetEnabled(false);
        player.GetTransform().SetPosition(kInsideHouse1);
        player.characterController->SetEnabled(true);
        for (int i = 0; i < 30; ++i) Frame();
    }

    // Out of the car, on the sidewalk in front of House1, walking west along the street.
    void StartWalk() {
        game::SingletonManager& registry = *game::SingletonManager::Instance;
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

    // The own car back at its parking place, at rest, engine running, the throttle key held.
    void RestartDrive() {
        game::SingletonManager& registry = *game::SingletonManager::Instance;
        engine::SceneObject& car = registry.mainVehicle->Owner();
        const engine::Transform& park = registry.gameManager->carCityPos->GetTransform();
        car.SetActive(false);
        car.GetTransform().SetPosition(park.Position());
        car.GetTransform().SetRotation(park.Rotation());
        car.SetActive(true);
        // Switching a car off stops its engine.
        registry.mainVehicle->vehicleController->StartEngine();
        keyboard_.SetKey("w", true);
    }
    [[nodiscard]] float DrivenSpeed() const {
        const engine::CarController* car = vehicles_.DrivenCar();
        return car ? car->Speed() : 0.0f;
    }

private:
    engine::DataFolder dataFolder_;
    engine::Preferences prefs_;
    engine::App app_;
    engine::TaskPool pool_{2};
    engine::Engine engine_;
    engine::PhysicsWorld physics_{engine_};
    engine::VehicleSystem vehicles_{engine_};
    engine::Keyboard keyboard_;
};

std::string FreshFolder(const char* name) {
    const std::string folder = std::string("/tmp/prowl-bench-") + name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// From loading the gameplay scene (the City, Home and Pawn Shop built, the player spawned) to
// the end of its first frame, where the saved game is restored and the player sits in the car.
void BM_GamePlayStartUp(benchmark::State& state) {
    const std::string folder = FreshFolder("startup");
    // The first start grows the process; later ones reuse what the first one freed.
    double grown = 0.0;
    double after = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            std::filesystem::remove_all(folder + "/StorageData.json");
            HeadlessGame game(folder);
            const double before = ResidentMegabytes();
            state.ResumeTiming();
            game.Start();
            game.Frame();
            state.PauseTiming();
            after = ResidentMegabytes();
            grown = std::max(grown, after - before);
        }
        state.ResumeTiming();
    }
    state.counters["scene_MB"] = grown;
    state.counters["process_MB"] = after;
}
BENCHMARK(BM_GamePlayStartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

// One whole headless frame with the player standing in a house that has woken up.
void BM_FrameInsideHouse(benchmark::State& state) {
    HeadlessGame game(FreshFolder("house"));
    game.Start();
    for (int i = 0; i < 5; ++i) game.Frame();
    game.WalkIntoHouse1();
    for (auto _ : state) game.Frame();
}
BENCHMARK(BM_FrameInsideHouse)->Unit(benchmark::kMicrosecond);

// One whole headless frame of the City with the own car accelerating down the main street;
// every four seconds of driving it is put back at its parking place, outside the timing.
void BM_FrameDrivingInTheCity(benchmark::State& state) {
    constexpr int kFramesPerRun = 240;
    HeadlessGame game(FreshFolder("drive"));
    game.Start();
    for (int i = 0; i < 60; ++i) game.Frame();  // parked, engine started
    int frames = 0;
    float topSpeed = 0.0f;
    game.RestartDrive();
    for (auto _ : state) {
        if (++frames == kFramesPerRun) {
            state.PauseTiming();
            game.RestartDrive();
            frames = 0;
            state.ResumeTiming();
        }
        game.Frame();
        topSpeed = std::max(topSpeed, game.DrivenSpeed());
    }
    state.counters["top_kmh"] = topSpeed;
}
BENCHMARK(BM_FrameDrivingInTheCity)->Unit(benchmark::kMicrosecond);

// One whole headless frame of the City with the player walking down the sidewalk; every four
// seconds of walking the walk starts again, outside the timing.
void BM_FrameWalkingInTheCity(benchmark::State& state) {
    constexpr int kFramesPerRun = 240;
    HeadlessGame game(FreshFolder("walk"));
    game.Start();
    for (int i = 0; i < 5; ++i) game.Frame();
    game.StartWalk();
    for (int i = 0; i < 60; ++i) game.Frame();  // the view blended from the car to the eyes
    int frames = 0;
    for (auto _ : state) {
        if (++frames == kFramesPerRun) {
            state.PauseTiming();
            game.StartWalk();
            frames = 0;
            state.ResumeTiming();
        }
        game.Frame();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWalkingInTheCity)->Unit(benchmark::kMicrosecond);

}  // namespace
