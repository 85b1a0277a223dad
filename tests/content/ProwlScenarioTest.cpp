#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "game/frame/SplashHandler.h"
#include "tests/engine/platform/TempFolder.h"

extern char** environ;

namespace content::test {
namespace {

using game::SplashHandler;
using nlohmann::json;

// Runs the built game headless on `script` from its default start scene, with no shell
// involved; returns the exit status (-1 when it did not end on its own within a minute).
int RunProwl(const engine::test::TempFolder& folder, const std::string& script,
             const std::string& snapshots) {
    const std::string scriptPath = folder.File("play.jsonl");
    EXPECT_TRUE(engine::Files::WriteAtomic(scriptPath, script));
    std::vector<std::string> args{PROWL_BINARY, "--headless", "--data-dir",  folder.File("data"),
                                  "--script",   scriptPath,   "--snapshots", snapshots};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const std::string errPath = folder.File("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return -1;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << engine::Files::ReadText(errPath).value_or("(no standard error)");
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

[[nodiscard]] bool Shows(const json& snapshot, const std::string& text) {
    const json& texts = snapshot.at("ui");
    return std::any_of(texts.begin(), texts.end(),
                       [&](const json& entry) { return entry.at("text") == text; });
}

// From the splash to the game as a player sees it: the tips under the loading bar, the menu
// with the coin total, and the play button.
TEST(ProwlScenario, SplashTipsThenTheMenuThenPlayLeadsIntoTheGame) {
    engine::test::TempFolder folder;
    const std::string snapshotsPath = folder.File("snapshots.jsonl");
    const int status = RunProwl(folder, R"({"do": "wait", "seconds": 3.8}
{"do": "snapshot", "label": "splash"}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "first tip"}
{"do": "wait", "seconds": 2.0}
{"do": "snapshot", "label": "second tip"}
{"do": "wait", "seconds": 2.0}
{"do": "snapshot", "label": "menu under the bar"}
{"do": "wait", "seconds": 2.0}
{"do": "snapshot", "label": "menu"}
{"do": "click", "target": "PlayBtnClick"}
{"do": "wait", "seconds": 3.0}
{"do": "snapshot", "label": "game"}
{"do": "quit"}
)",
                                snapshotsPath);
    ASSERT_EQ(status, 0);

    std::vector<json> shots;
    std::istringstream lines(engine::Files::ReadText(snapshotsPath).value_or(""));
    for (std::string line; std::getline(lines, line);) shots.push_back(json::parse(line));
    ASSERT_EQ(shots.size(), 6u);
    const json& splash = shots[0];
    const json& firstTip = shots[1];
    const json& secondTip = shots[2];
    const json& menuUnderBar = shots[3];
    const json& menu = shots[4];
    const json& game = shots[5];

    EXPECT_LT(splash.at("time").get<double>(), 4.0);
    EXPECT_EQ(splash.at("scene"), "Splash");
    EXPECT_FALSE(Shows(splash, SplashHandler::FirstTip));

    EXPECT_TRUE(Shows(firstTip, SplashHandler::FirstTip)) << firstTip.at("ui");
    EXPECT_TRUE(Shows(secondTip, SplashHandler::SecondTip)) << secondTip.at("ui");
    EXPECT_EQ(secondTip.at("scene"), "Splash");

    EXPECT_EQ(menuUnderBar.at("scene"), "MainMenu");
    EXPECT_TRUE(Shows(menuUnderBar, "$0"));
    EXPECT_TRUE(Shows(menuUnderBar, SplashHandler::SecondTip)) << "the bar is still up";

    EXPECT_EQ(menu.at("scene"), "MainMenu");
    EXPECT_TRUE(Shows(menu, "$0"));
    EXPECT_FALSE(Shows(menu, SplashHandler::SecondTip)) << "the bar is down";
    EXPECT_NE(std::find(menu.at("buttons").begin(), menu.at("buttons").end(),
                        json({{"path", "MainMenuCanvas/PlayBtnClick"}, {"interactable", true}})),
              menu.at("buttons").end())
        << menu.at("buttons");

    EXPECT_EQ(game.at("scene"), "GamePlay");
}

}  // namespace
}  // namespace content::test
