#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "game/frame/StorageDetails.h"

namespace {

// The same City views by day and by night, whole frames at 1280x720 on SDL's offscreen driver
// (the game's frame, the world with its interface, the swap; a one-pixel read-back waits for
// each frame): hour:12 at noon, hour:0 at midnight with every street lamp, the lit windows and
// the car's headlights on. view:0 sits in the parked car, view:1 walks the sidewalk. Run with
// LP_NUM_THREADS=0, the software renderer draws on the timed thread, so the CPU time is the
// whole drawing work whatever else the machine runs.
void BM_RenderCityByDayAndNight(benchmark::State& state) {
    const bool onFoot = state.range(0) == 1;
    bench::BenchGame game(bench::FreshFolder("daynight"),
                          bench::BenchGame::Drawing::OffscreenWindow);
    if (!game.Ready()) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    game::StorageDetails save;
    save.TimeOfDay = static_cast<float>(state.range(1));
    // Midnight is stored as 0, which a saved game reads as a new game's 19:00; a moment past.
    if (save.TimeOfDay <= 0.0f) save.TimeOfDay = 0.01f;
    if (!game.WriteSave(save)) {
        state.SkipWithError("the save could not be written");
        return;
    }
    game.Start();
    game.Frames(60);
    if (onFoot) {
        game.StartWalk();
        game.Frames(60);
    }
    bench::TimeDrawnFrames(state, game);
}
BENCHMARK(BM_RenderCityByDayAndNight)
    ->ArgNames({"view", "hour"})
    ->ArgsProduct({{0, 1}, {12, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
