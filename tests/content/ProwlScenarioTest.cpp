#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "game/frame/SplashHandler.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/ProwlProcess.h"

namespace content::test {
namespace {

using game::SplashHandler;
using nlohmann::json;

// Runs the built game headless on `script` from its default start scene; returns the exit
// status (-1 when it did not end on its own).
int RunProwl(const engine::test::TempFolder& folder, const std::string& script,
             const std::string& snapshots) {
    const std::string scriptPath = folder.File("play.jsonl");
    EXPECT_TRUE(engine::Files::WriteAtomic(scriptPath, script));
    const engine::test::Outcome outcome =
        engine::test::RunProwl(folder, {"--headless", "--data-dir", folder.File("data"), "--script",
                                        scriptPath, "--snapshots", snapshots});
    if (outcome.status != 0) ADD_FAILURE() << outcome.errors;
    return outcome.status;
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
