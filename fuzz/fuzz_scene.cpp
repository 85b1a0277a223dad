// Scene files: refused with one "<file>:<line>: " message, or read into a plan of objects that
// the engine then builds and destroys without a fault. The input is read as a scene file placed
// beside the game's own content, so it can name the real templates and the theme.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/ContentFolder.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneReader.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr const char* kInput = "fuzz-input.json";

// A scratch content folder: the game's own entries linked in, and the input beside them.
const std::string& ScratchFolder() {
    static const std::string folder = [] {
        const engine::ContentFolder real = engine::ContentFolder::Current();
        std::string path = (std::filesystem::temp_directory_path() /
                            ("prowl-fuzz-scene-" + std::to_string(::getpid())))
                               .string();
        std::filesystem::create_directories(path);
        for (const auto& entry : std::filesystem::directory_iterator(real.Path())) {
            const std::filesystem::path link =
                std::filesystem::path(path) / entry.path().filename();
            if (!std::filesystem::exists(std::filesystem::symlink_status(link)))
                std::filesystem::create_symlink(entry.path(), link);
        }
        engine::ContentFolder::SetCurrent(engine::ContentFolder::Locate(path).Value());
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string& folder = ScratchFolder();
    std::ofstream(folder + "/" + kInput, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::Engine engine;
    engine::RegisterEngineTypes(engine.Types());
    engine::SceneReader reader(engine);
    const auto plan = reader.ReadScene(kInput);
    if (!plan) {
        fuzz::Require(plan.Error().find(kInput) != std::string::npos ||
                          plan.Error().find(".json") != std::string::npos,
                      "a refusal names the file");
        engine.Shutdown();
        return 0;
    }
    // What was accepted must also build.
    engine.Scenes().RegisterSceneReader("Fuzz", engine::SceneReader::FileScene(kInput));
    engine.Scenes().LoadSceneNow("Fuzz");
    engine.RunFrame(1.0f / 60.0f);
    engine.Shutdown();
    return 0;
}
