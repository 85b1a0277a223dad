/*
 * Turns the command line into engine::HostOptions, settles which content folder and script are
 * used, and hands the result to engine::GameHost, whose Run gives the process its exit code.
 * Parsing comes first, then the text options that need checks of their own, then the content
 * folder, because the remote settings file and the demos are looked up in it. A demo is translated
 * into ordinary host options: a script path, a data folder and a quieter console. Bad input found
 * on the way ends with ExitBadInput before a host is built.
 */
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "content/ContentScenes.h"
#include "content/ContentTypes.h"
#include "engine/automation/GameHost.h"
#include "engine/core/Log.h"
#include "engine/platform/ContentFolder.h"
#include "game/frame/GameTypes.h"
#include "game/minigames/TerrainAutomation.h"
#include "game/missions/MissionAutomation.h"
#include "game/npc/NpcAutomation.h"
#include "game/player/PlayerAutomation.h"
#include "game/time/TimeAutomation.h"

namespace {

// "WxH", e.g. "1280x720".
bool ParseSize(std::string_view text, int& width, int& height) {
    // Splits at the first 'x', so "1280x720x2" leaves "720x2" for the height and fails there. The
    // width may already be written by then, so a caller must use neither value after false.
    const auto separator = text.find('x');
    if (separator == std::string_view::npos) return false;
    // from_chars skips no leading spaces and reports overflow through error. Comparing end with
    // the end of the part rejects trailing text: "720p" stops at the 'p'.
    const auto number = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && !part.empty();
    };
    return number(text.substr(0, separator), width) && number(text.substr(separator + 1), height);
}

// A decimal number that fits 64 bits, nothing before or after it.
bool ParseSeed(std::string_view text, std::uint64_t& seed) {
    // For an unsigned target from_chars accepts no minus sign, so "-1" is an error, and
    // 18446744073709551616 is reported as out of range instead of wrapping round to 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

int main(int argc, char** argv) {
    engine::HostOptions options;
    std::string size;
    std::string contentDir;
    std::string demoName;

    // Each option is bound to a variable or field that cli.parse writes to, so these must outlive
    // the parse. An option that is not given leaves its target at its default.
    CLI::App cli{"Prowl, a first-person burglary game"};
    cli.add_flag("--headless", options.headless, "Run without a window or audio device");
    auto* script = cli.add_option("--script", options.scriptPath, "Play a JSON Lines script");
    cli.add_option("--scene", options.scene, "Start in this scene instead of \"Splash\"");
    cli.add_option("--data-dir", options.dataDir, "Keep preferences and the save game here");
    // Read as text: a number option would take "-1" as its largest value and clamp one beyond
    // 2^64 - 1 to it, silently playing another game than the one asked for.
    std::string seed;
    cli.add_option("--seed", seed, "Seed of the game's randomness (0 to 2^64 - 1)");
    cli.add_option("--size", size, "Virtual screen size as WxH (default 1280x720)");
    cli.add_option("--fps", options.fps, "Frames per second; the frame delta is 1/fps");
    cli.add_option("--snapshots", options.snapshotsPath,
                   "Write snapshots to this file (default: standard output)");
    cli.add_option("--log-file", options.logFile, "Also write the log to this file");
    cli.add_option("--record", options.recordPath, "Record the session as a replayable script");
    cli.add_option("--remote-settings", options.remoteSettingsUrl,
                   "Fetch the remote settings from this http(s):// or file: address");
    cli.add_option("--analytics-url", options.analyticsUrl,
                   "Also post the analytics events to this http(s):// address");
    // With expected(0, 1) the name may be left out: a bare --demo leaves demoName empty, which is
    // why demo->count() and not the name tells later whether a demo was asked for. It excludes
    // --script because both decide options.scriptPath.
    auto* demo = cli.add_option("--demo", demoName,
                                "Play a shipped demo: the break-in through a window, or \"door\" "
                                "for the one through a front door with the lock pick")
                     ->expected(0, 1)
                     ->excludes(script);
    cli.add_option("--content-dir", contentDir,
                   "Read the game's content from this folder (default: \"content\" beside the "
                   "executable, else the installed share/prowl)");
    cli.add_flag("--list-components", options.listComponents,
                 "Print every component type scene files can use, with its fields, and stop");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports a request for help by throwing. cli.exit prints the text and returns
        // 0 for that case, so help ends with ExitDone and a real parse error with ExitBadInput.
        return cli.exit(error) == 0 ? engine::GameHost::ExitDone : engine::GameHost::ExitBadInput;
    }
    // Without --seed the text stays empty, the check is skipped and options.seed keeps its
    // default; --size below works the same way.
    if (!seed.empty() && !ParseSeed(seed, options.seed)) {
        std::cerr << "--seed expects a whole number from 0 to 18446744073709551615, not \"" << seed
                  << "\"\n";
        return engine::GameHost::ExitBadInput;
    }
    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        std::cerr << "--size expects WxH, e.g. 1280x720, not \"" << size << "\"\n";
        return engine::GameHost::ExitBadInput;
    }
    engine::Result<engine::ContentFolder> contentFolder = engine::ContentFolder::Locate(contentDir);
    if (!contentFolder) {
        std::cerr << contentFolder.Error() << "\n";
        return engine::GameHost::ExitBadInput;
    }
    // Set before the host exists, so that code reading through ContentFolder::Current() finds this
    // folder from the start.
    engine::ContentFolder::SetCurrent(*contentFolder);
    // If the file cannot be resolved the path becomes empty and the start goes on; it is not
    // treated as bad input.
    options.remoteSettingsFile =
        contentFolder->Resolve("data/remote-settings.json").value_or(std::string());
    if (demo->count() > 0) {
        // Only the shipped demos: a name is a plain word, never a path.
        const bool plainName = std::all_of(demoName.begin(), demoName.end(), [](char c) {
            // The cast matters because islower is undefined for negative char values. For an empty
            // name all_of is true, so a bare --demo passes.
            return std::islower(static_cast<unsigned char>(c));
        });
        // An empty name gives "demo.jsonl", "door" gives "demo-door.jsonl".
        const std::string file = demoName.empty() ? "demo.jsonl" : "demo-" + demoName + ".jsonl";
        options.scriptPath = contentFolder->Resolve("scripts/" + file).value_or(std::string());
        std::error_code missing;
        // A script that could not be resolved is an empty path here, which is not a regular file,
        // so it ends in the same message as an unknown name. The error_code overload reports
        // trouble as false instead of throwing.
        if (!plainName || !std::filesystem::is_regular_file(options.scriptPath, missing)) {
            std::cerr << "There is no demo \"" << demoName
                      << "\": --demo plays the window break-in, --demo door the front door, "
                         "--demo jobs a rent-a-thug job, --demo tutorial the story\n";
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
            // mkdtemp replaces the six X's inside folder's own buffer, so afterwards folder names
            // the directory it created. The test of error comes first, so nothing is created from
            // a failed temporary path, and errno is read below only when mkdtemp itself failed.
            if (error || !mkdtemp(folder.data())) {
                std::cerr << "No folder for the demo's new game: "
                          << (error ? error.message() : std::strerror(errno)) << "\n";
                return engine::GameHost::ExitBadInput;
            }
            options.dataDir = folder;
            std::cout << "The demo's new game is kept in " << folder << "\n";
        }
        // A demo that begins further into the story brings its starting save; a folder that
        // already holds a game keeps it.
        const std::string start = demoName.empty() ? "demo.start" : "demo-" + demoName + ".start";
        // In this block seed is the path of the starting save's folder and hides the --seed text.
        // When nothing is resolved, the demo begins without a starting save.
        if (const auto seed = contentFolder->Resolve("scripts/" + start)) {
            std::error_code error;
            std::filesystem::create_directories(options.dataDir, error);
            for (const auto& file : std::filesystem::directory_iterator(*seed, error)) {
                const auto into = std::filesystem::path(options.dataDir) / file.path().filename();
                // Decided file by file: one already in the data folder stays, a missing one is
                // copied in, and subfolders are passed over. exists clears error for a file that
                // is merely absent, so the check below sees only real failures.
                if (file.is_regular_file() && !std::filesystem::exists(into, error))
                    std::filesystem::copy_file(file.path(), into, error);
                if (error) {
                    std::cerr << "The demo's starting save could not be laid out in "
                              << options.dataDir << ": " << error.message() << "\n";
                    return engine::GameHost::ExitBadInput;
                }
            }
        }
    }

    // Only the player's registration is given the step table; the other four get the snapshot
    // writer, and the time one needs no engine.
    const auto registerAutomation = [](engine::Engine& engine, engine::StepTable& steps,
                                       engine::SnapshotWriter& snapshots) {
        game::RegisterPlayerAutomation(engine, steps, snapshots);
        game::RegisterTerrainAutomation(engine, snapshots);
        game::RegisterMissionAutomation(engine, snapshots);
        game::RegisterTimeAutomation(snapshots);
        game::RegisterNpcAutomation(engine, snapshots);
    };
    // BenchGame has no host around it and calls RegisterEngineTypes itself before these same two.
    const auto registerTypes = [](engine::TypeRegistry& types) {
        game::RegisterGameTypes(types);
        content::RegisterContentTypes(types);
    };
    // The host is a temporary that lives until Run has returned, and options outlives it.
    return engine::GameHost(options, content::RegisterContentScenes, registerAutomation,
                            registerTypes)
        .Run();
}
