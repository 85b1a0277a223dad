#pragma once

#include <functional>
#include <string>

#include "engine/automation/HostOptions.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Runs the game: makes the platform systems and the input devices, registers them with the
// engine, lets the content register its scenes, loads the start scene and runs frames with a
// fixed delta as fast as it can until the app is asked to quit or the script ends.
// Windowed runs use real frame times; headless runs a fixed delta and draw only for screenshots.
class GameHost {
public:
    using SceneRegistrar = std::function<void(SceneManager&)>;

    static constexpr int ExitDone = 0;
    static constexpr int ExitBadInput = 2;  // unusable command line or malformed script
    static constexpr int ExitStepFailed = 3;

    static constexpr const char* DefaultScene = "Splash";
    // Where a run starts when the default scene is not in this build.
    static constexpr const char* FallbackScene = "Empty";

    GameHost(HostOptions options, SceneRegistrar registerScenes);

    // The process exit status. Problems are logged.
    int Run();

private:
    // The scene to start in, or empty (logged) when the choice is unusable.
    [[nodiscard]] std::string StartScene(const SceneManager& scenes,
                                         const std::string& scriptScene) const;

    HostOptions options_;
    SceneRegistrar registerScenes_;
};

}  // namespace engine
