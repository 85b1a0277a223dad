#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <glm/glm.hpp>

#include "bench/BenchGame.h"
#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"
#include "game/frame/PlayerDestination.h"
#include "game/frame/StorageDetails.h"
#include "game/npc/PoliceAI.h"

namespace {

using bench::BenchGame;
using bench::FreshFolder;

// Resident memory of this process, in megabytes (0 where /proc is missing).
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

// In-process, from loading the gameplay scene (the City, Home and Pawn Shop built, the player
// spawned) to the end of its first frame, where the saved game is restored and the player sits in
// the car. The process around it (its start, the host's systems) is BM_ProcessStartUp's.
void BM_GamePlayStartUp(benchmark::State& state) {
    const std::string folder = FreshFolder("startup");
    // The first start grows the process; later ones reuse what the first one freed.
    double grown = 0.0;
    double after = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            std::filesystem::remove_all(folder + "/StorageData.json");
            BenchGame game(folder);
            const double before = ResidentMegabytes();
            state.ResumeTiming();
            game.Start();
            game.Frame();
            state.PauseTiming();
            after = ResidentMegabytes();
            grown = std::max(grown, after - before);
        }
        state.ResumeTiming();
    }
    state.counters["scene_MB"] = grown;
    state.counters["process_MB"] = after;
}
BENCHMARK(BM_GamePlayStartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

// One whole headless frame of the City as a new game starts it: the player at the wheel of the
// parked car, nothing pressed.
void BM_FrameParkedInTheCity(benchmark::State& state) {
    BenchGame game(FreshFolder("parked"));
    game.Start();
    game.Frames(60);  // the start-up's routines and blends done
    for (auto _ : state) game.Frame();
}
BENCHMARK(BM_FrameParkedInTheCity)->Unit(benchmark::kMicrosecond);

// One whole headless frame with the player standing in a house that has woken up.
void BM_FrameInsideHouse(benchmark::State& state) {
    BenchGame game(FreshFolder("house"));
    game.Start();
    game.Frames(5);
    game.WalkIntoHouse1();
    for (auto _ : state) game.Frame();
}
BENCHMARK(BM_FrameInsideHouse)->Unit(benchmark::kMicrosecond);

// One whole headless frame of the City in free play with every pool at work: the pedestrians
// round the spawner, House1's residents awake with the player in the living room, and one
// patrol car chasing, sent between two far ends of the main street (outside the timing) so that
// it never arrives.
void BM_FrameWithPoliceChasing(benchmark::State& state) {
    BenchGame game(FreshFolder("police"));
    if (auto* prefs = game.GetEngine().Systems().Get<engine::Preferences>())
        prefs->SetInt("CurrentMission", 1);
    game.Start();
    game.Frames(5);
    game.WalkIntoHouse1();
    game.Frames(90);
    const glm::vec3 ends[] = {{-120.0f, 0.0f, 0.0f}, {120.0f, 0.0f, 0.0f}};
    int sent = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 240 == 0) {
            state.PauseTiming();
            game::PoliceAI::ReportSuspiciousActivity(ends[sent++ % 2]);
            state.ResumeTiming();
        }
        game.Frame();
    }
}
BENCHMARK(BM_FrameWithPoliceChasing)->Unit(benchmark::kMicrosecond);

// One whole headless frame of the City with the own car accelerating down the main street;
// every four seconds of driving it is put back at its parking place, outside the timing.
void BM_FrameDrivingInTheCity(benchmark::State& state) {
    constexpr int kFramesPerRun = 240;
    BenchGame game(FreshFolder("drive"));
    game.Start();
    game.Frames(60);  // parked, engine started
    int frames = 0;
    float topSpeed = 0.0f;
    game.RestartDrive();
    for (auto _ : state) {
        if (++frames == kFramesPerRun) {
            state.PauseTiming();
            game.RestartDrive();
            frames = 0;
            state.ResumeTiming();
        }
        game.Frame();
        topSpeed = std::max(topSpeed, game.DrivenSpeed());
    }
    state.counters["top_kmh"] = topSpeed;
}
BENCHMARK(BM_FrameDrivingInTheCity)->Unit(benchmark::kMicrosecond);

// One whole headless frame of the City with the player walking down the sidewalk; every four
// seconds of walking the walk starts again, outside the timing.
void BM_FrameWalkingInTheCity(benchmark::State& state) {
    constexpr int kFramesPerRun = 240;
    BenchGame game(FreshFolder("walk"));
    game.Start();
    game.Frames(5);
    game.StartWalk();
    game.Frames(60);  // the view blended from the car to the eyes
    int frames = 0;
    for (auto _ : state) {
        if (++frames == kFramesPerRun) {
            state.PauseTiming();
            game.StartWalk();
            frames = 0;
            state.ResumeTiming();
        }
        game.Frame();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWalkingInTheCity)->Unit(benchmark::kMicrosecond);

// One whole headless frame, parked in the City, of a save that put `items` dropped things back:
// radios on the grass behind the houses north of the main street, 0.7 m apart, each a world item
// with its own body. Timed once they have come to rest.
void BM_FrameWithDroppedItems(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    BenchGame game(FreshFolder("dropped"));
    game::StorageDetails save;
    save.playerDestination = game::PlayerDestination::City;
    constexpr int kColumns = 170;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 at{-59.5f + 0.7f * static_cast<float>(i % kColumns), 0.3f,
                           34.5f + 0.7f * static_cast<float>(i / kColumns)};
        save.environmentIniItems.push_back(
            {"Radio_" + std::to_string(i) + "_57", "Radio", at, {1.0f, 0.0f, 0.0f, 0.0f}});
    }
    if (!game.WriteSave(save)) {
        state.SkipWithError("cannot write the saved game");
        return;
    }
    game.Start();
    game.Frames(300);  // fallen, settled and asleep
    for (auto _ : state) game.Frame();
    state.counters["items"] = count;
}
BENCHMARK(BM_FrameWithDroppedItems)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
