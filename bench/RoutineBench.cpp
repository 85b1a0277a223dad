/*
 * Measures what one scheduler pass costs when a large number of coroutines all wait for the next
 * frame, with the setup left outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/WaitForNextFrame.h"

namespace {

engine::Routine LoopEveryFrame(std::int64_t* resumes) {
    for (;;) {
        co_await engine::WaitForNextFrame();
        // Counted after the wait, so starting a routine adds nothing and only a resume does.
        ++*resumes;
    }
}

// Routines each waiting one frame, owned like components are (one liveness each): the time of one
// ResumeFrame call, reported per resumed routine.
void BM_ResumeFrameNextFrameWaits(benchmark::State& state) {
    const auto routineCount = static_cast<int>(state.range(0));
    engine::Time time;
    engine::RoutineScheduler scheduler(time);
    std::vector<std::shared_ptr<engine::Liveness>> owners;
    std::int64_t resumes = 0;
    for (int i = 0; i < routineCount; ++i) {
        owners.push_back(std::make_shared<engine::Liveness>());
        scheduler.Start(LoopEveryFrame(&resumes), owners.back(), owners.back().get());
    }
    for (auto _ : state) {
        time.BeginFrame(1.0f / 60.0f);
        scheduler.ResumeFrame();
    }
    benchmark::DoNotOptimize(resumes);
    // With 10,000 routines and 3 passes the count must be exactly 30,000; a routine skipped or
    // resumed twice in a pass makes the run an error instead of a wrong figure.
    if (resumes != routineCount * static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("not every routine resumed once per frame");
    }
    const auto resumed = static_cast<double>(state.iterations()) * routineCount;
    state.SetItemsProcessed(static_cast<std::int64_t>(resumed));
    // Rate and invert together give time per resume: 10,000 resumes in 50 microseconds show as 5
    // ns.
    state.counters["per_resume"] =
        benchmark::Counter(resumed, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeFrameNextFrameWaits)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
