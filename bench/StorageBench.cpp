#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "game/frame/JsonHelper.h"
#include "game/frame/StorageManager.h"

namespace {

// A saved game with `items` stacks in the bag and `dropped` items lying in the world.
void Fill(game::StorageDetails& details, int items, int dropped) {
    details.totalCoins = 12345;
    details.TimeOfDay = 21.37f;
    for (int i = 0; i < items; ++i) {
        details.playerInventoryItems.push_back(std::make_shared<game::InventoryItem>(
            "Painting" + std::to_string(i), 1 + i % 4, 2.35f * static_cast<float>(1 + i % 4),
            120 * (1 + i % 4), i % 5 != 0, i % 3 == 0, static_cast<game::ItemType>(i % 3)));
    }
    for (int i = 0; i < dropped; ++i) {
        const float f = static_cast<float>(i);
        details.environmentIniItems.push_back({"Radio_" + std::to_string(i) + "_57",
                                               "Radio",
                                               {f * 0.731f, 0.25f, -f * 1.913f},
                                               {0.9238795f, 0.0f, 0.3826834f, 0.0f}});
    }
    details.handInventoryItems = {"Crowbar", "FlashLight", "LockPick"};
}

// Turning the record into the file's text only: what a save costs before it touches the disk.
void BM_SaveText(benchmark::State& state) {
    game::StorageDetails details;
    Fill(details, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = game::JsonHelper::ToText(details.ToJson());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

// One whole save as the game makes it: the text, a temporary file synced to disk, the previous
// file kept as the backup (a hard link to it renamed over the old backup, so nothing is copied),
// the rename over the save and the folder sync. Real time, since most of it is spent waiting for
// the disk.
void BM_SaveData(benchmark::State& state) {
    std::string dir =
        (std::filesystem::temp_directory_path() / "prowl-storage-bench-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    {
        engine::Engine engine;
        engine::DataFolder folder = engine::DataFolder::Resolve(dir);
        engine.Systems().Add(folder);
        game::StorageManager& storage = engine.Scenes()
                                            .ActiveScene()
                                            .CreateObject("storageManager")
                                            .AddComponent<game::StorageManager>();
        Fill(storage.storageDetails, static_cast<int>(state.range(0)),
             static_cast<int>(state.range(1)));
        // A file to back up from the first timed save on, as in play.
        if (!storage.SaveData()) state.SkipWithError("the save failed");
        for (auto _ : state) {
            if (!storage.SaveData()) {
                state.SkipWithError("the save failed");
                break;
            }
        }
        state.counters["file_bytes"] = static_cast<double>(
            std::filesystem::file_size(std::filesystem::path(dir) / "StorageData.json"));
    }
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_SaveText)->Args({10, 10})->Args({100, 1000})->Unit(benchmark::kMicrosecond);
// {20, 10}: a full bag (twenty stacks, its unit limit) and a few things dropped in the world.
BENCHMARK(BM_SaveData)
    ->Args({10, 10})
    ->Args({20, 10})
    ->Args({100, 1000})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
