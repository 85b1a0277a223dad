/*
 * Checks how the items manager looks up item data, creates loose and boot items, restores and
 * removes them, and how first-run seeding fills the world. The early tests use a bare engine and
 * two short catalogue lists without running a frame; the later ones build on WorldItemFixture,
 * with a player, a save file and real frames. A created item lands in `allIniItems` or
 * `allCarStorageItems`, and a dropped one also gets a saved record, so the tests compare these
 * lists with each other and with the file on disk. Call order matters, because an id contains the
 * number of loose items that exist when it is made.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/items/Item.h"
#include "game/items/ItemsManager.h"
#include "game/items/TempItemInitilizer.h"
#include "game/items/ToolItemDataScriptable.h"
#include "tests/game/items/WorldItemFixture.h"

namespace game {
namespace {

// The hand and world models get different names so that a test can tell which of the two a lookup
// returned. Their builders are empty because only the names are compared.
std::shared_ptr<ToolItemDataScriptable> Tool(HouseItemType type, int buyPrice) {
    auto tool = std::make_shared<ToolItemDataScriptable>();
    tool->houseItemType = type;
    tool->buyPrice = buyPrice;
    tool->itemBuyLvlNum = 3;
    tool->weight = 0.4f;
    tool->isInventoryItem = false;  // the tool rule overrides it
    tool->canBeInHand = true;
    tool->itemModelObj = engine::Template("HandModel", [](engine::SceneObject&) {});
    tool->worldModelObj = engine::Template("ToolModel", [](engine::SceneObject&) {});
    tool->itemIcon = "item_tool";
    return tool;
}

TEST(ToolItemDataScriptable, BecomesBagItemDataAtHalfItsBuyPrice) {
    // An odd price shows the rounding: 151 / 2 is 75.5, which must give 75 and not 76.
    const auto tool = Tool(HouseItemType::GlassKnife, 151);
    const auto data = tool->ToItemData();
    EXPECT_EQ(data->type, ItemType::toolType);
    EXPECT_EQ(data->houseItemType, HouseItemType::GlassKnife);
    EXPECT_EQ(data->salePrice, 75);  // truncated
    EXPECT_FLOAT_EQ(data->weight, 0.4f);
    EXPECT_TRUE(data->isInventoryItem);
    EXPECT_TRUE(data->canBeInHand);
    EXPECT_EQ(data->itemModelObj.Name(), "ToolModel") << "it lies as its world model";
    EXPECT_TRUE(data->itemIcon.empty());

    // The same record is changed and converted again, so the result must follow its current
    // fields. Unlike `isInventoryItem`, `canBeInHand` is carried over as it is, and a price of 1
    // halves to 0.
    tool->canBeInHand = false;
    tool->buyPrice = 1;
    EXPECT_FALSE(tool->ToItemData()->canBeInHand);
    EXPECT_EQ(tool->ToItemData()->salePrice, 0);
}

// Covers the three lookup cases with few records: Radio is only in the loot list, FlashLight only
// in the tool list, and Crowbar is in both.
class ItemsManagerTest : public testing::Test {
protected:
    ItemsManagerTest() {
        auto radio = std::make_shared<ItemDataScriptable>();
        radio->houseItemType = HouseItemType::Radio;
        radio->salePrice = 40;
        radio->itemModelObj = engine::Template("RadioModel", [](engine::SceneObject&) {});
        radio->itemIcon = "item_Radio";
        // A loot record and a tool record for the same name: the loot list wins.
        auto lootCrowbar = std::make_shared<ItemDataScriptable>();
        // A price of 9 cannot be mistaken for the tool record's 120 / 2 = 60. The model and icon
        // stay unset, which the test of shadowed names relies on.
        lootCrowbar->houseItemType = HouseItemType::Crowbar;
        lootCrowbar->salePrice = 9;
        manager.allItemsData = {radio, lootCrowbar};
        manager.allToolItemsData = {Tool(HouseItemType::Crowbar, 120),
                                    Tool(HouseItemType::FlashLight, 80)};
    }

    // Must stay declared before `manager`, whose initialiser creates the component in this
    // engine's active scene. The constructor body then fills the lists on a component that already
    // exists.
    engine::Engine engine;
    ItemsManager& manager =
        engine.Scenes().ActiveScene().CreateObject("ItemsManager").AddComponent<ItemsManager>();
};

// A loot match must be the very pointer held in `allItemsData`, while a tool match is a converted
// record and is therefore checked field by field. Lookups by string and by enum have to agree.
TEST_F(ItemsManagerTest, FindsLootFirstAndTurnsToolRecordsIntoItemData) {
    EXPECT_EQ(manager.FindItemData("Radio"), manager.allItemsData[0]);
    EXPECT_EQ(manager.FindItemData(HouseItemType::Radio), manager.allItemsData[0]);
    EXPECT_EQ(manager.FindItemData("Crowbar")->salePrice, 9);
    EXPECT_EQ(manager.FindItemData(HouseItemType::Crowbar)->salePrice, 9);

    for (const auto& light :
         {manager.FindItemData("FlashLight"), manager.FindItemData(HouseItemType::FlashLight)}) {
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->type, ItemType::toolType);
        // Half of the buy price of 80. Radio sells for 40 as well, but it has an icon, so the
        // empty icon below rules out a mix-up.
        EXPECT_EQ(light->salePrice, 40);
        EXPECT_TRUE(light->isInventoryItem);
        EXPECT_TRUE(light->itemIcon.empty());
    }
    // Names are matched with their case, so "flashlight" misses. A miss gives null for both kinds
    // of lookup.
    EXPECT_EQ(manager.FindItemData("flashlight"), nullptr);
    EXPECT_EQ(manager.FindItemData("TV"), nullptr);
    EXPECT_EQ(manager.FindItemData(HouseItemType::TV), nullptr);
}

// These lookups skip the conversion that `FindItemData` applies to tools. The same FlashLight
// record gives "HandModel" and "item_tool" here, but would give "ToolModel" and no icon after
// conversion.
TEST_F(ItemsManagerTest, ModelAndIconComeFromTheFirstRecordOfTheName) {
    EXPECT_EQ(manager.GetModelWithName("Radio").Name(), "RadioModel");
    EXPECT_EQ(manager.GetSpriteWithName("Radio"), "item_Radio");
    // Tool records are read as they are, icon included.
    EXPECT_EQ(manager.GetModelWithName("FlashLight").Name(), "HandModel");
    EXPECT_EQ(manager.GetSpriteWithName("FlashLight"), "item_tool");
    // The loot Crowbar has neither, and it shadows the tool record.
    EXPECT_FALSE(manager.GetModelWithName("Crowbar").IsSet());
    // An empty string stands both for a record without an icon and for a name that is not found,
    // so callers cannot tell the two apart.
    EXPECT_EQ(manager.GetSpriteWithName("Crowbar"), "");
    EXPECT_FALSE(manager.GetModelWithName("Toaster").IsSet());
    EXPECT_EQ(manager.GetSpriteWithName("radio"), "");
}

// No frame has run here, so the container has to exist as soon as the manager has been added.
// Because it starts inactive, the world fixture switches it on before dropping items.
TEST_F(ItemsManagerTest, CreatesItsLooseItemsContainerInactive) {
    ASSERT_TRUE(manager.iniItemsContainer);
    EXPECT_EQ(manager.iniItemsContainer->Name(), "ItemsContainer");
    EXPECT_FALSE(manager.iniItemsContainer->ActiveSelf());
}

// The middle number stays 0 throughout, since making an id creates no item. If the draws are even
// over 999 values, the chance that 20000 of them miss a given end value is about 2 in a billion,
// so checking the exact minimum and maximum is reliable.
TEST_F(ItemsManagerTest, UniqueIdsJoinTheNameTheLooseCountAndADrawUpTo998) {
    const std::regex shape(R"(Radio_0_(\d+))");
    std::set<int> draws;
    for (int i = 0; i < 20000; ++i) {
        std::smatch match;
        const std::string id = manager.GenerateUniqueID(HouseItemType::Radio);
        ASSERT_TRUE(std::regex_match(id, match, shape)) << id;
        draws.insert(std::stoi(match[1]));
    }
    // The set is sorted, so its first and last elements are the smallest and largest draw.
    EXPECT_EQ(*draws.begin(), 0);
    EXPECT_EQ(*draws.rbegin(), 998);
    // `rfind` with position 0 can match only at the start, which makes it a prefix test that
    // ignores the random tail.
    EXPECT_EQ(manager.GenerateUniqueID("Sofa").rfind("Sofa_0_", 0), 0u) << "any name will do";
}

}  // namespace

namespace test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// A quarter turn about the Y axis, so that a rotation lost on the way and left at identity would
// fail the checks.
const glm::quat kTurned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));

EnvironmentIniItems SavedRecord(const std::string& id, const std::string& name,
                                const glm::vec3& position) {
    EnvironmentIniItems record;
    record.uniqueID = id;
    record.itemName = name;
    record.lastPos = position;
    record.lastRot = kTurned;
    return record;
}

using ItemsManagerWorldTest = WorldItemFixture;

// The first item is already in the loose list when the second id is made, so the middle number
// goes from 0 to 1.
TEST_F(ItemsManagerWorldTest, LooseItemsOfOneNameGetDifferentMiddleNumbers) {
    Item& first = Dropped(HouseItemType::Radio);
    Item& second = Dropped(HouseItemType::Radio);
    EXPECT_EQ(first.itemUniqueID.rfind("Radio_0_", 0), 0u) << first.itemUniqueID;
    EXPECT_EQ(second.itemUniqueID.rfind("Radio_1_", 0), 0u) << second.itemUniqueID;
}

// The unknown Sofa sits between two known records to show that it is skipped with a warning and
// does not stop the rest. The lock pick, third in the input, therefore ends up at index 1.
TEST_F(ItemsManagerWorldTest, SavedItemsComeBackUnderTheirIdsWithoutBeingSavedAgain) {
    LogCapture log;
    items_->GenerateAllEnvItemsOnStorage(
        {SavedRecord("Radio_3_17", "Radio", {1.0f, 2.0f, 3.0f}),
         SavedRecord("Sofa_0_5", "Sofa", {0.0f, 0.0f, 0.0f}),
         SavedRecord("SimpleLockPick_1_9", "SimpleLockPick", {2.0f, 0.0f, 1.0f})});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sofa"));
    ASSERT_EQ(items_->allIniItems.size(), 2u);
    Item& radio = *items_->allIniItems[0];
    EXPECT_EQ(radio.itemUniqueID, "Radio_3_17");
    // Index 1 is Radio in the fixture's catalogue. The item shares that record and does not hold a
    // copy of it.
    EXPECT_EQ(radio.itemData, items_->allItemsData[1]);
    EXPECT_FALSE(radio.itemStoreOnCar);
    EXPECT_EQ(radio.GetTransform().Parent(), &items_->iniItemsContainer->GetTransform());
    ExpectNear(radio.GetTransform().Position(), {1.0f, 2.0f, 3.0f});
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(glm::abs(glm::dot(radio.GetTransform().Rotation(), kTurned)), 1.0f, 1e-5f);

    // A name only the tool list has: a bag tool at half the buy price, without an icon.
    Item& pick = *items_->allIniItems[1];
    EXPECT_EQ(pick.itemUniqueID, "SimpleLockPick_1_9");
    ASSERT_TRUE(pick.itemData);
    EXPECT_TRUE(pick.itemData->isInventoryItem);
    EXPECT_EQ(pick.itemData->type, ItemType::toolType);
    // The buy price of 75 halves to 37.5 and is truncated.
    EXPECT_EQ(pick.itemData->salePrice, 37);
    EXPECT_TRUE(pick.itemData->itemIcon.empty());
    EXPECT_TRUE(pick.modelHandler);

    EXPECT_TRUE(SavedItems().empty()) << "restoring writes nothing";
}

// Both ways of dropping, by string and by enum, must write a record, while a house item only joins
// the loose list. The pose is compared as well, since the record is what a later restore works
// from.
TEST_F(ItemsManagerWorldTest, DroppedItemsAreSavedAtTheirPoseAndHouseItemsAreNot) {
    Item* dropped = items_->GenerateEnvItemAfterPlayerDrop(Pose({4.0f, 1.0f, 5.0f}, kTurned), "TV");
    Item* typed =
        items_->GenerateEnvItemAfterPlayerDrop(Pose({1.0f, 0.0f, 1.0f}), HouseItemType::Cash);
    Item* house = items_->GenerateEnvItemOnHouse(Pose({-3.0f, 0.5f, 2.0f}), HouseItemType::Radio);
    ASSERT_TRUE(dropped && typed && house);
    ASSERT_EQ(SavedItems().size(), 2u);
    EXPECT_EQ(SavedItems()[0].uniqueID, dropped->itemUniqueID);
    EXPECT_EQ(SavedItems()[0].itemName, "TV");
    ExpectNear(SavedItems()[0].lastPos, {4.0f, 1.0f, 5.0f});
    EXPECT_NEAR(glm::abs(glm::dot(SavedItems()[0].lastRot, kTurned)), 1.0f, 1e-5f);
    EXPECT_EQ(SavedItems()[1].itemName, "Cash");
    // Read from disk with no frame run since the drops, so the file must be written during the
    // drop itself.
    EXPECT_EQ(SavedFile()["environmentIniItems"].size(), 2u);

    ASSERT_EQ(items_->allIniItems.size(), 3u);
    EXPECT_EQ(items_->allIniItems[2].Get(), house);
    EXPECT_EQ(house->GetTransform().Parent(), &items_->iniItemsContainer->GetTransform());
    ExpectNear(house->GetTransform().Position(), {-3.0f, 0.5f, 2.0f});
    // The two earlier items are a TV and Cash, so the 2 shows that the number counts the whole
    // loose list and not just items of the same name.
    EXPECT_EQ(house->itemUniqueID.rfind("Radio_2_", 0), 0u);

    LogCapture log;
    // A name outside the catalogue gives null and must leave both the loose list and the saved
    // records as they were.
    EXPECT_EQ(items_->GenerateEnvItemAfterPlayerDrop(Pose({}), "Sofa"), nullptr);
    EXPECT_EQ(items_->GenerateEnvItemOnHouse(Pose({}), HouseItemType::Lantern), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sofa"));
    EXPECT_EQ(items_->allIniItems.size(), 3u);
    EXPECT_EQ(SavedItems().size(), 2u);
}

// Boot items go into `allCarStorageItems` alone. They have no parent, are not counted as loose,
// and leave no saved record.
TEST_F(ItemsManagerWorldTest, BootItemsComeFromTheLootListOnlyAndLieOutsideTheContainer) {
    Item* tv = items_->GenerateEnvItemOnCar("TV");
    Item* radio = items_->GenerateEnvItemOnCar(HouseItemType::Radio);
    ASSERT_TRUE(tv && radio);
    for (Item* item : {tv, radio}) {
        EXPECT_TRUE(item->itemStoreOnCar);
        EXPECT_EQ(item->GetTransform().Parent(), nullptr);
        EXPECT_TRUE(item->modelHandler);
    }
    EXPECT_EQ(tv->itemData, items_->allItemsData[0]);
    EXPECT_EQ(tv->itemUniqueID.rfind("TV_0_", 0), 0u);
    ASSERT_EQ(items_->allCarStorageItems.size(), 2u);
    EXPECT_TRUE(items_->allIniItems.empty());
    EXPECT_TRUE(SavedItems().empty());

    // The lock pick exists only as a tool. Restoring a saved one works, but creating one for the
    // boot does not, because that lookup stops at the loot list.
    EXPECT_EQ(items_->GenerateEnvItemOnCar("SimpleLockPick"), nullptr);
    EXPECT_EQ(items_->GenerateEnvItemOnCar(HouseItemType::SimpleLockPick), nullptr);
    EXPECT_EQ(items_->GenerateEnvItemOnCar("tv"), nullptr);
    EXPECT_EQ(items_->allCarStorageItems.size(), 2u);
}

TEST_F(ItemsManagerWorldTest, RemovingForgetsTheSavedRecordAndDestroysOrKeepsTheObject) {
    Item& gone = Dropped(HouseItemType::Radio);
    Item& stored = Dropped(HouseItemType::TV);
    Item& other = Dropped(HouseItemType::Cash);
    // These references can be tested after the object is gone, which the plain `Item&` variables
    // do not allow.
    const engine::Ref<Item> goneRef = &gone;
    const engine::Ref<Item> storedRef = &stored;

    items_->RemoveItemOnEnv(gone);
    items_->RemoveItemOnEnvAfterStoreOnCar(stored);
    // The repeated call is deliberate: the item has already left the loose list and the saved
    // records, and must not be listed in the boot twice.
    items_->RemoveItemOnEnvAfterStoreOnCar(stored);
    ASSERT_EQ(SavedItems().size(), 1u);
    // The survivor was dropped last, so the right records must be picked out by item and not by
    // position.
    EXPECT_EQ(SavedItems()[0].uniqueID, other.itemUniqueID);
    EXPECT_EQ(SavedFile()["environmentIniItems"].size(), 1u);
    ASSERT_EQ(items_->allIniItems.size(), 1u);
    EXPECT_EQ(items_->allIniItems[0].Get(), &other);
    ASSERT_EQ(items_->allCarStorageItems.size(), 1u) << "listed once";
    EXPECT_EQ(items_->allCarStorageItems[0].Get(), &stored);
    // The references are checked after a frame, so the test does not depend on the object
    // vanishing during the removal call itself.
    Run();
    EXPECT_FALSE(goneRef);
    EXPECT_TRUE(storedRef);
}

// A save file with two dropped items, found when the gameplay scene starts.
class ItemsManagerRestoreTest : public WorldItemFixture {
protected:
    void SetUp() override {
        // The file must be complete before the base SetUp creates the storage manager and runs
        // frames. The stream is a temporary, so it is flushed and closed at the end of this
        // statement.
        std::ofstream(folder_.File(StorageManager::FileName))
            << R"({"environmentIniItems":[)"
            << R"({"uniqueID":"TV_0_1","itemName":"TV","lastPos":{"x":1,"y":0,"z":4},)"
            << R"("lastRot":{"x":0,"y":0,"z":0,"w":1}},)"
            << R"({"uniqueID":"Radio_1_2","itemName":"Radio","lastPos":{"x":-1,"y":0,"z":4},)"
            << R"("lastRot":{"x":0,"y":0,"z":0,"w":1}}]})";
        WorldItemFixture::SetUp();
    }
};

// The base SetUp has already run the frames, so the body only looks at the outcome. Items keep the
// order of the file, and two saved records instead of four show that restoring did not append them
// again.
TEST_F(ItemsManagerRestoreTest, TheFirstFramePutsTheDroppedItemsBack) {
    ASSERT_EQ(items_->allIniItems.size(), 2u);
    EXPECT_EQ(items_->allIniItems[0]->itemUniqueID, "TV_0_1");
    EXPECT_EQ(items_->allIniItems[1]->itemUniqueID, "Radio_1_2");
    EXPECT_EQ(items_->allIniItems[1]->GetTransform().Parent(),
              &items_->iniItemsContainer->GetTransform());
    EXPECT_EQ(SavedItems().size(), 2u);
}

// Five seeding poses along +X and three names to draw from.
class TempItemInitilizerTest : public WorldItemFixture {
protected:
    // Each call adds a new seeder and five new pose objects to the scene, with x from 0 to 4.
    TempItemInitilizer& Seeder() {
        auto& seeder = engine_.Scenes()
                           .ActiveScene()
                           .CreateObject("seeder")
                           .AddComponent<TempItemInitilizer>();
        for (int i = 0; i < 5; ++i) {
            seeder.poses.emplace_back(&Pose({static_cast<float>(i), 0.5f, 6.0f}));
        }
        seeder.itemsName = {HouseItemType::TV, HouseItemType::Radio, HouseItemType::Toaster};
        return seeder;
    }
};

// One frame is enough to set the preference but not to place items; ten more frames must be enough
// for both.
TEST_F(TempItemInitilizerTest, TheFirstRunSeedsEveryPoseButTheFirstAndSavesThem) {
    Seeder();
    Run();
    EXPECT_EQ(prefs_.GetInt("FirstTimeIni"), 1) << "set at once";
    EXPECT_TRUE(items_->allIniItems.empty()) << "the seeding waits a moment";
    Run(10);
    ASSERT_EQ(items_->allIniItems.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Poses are used from the last one down to the second: record 0 lies at x = 4 and record 3
        // at x = 1, and the pose at x = 0 stays empty.
        ExpectNear(SavedItems()[i].lastPos, {static_cast<float>(4 - i), 0.5f, 6.0f});
        EXPECT_EQ(SavedItems()[i].uniqueID, items_->allIniItems[i]->itemUniqueID);
    }
    EXPECT_EQ(SavedFile()["environmentIniItems"].size(), 4u);

    // The next run finds the preference set.
    Seeder();
    // Twice the frames that were enough for the first seeding, so an unchanged count means that no
    // second seeding took place.
    Run(20);
    EXPECT_EQ(items_->allIniItems.size(), 4u);
}

// Ten runs of four items give at least 40 draws from three names. With even draws, a given name is
// missed with a chance of (2/3)^40, about 1 in 10 million.
TEST_F(TempItemInitilizerTest, EveryNameCanBeDrawn) {
    std::set<std::string> names;
    for (int run = 0; run < 10; ++run) {
        // Without this reset only the first of the ten seeders would place anything.
        prefs_.SetInt("FirstTimeIni", 0);
        Seeder();
        Run(10);
    }
    for (const auto& record : SavedItems()) names.insert(record.itemName);
    EXPECT_EQ(names, (std::set<std::string>{"TV", "Radio", "Toaster"}));
}

}  // namespace
}  // namespace test
}  // namespace game
