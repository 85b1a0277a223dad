/*
 * Times the renderer on a fixed scene of boxes under one light, drawn into an offscreen target.
 * The window comes first because it brings the OpenGL context that the renderer and target need;
 * the scene is then filled once and stays unchanged while the loop draws it. A failed window,
 * renderer or target skips the benchmark with an error instead of reporting a figure.
 */
#include <benchmark/benchmark.h>

#include <memory>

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

// Frames per second of 500 lit boxes (each its own draw call) at 1280x720 through SDL's
// offscreen driver; the read-back of one pixel waits for the frame to finish.
void BM_RenderBoxes(benchmark::State& state) {
    constexpr int kWidth = 1280, kHeight = 720, kBoxes = 500;
    engine::Window window;
    engine::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    // With vsync on, a frame could wait for the display, and the figure would show the refresh
    // rate instead of the drawing cost.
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
        // Rows of 25, two metres apart and centred on x = 0: box 0 is at (-24, 0, 0) and box 499
        // at (24, 0, 38).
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
    // Destroys the renderer ahead of the target, the engine and the window; left to scope exit,
    // the target would go first.
    renderer.reset();
}
// Real time counts the waits for drawing to finish, which the CPU time of this thread can miss;
// the fps rate is based on it too.
BENCHMARK(BM_RenderBoxes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
