/*
 * Runs StorageManager against real files in a temporary folder and checks what it loads, saves,
 * backs up and moves aside. A test usually puts files in place, calls Start(), whose new manager
 * loads them as it is created, changes the record through the manager's methods, and then reads
 * the file's text or starts another manager to see what the next run would get. Changes made
 * through those methods reach the file without a separate SaveData call. The coin total is also
 * kept in the preferences, which live in a folder of their own so that listings of the data folder
 * show only save files.
 */
#include "game/frame/StorageManager.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using engine::Files;
using engine::LogCapture;
using engine::LogLevel;
using engine::test::TempFolder;

const std::string Save = "StorageData.json";
const std::string Backup = "StorageData.json.bak";

// Warnings and information lines do not count, so a load may log those and still pass as free of
// errors.
bool HasError(const LogCapture& log) {
    const std::vector<engine::LogLine> lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [](const engine::LogLine& line) { return line.level == LogLevel::Error; });
}

class StorageManagerTest : public testing::Test {
protected:
    // The data folder and the preferences must be registered before Start(), because creating a
    // manager already reads the file and writes the coin preference.
    StorageManagerTest() {
        engine_.Systems().Add(dataFolder_);
        engine_.Systems().Add(prefs_);
    }

    // A new manager, as the gameplay scene makes one: its creation step loads the file.
    StorageManager& Start() {
        // A test may call this again to load the file afresh while it still uses the earlier
        // manager's record, as the round-trip tests do.
        return engine_.Scenes()
            .ActiveScene()
            .CreateObject("storageManager")
            .AddComponent<StorageManager>();
    }

    void Put(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and complete before a manager reads it. Binary mode keeps the bytes as given.
        std::ofstream(folder_.File(name), std::ios::binary) << text;
    }
    [[nodiscard]] std::optional<std::string> Text(const std::string& name) const {
        return Files::ReadText(folder_.File(name));
    }
    [[nodiscard]] nlohmann::json Saved() const {
        // A missing file is parsed as JSON null, and with exceptions turned off unreadable text
        // gives a discarded value, so the parse itself does not throw in either case.
        return nlohmann::json::parse(Text(Save).value_or("null"), nullptr, false);
    }
    // The names are collected before they are returned, so callers can delete the files while they
    // walk the list.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no fixed order; sorting makes the result comparable with a
        // written-out list.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder_;
    TempFolder prefsFolder_;
    engine::DataFolder dataFolder_ = engine::DataFolder::Resolve(folder_.Path());
    engine::Preferences prefs_{prefsFolder_.File("prefs.json")};
    // Declared last, so the engine is destroyed first, while the systems registered with it and
    // their folders still exist.
    engine::Engine engine_;
};

// The record of a player who has never saved: everything is zero or empty except the time, which
// starts at 19, and the location, which is the city.
void ExpectNewGame(const StorageDetails& details) {
    EXPECT_EQ(details.totalCoins, 0);
    EXPECT_EQ(details.totalLevels, 0);
    EXPECT_EQ(details.playerDestination, PlayerDestination::City);
    EXPECT_EQ(details.TimeOfDay, 19.0f);
    EXPECT_TRUE(details.playerInventoryItems.empty());
    EXPECT_TRUE(details.environmentIniItems.empty());
    EXPECT_TRUE(details.handInventoryItems.empty());
}

TEST_F(StorageManagerTest, NoFileOrAnEmptyObjectIsANewGame) {
    // The first case stands for no file at all, the second for a file with every field missing.
    const std::optional<std::string> cases[] = {std::nullopt, "{}"};
    for (const auto& contents : cases) {
        SCOPED_TRACE(contents.value_or("(no file)"));
        // The previous round ended with a save, so its file has to go before this case is set up.
        Files::Delete(folder_.File(Save));
        if (contents) Put(Save, *contents);
        LogCapture log;
        StorageManager& storage = Start();
        ExpectNewGame(storage.storageDetails);
        EXPECT_FALSE(HasError(log));
        // Loading alone writes nothing: the file is as it was.
        EXPECT_EQ(Text(Save), contents);

        // An explicit save writes every field, even those at their defaults, so "{}" grows into
        // the full record. The city is stored as 1.
        ASSERT_TRUE(storage.SaveData());
        EXPECT_EQ(Text(Save),
                  R"({"totalCoins":0,"totalLevels":0,"playerDestination":1,"TimeOfDay":19.0,)"
                  R"("playerInventoryItems":[],"environmentIniItems":[],"handInventoryItems":[]})");
    }
}

TEST_F(StorageManagerTest, ALoadLogsOneLineAndBringsTheCoinPreferenceInLine) {
    StorageDetails details;
    details.totalCoins = 50;
    // With 10000 items, a log line that printed the record itself would run far past the 300
    // characters allowed below.
    for (int i = 0; i < 10000; ++i)
        details.environmentIniItems.push_back({"Pot_" + std::to_string(i) + "_1", "Pot", {}, {}});
    // Saved through a plain FileHandler, so no manager has touched the coin preference yet.
    ASSERT_TRUE(FileHandler(&dataFolder_).SaveToJSON(details, Save));
    // A run stopped between the save and the preference's write left them apart.
    prefs_.SetInt("Coins", 10);

    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "50 coins, level 0, 0 stacks (0 in the boot), 10000 "
                             "dropped items, 0 hand slot names"));
    for (const engine::LogLine& line : log.Lines()) EXPECT_LT(line.text.size(), 300u);
    // The file wins: the preference goes from 10 to the 50 coins that were saved.
    EXPECT_EQ(prefs_.GetInt("Coins"), 50);
}

TEST_F(StorageManagerTest, LoadRulesForTimeOfDayAndLocation) {
    struct Case {
        float storedTime;
        int storedDestination;
        float loadedTime;
    };
    // A time of zero or below loads as 19, while 0.5 and 23.75 load as stored. The stored
    // locations are 0 and 2, neither of them the city's 1, yet each case must load as the city.
    const Case cases[] = {
        {0.0f, 0, 19.0f}, {-3.5f, 2, 19.0f}, {0.5f, 0, 0.5f}, {23.75f, 2, 23.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedTime << " h, location " << c.storedDestination);
        Put(Save, nlohmann::json{{"TimeOfDay", c.storedTime},
                                 {"playerDestination", c.storedDestination},
                                 {"totalCoins", 7}}
                      .dump());
        StorageManager& storage = Start();
        EXPECT_EQ(storage.storageDetails.TimeOfDay, c.loadedTime);
        EXPECT_EQ(storage.storageDetails.playerDestination, PlayerDestination::City);
        // The coins show that the rest of the file was read normally and not replaced by defaults.
        EXPECT_EQ(storage.storageDetails.totalCoins, 7);

        // Loading corrects only the record in memory; it takes a save to put the corrected time
        // and location into the file.
        ASSERT_TRUE(storage.SaveData());
        EXPECT_EQ(Saved()["playerDestination"], 1);
        EXPECT_EQ(Saved()["TimeOfDay"].get<float>(), c.loadedTime);
    }
}

// Pins the exact text of the file, so a renamed, reordered or reformatted field fails here. Item
// types are written as numbers: 0 for lootType and 1 for toolType.
TEST_F(StorageManagerTest, RecordIsSavedAsCompactJsonInTableOrder) {
    StorageManager& storage = Start();
    storage.UpdateCoins(250);
    storage.SetPlayerItemData(
        std::make_shared<InventoryItem>("TV", 2, 24.5f, 300, true, false, ItemType::lootType));
    storage.SetPlayerItemData(
        std::make_shared<InventoryItem>("Crowbar", 1, 1.5f, 50, false, true, ItemType::toolType));
    // The quaternion's constructor takes w first, whereas the file lists x, y, z and then w; the 1
    // given first here therefore appears as "w":1.0 at the end.
    storage.SetEnvItemData({"Radio_4_57", "Radio", {1.0f, 2.5f, -3.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    storage.SetHandInventoryItemsData({"Crowbar"});
    // Taken just before the last change, because this is the text the final save must move into
    // the backup.
    const std::optional<std::string> beforeLast = Text(Save);
    storage.SaveDayOfTimeValue(6.25f);

    EXPECT_EQ(
        Text(Save),
        R"({"totalCoins":250,"totalLevels":0,"playerDestination":1,"TimeOfDay":6.25,)"
        R"("playerInventoryItems":[)"
        R"({"Name":"TV","Quantity":2,"Weight":24.5,"SalePrice":300,)"
        R"("IsInventoryItem":true,"CanBeInHand":false,"Type":0},)"
        R"({"Name":"Crowbar","Quantity":1,"Weight":1.5,"SalePrice":50,)"
        R"("IsInventoryItem":false,"CanBeInHand":true,"Type":1}],)"
        R"("environmentIniItems":[{"uniqueID":"Radio_4_57","itemName":"Radio",)"
        R"("lastPos":{"x":1.0,"y":2.5,"z":-3.0},"lastRot":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}}],)"
        R"("handInventoryItems":["Crowbar"]})");
    // Every save keeps the one before it.
    EXPECT_EQ(Text(Backup), beforeLast);

    const StorageDetails loaded = Start().storageDetails;
    // The items are held by pointer, and a second manager makes its own, so the records are
    // compared as JSON text, by content and not by address.
    EXPECT_EQ(loaded.ToJson(), storage.storageDetails.ToJson());
}

TEST_F(StorageManagerTest, FloatsReadBackEqual) {
    // Values that rounding on the way to text would spoil: fractions with no exact binary form,
    // both ends of the positive range, and 19.000002, which is the next float above the default
    // time of 19.
    const float values[] = {0.1f,
                            1.0f / 3.0f,
                            19.000002f,
                            1e-7f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            -123456.79f};
    StorageManager& storage = Start();
    for (const float value : values) {
        SCOPED_TRACE(testing::Message() << value);
        // Weight and time use the absolute value because a negative weight makes the file unusable
        // and a negative time loads as 19; either would hide what is tested here.
        storage.SetAllPlayerItemsData({std::make_shared<InventoryItem>(
            "Pot", 1, std::abs(value), 1, true, false, ItemType::lootType)});
        // The same identifier is used in each round, so this replaces the item from the round
        // before and the list stays at one entry.
        storage.SetEnvItemData({"Pot_0_1", "Pot", {value, -value, value}, {value, value, 0, 0}});
        storage.SaveDayOfTimeValue(std::abs(value));

        const StorageDetails loaded = Start().storageDetails;
        ASSERT_EQ(loaded.playerInventoryItems.size(), 1u);
        EXPECT_EQ(loaded.playerInventoryItems[0]->Weight, std::abs(value));
        ASSERT_EQ(loaded.environmentIniItems.size(), 1u);
        // Exact equality is intended here and below; a tolerance would let a lossy conversion
        // pass.
        EXPECT_EQ(loaded.environmentIniItems[0].lastPos, glm::vec3(value, -value, value));
        EXPECT_EQ(loaded.environmentIniItems[0].lastRot, glm::quat(value, value, 0, 0));
        EXPECT_EQ(loaded.TimeOfDay, std::abs(value));
    }
}

TEST_F(StorageManagerTest, NumbersThatJsonCannotHoldAreSavedAsZero) {
    StorageManager& storage = Start();
    storage.UpdateCoins(3);
    LogCapture log;
    storage.SetEnvItemData(
        {"Pot_0_1", "Pot", {std::numeric_limits<float>::quiet_NaN(), 1.0f, 2.0f}, {}});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not finite"));
    // Written as null, the number would make the whole file unreadable.
    const StorageDetails loaded = Start().storageDetails;
    EXPECT_EQ(loaded.totalCoins, 3);
    // The backup from the previous save also holds 3 coins but no dropped item, so it is the item
    // count that shows the new file itself was read.
    ASSERT_EQ(loaded.environmentIniItems.size(), 1u);
    // Only the coordinate that was not a number becomes zero; the other two keep their values.
    EXPECT_EQ(loaded.environmentIniItems[0].lastPos, glm::vec3(0.0f, 1.0f, 2.0f));
}

TEST_F(StorageManagerTest, CoinsStayWithinRangeInTheRecordThePreferenceAndTheFile) {
    struct Case {
        int start;
        int delta;
        int total;
    };
    // The total is held between 0 and INT_MAX. 30 - 50 would be -20 and ends at 0; INT_MAX - 5 +
    // 10 would pass the top by 5 and ends at INT_MAX; INT_MAX + INT_MIN is -1 and ends at 0.
    const Case cases[] = {{30, 20, 50},
                          {30, -50, 0},
                          {0, INT_MIN, 0},
                          {INT_MAX - 5, 10, INT_MAX},
                          {INT_MAX, INT_MIN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.delta);
        StorageManager& storage = Start();
        // Set directly, since the manager has just loaded the total that the previous case saved.
        storage.storageDetails.totalCoins = c.start;
        storage.UpdateCoins(c.delta);
        EXPECT_EQ(storage.storageDetails.totalCoins, c.total);
        // The fallback of -1 keeps a missing preference from passing as a total of 0.
        EXPECT_EQ(prefs_.GetInt("Coins", -1), c.total);
        EXPECT_EQ(Saved()["totalCoins"], c.total);
    }
}

// The manager shares the bag's item objects instead of copying them. Names need not be unique:
// setting an item replaces the last one of its name, while removing takes them all.
TEST_F(StorageManagerTest, PlayerItemsAreTheBagsOwnRecordsMatchedByName) {
    StorageManager& storage = Start();
    const auto tv =
        std::make_shared<InventoryItem>("TV", 1, 12.0f, 100, true, false, ItemType::lootType);
    const auto firstPot =
        std::make_shared<InventoryItem>("Pot", 1, 1.0f, 5, true, false, ItemType::lootType);
    const auto secondPot =
        std::make_shared<InventoryItem>("Pot", 2, 2.0f, 10, true, false, ItemType::lootType);
    storage.SetAllPlayerItemsData({firstPot, tv, secondPot});
    // Comparing shared pointers compares addresses, so this holds only if the very same object was
    // stored.
    EXPECT_EQ(storage.storageDetails.playerInventoryItems[1], tv);

    // The bag changes its records in place; the next save writes what the bag holds now.
    tv->Quantity = 3;
    // No setter is called after the change to Quantity, so the new value can reach the file only
    // through the shared object.
    storage.SaveData();
    EXPECT_EQ(Saved()["playerInventoryItems"][1]["Quantity"], 3);

    // Set replaces the last record of that name, or appends.
    const auto morePots =
        std::make_shared<InventoryItem>("Pot", 5, 5.0f, 25, true, false, ItemType::lootType);
    // The pots sit at positions 0 and 2; the one at 2 is replaced in place and firstPot stays.
    storage.SetPlayerItemData(morePots);
    const auto crowbar =
        std::make_shared<InventoryItem>("Crowbar", 1, 1.5f, 50, true, true, ItemType::toolType);
    storage.SetPlayerItemData(crowbar);
    EXPECT_EQ(storage.storageDetails.playerInventoryItems,
              (std::vector<std::shared_ptr<InventoryItem>>{firstPot, tv, morePots, crowbar}));

    // Remove takes every record of that name, whichever object is passed.
    storage.RemovePlayerItemData(InventoryItem("Pot", 0, 0.0f, 0, true, false, ItemType::lootType));
    // The item passed for removal was a fresh one with quantity 0, so matching by object or by
    // contents would have left both pots in the list.
    EXPECT_EQ(storage.storageDetails.playerInventoryItems,
              (std::vector<std::shared_ptr<InventoryItem>>{tv, crowbar}));
    // The removal has already been written; no separate save is needed.
    ASSERT_EQ(Saved()["playerInventoryItems"].size(), 2u);
    EXPECT_EQ(Saved()["playerInventoryItems"][1]["Name"], "Crowbar");
}

TEST_F(StorageManagerTest, DroppedItemsAreMatchedByIdentifier) {
    // A file may hold the same identifier twice; the last one is the one that is replaced.
    Put(Save,
        R"({"environmentIniItems":[{"uniqueID":"Radio_0_5","itemName":"Radio"},)"
        R"({"uniqueID":"TV_1_9","itemName":"TV"},{"uniqueID":"Radio_0_5","itemName":"Radio"}]})");
    StorageManager& storage = Start();
    // Shows each item as its identifier and x position, so that one comparison covers the order,
    // the duplicates and which of them was replaced. Items without a lastPos in the file show
    // 0.000000.
    const auto ids = [&] {
        std::vector<std::string> result;
        for (const auto& item : storage.storageDetails.environmentIniItems) {
            result.push_back(item.uniqueID + "@" + std::to_string(item.lastPos.x));
        }
        return result;
    };

    // Replaces the second Radio_0_5, at index 2, and leaves the first at zero. Pot_3_1 matches
    // nothing and is appended.
    storage.SetEnvItemData({"Radio_0_5", "Radio", {4.0f, 0.0f, 0.0f}, {}});
    storage.SetEnvItemData({"Pot_3_1", "Pot", {7.0f, 0.0f, 0.0f}, {}});
    EXPECT_EQ(ids(), (std::vector<std::string>{"Radio_0_5@0.000000", "TV_1_9@0.000000",
                                               "Radio_0_5@4.000000", "Pot_3_1@7.000000"}));
    EXPECT_EQ(Saved()["environmentIniItems"][2]["lastPos"]["x"], 4.0);

    // Only the identifier is filled in, which is enough for the match, and both records that carry
    // it are removed.
    storage.RemoveEnvItemData({"Radio_0_5", "", {}, {}});
    EXPECT_EQ(ids(), (std::vector<std::string>{"TV_1_9@0.000000", "Pot_3_1@7.000000"}));
    EXPECT_EQ(Saved()["environmentIniItems"].size(), 2u);
}

// Each case lays out the folder as it would look had the program stopped at that step of a save:
// the new record goes into a temporary file, the old one is copied to the backup through a
// temporary of its own, and the rename then puts the new record in place.
TEST_F(StorageManagerTest, ASaveCutShortAtAnyStepLoadsTheOldOrTheNewRecord) {
    const std::string oldRecord = R"({"totalCoins":10})";
    const std::string newRecord = R"({"totalCoins":20})";
    struct Case {
        const char* step;
        std::map<std::string, std::string> files;
        int coins;
    };
    // Until the rename the old 10 coins load, even where the temporary already holds the complete
    // new record, because temporaries are not read. After it the 20 load. With no finished file at
    // all the game starts from 0.
    const Case cases[] = {
        {"first save, temporary half written", {{Save + ".tmp.a1B2c3", R"({"totalCo)"}}, 0},
        {"temporary half written", {{Save, oldRecord}, {Save + ".tmp.a1B2c3", R"({"tot)"}}, 10},
        {"backup half written",
         {{Save, oldRecord},
          {Backup + ".tmp.Zz9yX8", R"({"to)"},
          {Save + ".tmp.a1B2c3", newRecord}},
         10},
        {"backup written, not yet renamed",
         {{Save, oldRecord}, {Backup, oldRecord}, {Save + ".tmp.a1B2c3", newRecord}},
         10},
        {"renamed", {{Save, newRecord}, {Backup, oldRecord}}, 20},
        {"only the backup left", {{Backup, oldRecord}}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Clears the leftovers of the previous case, including its temporaries and backup, so that
        // only the listed files are present.
        for (const std::string& name : Names()) Files::Delete(folder_.File(name));
        for (const auto& [name, text] : c.files) Put(name, text);

        LogCapture log;
        StorageManager& storage = Start();
        EXPECT_EQ(storage.storageDetails.totalCoins, c.coins);
        // Leftover temporaries, or a missing save with a good backup, are an expected state and
        // are not logged as errors.
        EXPECT_FALSE(HasError(log));

        // Saving on from there works, and the leftovers do not get in the way.
        storage.UpdateCoins(1);
        // Another manager reads the file just written; in the renamed case, for example, 20
        // becomes 21.
        EXPECT_EQ(Start().storageDetails.totalCoins, c.coins + 1);
    }
}

// One unusable value rejects the whole file: nothing is salvaged from it. The file is renamed with
// a .corrupt ending and the backup is loaded in its place, or the defaults if there is no backup.
TEST_F(StorageManagerTest, UnusableFileIsKeptAsideAndTheBackupOrDefaultsLoad) {
    struct Case {
        std::string text;
        const char* problem;
    };
    // The messages give the place of the problem. The first text is 17 characters long, so its
    // error is at column 18, where the input ends. In the two cases about whole numbers each value
    // fits by itself, but the sums, 2147483646 + 2 and 2147483647 + 1, both come to 2147483648,
    // one more than an int can hold. The second sum is taken over items of different names. An
    // overflowing number is refused even under a key that the record does not have.
    const Case cases[] = {
        {R"({"totalCoins": 5,)", "line 1, column 18: syntax error"},
        {"StorageData", "syntax error"},
        {"", "syntax error"},
        {R"({"seconds": 1e400})", "number overflow"},
        {R"({"totalCoins":-1})", "totalCoins is negative"},
        {"{\"playerInventoryItems\":[\n{\"Name\":\"Radio\",\"Quantity\":-1,\"SalePrice\":-"
         "2147483648}]}",
         "line 2: playerInventoryItems[0].Quantity is negative"},
        {R"({"playerInventoryItems":[{"Name":"Pot","SalePrice":-5}]})",
         "playerInventoryItems[0].SalePrice is negative"},
        {R"({"playerInventoryItems":[{"Name":"Pot","Weight":-0.5}]})",
         "playerInventoryItems[0].Weight is negative"},
        {R"({"playerInventoryItems":[{"Name":"Radio","Quantity":2147483646},)"
         R"({"Name":"Radio","Quantity":2}]})",
         "more units or coins than a whole number can count"},
        {R"({"playerInventoryItems":[{"Name":"TV","SalePrice":2147483647},)"
         R"({"Name":"Pot","SalePrice":1}]})",
         "more units or coins than a whole number can count"},
        {R"([{"totalCoins": 5}])", "the top level is not a JSON object"},
        {R"({"totalCoins":"x"})", "totalCoins is not an integer"},
        {R"({"totalCoins":10000000000})", "totalCoins is outside the integer range"},
        {R"({"TimeOfDay":null})", "TimeOfDay is not a number"},
        {R"({"playerInventoryItems":{"Name":"TV"}})", "playerInventoryItems is not an array"},
        {R"({"playerInventoryItems":[{"Name":"TV","Quantity":"two"}]})",
         "playerInventoryItems[0].Quantity is not an integer"},
        {R"({"playerInventoryItems":[{"Name":"TV"},{"Type":7}]})",
         "playerInventoryItems[1].Type is not an item type"},
        {R"({"playerInventoryItems":[{"IsInventoryItem":1}]})",
         "playerInventoryItems[0].IsInventoryItem is not true or false"},
        {R"({"environmentIniItems":[5]})", "environmentIniItems[0] is not a JSON object"},
        {R"({"environmentIniItems":[{"uniqueID":"a","lastPos":{"x":"1"}}]})",
         "environmentIniItems[0].lastPos.x is not a number"},
        {R"({"environmentIniItems":[{"uniqueID":"a","lastRot":[0,0,0,1]}]})",
         "environmentIniItems[0].lastRot is not an object"},
        {R"({"handInventoryItems":["Crowbar",3]})", "handInventoryItems[1] is not a string"},
        // Read recursively, this would overflow the stack at every start.
        {R"({"environmentIniItems":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nested deeper than"},
    };
    // Both values differ from the defaults of 0 and 19, so a load from the backup cannot be
    // mistaken for a new game.
    const std::string good = R"({"totalCoins":42,"TimeOfDay":8.5})";
    for (const Case& c : cases) {
        for (const bool withBackup : {true, false}) {
            // The text is cut to 80 characters because the deeply nested case is over 200000
            // characters long.
            SCOPED_TRACE(testing::Message() << c.text.substr(0, 80)
                                            << (withBackup ? " with" : " without") << " a backup");
            for (const std::string& name : Names()) Files::Delete(folder_.File(name));
            Put(Save, c.text);
            if (withBackup) Put(Backup, good);

            LogCapture log;
            StorageManager& storage = Start();
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.problem));
            EXPECT_TRUE(log.Contains(LogLevel::Error, Save + ".corrupt"));
            // The rejected file must survive unchanged, so that its contents can still be examined
            // or repaired by hand.
            EXPECT_EQ(Text(Save + ".corrupt"), c.text);
            if (withBackup) {
                EXPECT_EQ(storage.storageDetails.totalCoins, 42);
                EXPECT_EQ(storage.storageDetails.TimeOfDay, 8.5f);
            } else {
                ExpectNewGame(storage.storageDetails);
            }

            // Play goes on: the next save writes a good file and leaves the others alone.
            storage.UpdateCoins(1);
            // One coin on top of the backup's 42, or on top of a new game's 0.
            EXPECT_EQ(Saved()["totalCoins"], withBackup ? 43 : 1);
            EXPECT_EQ(Text(Save + ".corrupt"), c.text);
            // The bad file was moved away before this save, so there is no earlier save to copy
            // and the existing backup is left as it was.
            EXPECT_EQ(Text(Backup), withBackup ? std::optional(good) : std::nullopt);
        }
    }
}

// When the .corrupt name is taken, a number is added and counted up until a free name is found, so
// earlier rejected files are kept.
TEST_F(StorageManagerTest, UnusableFilesAreNeverOverwritten) {
    // Occupies the first name in advance, which sends the next rejected file to .corrupt.1.
    Put(Save + ".corrupt", "first");
    Put(Save, "second");
    Put(Backup, "[]");  // unusable too: defaults
    LogCapture log;
    ExpectNewGame(Start().storageDetails);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "backup"));

    // The second file has been moved away by now, so this creates a new one. Its plain name and .1
    // are both taken, and it ends up as .corrupt.2.
    Put(Save, "third");
    Start();
    EXPECT_EQ(Text(Save + ".corrupt"), "first");
    EXPECT_EQ(Text(Save + ".corrupt.1"), "second");
    EXPECT_EQ(Text(Save + ".corrupt.2"), "third");

    // A directory or a FIFO in the file's place cannot be read (a FIFO would block the start), and
    // is moved aside all the same.
    std::filesystem::create_directory(folder_.File(Save));
    Start().UpdateCoins(2);
    // Moved whole, as a directory, under the next free number; the save that follows then finds
    // its name free.
    EXPECT_TRUE(std::filesystem::is_directory(folder_.File(Save + ".corrupt.3")));
    EXPECT_EQ(Saved()["totalCoins"], 2);
    // mkfifo fails if the path already exists, so the save just written has to go first.
    Files::Delete(folder_.File(Save));
    ASSERT_EQ(::mkfifo(folder_.File(Save).c_str(), 0600), 0);
    Start().UpdateCoins(3);
    EXPECT_TRUE(std::filesystem::is_fifo(folder_.File(Save + ".corrupt.4")));
    // The total is 3 and not 5: the save holding 2 was deleted and the backup is still unusable,
    // so the count began again from the defaults.
    EXPECT_EQ(Saved()["totalCoins"], 3);
}

// The failure is produced in a child process, since a changed user, an ignored signal or a file
// size limit would otherwise stay with the test program. The parent then checks the files that the
// child left behind.
TEST_F(StorageManagerTest, AFailedSaveKeepsTheLastGoodFileAndPlayGoesOn) {
    struct Case {
        const char* name;
        // Called in the child just before the save; it makes writing fail in the way that reason
        // describes.
        std::function<void(const std::string& folder)> prepare;
        const char* reason;
    };
    const Case cases[] = {
        {"read-only folder",
         [](const std::string& folder) {
             ::chmod(folder.c_str(), 0555);
             // Root writes anywhere; become an ordinary user so the permission counts.
             if (::geteuid() == 0 &&
                 (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                 // A status of its own for a failed setup: the parent expects 0, so the test fails
                 // instead of passing without the permission in force. The groups are given up
                 // before the user, because an ordinary user may no longer change them.
                 _exit(2);
             }
         },
         "Permission denied"},
        {"disk full",
         [](const std::string&) {
             // A file size limit fails the write part-way, as a full disk would.
             std::signal(SIGXFSZ, SIG_IGN);
             // Ignoring the signal matters because its default action would kill the process;
             // ignored, the write returns an error that can be logged. The present limits are read
             // first so that only the soft one changes.
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             // Four bytes are fewer than any record needs, so the write is sure to stop part-way.
             limit.rlim_cur = 4;
             ::setrlimit(RLIMIT_FSIZE, &limit);
         },
         "File too large"},
    };
    // The two changes below make two saves, so both the save file and its backup exist before
    // anything goes wrong.
    StorageManager& storage = Start();
    storage.UpdateCoins(3);
    storage.SaveDayOfTimeValue(8.0f);
    const std::optional<std::string> save = Text(Save);
    const std::optional<std::string> backup = Text(Backup);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The child reports through its exit status: 0 if the change is still in the record in
        // memory and both messages were logged as errors, otherwise 1. It ends with _exit, so it
        // does not run the exit handlers it inherited from the test program.
        EXPECT_EXIT(
            {
                c.prepare(folder_.Path());
                LogCapture log;
                storage.SetHandInventoryItemsData({"Crowbar"});
                const bool kept = storage.storageDetails.handInventoryItems.size() == 1;
                _exit(kept && log.Contains(LogLevel::Error, "The game was not saved") &&
                              log.Contains(LogLevel::Error, c.reason)
                          ? 0
                          : 1);
            },
            testing::ExitedWithCode(0), "");
        ::chmod(folder_.Path().c_str(), 0700);
        // The folder's permissions were changed on disk, not just in the child, which is why they
        // are restored before these checks and the next case.
        EXPECT_EQ(Text(Save), save);
        EXPECT_EQ(Text(Backup), backup);
        // The list must match exactly, so a temporary file left by the failed save would fail
        // here.
        EXPECT_EQ(Names(), (std::vector<std::string>{Save, Backup}));
    }
}

}  // namespace
}  // namespace game
