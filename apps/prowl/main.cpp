#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "content/ContentScenes.h"
#include "engine/automation/GameHost.h"
#include "engine/core/Log.h"
#include "game/player/PlayerAutomation.h"

namespace {

// "WxH", e.g. "1280x720".
bool ParseSize(std::string_view text, int& width, int& height) {
    const auto separator = text.find('x');
    if (separator == std::string_view::npos) return false;
    const auto number = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && !part.empty();
    };
    return number(text.substr(0, separator), width) && number(text.substr(separator + 1), height);
}

}  // namespace

int main(int argc, char** argv) {
    engine::HostOptions options;
    std::string size;
    std::string demoName;

    CLI::App cli{"Prowl, a first-person burglary game"};
    cli.add_flag("--headless", options.headless, "Run without a window or audio device");
    auto* script = cli.add_option("--script", options.scriptPath, "Play a JSON Lines script");
    cli.add_option("--scene", options.scene, "Start in this scene instead of \"Splash\"");
    cli.add_option("--data-dir", options.dataDir, "Keep preferences and the save game here");
    // Checked as a number first: an unsigned option would take "-1" as its largest value.
    cli.add_option("--seed", options.seed, "Seed of the game's randomness")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--size", size, "Virtual screen size as WxH (default 1280x720)");
    cli.add_option("--fps", options.fps, "Frames per second; the frame delta is 1/fps");
    cli.add_option("--snapshots", options.snapshotsPath,
                   "Write snapshots to this file (default: standard output)");
    cli.add_option("--log-file", options.logFile, "Also write the log to this file");
    cli.add_option("--record", options.recordPath, "Record the session as a replayable script");
    auto* demo = cli.add_option("--demo", demoName,
                                "Play a shipped demo: the break-in through a window, or \"door\" "
                                "for the one through a front door with the lock pick")
                     ->expected(0, 1)
                     ->excludes(script);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error) == 0 ? engine::GameHost::ExitDone : engine::GameHost::ExitBadInput;
    }
    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        std::cerr << "--size expects WxH, e.g. 1280x720, not \"" << size << "\"\n";
        return engine::GameHost::ExitBadInput;
    }
    if (demo->count() > 0) {
        // Only the shipped demos: a name is a plain word, never a path.
        const bool plainName = std::all_of(demoName.begin(), demoName.end(), [](char c) {
            return std::islower(static_cast<unsigned char>(c));
        });
        const std::string file = demoName.empty() ? "demo.jsonl" : "demo-" + demoName + ".jsonl";
        options.scriptPath = std::string(PROWL_CONTENT_DIR "/scripts/") + file;
        std::error_code missing;
        if (!plainName || !std::filesystem::is_regular_file(options.scriptPath, missing)) {
            std::cerr << "There is no demo \"" << demoName
                      << "\": --demo plays the window break-in, --demo door the front door\n";
            return engine::GameHost::ExitBadInput;
        }
        // It prints its own progress lines; snapshots go only to a file given with --snapshots,
        // and the log's information lines only to --log-file.
        options.snapshotsOnlyToFile = true;
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        // The demo plays a new game each time and leaves the player's own save alone; its
        // folder is kept so the save it ends with can be looked at.
        if (options.dataDir.empty()) {
            std::error_code error;
            std::string folder =
                (std::filesystem::temp_directory_path(error) / "prowl-demo-XXXXXX").string();
            if (error || !mkdtemp(folder.data())) {
                std::cerr << "No folder for the demo's new game: "
                          << (error ? error.message() : std::strerror(errno)) << "\n";
                return engine::GameHost::ExitBadInput;
            }
            options.dataDir = folder;
            std::cout << "The demo's new game is kept in " << folder << "\n";
        }
    }

    return engine::GameHost(options, content::RegisterContentScenes, game::RegisterPlayerAutomation)
        .Run();
}
