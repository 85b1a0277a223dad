#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/BenchGame.h"
#include "content/PlayerHud.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ContentFolder.h"
#include "engine/scene/SceneReader.h"
#include "game/frame/GameManager.h"
#include "game/ui/CanvasManager.h"

namespace {

using bench::BenchGame;
using bench::FreshFolder;

constexpr const char* kHudFile = "templates/ui/HUD.json";

// The display's file with every file it names (its panels, their rows, the building blocks and
// the theme), each once.
void CollectFiles(const std::string& file, std::set<std::string>& files) {
    if (!files.insert(file).second) return;
    const engine::Result<std::string> text = engine::ContentFolder::Current().Read(file);
    if (!text) return;
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    const auto visit = [&files](const auto& self, const nlohmann::json& value) -> void {
        if (value.is_object()) {
            for (const auto& entry : value) {
                // Templates, the theme and the rows' templates the panels name in their fields.
                if (entry.is_string() && entry.template get<std::string>().ends_with(".json"))
                    CollectFiles(entry.template get<std::string>(), files);
                else
                    self(self, entry);
            }
        } else if (value.is_array()) {
            for (const nlohmann::json& entry : value) self(self, entry);
        }
    };
    visit(visit, document);
}

double HudBytes() {
    std::set<std::string> files;
    CollectFiles(kHudFile, files);
    std::uintmax_t total = 0;
    for (const std::string& file : files)
        total += std::filesystem::file_size(engine::ContentFolder::Current().PathOf(file));
    return static_cast<double>(total);
}

// Reading and checking the display's files, building nothing: what each load of the gameplay
// scene and the start-up check spend on them.
void BM_ReadHud(benchmark::State& state) {
    BenchGame game(FreshFolder("hud-read"));
    for (auto _ : state) {
        engine::Result<engine::Template> hud =
            engine::SceneReader::TemplateFile(game.GetEngine(), kHudFile);
        benchmark::DoNotOptimize(hud);
    }
    state.counters["contentBytes"] = HudBytes();
}
BENCHMARK(BM_ReadHud)->Unit(benchmark::kMillisecond);

// The display read and built into a canvas manager of its own, as the gameplay scene's build
// does, then taken away again.
void BM_LoadHud(benchmark::State& state) {
    BenchGame game(FreshFolder("hud-load"));
    game.Start();
    engine::Engine& engine = game.GetEngine();
    engine::Scene& scene = engine.Scenes().ActiveScene();
    auto* manager = scene.FindObjectOfType<game::GameManager>(true);
    for (auto _ : state) {
        engine::SceneObject& holder = scene.CreateObject("benchCanvasManager");
        auto& display = holder.AddComponent<game::CanvasManager>();
        benchmark::DoNotOptimize(content::BuildPlayerHud(scene, manager, display));
        state.PauseTiming();
        if (display.mainCanvasObj) engine.Destroy(*display.mainCanvasObj);
        engine.Destroy(holder);
        game.Frame();
        state.ResumeTiming();
    }
    state.counters["contentBytes"] = HudBytes();
}
BENCHMARK(BM_LoadHud)->Unit(benchmark::kMillisecond);

}  // namespace
