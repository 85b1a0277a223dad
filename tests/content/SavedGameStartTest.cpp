#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/CarInventory.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/player/PlayerScriptsContainer.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

using nlohmann::json;

const std::string Save = "StorageData.json";

// A saved game whose bag holds a crowbar on the first hand slot and a lock pick, as a new game
// leaves it, and 777 coins.
const std::string GoodSave =
    R"({"totalCoins":777,"totalLevels":0,"playerDestination":1,"TimeOfDay":19.0,)"
    R"("playerInventoryItems":[)"
    R"({"Name":"Crowbar","Quantity":1,"Weight":2.0,"SalePrice":40,"IsInventoryItem":true,)"
    R"("CanBeInHand":true,"Type":1},)"
    R"({"Name":"SimpleLockPick","Quantity":1,"Weight":0.1,"SalePrice":10,"IsInventoryItem":true,)"
    R"("CanBeInHand":true,"Type":1}],)"
    R"("environmentIniItems":[],"handInventoryItems":["Crowbar","",""]})";

// The gameplay scene started on a data folder prepared by the test, up to its first frame,
// where the saved game is restored.
class SavedGameStartTest : public ContentFixture {
protected:
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(folder_.File(name), std::ios::binary) << text;
    }
    [[nodiscard]] std::optional<std::string> Text(const std::string& name) const {
        return engine::Files::ReadText(folder_.File(name));
    }
    [[nodiscard]] json Saved() const { return json::parse(Text(Save).value_or("null")); }
    void Start() {
        engine_.Scenes().LoadSceneNow("GamePlay");
        RunFrame();
    }
    [[nodiscard]] game::StorageManager& Storage() const {
        return *game::SingletonManager::Instance->storageManager;
    }
    [[nodiscard]] game::PlayerInventory& Bag() const {
        return *game::SingletonManager::Instance->mainPlayer->playerInventory;
    }
    // Units in the bag by name.
    [[nodiscard]] std::map<std::string, int> BagUnits() const {
        std::map<std::string, int> units;
        for (const auto& stack : Bag().Items()) units[stack->Name] += stack->Quantity;
        return units;
    }
    // Units in the saved file by name.
    [[nodiscard]] std::map<std::string, int> SavedUnits() const {
        std::map<std::string, int> units;
        const json saved = Saved();
        for (const json& stack : saved["playerInventoryItems"])
            units[stack["Name"].get<std::string>()] += stack["Quantity"].get<int>();
        return units;
    }
};

TEST_F(SavedGameStartTest, AnUnusableSaveFallsBackToItsBackupOrElseToANewGameWithAnEmptyBag) {
    // The good backup's bag.
    const std::map<std::string, int> backedUp{{"Crowbar", 1}, {"SimpleLockPick", 1}};
    struct Case {
        const char* what;
        std::optional<std::string> save;  // nothing: a folder in its place
        bool backup;
    };
    const Case cases[] = {
        {"an empty file", "", true},
        {"an empty file", "", false},
        {"not JSON", "{\"totalCoins\":", true},
        {"not JSON", "{\"totalCoins\":", false},
        {"wrong types", R"({"totalCoins":"many"})", true},
        {"a folder", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << (c.backup ? ", with a backup" : ""));
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            std::filesystem::remove_all(entry.path());
        if (c.save) {
            Put(Save, *c.save);
        } else {
            std::filesystem::create_directory(folder_.File(Save));
        }
        if (c.backup) Put(Save + ".bak", GoodSave);

        engine::LogCapture log;
        Start();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, Save + ".corrupt"));
        EXPECT_EQ(c.save ? Text(Save + ".corrupt") : std::nullopt, c.save);
        // The backup's bag comes back as it was; with no backup it is a new game, whose bag is
        // empty: the story's missions hand over the tools.
        const std::map<std::string, int> bag = c.backup ? backedUp : std::map<std::string, int>{};
        EXPECT_EQ(BagUnits(), bag);
        EXPECT_EQ(Storage().storageDetails.totalCoins, c.backup ? 777 : 0);

        // The first save keeps the good backup: it is never replaced by the unusable file.
        Storage().UpdateCoins(1);
        EXPECT_EQ(Saved()["totalCoins"], c.backup ? 778 : 1);
        EXPECT_EQ(SavedUnits(), bag);
        if (c.backup) {
            EXPECT_EQ(Text(Save + ".bak"), GoodSave);
        }
    }
}

TEST_F(SavedGameStartTest, WhatTheBagCannotTakeBackStaysInTheSaveAndUnknownKeysAreKept) {
    // 30 radios are over the bag's count limit; a newer version's key is unknown here.
    Put(Save, R"({"totalCoins":5,"playerInventoryItems":[)"
              R"({"Name":"Radio","Quantity":30,"Weight":30.0,"SalePrice":1200,)"
              R"("IsInventoryItem":true,"CanBeInHand":false,"Type":0},)"
              R"({"Name":"Pot","Quantity":1,"Weight":1.0,"SalePrice":5,)"
              R"("IsInventoryItem":true,"CanBeInHand":false,"Type":0}],)"
              R"("handInventoryItems":[],"futureKey":{"level":[1,2]}})");
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Radio x30"));
    EXPECT_EQ(BagUnits(), (std::map<std::string, int>{{"Pot", 1}}));

    // A change of the bag saves it; the radios are still the player's.
    ASSERT_TRUE(Bag().StoreItemOnStorage(std::make_shared<game::InventoryItem>(
        "Pot", 1, 1.0f, 5, true, false, game::ItemType::lootType)));
    EXPECT_EQ(SavedUnits(), (std::map<std::string, int>{{"Pot", 2}, {"Radio", 30}}));
    EXPECT_EQ(Saved()["futureKey"], json::parse(R"({"level":[1,2]})"));

    // And again after a restart.
    Start();
    EXPECT_EQ(SavedUnits(), (std::map<std::string, int>{{"Pot", 2}, {"Radio", 30}}));
    Storage().UpdateCoins(1);
    EXPECT_EQ(SavedUnits(), (std::map<std::string, int>{{"Pot", 2}, {"Radio", 30}}));
    EXPECT_EQ(Saved()["futureKey"], json::parse(R"({"level":[1,2]})"));
}

TEST_F(SavedGameStartTest, ALargeStackInTheBootShowsOnlyTheUnitsItsSlotsHold) {
    Put(Save, R"({"playerInventoryItems":[)"
              R"({"Name":"TV","Quantity":1000,"Weight":12000.0,"SalePrice":150000,)"
              R"("IsInventoryItem":false,"CanBeInHand":false,"Type":0}]})");
    engine::LogCapture log;
    Start();
    const game::SingletonManager& registry = *game::SingletonManager::Instance;
    const game::CarInventory& boot = *registry.mainVehicle->carInventory;
    ASSERT_FALSE(boot.carStorageItemPoses.empty());
    EXPECT_EQ(registry.itemsManager->allCarStorageItems.size(), boot.carStorageItemPoses.size());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no free slot"));
    EXPECT_EQ(Bag().TotalCash(), 150000);

    Storage().UpdateCoins(1);
    EXPECT_EQ(SavedUnits(), (std::map<std::string, int>{{"TV", 1000}}));
}

}  // namespace
}  // namespace content::test
