// Bakes a scene's navigation mesh at build time:
//   nav_baker --scene NAME --out FILE
// loads the scene headless on a new game, builds its navigation surface's mesh from the scene
// itself (never from an older bake) and writes the bake to FILE. FILE must end with the bake
// file the surface names, so the build and the scene cannot drift apart unnoticed.

#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "content/ContentScenes.h"
#include "content/ContentTypes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshBakeSettings.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/App.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TaskPool.h"
#include "engine/scene/EngineTypes.h"
#include "engine/vehicle/VehicleSystem.h"
#include "game/frame/GameTypes.h"

namespace {

// A folder of its own for the new game the scene starts, removed with it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "nav_baker-XXXXXX").string();
        if (!error && mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    std::string path_;
};

int Bake(const std::string& scene, const std::string& out) {
    ScratchFolder scratch;
    if (scratch.Path().empty()) {
        std::cerr << "nav_baker: no scratch folder for the scene's new game\n";
        return 1;
    }
    engine::Engine engine;
    engine::RegisterEngineTypes(engine.Types());
    game::RegisterGameTypes(engine.Types());
    content::RegisterContentTypes(engine.Types());
    content::RegisterContentScenes(engine.Scenes());
    engine::DataFolder data = engine::DataFolder::Resolve(scratch.Path());
    engine::Preferences prefs(scratch.Path() + "/prefs.json");
    engine::App app;
    engine::TaskPool tasks{1};
    engine::NavMeshBakeSettings bakes{.readBakes = false};
    engine.Systems().Add(data);
    engine.Systems().Add(prefs);
    engine.Systems().Add(app);
    engine.Systems().Add(tasks);
    engine.Systems().Add(bakes);
    engine::AudioDevice::Settings silent;
    silent.output = engine::AudioDevice::Output::Silent;
    engine::AudioDevice audio(engine, silent);
    engine::PhysicsWorld physics(engine, {});
    engine::VehicleSystem vehicles(engine);

    int status = 1;
    if (!engine.Scenes().LoadSceneNow(scene)) {
        std::cerr << "nav_baker: the scene \"" << scene << "\" does not load\n";
    } else if (const engine::NavMeshSurface* surface = engine::NavMeshSurface::Find(engine);
               !surface || surface->bakeFile.empty()) {
        std::cerr << "nav_baker: the scene \"" << scene << "\" names no navigation bake\n";
    } else if (!std::string_view(out).ends_with(surface->bakeFile)) {
        std::cerr << "nav_baker: the scene \"" << scene << "\" names its bake " << surface->bakeFile
                  << ", not " << out << "\n";
    } else if (const engine::Result<void> written = surface->WriteBake(out); !written) {
        std::cerr << "nav_baker: " << written.Error() << "\n";
    } else {
        status = 0;
    }
    engine.Shutdown();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scene;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--scene" || arg == "--out") && i + 1 < argc) {
            (arg == "--scene" ? scene : out) = argv[++i];
        } else {
            std::cerr << "nav_baker: unknown argument " << arg << "\n";
            return 2;
        }
    }
    if (scene.empty() || out.empty()) {
        std::cerr << "usage: nav_baker --scene NAME --out FILE\n";
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(out).parent_path(), error);
    if (error) {
        std::cerr << "nav_baker: cannot make the folder of " << out << ": " << error.message()
                  << "\n";
        return 1;
    }
    // The build's output stays readable: only what goes wrong is printed.
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    return Bake(scene, out);
}
