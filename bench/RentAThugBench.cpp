#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "content/HousePictures.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneReader.h"
#include "game/world/HouseHandler.h"

namespace {

using bench::BenchGame;
using bench::FreshFolder;

// Reading and checking the job board's file (the board, its row template, the jobs with their
// twelve spoken clips), building nothing: what each read of the gameplay scene's files spends on
// it (the display's computer places the board).
void BM_ReadRentAThugJobs(benchmark::State& state) {
    BenchGame game(FreshFolder("jobs-read"));
    for (auto _ : state) {
        engine::Result<engine::Template> board =
            engine::SceneReader::TemplateFile(game.GetEngine(), "missions/RentAThugJobs.json");
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_ReadRentAThugJobs)->Unit(benchmark::kMillisecond);

// The pictures of every house of the City drawn from their models, as the first build of the
// gameplay scene does once per run.
void BM_DrawHousePictures(benchmark::State& state) {
    BenchGame game(FreshFolder("jobs-pictures"));
    game.Start();
    const std::vector<game::HouseHandler*> houses =
        game.GetEngine().Scenes().ActiveScene().FindObjectsOfType<game::HouseHandler>(true);
    for (auto _ : state) {
        for (const game::HouseHandler* house : houses)
            benchmark::DoNotOptimize(content::DrawHousePicture(*house));
    }
    state.counters["houses"] = static_cast<double>(houses.size());
}
BENCHMARK(BM_DrawHousePictures)->Unit(benchmark::kMillisecond);

}  // namespace
