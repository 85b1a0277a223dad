#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchGame.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace {

// The renderer alone on 500 lit boxes (each its own draw call), drawn at 1280x720 into a
// framebuffer object of SDL's offscreen driver's context: no game, no interface, no swap. The
// read-back of one pixel waits for the frame to finish.
void BM_RenderBoxesIntoAFramebuffer(benchmark::State& state) {
    constexpr int kWidth = 1280, kHeight = 720, kBoxes = 500;
    engine::Window window;
    engine::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.vsync = false;
    settings.offscreen = true;
    if (!window.Open(settings)) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    engine::Engine engine;
    auto renderer = std::make_unique<engine::Renderer>(engine);
    engine::RenderTarget target;
    if (!renderer->InitGraphics() || !target.Create(kWidth, kHeight)) {
        state.SkipWithError("renderer did not start");
        return;
    }
    engine::Scene& scene = engine.Scenes().ActiveScene();
    engine::Camera& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.GetTransform().SetPosition({0.0f, 12.0f, -30.0f});
    camera.GetTransform().LookAt({0.0f, 0.0f, 10.0f});
    scene.CreateObject("Sun").AddComponent<engine::Light>().GetTransform().SetEulerAngles(
        {50.0f, 30.0f, 0.0f});
    auto mesh = std::make_shared<engine::Mesh>(engine::Primitives::Box());
    for (int i = 0; i < kBoxes; ++i) {
        engine::SceneObject& box = scene.CreateObject("Box");
        box.GetTransform().SetPosition(
            {static_cast<float>(i % 25) * 2.0f - 24.0f, 0.0f, static_cast<float>(i / 25) * 2.0f});
        auto material = std::make_shared<engine::Material>(glm::vec4(
            static_cast<float>(i % 7) / 7.0f, 0.5f, static_cast<float>(i % 3) / 3.0f, 1.0f));
        box.AddComponent<engine::MeshRenderer>(mesh, material);
    }
    for (auto _ : state) {
        renderer->Render(target.Framebuffer(), target.Size());
        benchmark::DoNotOptimize(engine::Screenshot::ReadPixels(target.Framebuffer(), {1, 1}));
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = renderer->Stats().drawCalls;
    renderer.reset();
}
BENCHMARK(BM_RenderBoxesIntoAFramebuffer)->Unit(benchmark::kMillisecond)->UseRealTime();

enum class CityView { Parked, OnFoot, Indoors, Door };

// Whole frames of the game as a window shows it, at 1280x720 on SDL's offscreen driver: the game's
// frame, the world with its interface canvases, and the swap; a read-back of one pixel waits for
// each frame to finish. view:0 sits in the parked car, view:1 walks the sidewalk, view:2 stands
// in House1's living room looking into it, view:3 faces its front door from close by, the door
// outlined. Run with LP_NUM_THREADS=0 the software renderer draws on the timed thread, so the
// CPU time is the whole drawing work whatever else the machine runs.
void BM_RenderCityView(benchmark::State& state) {
    const auto view = static_cast<CityView>(state.range(0));
    bench::BenchGame game(bench::FreshFolder("render"), bench::BenchGame::Drawing::OffscreenWindow);
    if (!game.Ready()) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    game.Start();
    game.Frames(60);
    if (view == CityView::OnFoot) {
        game.StartWalk();
        game.Frames(60);
    } else if (view != CityView::Parked) {
        game.WalkIntoHouse1(view == CityView::Door ? 180.0f : 0.0f);
    }
    bench::TimeDrawnFrames(state, game);
}
BENCHMARK(BM_RenderCityView)
    ->ArgName("view")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
