/*
 * Measures the engine's cost per component and frame by filling the active scene of a bare engine
 * with objects whose added component only increments a counter. One benchmark times the
 * lifecycle's frame step alone, the other a whole RunFrame, so their difference shows what the
 * rest of a frame costs.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

// A component whose per-frame step does almost nothing, so the figure is the engine's own cost.
class Ticker : public engine::Component {
public:
    int ticks = 0;

protected:
    void OnFrame() override { ++ticks; }
};

void BM_PerFrameStep(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().ActiveScene();
    for (int i = 0; i < count; ++i) scene.CreateObject("ticker").AddComponent<Ticker>();
    engine.RunFrame(1.0f / 60.0f);  // first-frame steps out of the way
    engine::Lifecycle& lifecycle = engine.GetLifecycle();
    for (auto _ : state) {
        lifecycle.RunFrames();
    }
    state.SetItemsProcessed(state.iterations() * count);
    // kIsRate with kInvert gives elapsed seconds divided by this value: 100 iterations over 10000
    // components in 5 ms come out as 5 ns each.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PerFrameStep)->Arg(10000)->Arg(100000);

void BM_WholeFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().ActiveScene();
    for (int i = 0; i < count; ++i) scene.CreateObject("ticker").AddComponent<Ticker>();
    for (auto _ : state) {
        engine.RunFrame(1.0f / 60.0f);
    }
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeFrame)->Arg(10000)->Arg(100000);

}  // namespace
