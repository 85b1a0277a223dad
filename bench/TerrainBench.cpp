#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Pointer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Screen.h"
#include "game/minigames/DiggingMaster.h"
#include "game/minigames/MeshDeformerDynamic.h"

namespace {

constexpr float kDelta = 1.0f / 60.0f;

// A terrain editor of type T after its first frame, under a camera looking straight down at the
// middle of its grid from `height` units up, with the pointer at the middle of the screen.
template <class T>
class TerrainStage {
public:
    TerrainStage(const glm::vec3& middle, float height) {
        engine.Systems().Add(screen);
        pointer.Attach(engine);
        engine::Scene& scene = engine.Scenes().ActiveScene();
        engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition(middle + glm::vec3(0.0f, height, 0.0f));
        cameraObject.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        cameraObject.AddComponent<engine::Camera>();
        pointer.SetPosition(static_cast<float>(screen.Width()) * 0.5f,
                            static_cast<float>(screen.Height()) * 0.5f);
        editor = &scene.CreateObject("Editor").AddComponent<T>();
    }
    ~TerrainStage() {
        engine.Shutdown();
        pointer.Detach();
    }

    // Builds the collider's triangles as the next query or physics step would.
    bool RebuildCollider(const glm::vec3& middle) {
        engine::RaycastHit hit;
        return physics.Raycast(middle + glm::vec3(0.0f, 1.0f, 0.0f), {0.0f, -1.0f, 0.0f}, 2.0f,
                               hit);
    }

    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::Screen screen;
    engine::Pointer pointer;
    T* editor = nullptr;
};

// One hole of radius 1 in the middle of a 10 x 10 field in cells of a tenth of a unit (a
// 100 x 100 grid), with the mesh and the collider rebuilt; every dig starts on the whole field.
void BM_DigOneHole(benchmark::State& state) {
    const glm::vec3 middle{5.0f, 0.0f, 5.0f};
    TerrainStage<game::DiggingMaster> stage(middle, 8.0f);
    stage.editor->meshDetail = 10.0f;
    stage.engine.RunFrame(kDelta);
    const std::vector<glm::vec3> vertices = stage.editor->vertices;
    const std::vector<std::uint32_t> triangles = stage.editor->triangles;
    for (auto _ : state) {
        state.PauseTiming();
        stage.editor->vertices = vertices;
        stage.editor->triangles = triangles;
        state.ResumeTiming();
        benchmark::DoNotOptimize(stage.editor->Dig(middle));
        benchmark::DoNotOptimize(stage.RebuildCollider(middle + glm::vec3(2.0f, 0.0f, 0.0f)));
    }
    state.counters["triangles_left"] = static_cast<double>(stage.editor->triangles.size() / 3);
}
BENCHMARK(BM_DigOneHole)->Unit(benchmark::kMillisecond);

// One frame of the pointer held on a 100 x 100 sheet: the engine's whole frame, with the
// physics step rebuilding the collider from the previous frame's dent, the ray through the
// pointer, the dent and the mesh's upload.
void BM_DentFrame(benchmark::State& state) {
    const glm::vec3 middle{50.0f, 0.0f, 50.0f};
    TerrainStage<game::MeshDeformerDynamic> stage(middle, 40.0f);
    stage.editor->gridSize = 100;
    stage.editor->deformRadius = 3.0f;
    stage.editor->deformStrength = 0.001f;
    stage.engine.RunFrame(kDelta);
    stage.pointer.SetDown(true);
    for (auto _ : state) stage.engine.RunFrame(kDelta);
    state.counters["depth"] = -stage.editor->vertices[50 * 101 + 50].y;
}
BENCHMARK(BM_DentFrame)->Unit(benchmark::kMillisecond);

}  // namespace
