#pragma once

#include <cstdint>
#include <string>

namespace engine {

// How a run of the game is set up; the command line fills it in.
struct HostOptions {
    bool headless = false;
    std::string scriptPath;  // empty: no script
    // The start scene. Empty: the one the script names, else "Splash".
    std::string scene;
    std::string dataDir;  // empty: the default data folder
    std::uint64_t seed = 1;
    int width = 1280;  // the virtual screen, in pixels
    int height = 720;
    int fps = 60;               // frames per simulated second; the frame delta is 1/fps
    std::string snapshotsPath;  // empty: standard output, unless snapshotsOnlyToFile
    // Without a snapshotsPath, snapshots are dropped instead of printed: a run that prints its
    // own progress lines (the demo) keeps standard output readable.
    bool snapshotsOnlyToFile = false;
    std::string logFile;
    std::string recordPath;
    // Where the remote settings come from: this address, else the preference
    // "RemoteSettingsUrl", else the file `remoteSettingsFile` (the content's own settings).
    std::string remoteSettingsUrl;
    std::string remoteSettingsFile;
    // Empty: analytics are only kept in the data folder, not posted.
    std::string analyticsUrl;
    // Print every component type scene files can use, with its fields, and stop.
    bool listComponents = false;
};

}  // namespace engine
