#pragma once

#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <glm/glm.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/input/Keyboard.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/App.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TaskPool.h"
#include "engine/vehicle/VehicleSystem.h"

namespace engine {
class Renderer;
class Screen;
class Window;
}  // namespace engine

namespace game {
struct StorageDetails;
}

namespace bench {

// A fresh data folder for one benchmark under /tmp, emptied first.
[[nodiscard]] std::string FreshFolder(const char* name);

// The gameplay scene on an engine with the systems the host gives a headless run (the silent
// audio device among them), in a data folder of its own: every start is a new game unless a save
// is written first. Drawn, it also has what a windowed run has: SDL's offscreen window at the
// screen's size, drawn and swapped every frame.
class BenchGame {
public:
    static constexpr float kDelta = 1.0f / 60.0f;
    enum class Drawing { None, OffscreenWindow };

    explicit BenchGame(const std::string& folder, Drawing drawing = Drawing::None);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // False when the window or its renderer could not start (only when drawn).
    [[nodiscard]] bool Ready() const { return ready_; }
    [[nodiscard]] engine::Engine& GetEngine() { return engine_; }
    [[nodiscard]] engine::Renderer* GetRenderer() { return renderer_.get(); }

    // Puts a saved game into the data folder for the next start to restore.
    [[nodiscard]] bool WriteSave(const game::StorageDetails& save) const;
    void Start();
    void Frame();
    void Frames(int count);

    // Out of the car and into House1's living room, behind its front door, facing `yaw` degrees
    // when given (0 looks into the room, 180 at the front door); its items are made on this
    // first entry.
    void WalkIntoHouse1(std::optional<float> yaw = std::nullopt);
    // Out of the car, on the sidewalk in front of House1, walking west along the street.
    void StartWalk();
    // The own car back at its parking place, at rest, engine running, the throttle key held.
    void RestartDrive();
    [[nodiscard]] float DrivenSpeed() const;

private:
    engine::DataFolder dataFolder_;
    engine::Preferences prefs_;
    engine::App app_;
    engine::TaskPool pool_{2};
    engine::Engine engine_;
    engine::AudioDevice audio_;
    engine::PhysicsWorld physics_{engine_};
    engine::VehicleSystem vehicles_{engine_};
    engine::Keyboard keyboard_;
    // Drawn runs only; the window outlives the renderer, which owns GL objects of its context.
    std::unique_ptr<engine::Screen> screen_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    bool ready_ = true;
};

// Times the drawn game's frames, each waited for by a one-pixel read-back, and reports the
// frames per second with the last frame's draw calls, triangles and lights.
void TimeDrawnFrames(benchmark::State& state, BenchGame& game);

}  // namespace bench
