#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr int kColliders = 2000;
constexpr int kQueries = 64;

// 2,000 static unit boxes on a 50 x 40 grid two metres apart, like the furniture of a street.
class StaticWorld {
public:
    StaticWorld() {
        engine::Scene& scene = engine.Scenes().ActiveScene();
        for (int i = 0; i < kColliders; ++i) {
            engine::SceneObject& object = scene.CreateObject("box");
            object.GetTransform().SetPosition(
                {2.0f * static_cast<float>(i % 50), 0.5f, 2.0f * static_cast<float>(i / 50)});
            object.GetTransform().SetRotation(
                glm::angleAxis(glm::radians(static_cast<float>(i % 90)), glm::vec3(0, 1, 0)));
            object.AddComponent<engine::BoxCollider>();
        }
        // Builds the world, and gives the broadphase the frames it takes to settle static
        // colliders into its tree for things that do not move.
        for (int frame = 0; frame < 120; ++frame) engine.RunFrame(1.0f / 60.0f);
        // Query spots spread over the grid, so no single path through the tree is measured.
        for (int i = 0; i < kQueries; ++i) {
            const float angle = static_cast<float>(i) * 2.399f;  // golden-angle spread
            spots[static_cast<std::size_t>(i)] = {50.0f + 40.0f * std::cos(angle) * 0.9f, 0.5f,
                                                  40.0f + 35.0f * std::sin(angle) * 0.9f};
        }
    }
    ~StaticWorld() { engine.Shutdown(); }

    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    std::array<glm::vec3, kQueries> spots{};
};

// Argument: the ray's length in metres (an interaction ray, a line of sight).
void BM_RaycastAmongStaticColliders(benchmark::State& state) {
    const auto length = static_cast<float>(state.range(0));
    StaticWorld scene;
    std::size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const glm::vec3& origin = scene.spots[next];
        const float angle = static_cast<float>(next) * 0.7f;
        const glm::vec3 direction(std::cos(angle), -0.05f, std::sin(angle));
        engine::RaycastHit hit;
        hits += scene.world.Raycast(origin, direction, length, hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
        next = (next + 1) % kQueries;
    }
    state.counters["hit_ratio"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastAmongStaticColliders)->Arg(3)->Arg(30);

void BM_OverlapBoxAmongStaticColliders(benchmark::State& state) {
    StaticWorld scene;
    std::size_t next = 0;
    std::size_t found = 0;
    const glm::quat turned = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    for (auto _ : state) {
        const auto colliders =
            scene.world.OverlapBox(scene.spots[next], glm::vec3(1.0f, 0.5f, 1.0f), turned);
        found += colliders.size();
        benchmark::DoNotOptimize(colliders.data());
        next = (next + 1) % kQueries;
    }
    state.counters["found_per_call"] =
        static_cast<double>(found) / static_cast<double>(state.iterations());
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OverlapBoxAmongStaticColliders);

}  // namespace
