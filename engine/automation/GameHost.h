#pragma once

#include <functional>
#include <string>

#include "engine/automation/HostOptions.h"
#include "engine/core/SceneManager.h"
#include "engine/services/HttpRemoteSettings.h"

namespace engine {

class Engine;
class Preferences;
class SnapshotWriter;
class StepTable;
class TypeRegistry;

// Runs the game: registers the engine's component types and lets the game and the content add
// theirs, makes the platform systems, the input devices and the physics world, registers them
// with the engine, lets the content register its scenes and the game its script steps, checks
// the content files (a broken one stops the start with its message and ExitBadInput), loads
// the start scene and runs frames with a fixed delta as fast as it can until the app is asked to
// quit or the script ends. F5 reloads the running scene from its files.
// Windowed runs use real frame times; headless runs a fixed delta and draw only for screenshots.
class GameHost {
public:
    using SceneRegistrar = std::function<void(SceneManager&)>;
    // Lets the game add the script steps and snapshot fields that need its own code (the
    // player's teleport and look_at, for instance); called once the engine's systems exist.
    using AutomationRegistrar = std::function<void(Engine&, StepTable&, SnapshotWriter&)>;
    // Adds the game's and the content's component types after the engine's.
    using TypeRegistrar = std::function<void(TypeRegistry&)>;

    static constexpr int ExitDone = 0;
    // Unusable command line, malformed script or broken content file.
    static constexpr int ExitBadInput = 2;
    static constexpr int ExitStepFailed = 3;

    static constexpr const char* DefaultScene = "Splash";
    // Where a run starts when the default scene is not in this build.
    static constexpr const char* FallbackScene = "Empty";

    GameHost(HostOptions options, SceneRegistrar registerScenes,
             AutomationRegistrar registerAutomation = {}, TypeRegistrar registerTypes = {});

    // The process exit status. Problems are logged.
    int Run();

private:
    // The scene to start in, or empty (logged) when the choice is unusable.
    [[nodiscard]] std::string StartScene(const SceneManager& scenes,
                                         const std::string& scriptScene) const;
    // The command line's settings address, else the player's, else the content's file.
    [[nodiscard]] HttpRemoteSettings::Settings RemoteSettingsSource(const Preferences& prefs) const;

    HostOptions options_;
    SceneRegistrar registerScenes_;
    AutomationRegistrar registerAutomation_;
    TypeRegistrar registerTypes_;
};

}  // namespace engine
