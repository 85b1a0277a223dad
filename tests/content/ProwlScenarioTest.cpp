#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "game/frame/SplashHandler.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/ProwlProcess.h"

namespace content::test {
namespace {

using game::SplashHandler;
using nlohmann::json;

// Runs the built game headless on `script` from its default start scene, or from `scene`;
// returns the exit status (-1 when it did not end on its own). Every run of one folder plays
// on the same data folder, so a second run is the game started again.
int RunProwl(const engine::test::TempFolder& folder, const std::string& script,
             const std::string& snapshots, const std::string& scene = {}) {
    const std::string scriptPath = folder.File("play.jsonl");
    EXPECT_TRUE(engine::Files::WriteAtomic(scriptPath, script));
    std::vector<std::string> args{"--headless", "--data-dir", folder.File("data"),
                                  "--script",   scriptPath,   "--snapshots",
                                  snapshots};
    if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
    const engine::test::Outcome outcome = engine::test::RunProwl(folder, args);
    if (outcome.status != 0) ADD_FAILURE() << outcome.errors;
    return outcome.status;
}

std::vector<json> ReadSnapshots(const std::string& path) {
    std::vector<json> shots;
    std::istringstream lines(engine::Files::ReadText(path).value_or(""));
    for (std::string line; std::getline(lines, line);) shots.push_back(json::parse(line));
    return shots;
}

// The bag's saved stacks by name: quantity.
std::map<std::string, int> SavedBag(const json& snapshot) {
    std::map<std::string, int> bag;
    const json& save = snapshot.at("save");
    if (save.is_null()) return bag;
    for (const json& stack : save.at("playerInventoryItems"))
        bag[stack.at("Name").get<std::string>()] += stack.at("Quantity").get<int>();
    return bag;
}

[[nodiscard]] bool Shows(const json& snapshot, const std::string& text) {
    const json& texts = snapshot.at("ui");
    return std::any_of(texts.begin(), texts.end(),
                       [&](const json& entry) { return entry.at("text") == text; });
}

// What a shipped demo did: its progress lines, and its snapshots by label.
struct DemoRun {
    int status = -1;
    std::string printed;
    std::map<std::string, json> shots;
};

// Plays a shipped demo headless on a new game in the folder: `--demo`, then `name` unless empty.
DemoRun PlayDemo(const engine::test::TempFolder& folder, const std::string& name) {
    const std::string snapshotsPath = folder.File("demo-snapshots.jsonl");
    std::vector<std::string> args{"--headless", "--demo"};
    if (!name.empty()) args.push_back(name);
    args.insert(args.end(), {"--data-dir", folder.File("data"), "--snapshots", snapshotsPath});
    const engine::test::Outcome outcome = engine::test::RunProwl(folder, args);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    DemoRun run;
    run.status = outcome.status;
    run.printed = engine::Files::ReadText(folder.File("stdout.txt")).value_or("");
    for (const json& shot : ReadSnapshots(snapshotsPath)) run.shots[shot.at("label")] = shot;
    return run;
}

// Each line was printed, whole.
void ExpectPrinted(const std::string& printed, std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
        EXPECT_NE(printed.find(std::string(line) + "\n"), std::string::npos) << line << " in:\n"
                                                                             << printed;
    }
}

// The progression events the runs on the folder reported, as "<status> <level>".
std::vector<std::string> Progression(const engine::test::TempFolder& folder) {
    std::istringstream events(
        engine::Files::ReadText(folder.File("data/analytics.jsonl")).value_or(""));
    std::vector<std::string> progression;
    for (std::string line; std::getline(events, line);) {
        const json event = json::parse(line);
        if (event.at("event") != "progression") continue;
        const json& parameters = event.at("parameters");
        progression.push_back(parameters.at("status").get<std::string>() + " " +
                              parameters.at("value").get<std::string>());
    }
    return progression;
}

// The game started again on the folder's save: what it shows a second in.
json StartedAgain(const engine::test::TempFolder& folder) {
    const std::string path = folder.File("restart.jsonl");
    EXPECT_EQ(RunProwl(folder, R"({"do": "wait", "seconds": 1}
{"do": "snapshot", "label": "started again"}
{"do": "quit"}
)",
                       path, "GamePlay"),
              0);
    const std::vector<json> shots = ReadSnapshots(path);
    EXPECT_EQ(shots.size(), 1u);
    return shots.empty() ? json::object() : shots.front();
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

    const std::vector<json> shots = ReadSnapshots(snapshotsPath);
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

// The main menu's settings: its button opens the panel over the menu with the stored volumes, a
// slider dragged to its left end mutes the sounds, and the close button hides it again.
TEST(ProwlScenario, TheMainMenusSettingsButtonOpensTheVolumes) {
    engine::test::TempFolder folder;
    const std::string path = folder.File("settings.jsonl");
    ASSERT_EQ(RunProwl(folder, R"({"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "menu"}
{"do": "click", "target": "OpenSettingPnl"}
{"do": "wait", "seconds": 0.2}
{"do": "snapshot", "label": "open"}
{"do": "drag", "target": "soundSlider", "dx": -900, "dy": 0, "frames": 10}
{"do": "click", "target": "settingPnl/Sheet/closeBtn"}
{"do": "wait", "seconds": 0.2}
{"do": "snapshot", "label": "closed"}
{"do": "quit"}
)",
                       path, "MainMenu"),
              0);
    const std::vector<json> shots = ReadSnapshots(path);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_FALSE(Shows(shots[0], "Voices"));
    EXPECT_TRUE(Shows(shots[1], "Sounds")) << shots[1].at("ui");
    EXPECT_TRUE(Shows(shots[1], "Voices"));
    EXPECT_FALSE(Shows(shots[2], "Voices")) << "closed";
    EXPECT_EQ(shots[2].at("prefs").at("Sounds"), 0.0) << "the slider wrote its preference";
}

// The game starts at the wheel: the keyboard drives the own car down the main street, the brake
// and the handbrake stop it, and it stays in its lane and on the road.
TEST(ProwlScenario, TheOwnCarDrivesFiftyMetresDownTheStreetAndStops) {
    engine::test::TempFolder folder;
    const std::string drivePath = folder.File("drive.jsonl");
    ASSERT_EQ(RunProwl(folder, R"({"do": "wait", "seconds": 1.5}
{"do": "snapshot", "label": "parked"}
{"do": "key", "key": "w", "down": true}
{"do": "wait", "seconds": 4}
{"do": "key", "key": "w", "down": false}
{"do": "snapshot", "label": "driving"}
{"do": "key", "key": "s", "down": true}
{"do": "wait", "seconds": 2}
{"do": "key", "key": "s", "down": false}
{"do": "key", "key": "space", "down": true}
{"do": "wait", "seconds": 1}
{"do": "key", "key": "space", "down": false}
{"do": "snapshot", "label": "stopped"}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "still"}
{"do": "quit"}
)",
                       drivePath, "GamePlay"),
              0);
    const std::vector<json> shots = ReadSnapshots(drivePath);
    ASSERT_EQ(shots.size(), 4u);
    for (const json& shot : shots) ASSERT_FALSE(shot.at("vehicle").is_null()) << shot.at("label");
    const auto position = [](const json& shot) {
        const json& at = shot.at("vehicle").at("position");
        return glm::vec3(at[0].get<float>(), at[1].get<float>(), at[2].get<float>());
    };
    const auto speed = [](const json& shot) { return shot.at("vehicle").at("speed").get<float>(); };
    const glm::vec3 parked = position(shots[0]);
    const glm::vec3 stopped = position(shots[2]);

    EXPECT_NEAR(speed(shots[0]), 0.0f, 0.5f);
    EXPECT_GT(speed(shots[1]), 50.0f) << "km/h after four seconds of throttle";
    // The main street runs along x; the car faces west.
    EXPECT_GE(parked.x - stopped.x, 50.0f);
    EXPECT_NEAR(stopped.z, parked.z, 1.0f) << "still in its lane";
    EXPECT_NEAR(stopped.y, parked.y, 0.1f) << "on its wheels on the road";
    EXPECT_NEAR(speed(shots[2]), 0.0f, 1.0f);
    EXPECT_LT(glm::distance(stopped, position(shots[3])), 0.05f) << "it stays where it stopped";
}

// The break-in through a window, as a new game plays it: out of the car and across to House1's
// front window. It lights up only where a crowbar swing lands: from two metres neither the card
// nor the blow, a step closer both. Struck, opened and climbed through; then out again and off
// towards the pickup looking at the ground, where the use button must not reach back to the
// window behind.
TEST(ProwlScenario, TheCrowbarBreaksALockedWindowWhichOpensAndLetsThePlayerClimbIn) {
    engine::test::TempFolder folder;
    engine::test::UseCrowbarSave(folder);
    const std::string breakInPath = folder.File("break-in.jsonl");
    ASSERT_EQ(RunProwl(folder, R"({"do": "wait", "seconds": 1.5}
{"do": "click", "target": "CarExitBtn"}
{"do": "wait", "seconds": 3}
{"do": "look_at", "target": "Window1/pos1"}
{"do": "key", "key": "w", "down": true}
{"do": "wait", "seconds": 5.2}
{"do": "look_at", "target": "Window1/pos1"}
{"do": "wait", "seconds": 0.6}
{"do": "key", "key": "w", "down": false}
{"do": "look_at", "target": "Window1"}
{"do": "key", "key": "s", "down": true}
{"do": "wait", "seconds": 0.45}
{"do": "key", "key": "s", "down": false}
{"do": "look_at", "target": "Window1"}
{"do": "click", "target": "handInventoryImg"}
{"do": "wait", "seconds": 0.3}
{"do": "click", "target": "slot0"}
{"do": "wait", "seconds": 0.3}
{"do": "click", "target": "inHandInventoryCloseBtn"}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "two metres off"}
{"do": "click", "target": "selectedToolBtnObj"}
{"do": "wait", "seconds": 1}
{"do": "key", "key": "w", "down": true}
{"do": "wait", "seconds": 0.3}
{"do": "key", "key": "w", "down": false}
{"do": "look_at", "target": "Window1"}
{"do": "wait", "seconds": 0.3}
{"do": "snapshot", "label": "at the window"}
{"do": "click", "target": "selectedToolBtnObj"}
{"do": "wait", "seconds": 1}
{"do": "snapshot", "label": "struck"}
{"do": "key", "key": "f"}
{"do": "wait", "seconds": 1.5}
{"do": "snapshot", "label": "opened"}
{"do": "key", "key": "f"}
{"do": "wait", "seconds": 1.5}
{"do": "snapshot", "label": "climbed"}
{"do": "look_at", "target": "Window1"}
{"do": "wait", "seconds": 0.3}
{"do": "key", "key": "f"}
{"do": "wait", "seconds": 1.5}
{"do": "snapshot", "label": "out again"}
{"do": "drag", "target": "fpsUIDrag", "dx": 0, "dy": 200, "frames": 10}
{"do": "key", "key": "w", "down": true}
{"do": "wait", "seconds": 3}
{"do": "key", "key": "w", "down": false}
{"do": "key", "key": "f"}
{"do": "wait", "seconds": 1.5}
{"do": "snapshot", "label": "used by the car"}
{"do": "quit"}
)",
                       breakInPath, "GamePlay"),
              0);
    const std::vector<json> shots = ReadSnapshots(breakInPath);
    ASSERT_EQ(shots.size(), 7u);
    EXPECT_FALSE(Shows(shots[0], "Window - Locked")) << "out of the crowbar's reach";
    EXPECT_TRUE(Shows(shots[1], "Window - Locked")) << "the swing from two metres missed";
    EXPECT_TRUE(Shows(shots[2], "Window - Closed")) << "the blow unlocked it";
    EXPECT_TRUE(Shows(shots[3], "Window - Opened"));
    const auto z = [](const json& shot) {
        return shot.at("camera").at("position")[2].get<float>();
    };
    // House1's front faces the street at lower z: climbing in moves the view deeper.
    EXPECT_NEAR(z(shots[3]), z(shots[1]), 0.05f) << "opening does not move the player";
    EXPECT_GT(z(shots[4]), z(shots[1]) + 1.0f) << "through the window and inside";
    EXPECT_LT(z(shots[5]), z(shots[4]) - 1.0f) << "and out again";
    EXPECT_LT(z(shots[6]), z(shots[5]) - 3.0f) << "the use button took the player back inside";
    EXPECT_TRUE(shots[6].at("vehicle").is_null()) << "nor into the car out of reach";
}

// The shipped door demo, as a newcomer plays it with the controls alone: the lock pick put onto
// the second hand slot from the bag (the screen says where it went) and taken into the hand, its
// button started on House1's front door, the lock swept blind with A held until it gives, which
// uses up the pick and leaves the player standing at the door; then the camera off the bookshelf
// and the cash out of the dresser. Then the game is started again and the bag and the coins are
// still there.
TEST(ProwlScenario, TheDoorDemoPicksTheFrontDoorAndTheSaveKeepsTheLoot) {
    engine::test::TempFolder folder;
    const DemoRun demo = PlayDemo(folder, "door");
    ASSERT_EQ(demo.status, 0);
    ExpectPrinted(
        demo.printed,
        {"Lock pick: On hand slot 2", "At the front door: LockPicking lvl 1", "The lock gave",
         "Camera in the bag, the bag now worth $180", "Cash from the dresser; coin total: 250"});

    const std::map<std::string, json>& shots = demo.shots;
    ASSERT_EQ(shots.size(), 8u);
    const std::map<std::string, int> kit{{"Crowbar", 1}, {"SimpleLockPick", 1}};
    EXPECT_EQ(SavedBag(shots.at("out of the car")), kit) << "the demo's starting save";
    EXPECT_EQ(shots.at("on the second slot").at("save").at("handInventoryItems"),
              json({"Crowbar", "SimpleLockPick", ""}));
    EXPECT_TRUE(Shows(shots.at("picking"), "PICK THE LOCK")) << "the lock pick's own button";
    EXPECT_FALSE(Shows(shots.at("picked"), "PICK THE LOCK"));
    EXPECT_EQ(SavedBag(shots.at("picked")), (std::map<std::string, int>{{"Crowbar", 1}}))
        << "the attempt used up the lock pick";
    const auto eye = [&](const char* label) {
        const json& at = shots.at(label).at("camera").at("position");
        return glm::vec3(at[0].get<float>(), at[1].get<float>(), at[2].get<float>());
    };
    EXPECT_LT(glm::distance(eye("picked"), eye("at the door")), 0.1f)
        << "the held A walked the player away as the lock gave";
    std::map<std::string, int> looted{{"Crowbar", 1}, {"Camera", 1}};
    EXPECT_EQ(SavedBag(shots.at("camera taken")), looted) << "through the door to the bookshelf";
    EXPECT_EQ(SavedBag(shots.at("cash taken")), looted)
        << "cash pays coins and takes no room in the bag";
    EXPECT_EQ(shots.at("cash taken").at("save").at("totalCoins"), 250);
    EXPECT_EQ(shots.at("cash taken").at("prefs").at("Coins"), 250);

    const json restart = StartedAgain(folder);
    EXPECT_EQ(SavedBag(restart), looted);
    EXPECT_EQ(restart.at("save").at("totalCoins"), 250);
    EXPECT_EQ(restart.at("prefs").at("Coins"), 250);
}

// The shipped demo, as a newcomer's first game played with the controls alone: the splash and
// the menu, out of the car, the crowbar through the cottage's window, two things into the bag and
// the television carried out and into the pickup's bed, the map to the pawn shop, the television
// out of the bed and back, and every unit sold, each row chosen first. It prints its progress,
// and its snapshots only into the file asked for. Then the game is started again on the same
// save.
TEST(ProwlScenario, TheDemoBreaksInSellsEverythingAndTheSaveKeepsTheCoins) {
    engine::test::TempFolder folder;
    const DemoRun demo = PlayDemo(folder, "");
    ASSERT_EQ(demo.status, 0);
    ExpectPrinted(
        demo.printed,
        {"Out of the car", "Crowbar taken", "Window broken: Window - Closed",
         "Radio and teapot in the bag, the bag now worth $140",
         "TV in the pickup, its bed holding 15KG", "TV out of the bed, its bed holding 0KG",
         "TV back in the bed, its bed holding 15KG", "Sold TV for $180", "Sold Lantern for $22",
         "Sold Crowbar for $60", "Coin total: 320"});
    EXPECT_EQ(demo.printed.find("{\""), std::string::npos) << "no snapshot on the terminal";

    const std::map<std::string, json>& shots = demo.shots;
    ASSERT_EQ(shots.size(), 23u);
    EXPECT_EQ(shots.at("splash").at("scene"), "Splash");
    EXPECT_EQ(shots.at("main menu").at("scene"), "MainMenu");
    EXPECT_FALSE(shots.at("at the wheel").at("vehicle").is_null());
    EXPECT_TRUE(Shows(shots.at("at the window"), "Window - Locked"));
    EXPECT_TRUE(Shows(shots.at("window broken"), "Window - Closed"));
    EXPECT_TRUE(Shows(shots.at("window open"), "Window - Opened"));

    EXPECT_TRUE(SavedBag(shots.at("out of the car")).empty()) << "a new game's bag is empty";
    std::map<std::string, int> bag{{"Crowbar", 1}};
    EXPECT_EQ(SavedBag(shots.at("crowbar in the bag")), bag)
        << "the story's first mission gives it";
    bag["Lantern"] = 1;
    EXPECT_EQ(SavedBag(shots.at("crowbar taken")), bag) << "and the lantern lying by it";
    EXPECT_EQ(shots.at("crowbar taken").at("prefs").at("CurrentMission"), 1);
    EXPECT_EQ(SavedBag(shots.at("inside")), bag);
    bag["Radio"] = 1;
    bag["TeaPot"] = 1;
    EXPECT_EQ(SavedBag(shots.at("two items in the bag")), bag);
    EXPECT_EQ(SavedBag(shots.at("carrying the television")), bag) << "carried, not in the bag";
    const auto inBoot = [](const json& shot) {
        std::vector<std::string> names;
        for (const json& stack : shot.at("save").at("playerInventoryItems"))
            if (!stack.at("IsInventoryItem").get<bool>()) names.push_back(stack.at("Name"));
        return names;
    };
    EXPECT_EQ(inBoot(shots.at("television in the boot")), std::vector<std::string>{"TV"});
    EXPECT_TRUE(inBoot(shots.at("television out of the bed")).empty()) << "carried again";
    EXPECT_EQ(inBoot(shots.at("television back in the bed")), std::vector<std::string>{"TV"});
    EXPECT_TRUE(Shows(shots.at("the sell screen"), "Tap an item to sell it"))
        << "nothing is chosen for the player";

    const json& sold = shots.at("everything sold");
    EXPECT_TRUE(SavedBag(sold).empty()) << "every unit left, the boot's too";
    EXPECT_TRUE(Shows(sold, "No Item Available"));
    // 60 for the crowbar, 22 for the lantern, 40 + 18 for the radio and the teapot, 180 for the
    // television.
    EXPECT_EQ(sold.at("save").at("totalCoins"), 320);
    EXPECT_EQ(sold.at("prefs").at("Coins"), 320);
    EXPECT_TRUE(Shows(shots.at("done"), "$320")) << "the HUD's counter";

    const json restart = StartedAgain(folder);
    EXPECT_TRUE(SavedBag(restart).empty());
    EXPECT_EQ(restart.at("save").at("totalCoins"), 320);
    EXPECT_TRUE(Shows(restart, "$320"));
}

// Whether `path` is among the snapshot's pressable buttons.
[[nodiscard]] bool Pressable(const json& snapshot, const std::string& path) {
    const json& buttons = snapshot.at("buttons");
    return std::any_of(buttons.begin(), buttons.end(),
                       [&](const json& button) { return button.at("path") == path; });
}

// Whether the log lines since the snapshot before hold `text`.
[[nodiscard]] bool Logged(const json& snapshot, const std::string& text) {
    const json& lines = snapshot.at("log");
    return std::any_of(lines.begin(), lines.end(),
                       [&](const json& line) { return line.at("text") == text; });
}

// A new game whose remote settings (named by the player's preference, a file: address) turn
// interstitials on, played from the splash: Play, the loading screen's advert closed, the bag
// opened and closed, its advert closed once it can be, then a borrowed car's offer declined and
// then taken. Returns the snapshots, by label.
std::map<std::string, json> PlayWithRemoteAdverts(const engine::test::TempFolder& folder) {
    std::filesystem::create_directories(folder.File("data"));
    const std::string remote = folder.File("remote-settings.json");
    EXPECT_TRUE(engine::Files::WriteAtomic(remote, R"({"isInterstialAdShow": true})"));
    EXPECT_TRUE(engine::Files::WriteAtomic(
        folder.File("data/prefs.json"), json({{"RemoteSettingsUrl", "file://" + remote}}).dump()));
    const std::string snapshotsPath = folder.File("ads.jsonl");
    RunProwl(folder, R"({"do": "wait", "seconds": 10.5}
{"do": "click", "target": "PlayBtnClick"}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "loading"}
{"do": "wait", "seconds": 3}
{"do": "click", "target": "adCloseBtn"}
{"do": "wait", "seconds": 5.5}
{"do": "click", "target": "playerInventoryBtn"}
{"do": "wait", "seconds": 0.5}
{"do": "click", "target": "closeBtn"}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "advert"}
{"do": "wait", "seconds": 3}
{"do": "snapshot", "label": "closable"}
{"do": "click", "target": "adCloseBtn"}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "back"}
{"do": "click", "target": "CarExitBtn"}
{"do": "wait", "seconds": 3}
{"do": "look_at", "target": "BorrowedCar0"}
{"do": "key", "key": "w", "down": true}
{"do": "wait", "seconds": 7}
{"do": "key", "key": "w", "down": false}
{"do": "look_at", "target": "BorrowedCar0"}
{"do": "wait", "seconds": 0.5}
{"do": "click", "target": "rewardedCarBtn"}
{"do": "wait", "seconds": 1.5}
{"do": "snapshot", "label": "offer"}
{"do": "click", "target": "nothanksBtn"}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "declined"}
{"do": "click", "target": "rewardedCarBtn"}
{"do": "wait", "seconds": 5.5}
{"do": "snapshot", "label": "counting"}
{"do": "wait", "seconds": 7}
{"do": "snapshot", "label": "driving"}
{"do": "quit"}
)",
             snapshotsPath);
    std::map<std::string, json> shots;
    for (const json& shot : ReadSnapshots(snapshotsPath)) shots[shot.at("label")] = shot;
    return shots;
}

// The loading screen after Play shows an interstitial, and closing the bag shows another, whose
// close button comes after three seconds and leads back to play. A borrowed car offers its
// rewarded advert with a five-second count that "No thanks" declines; accepted, the car is driven
// once the advert has counted down.
TEST(ProwlScenario, RemoteSettingsTurnAdvertsOnAndABorrowedCarWaitsForItsAdvert) {
    engine::test::TempFolder folder;
    std::map<std::string, json> shots = PlayWithRemoteAdverts(folder);
    ASSERT_EQ(shots.size(), 8u);
    EXPECT_TRUE(Shows(shots["loading"], "ADVERT")) << shots["loading"].at("ui");
    EXPECT_EQ(shots["loading"].at("scene"), "MainMenu") << "the bar waits under the advert";

    const std::string close = "AdsPackageGroup/adCardPnl/AdCard/adCloseBtn";
    EXPECT_TRUE(Shows(shots["advert"], "ADVERT")) << shots["advert"].at("ui");
    EXPECT_TRUE(Shows(shots["advert"], "Close in 3"));
    EXPECT_FALSE(Pressable(shots["advert"], close)) << "not closable at once";
    EXPECT_TRUE(Pressable(shots["closable"], close));
    EXPECT_FALSE(Shows(shots["back"], "ADVERT"));
    EXPECT_EQ(shots["back"].at("scene"), "GamePlay");

    EXPECT_TRUE(Shows(shots["offer"], "Ads Starting in 4 sec")) << shots["offer"].at("ui");
    EXPECT_FALSE(Shows(shots["declined"], "No thanks"));
    EXPECT_FALSE(Shows(shots["declined"], "REWARDED ADVERT")) << "declined: no advert";
    EXPECT_TRUE(shots["declined"].at("vehicle").is_null());
    EXPECT_TRUE(Pressable(shots["declined"], "HUD/playerControlPnlCanvas/rewardedCarBtn"))
        << "the car is offered again";

    EXPECT_TRUE(Shows(shots["counting"], "REWARDED ADVERT")) << shots["counting"].at("ui");
    EXPECT_FALSE(Shows(shots["counting"], "No thanks")) << "the offer has gone";
    EXPECT_TRUE(shots["counting"].at("vehicle").is_null()) << "on foot while the advert counts";
    EXPECT_FALSE(Shows(shots["driving"], "REWARDED ADVERT"));
    EXPECT_FALSE(shots["driving"].at("vehicle").is_null()) << "the reward unlocked the car";
}

// What each snapshot showed and logged, less the game clock's time of day.
json ShownAndLogged(const std::map<std::string, json>& shots) {
    json seen = json::object();
    for (const auto& [label, shot] : shots) {
        const json clock = shot.value("clock", json());
        json ui = json::array();
        for (const json& entry : shot.at("ui")) {
            if (clock.is_object() && entry.at("text") == clock.value("text", "")) continue;
            ui.push_back(entry);
        }
        seen[label] = {{"ui", ui}, {"log", shot.at("log")}};
    }
    return seen;
}

// Headless, the adverts and the remote settings answer in game time, so a script replays the
// same way however busy the machine is.
TEST(ProwlScenario, ARunWithRemoteAdvertsReplaysTheSameWay) {
    engine::test::TempFolder first;
    engine::test::TempFolder second;
    const json seen = ShownAndLogged(PlayWithRemoteAdverts(first));
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(ShownAndLogged(PlayWithRemoteAdverts(second)), seen);
}

// With the default switches: the main menu's native advert ignores a tap before it has been on
// screen for a second and counts one after; the settings panel shows a rectangle banner in its
// corner while it is open; and the loading screen brings no interstitial. The notices are looked
// for in order over the whole run.
TEST(ProwlScenario, TheMenusNativeAdvertCountsOnlySeenTapsAndSettingsShowARectangleBanner) {
    engine::test::TempFolder folder;
    const std::string snapshotsPath = folder.File("native.jsonl");
    ASSERT_EQ(RunProwl(folder, R"({"do": "wait", "seconds": 10.5}
{"do": "snapshot", "label": "menu"}
{"do": "click", "target": "nativeAdView"}
{"do": "wait", "seconds": 1.5}
{"do": "click", "target": "nativeAdView"}
{"do": "wait", "seconds": 1}
{"do": "click", "target": "PlayBtnClick"}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "loading"}
{"do": "wait", "seconds": 5.5}
{"do": "click", "target": "settingBtn"}
{"do": "wait", "seconds": 2}
{"do": "snapshot", "label": "settings"}
{"do": "click", "target": "settingPnl/Sheet/closeBtn"}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "closed"}
{"do": "quit"}
)",
                       snapshotsPath),
              0);
    std::map<std::string, json> shots;
    std::vector<std::string> rule;
    for (const json& shot : ReadSnapshots(snapshotsPath)) {
        shots[shot.at("label")] = shot;
        for (const json& line : shot.at("log")) {
            const std::string text = line.at("text");
            if (text.starts_with("Ad ")) rule.push_back(text);
        }
    }
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_TRUE(Shows(shots["menu"], "FIND THEM")) << shots["menu"].at("ui");
    EXPECT_FALSE(Logged(shots["menu"], "Ad Impressed! Clicks are now allowed."))
        << "not seen while the loading screen covered it";
    EXPECT_EQ(rule, (std::vector<std::string>{"Ad clicked before impression! Blocking click.",
                                              "Ad Impressed! Clicks are now allowed.",
                                              "Ad Clicked after impression."}));

    EXPECT_FALSE(Shows(shots["loading"], "ADVERT")) << "interstitials are off";
    const std::string banner = "AdsPackageGroup/rectBannerPnl";
    EXPECT_EQ(shots["settings"].at("scene"), "GamePlay");
    EXPECT_TRUE(Pressable(shots["settings"], banner)) << shots["settings"].at("buttons");
    EXPECT_TRUE(Shows(shots["settings"],
                      "<b>Borrow a faster car</b>\nTwo sports cars wait in the City for a quick "
                      "getaway."));
    EXPECT_FALSE(Pressable(shots["closed"], banner)) << "gone with the panel";
}

// The shipped tutorial demo from a fresh folder, the whole story with the controls alone: the new
// game at the wheel with an empty bag, the crowbar and the lantern off the pavement, the cottage's
// window, the pot and the TV in the pickup's bed, the drive home, Eddie's counter, the map home and
// the tool shop's lock pick, Mick's job and its claim, a sleep, and Sal's shop; then free play,
// where the houses have residents.
TEST(ProwlScenario, TheTutorialDemoPlaysTheWholeStoryIntoFreePlay) {
    engine::test::TempFolder folder;
    const DemoRun demo = PlayDemo(folder, "tutorial");
    ASSERT_EQ(demo.status, 0);
    ExpectPrinted(
        demo.printed,
        {"Mission complete: Wake-up call; missions done: 1",
         "Mission complete: The cottage; missions done: 2",
         "Mission complete: Fence it; missions done: 3",
         "Mission complete: Tools of the trade; missions done: 4",
         "Mission complete: Mick's job; missions done: 5",
         "Mission complete: Payday; missions done: 6", "Mission complete: Square; missions done: 7",
         "Sold Lantern for $22", "Sold TV for $180", "At the tool shop: Simple Lock Pick",
         "Reward claimed; coin total: 302", "Sleeping till 22:00"});
    EXPECT_NE(demo.printed.find("Sal: Sal here. You owe me two grand"), std::string::npos)
        << demo.printed;

    const std::map<std::string, json>& shots = demo.shots;
    const auto mission = [](int current, const std::string& task, int index) {
        return json{{"current", current}, {"task", task}, {"index", index}};
    };
    EXPECT_EQ(SavedBag(shots.at("crowbar in the bag")),
              (std::map<std::string, int>{{"Crowbar", 1}}))
        << "a new game's bag is empty; the story gives the crowbar";
    EXPECT_EQ(shots.at("crowbar taken").at("cutscene"), "CottageReveal");
    EXPECT_EQ(shots.at("wake-up call done").at("mission"), mission(1, "Mick calls", 0));
    EXPECT_EQ(shots.at("window broken").at("mission"), mission(1, "Climb in", 10));
    EXPECT_EQ(shots.at("TV in the bed").at("mission"), mission(2, "Home first", 0));
    EXPECT_EQ(shots.at("home").at("mission"), mission(2, "Eddie's", 3)) << "driven home";
    // A lesson shows its copy of the button it teaches over the dark layer, and the button
    // itself is hidden under it.
    for (const char* lesson : {"bag lesson", "use lesson"}) {
        EXPECT_TRUE(
            Pressable(shots.at(lesson), "HUD/tutorialManager/blackTransparentImage/TutorialButton"))
            << lesson;
    }
    EXPECT_FALSE(Pressable(shots.at("bag lesson"), "HUD/playerCarActiveObjPnl/playerInventoryBtn"));
    EXPECT_FALSE(Pressable(shots.at("use lesson"), "HUD/playerControlPnlCanvas/interactBtnImg"));
    EXPECT_EQ(shots.at("crouching").at("mission"), mission(1, "Take the cooking pot", 14))
        << "the crouch lesson's copy crouched the player";
    EXPECT_EQ(shots.at("bought").at("save").at("totalCoins"), 152) << "$202 of sales, $50 spent";
    EXPECT_EQ(SavedBag(shots.at("bought"))["SimpleLockPick"], 1);
    EXPECT_EQ(shots.at("square with sal").at("cutscene"), "SquareWithSal");
    EXPECT_EQ(shots.at("square with sal").at("scene"), "GamePlay");

    EXPECT_EQ(shots.at("slept").at("mission"), mission(5, "Sleep", 4))
        << "the lesson waits for the sleep panel to close";
    const json& free = shots.at("free play");
    EXPECT_TRUE(free.at("mission").is_null()) << free.at("mission");
    EXPECT_EQ(free.at("prefs").at("CurrentMission"), 7);
    const std::vector<std::string> progression = Progression(folder);
    for (int level = 100; level < 107; ++level) {
        EXPECT_NE(
            std::find(progression.begin(), progression.end(), "Complete " + std::to_string(level)),
            progression.end())
            << level;
    }
    // Started again, the game is in free play at once.
    const json again = StartedAgain(folder);
    EXPECT_TRUE(again.at("mission").is_null());
}

// While the cottage is being worked, the Millers' camera watches their yard next door: walking
// into it fades to black and opens the checkpoint, whose LOAD starts the game again under the
// loading bar with the mission back at its first task and the save as it was.
TEST(ProwlScenario, TheMillersCameraEndsTheCottageAtTheCheckpointWhichStartsItAgain) {
    engine::test::TempFolder folder;
    engine::test::UseCrowbarSave(folder);
    ASSERT_TRUE(
        engine::Files::WriteAtomic(folder.File("data/prefs.json"), R"({"CurrentMission": 1})"));
    const std::string snapshotsPath = folder.File("fail.jsonl");
    ASSERT_EQ(RunProwl(folder, R"({"do": "wait", "seconds": 1.5}
{"do": "click", "target": "pickCallButton"}
{"do": "wait", "seconds": 1}
{"do": "click", "target": "TutorialButton"}
{"do": "wait", "seconds": 0.5}
{"do": "click", "target": "TutorialButton"}
{"do": "wait", "seconds": 0.5}
{"do": "click", "target": "CarExitBtn"}
{"do": "wait", "seconds": 3}
{"do": "look_at", "target": "MillersYard/Edge"}
{"do": "key", "key": "w", "down": true}
{"do": "wait", "seconds": 4}
{"do": "look_at", "target": "MillersYard/Edge"}
{"do": "wait", "seconds": 3}
{"do": "key", "key": "w", "down": false}
{"do": "wait", "seconds": 1}
{"do": "snapshot", "label": "caught on camera"}
{"do": "click", "target": "loadCheckpointBtn"}
{"do": "wait", "seconds": 7}
{"do": "snapshot", "label": "reloaded"}
{"do": "quit"}
)",
                       snapshotsPath, "GamePlay"),
              0);
    const std::vector<json> shots = ReadSnapshots(snapshotsPath);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_TRUE(Pressable(shots[0], "HUD/loadCheckpointPnl/loadCheckpointBtn"))
        << shots[0].at("buttons");
    EXPECT_EQ(shots[1].at("mission"), (json{{"current", 1}, {"task", "Mick calls"}, {"index", 0}}));
    EXPECT_EQ(shots[1].at("prefs").at("CurrentMission"), 1);
    EXPECT_EQ(SavedBag(shots[1]), (std::map<std::string, int>{{"Crowbar", 1}}));
}

// The shipped jobs demo, a rent-a-thug job as a player does it with the controls alone from the
// menu: home through the bay, the first job accepted on the computer and its briefing answered,
// the map back to the City, the radio taken from the cottage (the second call rings), home again
// and the reward claimed. The coins rise by the job's price, the board moves on to the next job,
// and both ends of the job are reported as the level after the story's first mission.
TEST(ProwlScenario, TheJobsDemoAcceptsAJobAtHomeTakesItsItemAndClaimsTheReward) {
    engine::test::TempFolder folder;
    const DemoRun demo = PlayDemo(folder, "jobs");
    ASSERT_EQ(demo.status, 0);
    ExpectPrinted(demo.printed,
                  {"First job: A radio for Uncle Sal", "Accepted; the button now says Claim",
                   "Briefing: Mick here. The cream cottage by your parking spot, house one. "
                   "There's a radio on the kitchen counter. Bring it in.",
                   "Radio taken: Got the radio? Sweet. Get home and claim your cash on the "
                   "computer.",
                   "Reward claimed; coin total: 150", "Next job: Toast of the town"});

    const std::map<std::string, json>& shots = demo.shots;
    ASSERT_EQ(shots.size(), 8u);
    const auto pref = [&](const std::string& label, const char* key) {
        return shots.at(label).at("prefs").value(key, 0);
    };
    // Whether the first job's button can be pressed.
    const auto claimable = [&](const std::string& label) {
        for (const json& button : shots.at(label).at("buttons")) {
            const std::string path = button.at("path");
            if (path.ends_with("missionRow/claimAcceptBtn"))
                return button.at("interactable") == true;
        }
        return false;
    };
    EXPECT_TRUE(Shows(shots.at("the board"), "$150")) << shots.at("the board").at("ui");
    EXPECT_TRUE(Shows(shots.at("the board"), "Accept"));
    EXPECT_FALSE(claimable("accepted")) << "nothing to claim before the radio is taken";
    EXPECT_EQ(pref("accepted", "MissionStarted"), 1);
    EXPECT_EQ(SavedBag(shots.at("radio taken"))["Radio"], 1);
    EXPECT_TRUE(Shows(shots.at("radio taken"), "ANSWER"));
    EXPECT_TRUE(claimable("ready to claim")) << shots.at("ready to claim").at("buttons");

    const int before = shots.at("ready to claim").at("save").at("totalCoins");
    EXPECT_EQ(shots.at("claimed").at("save").at("totalCoins"), before + 150);
    EXPECT_TRUE(Shows(shots.at("claimed"), "$" + std::to_string(before + 150)))
        << "the board's counter once the coins have landed";
    EXPECT_TRUE(Shows(shots.at("claimed"), "DONE"));
    EXPECT_EQ(pref("claimed", "RentAThugMission"), 1);
    EXPECT_EQ(pref("claimed", "MissionStarted"), 0);
    EXPECT_FALSE(Shows(shots.at("next job"), "A radio for Uncle Sal"));
    // The save starts in the story's second mission; the job counts on after the last one.
    EXPECT_EQ(Progression(folder),
              (std::vector<std::string>{"Start 101", "Start 107", "Complete 107"}));
}

}  // namespace
}  // namespace content::test

namespace content::test {
namespace {

// At 22:40 in free play, from the City home through the map, into the bedroom, and the bed: the
// sleep panel takes 22:00 as the target, eight steps up bring it round midnight to 6:00, and
// "Sleep" runs the night away until 06:00, when the clock goes back to its own pace.
TEST(ProwlScenario, AtHomeTheBedSleepsTheNightAwayUntilSixInTheMorning) {
    engine::test::TempFolder folder;
    std::filesystem::create_directories(folder.File("data"));
    ASSERT_TRUE(engine::Files::WriteAtomic(folder.File("data/StorageData.json"),
                                           json({{"TimeOfDay", 22.0f + 40.0f / 60.0f}}).dump()));
    // In free play, past the story: the clock runs.
    ASSERT_TRUE(engine::Files::WriteAtomic(folder.File("data/prefs.json"),
                                           json({{"CurrentMission", 1000}}).dump()));
    std::string script = R"({"do": "wait", "seconds": 1.5}
{"do": "snapshot", "label": "in the city"}
{"do": "click", "target": "CarExitBtn"}
{"do": "wait", "seconds": 3}
{"do": "teleport", "position": [-24.0, 1.2, 2.0], "yaw": 90}
{"do": "key", "key": "w", "down": true}
{"do": "wait", "seconds": 1.5}
{"do": "key", "key": "w", "down": false}
{"do": "wait", "seconds": 0.5}
{"do": "click", "target": "destinationBtn01"}
{"do": "wait", "seconds": 1}
{"do": "teleport", "position": [494.9, 1.2, 3.4], "yaw": 0}
{"do": "look_at", "target": "Bed"}
{"do": "wait", "seconds": 0.3}
{"do": "key", "key": "f"}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "panel"}
)";
    for (int step = 0; step < 8; ++step)
        script += R"({"do": "click", "target": "sleepHourUpBtn"}
)";
    script += R"({"do": "snapshot", "label": "target"}
{"do": "click", "target": "sleepBtn"}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "asleep"}
{"do": "wait", "seconds": 16}
{"do": "snapshot", "label": "awake"}
{"do": "click", "target": "sleepCloseBtn"}
{"do": "wait", "seconds": 3}
{"do": "snapshot", "label": "up"}
{"do": "quit"}
)";
    const std::string path = folder.File("sleep.jsonl");
    ASSERT_EQ(RunProwl(folder, script, path, "GamePlay"), 0);
    std::map<std::string, json> shots;
    for (const json& shot : ReadSnapshots(path)) shots[shot.at("label")] = shot;
    ASSERT_EQ(shots.size(), 6u);
    const auto clock = [&](const char* label) { return shots.at(label).at("clock"); };

    // A game minute and a half after the saved 22:40.
    EXPECT_TRUE(Shows(shots.at("in the city"), "22:41")) << shots.at("in the city").at("ui");
    EXPECT_EQ(clock("in the city").at("text"), "22:41");
    EXPECT_TRUE(clock("in the city").at("isRun").get<bool>());
    EXPECT_TRUE(Shows(shots.at("panel"), "22:00")) << shots.at("panel").at("ui");
    EXPECT_TRUE(Shows(shots.at("panel"), "Sleep"));
    EXPECT_TRUE(Shows(shots.at("target"), "6:00"));
    EXPECT_TRUE(clock("asleep").at("isSpeedRun").get<bool>());
    EXPECT_TRUE(Shows(shots.at("asleep"), "Stop"));

    const float woke = clock("awake").at("time").get<float>();
    EXPECT_GE(woke, 6.0f);
    EXPECT_LT(woke, 6.1f) << "the clock went on at its own pace from 06:00";
    EXPECT_FALSE(clock("awake").at("isSpeedRun").get<bool>());
    EXPECT_TRUE(Shows(shots.at("awake"), "Sleep"));
    EXPECT_FALSE(Shows(shots.at("up"), "WAKE ME AT")) << "the panel has closed";
}

}  // namespace
}  // namespace content::test
