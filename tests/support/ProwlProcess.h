#pragma once

// Runs the built `prowl` as a child process for tests that drive the whole game.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"

extern char** environ;

namespace engine::test {

struct Outcome {
    int status = -1;
    std::string errors;  // standard error
};

// Runs the built game with these arguments (no shell), standard output and error sent to files
// in `folder`. A run that has not ended after a generous limit is killed and reported.
// Lays the jobs demo's starting save (the crowbar in the bag and on the first hand slot) into the
// folder's data folder, for a run that needs a tool a new game does not have.
inline void UseCrowbarSave(const TempFolder& folder) {
    const std::filesystem::path shipped = std::filesystem::path(PROWL_BINARY).parent_path() /
                                          "content/scripts/demo-jobs.start/StorageData.json";
    std::filesystem::create_directories(folder.File("data"));
    const std::optional<std::string> save = Files::ReadText(shipped.string());
    ASSERT_TRUE(save) << shipped;
    ASSERT_TRUE(Files::WriteAtomic(folder.File("data/StorageData.json"), *save));
}

inline Outcome RunProwl(const TempFolder& folder, std::vector<std::string> args) {
    args.insert(args.begin(), PROWL_BINARY);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const std::string outPath = folder.File("stdout.txt");
    const std::string errPath = folder.File("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Outcome outcome;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return outcome;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "prowl did not end";
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.errors = Files::ReadText(errPath).value_or("");
    return outcome;
}

}  // namespace engine::test
