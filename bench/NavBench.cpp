/*
 * Times navigation on the City's mesh (building it, loading it from a bake, collecting its source,
 * finding points and paths) and a crowd on a plain square. The City benchmarks share one City,
 * made on first use, and leave its source and mesh unchanged; the crowd benchmark builds a small
 * mesh of its own. Random positions come from fixed seeds and are drawn before the timed loops,
 * except for the crowd's new targets, which are drawn while timing is paused.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/ContentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBake.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneReader.h"
#include "game/frame/GameTypes.h"

namespace {

// The City from its file, with its area volumes and kerb links, and what its mesh is built
// from.
class City {
public:
    // The order matters: types are registered before the file that uses them is read, and the
    // source is collected from the instantiated objects before the mesh is built from it. A
    // failure aborts, since none of the City benchmarks can run without the mesh.
    City() {
        engine::RegisterEngineTypes(engine.Types());
        game::RegisterGameTypes(engine.Types());
        content::RegisterContentTypes(engine.Types());
        engine::Scene& scene = engine.Scenes().ActiveScene();
        const engine::Result<engine::Template> file =
            engine::SceneReader::TemplateFile(engine, "templates/places/City.json");
        if (!file) std::abort();
        engine::SceneObject& city = engine.Instantiate(*file);
        source = engine::NavMeshSurface::CollectSource(scene, &city);
        if (!mesh.Build(source, {})) std::abort();
    }
    engine::Engine engine;
    engine::NavMeshSource source;
    engine::NavMesh mesh;
};

// A function-local static is built on the first call and kept until the process ends. The
// benchmarks call this before their loops, so the construction is not timed.
City& TheCity() {
    static City city;
    return city;
}

void BM_CityNavMeshBuild(benchmark::State& state) {
    City& city = TheCity();
    for (auto _ : state) {
        engine::NavMesh mesh;
        benchmark::DoNotOptimize(mesh.Build(city.source, {}));
    }
    // The timed meshes are gone by now, so one more is built outside the timing just to be
    // counted.
    engine::NavMesh mesh;
    (void)mesh.Build(city.source, {});
    state.counters["tiles"] = mesh.TileCount();
    state.counters["polygons"] = mesh.PolygonCount();
    state.counters["triangles"] = static_cast<double>(city.source.TriangleCount());
}
BENCHMARK(BM_CityNavMeshBuild)->Unit(benchmark::kMillisecond);

// What the game does at start-up instead of the build above: the City's bake, read from its
// bytes and checked whole, loaded into a mesh; the source is collected either way (see below).
void BM_CityNavMeshLoad(benchmark::State& state) {
    City& city = TheCity();
    // Serialised once before the loop, so that only parsing and loading are timed.
    const std::string bytes = city.mesh.Bake().Serialise();
    for (auto _ : state) {
        const engine::Result<engine::NavMeshBake> bake = engine::NavMeshBake::Parse(bytes);
        engine::NavMesh mesh;
        // Load gets the same source and default settings that the bake was made with. A bake that
        // failed to parse is caught first and never dereferenced.
        if (!bake || !mesh.Load(city.source, {}, *bake)) {
            state.SkipWithError("the City's bake does not load");
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            break;
        }
        benchmark::DoNotOptimize(mesh.TileCount());
    }
    state.counters["bake_KB"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_CityNavMeshLoad)->Unit(benchmark::kMillisecond);

void BM_CityNavMeshCollect(benchmark::State& state) {
    City& city = TheCity();
    engine::SceneObject* root = city.engine.Find("FullCity");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            engine::NavMeshSurface::CollectSource(city.engine.Scenes().ActiveScene(), root));
    }
}
BENCHMARK(BM_CityNavMeshCollect)->Unit(benchmark::kMillisecond);

// The shift binds tighter than the |, so this sets one bit for each of the two areas, and the
// queries below consider no others.
constexpr std::uint32_t kWalkMask =
    1u << engine::NavAreas::kSideWalk | 1u << engine::NavAreas::kWalkAndRoad;

void BM_CityNearestSidewalkPoint(benchmark::State& state) {
    City& city = TheCity();
    engine::Random random(3);
    std::vector<glm::vec3> points(256);
    for (glm::vec3& p : points)
        p = {random.Range(-100.0f, 100.0f), 0.0f, random.Range(-60.0f, 60.0f)};
    // Cycles through the prepared points: the 257th query has index 256 % 256 = 0 and starts over.
    std::size_t i = 0;
    for (auto _ : state) {
        engine::NavMeshHit hit;
        benchmark::DoNotOptimize(
            city.mesh.SamplePosition(points[i++ % points.size()], 5.0f, kWalkMask, hit));
    }
}
BENCHMARK(BM_CityNearestSidewalkPoint);

// From sidewalk to sidewalk, a few to a hundred metres apart, some over crossings.
void BM_CityPath(benchmark::State& state) {
    City& city = TheCity();
    engine::Random random(5);
    std::vector<std::pair<glm::vec3, glm::vec3>> trips;
    // A pair is kept only when both ends have a walkable point within 5 m, and drawing goes on
    // until 128 are found. The loop therefore relies on the mesh having sidewalks in this range.
    while (trips.size() < 128) {
        engine::NavMeshHit a;
        engine::NavMeshHit b;
        const glm::vec3 from{random.Range(-100.0f, 100.0f), 0.2f, random.Range(-60.0f, 60.0f)};
        // Up to 30 m away on each axis, so at most about 42 m in a straight line before both ends
        // are moved onto the mesh.
        const glm::vec3 to =
            from + glm::vec3(random.Range(-30.0f, 30.0f), 0.0f, random.Range(-30.0f, 30.0f));
        if (city.mesh.SamplePosition(from, 5.0f, kWalkMask, a) &&
            city.mesh.SamplePosition(to, 5.0f, kWalkMask, b)) {
            trips.emplace_back(a.position, b.position);
        }
    }
    std::size_t i = 0;
    engine::NavMeshPath path;
    for (auto _ : state) {
        const auto& [from, to] = trips[i++ % trips.size()];
        benchmark::DoNotOptimize(city.mesh.CalculatePath(from, to, kWalkMask, path));
    }
}
BENCHMARK(BM_CityPath);

// One crowd frame with N agents walking across a 200 m square to far points, re-sent whenever
// they arrive.
void BM_CrowdFrame(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    engine::NavMeshSource square;
    // Centred at -0.5 with a height of 1, the box has its top at y = 0, where the agents are
    // placed. It reaches 100 m each way, and targets stay 5 m inside that.
    square.AddBox({0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f}, glm::mat4(1.0f));
    engine::NavMesh mesh;
    engine::NavMeshBuildSettings settings;
    settings.cellSize = 0.5f;
    if (!mesh.Build(square, settings)) std::abort();
    engine::NavCrowd crowd(mesh, agents, 1.2f);
    engine::Random random(11);
    const auto anywhere = [&] {
        return glm::vec3(random.Range(-95.0f, 95.0f), 0.0f, random.Range(-95.0f, 95.0f));
    };
    std::vector<int> ids;
    for (int i = 0; i < agents; ++i) {
        const int id = crowd.Add(anywhere(), {.radius = 0.3f, .speed = 3.0f});
        // Only agents that were added and accepted a target are kept, so the counters use
        // ids.size() and not the requested number.
        if (id >= 0 && crowd.RequestMove(id, anywhere())) ids.push_back(id);
    }
    // Let the first paths be planned.
    for (int frame = 0; frame < 60; ++frame) crowd.Update(1.0f / 60.0f);
    int frame = 0;
    for (auto _ : state) {
        crowd.Update(1.0f / 60.0f);
        // Every 120 frames, two simulated seconds, agents with less than 1 m to go get a new
        // target. Timing is paused meanwhile, so the figure covers Update alone.
        if (++frame % 120 == 0) {
            state.PauseTiming();
            for (const int id : ids) {
                if (crowd.RemainingDistance(id) < 1.0f) crowd.RequestMove(id, anywhere());
            }
            state.ResumeTiming();
        }
    }
    state.counters["agents"] = static_cast<double>(ids.size());
    // The inverted rate is the time for one agent in one frame.
    state.counters["per_agent"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(ids.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CrowdFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
