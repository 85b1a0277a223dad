#include "engine/automation/GameHost.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <streambuf>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioDevice.h"
#include "engine/automation/BuiltInSteps.h"
#include "engine/automation/ScreenshotStep.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/SessionRecorder.h"
#include "engine/automation/SnapshotWriter.h"
#include "engine/automation/StepTable.h"
#include "engine/automation/UiAutomation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pointer.h"
#include "engine/input/VirtualControls.h"
#include "engine/nav/NavMeshOverlay.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/App.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentReference.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneReload.h"
#include "engine/services/HttpRemoteSettings.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/ServiceClock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/vehicle/VehicleSystem.h"

namespace engine {
namespace {

// The log goes to a new or an existing plain file in a folder that exists; inside the data folder
// only to a ".log" file, so it can never empty the save or the preferences.
Result<void> CheckLogFile(const std::string& path, const DataFolder& data) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error)
        return Result<void>::Fail(
            fmt::format("The log file \"{}\" cannot be used: {}", path, error.message()));
    if (!fs::is_directory(target.parent_path(), error)) {
        return Result<void>::Fail(
            fmt::format("The log file \"{}\" is in a folder that does not exist: {}", path,
                        target.parent_path().string()));
    }
    const fs::file_status status = fs::status(target, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return Result<void>::Fail(fmt::format("The log file \"{}\" is not a plain file", path));
    }
    const fs::path folder = fs::weakly_canonical(data.Path(), error);
    if (!error && target.parent_path() == folder && target.extension() != ".log") {
        return Result<void>::Fail(fmt::format(
            "The log file \"{}\" is in the data folder, where it could replace the game's own "
            "files; give it a name ending in .log",
            path));
    }
    return {};
}

// Takes everything written and keeps none of it: where dropped snapshots go.
class DiscardBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

}  // namespace

GameHost::GameHost(HostOptions options, SceneRegistrar registerScenes,
                   AutomationRegistrar registerAutomation, TypeRegistrar registerTypes)
    : options_(std::move(options)),
      registerScenes_(std::move(registerScenes)),
      registerAutomation_(std::move(registerAutomation)),
      registerTypes_(std::move(registerTypes)) {}

int GameHost::Run() {
    const auto registerTypes = [this](TypeRegistry& types) {
        RegisterEngineTypes(types);
        if (registerTypes_) registerTypes_(types);
    };
    if (options_.listComponents) {
        TypeRegistry types;
        registerTypes(types);
        WriteComponentReference(types, std::cout);
        return ExitDone;
    }
    if (!options_.recordPath.empty() && options_.headless) {
        Log::Error("--record writes down a player's input, so it needs the window, not --headless");
        return ExitBadInput;
    }
    if (options_.fps < 1) {
        Log::Error("--fps must be at least 1, not {}", options_.fps);
        return ExitBadInput;
    }
    if (options_.width < 1 || options_.height < 1) {
        Log::Error("--size must be at least 1x1, not {}x{}", options_.width, options_.height);
        return ExitBadInput;
    }
    StepTable steps;
    RegisterBuiltInSteps(steps);
    RegisterScreenshotStep(steps);
    std::optional<Script> script;
    if (!options_.scriptPath.empty()) {
        Result<Script> loaded = Script::Load(options_.scriptPath, steps);
        if (!loaded) {
            Log::Error("{}", loaded.Error());
            return ExitBadInput;
        }
        script = std::move(loaded).Value();
    }

    Result<DataFolder> opened = DataFolder::Open(options_.dataDir);
    if (!opened) {
        Log::Error("{}", opened.Error());
        return ExitBadInput;
    }
    DataFolder dataFolder = std::move(opened).Value();
    const std::optional<std::string> prefsPath = dataFolder.PathOf(Preferences::FileName);
    if (!prefsPath) return ExitBadInput;
    if (!options_.logFile.empty()) {
        if (const Result<void> usable = CheckLogFile(options_.logFile, dataFolder); !usable) {
            Log::Error("{}", usable.Error());
            return ExitBadInput;
        }
        if (!Log::SetFile(options_.logFile)) {
            Log::Error("The log file \"{}\" cannot be written", options_.logFile);
            return ExitBadInput;
        }
    }

    std::ofstream snapshotFile;
    if (!options_.snapshotsPath.empty()) {
        snapshotFile.open(options_.snapshotsPath, std::ios::out | std::ios::trunc);
        if (!snapshotFile) {
            Log::Error("The snapshot file \"{}\" cannot be written", options_.snapshotsPath);
            return ExitBadInput;
        }
    }
    DiscardBuffer discard;
    std::ostream nowhere(&discard);
    std::ostream& snapshotOut = !options_.snapshotsPath.empty() ? snapshotFile
                                : options_.snapshotsOnlyToFile  ? nowhere
                                                                : std::cout;

    Engine engine(EngineSettings{options_.seed});
    // First, so the first snapshot's log holds everything from start-up on.
    SnapshotWriter snapshots(engine, snapshotOut);
    registerTypes(engine.Types());
    registerScenes_(engine.Scenes());
    // Every content file is read once before anything runs, so a broken one is found now.
    if (Result<void> content = engine.Scenes().CheckContent(); !content) {
        Log::Error("{}", content.Error());
        return ExitBadInput;
    }
    const std::string startScene =
        StartScene(engine.Scenes(), script ? script->StartScene() : std::string());
    if (startScene.empty()) return ExitBadInput;

    // Made after the engine and gone before it; the scenes are unloaded first (below), so the
    // components' last notices still find every system.
    Preferences prefs(*prefsPath);
    App app;
    TaskPool tasks;
    Keyboard keyboard;
    Pointer pointer;
    Mouse mouse;
    engine.Systems().Add(dataFolder);
    engine.Systems().Add(prefs);
    engine.Systems().Add(app);
    engine.Systems().Add(tasks);
    // Headless runs replay exactly, so the local services answer in game time there; the
    // analytics upload changes nothing the game shows and stays on its thread.
    ServiceClock serviceClock(
        engine, options_.headless ? ServiceClock::Mode::Stepped : ServiceClock::Mode::Threaded);
    engine.Systems().Add(serviceClock);
    HttpRemoteSettings remoteSettings(RemoteSettingsSource(prefs), &serviceClock);
    engine.Systems().Add<RemoteSettingsService>(remoteSettings);
    JsonLinesAnalytics analytics({.filePath = dataFolder.PathOf("analytics.jsonl").value_or(""),
                                  .uploadUrl = options_.analyticsUrl});
    engine.Systems().Add<AnalyticsService>(analytics);
    AudioDevice::Settings audioSettings;
    audioSettings.output =
        options_.headless ? AudioDevice::Output::Silent : AudioDevice::Output::Automatic;
    AudioDevice audio(engine, audioSettings);
    keyboard.Attach(engine);
    pointer.Attach(engine);
    SceneReload reload(engine);
    mouse.Attach(engine);
    Screen screen;
    screen.SetSize(options_.width, options_.height);
    engine.Systems().Add(screen);
    Gamepad gamepad;
    gamepad.Attach(engine);
    VirtualControls virtualControls;  // what the on-screen stick and buttons press
    virtualControls.Attach(engine);
    EventSystem events(engine);  // after the pointer, so it reads this frame's pointer state
    RegisterUiAutomation(engine, steps, snapshots);
    PhysicsWorld physics(engine, {});
    VehicleSystem vehicles(engine);  // the driven car and its shared input record
    if (registerAutomation_) registerAutomation_(engine, steps, snapshots);

    Window window;  // outlives the renderer, which owns GL objects of its context
    WindowSettings windowSettings;
    windowSettings.width = options_.width;
    windowSettings.height = options_.height;
    windowSettings.offscreen = options_.headless;
    Renderer renderer(engine);
    NavMeshOverlay::AddTo(renderer.Overlay(), engine);
    bool windowOpen = false;
    if (options_.headless) {
        // Headless runs get an offscreen context when one can be made, so screenshots work
        // without a display; most runs never draw, so it is made at the first screenshot. The
        // renderer then draws only when a screenshot is asked for.
        renderer.SetGraphicsSource([&window, &renderer, windowSettings] {
            return window.Open(windowSettings) && renderer.InitGraphics();
        });
    } else {
        windowOpen = window.Open(windowSettings);
        if (windowOpen) {
            renderer.InitGraphics();
            window.Attach(engine);
            renderer.SetWindow(&window);
        } else {
            Log::Error("The window could not be opened; running without one");
        }
    }
    SessionRecorder recorder;
    if (!options_.recordPath.empty() && !recorder.Open(engine, options_.recordPath)) {
        return ExitBadInput;
    }
    std::unique_ptr<ScriptRunner> runner;
    if (script) {
        runner = std::make_unique<ScriptRunner>(std::move(*script), steps);
        runner->Attach(engine);
    }

    // Logged when the files changed since the check and no longer read.
    if (!engine.Scenes().LoadSceneNow(startScene)) {
        engine.Shutdown();
        return ExitBadInput;
    }
    // Headless frames have a fixed length so runs replay exactly; a window runs on real time.
    const float fixedDelta = 1.0f / static_cast<float>(options_.fps);
    const bool realTime = windowOpen && !options_.headless;
    auto previous = std::chrono::steady_clock::now();
    while (!app.QuitRequested()) {
        float delta = fixedDelta;
        if (realTime) {
            const auto now = std::chrono::steady_clock::now();
            // A long stall (a breakpoint, a dragged window) must not become one giant step.
            delta = std::min(std::chrono::duration<float>(now - previous).count(), 0.25f);
            previous = now;
        }
        engine.RunFrame(delta);
        if (runner && runner->GetState() != ScriptRunner::State::Running) break;
    }
    const bool failed = runner && runner->GetState() == ScriptRunner::State::Failed;
    engine.Shutdown();
    return failed ? ExitStepFailed : ExitDone;
}

HttpRemoteSettings::Settings GameHost::RemoteSettingsSource(const Preferences& prefs) const {
    HttpRemoteSettings::Settings settings;
    settings.url = options_.remoteSettingsUrl.empty() ? prefs.GetString("RemoteSettingsUrl")
                                                      : options_.remoteSettingsUrl;
    settings.defaultFile = options_.remoteSettingsFile;
    return settings;
}

// Tries --scene, then the scene of the script, then the default and last the fallback. A scene
// that was asked for by name is never replaced by a later choice: if it is not registered, the
// result is empty and Run stops with ExitBadInput.
std::string GameHost::StartScene(const SceneManager& scenes, const std::string& scriptScene) const {
    const auto unknown = [&](std::string_view name, std::string_view namedBy) {
        Log::Error("{} names the scene \"{}\", which is not registered; registered scenes: {}",
                   namedBy, name, fmt::join(scenes.SceneNames(), ", "));
        return std::string();
    };
    if (!options_.scene.empty()) {
        return scenes.HasScene(options_.scene) ? options_.scene
                                               : unknown(options_.scene, "--scene");
    }
    if (!scriptScene.empty()) {
        return scenes.HasScene(scriptScene) ? scriptScene : unknown(scriptScene, "The script");
    }
    if (scenes.HasScene(DefaultScene)) return DefaultScene;
    // With neither scene registered, the error names the default, as that is the one a run expects
    // to start in.
    if (!scenes.HasScene(FallbackScene)) return unknown(DefaultScene, "The default start");
    Log::Info("Scene \"{}\" is not in this build yet; starting in \"{}\"", DefaultScene,
              FallbackScene);
    return FallbackScene;
}

}  // namespace engine
