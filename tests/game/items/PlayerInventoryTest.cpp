/*
 * Runs the player's bag inside a live engine scene with a save file in a temporary folder, and
 * checks that the bag, the hand slots and the text on disk stay in step. Start builds the
 * registry, storage and player, optionally writes a save beforehand, then runs one frame so the
 * restore happens. It has to come first in a test, because the bag, storage and hand pointers are
 * null until then. The tests act on the bag and compare it with the stored list in memory or with
 * the file, which is read again for each check.
 */
#include "game/items/PlayerInventory.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/player/PlayerScriptsContainer.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using ItemRef = std::shared_ptr<InventoryItem>;

// Makes a single piece that may go in the bag but not in the hand; the two flags follow the order
// of IsInventoryItem and CanBeInHand in the save. Each call returns a new record, so two calls
// with equal arguments still differ by pointer.
ItemRef Loot(const std::string& name, float weight, int salePrice) {
    return std::make_shared<InventoryItem>(name, 1, weight, salePrice, true, false,
                                           ItemType::lootType);
}
// Like Loot, but holdable. At weight 1 a handful of tools stays far below the bag's limit of 50,
// so weight does not decide the hand slot tests.
ItemRef Tool(const std::string& name) {
    return std::make_shared<InventoryItem>(name, 1, 1.0f, 20, true, true, ItemType::toolType);
}

// The gameplay scene's registry and saved game, with a player that carries the bag, after its
// first frame. `saved`, when set, is the save file found at start.
class PlayerInventoryTest : public testing::Test {
protected:
    PlayerInventoryTest() { engine_.Systems().Add(dataFolder_); }
    // Shutdown runs in the destructor body, while the data folder and the temporary folder that
    // the engine's systems work with still exist.
    ~PlayerInventoryTest() override { engine_.Shutdown(); }

    void Start(const std::optional<std::string>& saved = std::nullopt) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any frame can read it. Binary mode writes the text byte for byte,
        // which the later comparison with the original string relies on.
        if (saved) std::ofstream(SavePath(), std::ios::binary) << *saved;
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        auto& registry = scene.CreateObject("SingletonManager").AddComponent<SingletonManager>();
        registry.storageManager =
            &scene.CreateObject("storageManager").AddComponent<StorageManager>();
        engine::SceneObject& player = scene.CreateObject("Player");
        auto& scripts = player.AddComponent<PlayerScriptsContainer>();
        scripts.playerInventory = &player.AddComponent<PlayerInventory>();
        hand_ = &scene.CreateObject("hand", &player.GetTransform());
        // The hand, the bag and the storage are all wired up before the first frame, since the
        // restore in that frame works on them.
        scripts.playerInventory->handTransform = hand_;
        registry.mainPlayer = &scripts;
        bag_ = scripts.playerInventory.Get();
        storage_ = registry.storageManager.Get();
        // The restore runs on the first frame, before the player can pick anything up.
        Run();
    }

    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.RunFrame(1.0f / 60.0f);
    }

    [[nodiscard]] std::string SavePath() const { return folder_.File(StorageManager::FileName); }
    [[nodiscard]] std::optional<std::string> SavedText() const {
        return engine::Files::ReadText(SavePath());
    }
    // With no text to read this parses an empty object, and indexing a missing key yields a null
    // value of size 0, so callers can compare sizes without a special case. The result is returned
    // by value because the parsed document is a temporary.
    [[nodiscard]] nlohmann::json SavedItems() const {
        return nlohmann::json::parse(SavedText().value_or("{}"))["playerInventoryItems"];
    }
    // The saved list is the bag's own records, not copies.
    void ExpectSavedListIsTheBag() const {
        const auto& stored = storage_->storageDetails.playerInventoryItems;
        // A failed assert leaves only this helper, not the calling test; it keeps the loop below
        // from indexing past a shorter bag. The loop compares shared pointers, so equal contents
        // in different records would fail.
        ASSERT_EQ(stored.size(), bag_->Items().size());
        for (std::size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(stored[i], bag_->Items()[i]);
    }

    // Members are built from top to bottom and destroyed in reverse: the folder must exist before
    // its path is resolved, and the engine goes before the data folder added to it.
    engine::test::TempFolder folder_;
    engine::DataFolder dataFolder_ = engine::DataFolder::Resolve(folder_.Path());
    engine::Engine engine_;
    PlayerInventory* bag_ = nullptr;
    StorageManager* storage_ = nullptr;
    engine::SceneObject* hand_ = nullptr;
};

TEST_F(PlayerInventoryTest, StartsWithTheDefaultLimitsAndAnEmptyHand) {
    Start();
    EXPECT_EQ(bag_->MaxCapacity(), 20);
    EXPECT_FLOAT_EQ(bag_->MaxWeight(), 50.0f);
    EXPECT_EQ(bag_->selectedHandItemName, "Hand");
    EXPECT_TRUE(bag_->Items().empty());
    EXPECT_TRUE(bag_->HandItems.empty());
}

TEST_F(PlayerInventoryTest, EveryChangeIsSavedAtOnce) {
    Start();
    ASSERT_TRUE(bag_->StoreItemOnStorage(Loot("TV", 3.0f, 100)));
    EXPECT_EQ(SavedItems().size(), 1u);
    // The second TV merges into the first record instead of adding one. Weight and SalePrice are
    // totals for the stack: 3 + 3 = 6 and 100 + 100 = 200.
    ASSERT_TRUE(bag_->StoreItemOnStorage(Loot("TV", 3.0f, 100)));
    ExpectSavedListIsTheBag();
    EXPECT_EQ(SavedItems(),
              nlohmann::json::parse(R"([{"Name":"TV","Quantity":2,"Weight":6.0,"SalePrice":200,)"
                                    R"("IsInventoryItem":true,"CanBeInHand":false,"Type":0}])"));

    // The fridge weighs 60, more than the bag's limit of 50, yet it is recorded because it is not
    // a bag item. It leaves the carried weight at 6 but counts towards the cash: 200 + 300 = 500.
    bag_->StoreItemOnStorageWithoutAddOnPlayerInventory(
        std::make_shared<InventoryItem>("Fridge", 1, 60.0f, 300, false, false, ItemType::lootType));
    ExpectSavedListIsTheBag();
    ASSERT_EQ(SavedItems().size(), 2u);
    EXPECT_EQ(SavedItems()[1]["IsInventoryItem"], false);
    EXPECT_FLOAT_EQ(bag_->CurrentWeight(), 6.0f);
    EXPECT_EQ(bag_->TotalCash(), 500);

    // Removal needs the held record itself, hence the lookup by name. Taking one of two halves the
    // stack's price from 200 to 100; taking the last drops the record, and the fridge moves up to
    // index 0.
    ASSERT_TRUE(bag_->RemoveSingleItemOnStorage(bag_->FindItemByName("TV")));
    EXPECT_EQ(SavedItems()[0]["Quantity"], 1);
    EXPECT_EQ(SavedItems()[0]["SalePrice"], 100);
    ASSERT_TRUE(bag_->RemoveSingleItemOnStorage(bag_->FindItemByName("TV")));
    ExpectSavedListIsTheBag();
    ASSERT_EQ(SavedItems().size(), 1u);
    EXPECT_EQ(SavedItems()[0]["Name"], "Fridge");
}

TEST_F(PlayerInventoryTest, ARefusedOrUnknownItemChangesNothing) {
    Start();
    ASSERT_TRUE(bag_->StoreItemOnStorage(Loot("Brick", 48.0f, 5)));
    // The whole file text is kept, so any rewrite that alters even one field shows up. The next TV
    // would bring the weight to 48 + 2.5 = 50.5, just over 50.
    const std::optional<std::string> before = SavedText();

    // Too heavy: the caller keeps the world item, and bag and save stay as they were.
    EXPECT_FALSE(bag_->StoreItemOnStorage(Loot("TV", 2.5f, 150)));
    ASSERT_EQ(bag_->Items().size(), 1u);
    EXPECT_FLOAT_EQ(bag_->CurrentWeight(), 48.0f);
    EXPECT_EQ(SavedText(), before);

    // An equal copy is not the held record; the tool in the hand stays there.
    ASSERT_TRUE(bag_->StoreItemOnStorage(Tool("Crowbar")));
    ASSERT_TRUE(bag_->AddHandItem("Crowbar"));
    // The name is set directly so that the crowbar counts as the item in the hand; a refused
    // removal must not clear it.
    bag_->selectedHandItemName = "Crowbar";
    const std::optional<std::string> withCrowbar = SavedText();
    EXPECT_FALSE(bag_->RemoveSingleItemOnStorage(Tool("Crowbar")));
    EXPECT_EQ(bag_->selectedHandItemName, "Crowbar");
    EXPECT_EQ(bag_->HandItems.size(), 1u);
    EXPECT_EQ(bag_->Items().size(), 2u);
    EXPECT_EQ(SavedText(), withCrowbar);
}

TEST_F(PlayerInventoryTest, HandSlotsHoldUpToThreeDistinctHoldableStacks) {
    Start();
    for (const char* name : {"Crowbar", "LockPick", "Torch", "Shovel"}) {
        ASSERT_TRUE(bag_->StoreItemOnStorage(Tool(name)));
    }
    ASSERT_TRUE(bag_->StoreItemOnStorage(Loot("TV", 3.0f, 100)));

    EXPECT_FALSE(bag_->AddHandItem("Laptop")) << "not in the bag";
    EXPECT_FALSE(bag_->AddHandItem("TV")) << "may not be held";
    EXPECT_TRUE(bag_->AddHandItem("Crowbar"));
    EXPECT_FALSE(bag_->AddHandItem("Crowbar")) << "already assigned";
    // Both ways of adding fill the same list, so this pick takes the second of the three slots.
    EXPECT_TRUE(bag_->AddHandItemJustHere("LockPick"));
    EXPECT_TRUE(bag_->AddHandItem("Torch"));
    EXPECT_FALSE(bag_->AddHandItem("Shovel")) << "three assigned";
    const std::vector<ItemRef> expected = {bag_->FindItemByName("Crowbar"),
                                           bag_->FindItemByName("LockPick"),
                                           bag_->FindItemByName("Torch")};
    // Compares pointers in order, which proves that the slots refer to the bag's own records.
    EXPECT_EQ(bag_->HandItems, expected);

    EXPECT_FALSE(bag_->RemoveHandItem(Tool("Crowbar"))) << "an equal copy";
    EXPECT_FALSE(bag_->RemoveHandItem(bag_->FindItemByName("Shovel"))) << "not assigned";
    // Freeing the middle slot makes room for the shovel, which joins at the end and does not take
    // over the freed position.
    EXPECT_TRUE(bag_->RemoveHandItem(bag_->FindItemByName("LockPick")));
    EXPECT_TRUE(bag_->AddHandItem("Shovel"));
    EXPECT_EQ(bag_->HandItems.back(), bag_->FindItemByName("Shovel"));
}

TEST_F(PlayerInventoryTest, SavedSlotNamesComeBackInOrderSkippingGaps) {
    Start();
    for (const char* name : {"Crowbar", "Torch"}) ASSERT_TRUE(bag_->StoreItemOnStorage(Tool(name)));
    // Names without a matching record, such as Laptop, take no slot. The order follows this list
    // and not the bag, where the crowbar was stored first.
    bag_->AddHandItemFromStorage({"", "Torch", "Laptop", "", "Crowbar"});
    const std::vector<ItemRef> expected = {bag_->FindItemByName("Torch"),
                                           bag_->FindItemByName("Crowbar")};
    EXPECT_EQ(bag_->HandItems, expected);
}

TEST_F(PlayerInventoryTest, AMergedStackKeepsItsHandSlot) {
    Start();
    ASSERT_TRUE(bag_->StoreItemOnStorage(Tool("LockPick")));
    ASSERT_TRUE(bag_->AddHandItem("LockPick"));
    // The stack is merged while it occupies a slot. The slot must still point at the record the
    // bag holds afterwards, or the removal by pointer below would be refused.
    ASSERT_TRUE(bag_->StoreItemOnStorage(Tool("LockPick")));

    const ItemRef picks = bag_->FindItemByName("LockPick");
    ASSERT_EQ(picks->Quantity, 2);
    ASSERT_EQ(bag_->HandItems.size(), 1u);
    EXPECT_EQ(bag_->HandItems[0], picks);
    EXPECT_FALSE(bag_->AddHandItem("LockPick")) << "would take a second slot";
    EXPECT_TRUE(bag_->RemoveHandItem(picks));
    EXPECT_TRUE(bag_->HandItems.empty());
}

TEST_F(PlayerInventoryTest, UsingUpTheHeldToolEmptiesTheHand) {
    Start();
    ASSERT_TRUE(bag_->StoreItemOnStorage(Tool("Crowbar")));
    ASSERT_TRUE(bag_->AddHandItem("Crowbar"));
    bag_->selectedHandItemName = "Crowbar";
    // A bare child under the hand plays the part of the held model, so the child count tells
    // whether the hand was emptied.
    engine_.Scenes().ActiveScene().CreateObject("CrowbarModel", &hand_->GetTransform());

    ASSERT_TRUE(bag_->RemoveSingleItemOnStorage(bag_->FindItemByName("Crowbar")));
    // The children are counted after a full frame, so the test does not require the model to
    // vanish within the call itself.
    Run();
    EXPECT_EQ(hand_->GetTransform().ChildCount(), 0u);
    EXPECT_EQ(bag_->selectedHandItemName, "");
    EXPECT_TRUE(bag_->HandItems.empty());
    EXPECT_TRUE(bag_->Items().empty());
    EXPECT_TRUE(SavedItems().empty());
}

TEST_F(PlayerInventoryTest, TakingTheHeldItemOffItsSlotEmptiesTheHand) {
    Start();
    ASSERT_TRUE(bag_->StoreItemOnStorage(Tool("Torch")));
    ASSERT_TRUE(bag_->AddHandItem("Torch"));
    bag_->selectedHandItemName = "Torch";
    engine_.Scenes().ActiveScene().CreateObject("TorchModel", &hand_->GetTransform());

    ASSERT_TRUE(bag_->RemoveHandItem(bag_->FindItemByName("Torch")));
    Run();
    EXPECT_EQ(hand_->GetTransform().ChildCount(), 0u);
    // The selection goes back to the name a new bag starts with, and the item itself stays in the
    // bag.
    EXPECT_EQ(bag_->selectedHandItemName, "Hand");
    EXPECT_EQ(bag_->Items().size(), 1u) << "still in the bag";
}

TEST_F(PlayerInventoryTest, TheBagRebuildsItselfFromTheSaveOnTheFirstFrame) {
    const std::string saved =
        R"({"playerInventoryItems":[)"
        R"({"Name":"TV","Quantity":2,"Weight":6.0,"SalePrice":200,"IsInventoryItem":true,)"
        R"("CanBeInHand":false,"Type":0},)"
        R"({"Name":"Fridge","Quantity":2,"Weight":120.0,"SalePrice":600,"IsInventoryItem":false,)"
        R"("CanBeInHand":false,"Type":0},)"
        R"({"Name":"Crowbar","Quantity":1,"Weight":1.5,"SalePrice":50,"IsInventoryItem":true,)"
        R"("CanBeInHand":true,"Type":1}]})";
    Start(saved);

    ASSERT_EQ(bag_->Items().size(), 3u);
    ExpectSavedListIsTheBag();
    EXPECT_EQ(bag_->Items()[1]->Name, "Fridge");
    // Capacity counts records, not pieces: five pieces in three stacks make 3, with the fridge
    // included. Weight leaves the fridge out, 6 + 1.5 = 7.5, while cash takes all three, 200 + 600
    // + 50 = 850.
    EXPECT_EQ(bag_->CurrentCpacity(), 3);
    EXPECT_FLOAT_EQ(bag_->CurrentWeight(), 7.5f);
    EXPECT_EQ(bag_->TotalCash(), 850);
    EXPECT_EQ(SavedText(), saved) << "restoring writes nothing";

    // Later frames do not restore again.
    Run(2);
    // A second restore would show up here as extra records or as cash above 850.
    EXPECT_EQ(bag_->Items().size(), 3u);
    EXPECT_EQ(bag_->TotalCash(), 850);
    // Succeeds only if the restored crowbar kept its CanBeInHand flag.
    EXPECT_TRUE(bag_->AddHandItem("Crowbar"));
}

}  // namespace
}  // namespace game
