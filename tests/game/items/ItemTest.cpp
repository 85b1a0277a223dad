/*
 * Follows a world item from being dropped, through hovering and its details card, to being used.
 * Use has several outcomes: the item goes into the bag, pays coins, is carried in the hands, or
 * stays where it is when the bag refuses it or the hands are full. The tests call the item
 * directly and then compare the places that must agree: the bag, the list of loose items, the
 * saved file, the aimed item and the callbacks. Run lets the engine go on between steps, and a
 * picked-up item is gone only after it.
 */
#include "game/items/Item.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Outline.h"
#include "game/items/PlayerInventoryModelHandler.h"
#include "game/world/InteractableManager.h"
#include "tests/game/items/WorldItemFixture.h"

namespace game::test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Adds questions about one item to the shared world fixture: whether the loose-item list has it
// and whether the save has it. The two are kept apart so that a test can notice when one is
// updated without the other.
class ItemTest : public WorldItemFixture {
protected:
    // Compares addresses and does not read the item.
    [[nodiscard]] bool Listed(const Item* item) const {
        for (const auto& loose : items_->allIniItems) {
            if (loose.Get() == item) return true;
        }
        return false;
    }
    // Looks the item up by its id in the saved records. Tests that outlive the item copy the id
    // first, because it is a member of the item.
    [[nodiscard]] bool Saved(const std::string& id) const {
        for (const auto& record : SavedItems()) {
            if (record.uniqueID == id) return true;
        }
        return false;
    }
    // Pretends the player aims at the item.
    void Focus(Item& item) const {
        // Both the game manager's aimed item and the player's hover flag are set, so the two agree
        // about what is aimed at.
        gameManager_->intractable = &item;
        Player().interactableManager->hoverOnObject = true;
    }
};

// Covers both ways to find the mesh: the radio's model has a handler that points to it, the
// toaster's has none. The outline is made along with the model but starts switched off.
TEST_F(ItemTest, SetValuesBuildsTheModelWithAnOutlineAndFitsTheColliderToTheMesh) {
    Item& radio = Dropped(HouseItemType::Radio);
    ASSERT_TRUE(radio.modelHandler);
    ASSERT_TRUE(radio.outline);
    EXPECT_EQ(radio.outline->color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_FALSE(radio.outline->Enabled());
    EXPECT_EQ(radio.meshFilter.Get(), radio.modelHandler->modelObj.Get());
    EXPECT_FALSE(radio.itemStoreOnCar);

    // Without a handler the mesh is looked for in the model; its object's offset and scale
    // count, its bounds' centre is scaled too.
    Item& toaster = Dropped(HouseItemType::Toaster, {1.0f, 0.5f, 2.0f});
    EXPECT_FALSE(toaster.modelHandler);
    ASSERT_TRUE(toaster.meshFilter);
    EXPECT_EQ(toaster.meshFilter->Name(), "Body");
    ExpectNear(toaster.objCollider->Size(), {0.6f, 0.2f, 0.4f});
    ExpectNear(toaster.objCollider->Centre(), {0.3f, 0.2f, 0.0f});
}

// A model without a usable mesh is an error in the log, not a failed drop: the item keeps its
// model and outline, and its collider stays a unit cube at the origin.
TEST_F(ItemTest, ResizeColliderWithoutAMeshLogsAndLeavesTheCollider) {
    struct Case {
        const char* what;
        bool meshObjectSet;
        const char* message;
    };
    for (const Case& c : {Case{"no mesh object", false, "Target mesh transform is not assigned!"},
                          Case{"mesh object without a mesh", true, "has no mesh"}}) {
        SCOPED_TRACE(c.what);
        // Copied to a local bool so that the template's function captures the value and keeps no
        // reference to the loop's case.
        const bool meshObjectSet = c.meshObjectSet;
        items_->allItemsData[1]->itemModelObj =
            engine::Template("Empty", [meshObjectSet](engine::SceneObject& root) {
                auto& handler = root.AddComponent<PlayerInventoryModelHandler>();
                if (meshObjectSet) {
                    handler.modelObj = &root.GetScene().CreateObject("Mesh", &root.GetTransform());
                }
            });
        // Started before the drop, because the collider is fitted while the item is being made.
        LogCapture log;
        Item& radio = Dropped(HouseItemType::Radio);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
        EXPECT_EQ(radio.objCollider->Size(), glm::vec3(1.0f));
        EXPECT_EQ(radio.objCollider->Centre(), glm::vec3(0.0f));
        EXPECT_TRUE(radio.outline) << "the model is still there";
    }
}

// The two items differ in the point that matters for the card: the toaster's model has no handler,
// so its card gets no offset. Weights are shown without trailing zeros, as in 8 KG and 1.5 KG.
TEST_F(ItemTest, HoverLightsTheOutlineAndTheCardShowsTheItemAboveIt) {
    struct Case {
        HouseItemType type;
        const char* name;
        const char* weight;
        const char* price;
    };
    for (const Case& c : {Case{HouseItemType::TV, "TV", "8 KG", "$150"},
                          Case{HouseItemType::Toaster, "Toaster", "1.5 KG", "$40"}}) {
        SCOPED_TRACE(c.name);
        Item& item = Dropped(c.type, {1.0f, 0.0f, 3.0f});
        item.rigi->SetKinematic(true);  // held still while the card turns
        Run();
        EXPECT_EQ(item.detailsCanvasObj.Get(), &Card()) << "taken from the game manager";
        item.OnHovering(true);
        EXPECT_TRUE(item.outline->Enabled());
        item.OnHovering(false);
        EXPECT_FALSE(item.outline->Enabled());

        item.ShowDetails();
        ASSERT_TRUE(Card().Owner().ActiveSelf());
        EXPECT_EQ(Card().nameTxt->text, c.name);
        EXPECT_EQ(Card().weightTxt->text, c.weight);
        EXPECT_EQ(Card().priceTxt->text, c.price);
        EXPECT_EQ(Card().typeImg->sprite, "LootIcon");
        EXPECT_EQ(item.playerCamTrans.Get(), &gameManager_->mainCamObj->Owner());
        // A model handler moves the card by its offset; without one it is 1 m above the origin.
        const glm::vec3 offset =
            item.modelHandler ? item.modelHandler->detailsCanvasOffset : glm::vec3(0.0f);
        // Seen from a few metres off, the card is over where the item puts it.
        engine::Transform& camera = gameManager_->mainCamObj->GetTransform();
        // The point the card should appear at: 1 m above the item's origin, plus the handler's
        // offset if there is one.
        const glm::vec3 card =
            item.GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f) + offset;
        camera.SetPosition(card + glm::vec3(5.0f, 0.0f, 0.0f));
        camera.LookAt(card);
        Run();
        const glm::vec3 eye = camera.Position();
        // Compares directions from the camera, not positions, so the card may stand nearer or
        // farther along the same line of sight.
        ExpectNear(glm::normalize(Card().GetTransform().Position() - eye),
                   glm::normalize(card - eye));

        // It keeps facing the camera, wherever it goes, until hidden.
        ExpectNear(Card().GetTransform().Forward(), {1.0f, 0.0f, 0.0f});
        // The camera moves from the +x side to the +z side, and the card's forward must turn from
        // +x to +z. ShowDetails is not called again, so the turning has to happen during Run.
        camera.SetPosition(card + glm::vec3(0.0f, 0.0f, 5.0f));
        camera.LookAt(card);
        Run();
        ExpectNear(Card().GetTransform().Forward(), {0.0f, 0.0f, 1.0f});
        item.HideDetails();
        EXPECT_FALSE(Card().Owner().ActiveSelf());
    }
}

// A successful pick-up must clear the item from each place that knows it: the save, the loose
// list, the aimed item and the card. The bag's entry is saved in the same call, so the item is
// neither lost nor doubled in the file.
TEST_F(ItemTest, ABagItemGoesIntoTheBagAndLeavesTheWorldForGood) {
    Item& radio = Dropped(HouseItemType::Radio);
    // A Ref turns false once its object is gone, so it can still be tested after the item has been
    // destroyed.
    const engine::Ref<Item> ref = &radio;
    const std::string id = radio.itemUniqueID;
    ASSERT_TRUE(Saved(id));
    int picked = 0;
    radio.AssignOnPickedItemAction([&] { ++picked; });
    Run();
    Focus(radio);
    radio.ShowDetails();

    LogCapture log;
    radio.OnIntraction();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OnIntraction"));
    EXPECT_TRUE(Controller().anim->anim->GetBool("Grab"));
    const auto entry = Bag().FindItemByName("Radio");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Quantity, 1);
    EXPECT_FLOAT_EQ(entry->Weight, 3.0f);
    EXPECT_EQ(entry->SalePrice, 100);
    EXPECT_TRUE(entry->IsInventoryItem);
    EXPECT_EQ(entry->Type, ItemType::lootType);
    EXPECT_EQ(SavedFile()["playerInventoryItems"].size(), 1u);
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(Card().Owner().ActiveSelf());
    EXPECT_FALSE(gameManager_->intractable);
    // Checked before Run: the records are already gone when OnIntraction returns, while the object
    // itself goes afterwards.
    EXPECT_FALSE(Saved(id));
    EXPECT_TRUE(SavedFile()["environmentIniItems"].empty());
    EXPECT_FALSE(Listed(&radio));
    Run();
    EXPECT_FALSE(ref);
}

// Cash ends as 250 coins in the storage and in the saved preferences, with no bag entry. It leaves
// the world like any item that was picked up.
TEST_F(ItemTest, CashPaysItsCoinsInsteadOfEnteringTheBag) {
    Item& cash = Dropped(HouseItemType::Cash);
    const engine::Ref<Item> ref = &cash;
    const std::string id = cash.itemUniqueID;
    cash.OnIntraction();
    EXPECT_EQ(Storage().storageDetails.totalCoins, 250);
    EXPECT_EQ(prefs_.GetInt("Coins"), 250);
    EXPECT_TRUE(Bag().Items().empty());
    EXPECT_FALSE(Saved(id));
    Run();
    EXPECT_FALSE(ref);
}

// The refusal must come before anything is undone: 48 + 3 = 51 kg is over the limit, so the radio
// keeps its callback, its records, its aim and its interaction distance of 3.
TEST_F(ItemTest, AnItemTheBagRefusesStaysInTheWorldReadyToUse) {
    // 48 kg already: the 3 kg radio would pass the 50 kg limit.
    ASSERT_TRUE(Bag().StoreItemOnStorage(
        std::make_shared<InventoryItem>("TV", 1, 48.0f, 10, true, false, ItemType::lootType)));
    Item& radio = Dropped(HouseItemType::Radio);
    const engine::Ref<Item> ref = &radio;
    int picked = 0;
    radio.AssignOnPickedItemAction([&] { ++picked; });
    Run();
    Focus(radio);

    LogCapture log;
    radio.OnIntraction();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Inventory is too heavy to add this item!"));
    EXPECT_EQ(Bag().FindItemByName("Radio"), nullptr);
    EXPECT_FLOAT_EQ(Bag().CurrentWeight(), 48.0f);
    EXPECT_FLOAT_EQ(radio.IntrectionDistance(), 3.0f);
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(radio.OnPickedItem.size(), 1u) << "kept for the pick-up that works";
    EXPECT_TRUE(Saved(radio.itemUniqueID));
    EXPECT_TRUE(Listed(&radio));
    EXPECT_EQ(gameManager_->intractable.Get(), &radio);
    // An item marked for removal would be gone after this, so the check that follows shows it was
    // not marked.
    Run();
    ASSERT_TRUE(ref);

    // Room made: the same item goes in at the next use.
    ASSERT_TRUE(Bag().RemoveSingleItemOnStorage(Bag().FindItemByName("TV")));
    radio.OnIntraction();
    EXPECT_NE(Bag().FindItemByName("Radio"), nullptr);
    EXPECT_EQ(picked, 1);
}

// With something in the hands, use ends before its first log line, so neither the grab animation
// nor the callbacks start.
TEST_F(ItemTest, NothingIsUsedWhileTheHandsAreFull) {
    Item& radio = Dropped(HouseItemType::Radio);
    int picked = 0;
    radio.AssignOnPickedItemAction([&] { ++picked; });
    Controller().anim->isItemPicked = true;
    LogCapture log;
    radio.OnIntraction();
    EXPECT_FALSE(log.Contains(LogLevel::Info, "OnIntraction"));
    EXPECT_FALSE(Controller().anim->anim->GetBool("Grab")) << "not even the grab";
    EXPECT_TRUE(Bag().Items().empty());
    EXPECT_FLOAT_EQ(radio.IntrectionDistance(), 3.0f);
    EXPECT_EQ(picked, 0);
    EXPECT_TRUE(Listed(&radio));
}

// The TV is not a bag item, so use puts it in the hands. Callbacks run in the order they were
// added and the list is then emptied, which is why a second pick-up does not run them again.
TEST_F(ItemTest, ALargeItemIsCarriedAndItsCallbacksRunOnce) {
    Item& tv = Dropped(HouseItemType::TV);
    std::vector<int> calls;
    tv.AssignOnPickedItemAction([&] { calls.push_back(1); });
    tv.AssignOnPickedItemAction([&] { calls.push_back(2); });
    Run();
    // Aimed at, with its outline and card on.
    gameManager_->intractable = &tv;
    tv.OnHovering(true);
    tv.ShowDetails();
    tv.OnIntraction();
    EXPECT_EQ(Controller().pickedItem.Get(), &tv);
    // In the hands it is no longer the aimed item: no card left floating where it lay.
    EXPECT_FALSE(Card().Owner().ActiveSelf());
    EXPECT_FALSE(tv.outline->Enabled());
    EXPECT_FALSE(gameManager_->intractable);
    EXPECT_TRUE(Controller().anim->isItemPicked);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(tv.OnPickedItem.empty());
    EXPECT_TRUE(Bag().Items().empty());
    EXPECT_TRUE(Listed(&tv)) << "a carried item is still a world item";

    // The hands must be free again first: use is ignored while something is carried, and the count
    // below would then stay at 2 without proving anything.
    Controller().DropItem(false);
    Run();
    tv.OnIntraction();
    EXPECT_EQ(calls.size(), 2u) << "run once only";
}

// Taking from the boot changes two records at once. The bag entry goes from 2 units and 300 coins
// to 1 and 150, while the item in the hands gains a saved world record. If just one of them
// changed, a reload would lose the TV or double it.
TEST_F(ItemTest, TakingAnItemOutOfTheBootTakesOneUnitOffItsEntryAndRemembersIt) {
    // Two TVs in the boot: one entry of two units without weight.
    for (int i = 0; i < 2; ++i) {
        Bag().StoreItemOnStorageWithoutAddOnPlayerInventory(
            std::make_shared<InventoryItem>("TV", 1, 8.0f, 150, false, false, ItemType::lootType));
    }
    Item* tv = items_->GenerateEnvItemOnCar(HouseItemType::TV);
    ASSERT_NE(tv, nullptr);
    // As the boot holds it.
    tv->objCollider->SetIsTrigger(true);
    tv->rigi->SetKinematic(true);
    tv->rigi->SetUseGravity(false);
    // Gives the player a place of its own, so that the saved position can be recognised as the
    // player's.
    Player().GetTransform().SetPosition({3.0f, 1.0f, -2.0f});
    Run();

    tv->OnIntraction();
    const auto entry = Bag().FindItemByName("TV");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Quantity, 1);
    EXPECT_EQ(entry->SalePrice, 150);
    EXPECT_EQ(Bag().TotalCash(), 150);
    // Boot units never counted toward the weight, so taking one out must leave it at 0 and not at
    // -8.
    EXPECT_FLOAT_EQ(Bag().CurrentWeight(), 0.0f);
    const nlohmann::json saved = SavedFile();
    EXPECT_EQ(saved["playerInventoryItems"][0]["Quantity"], 1);
    ASSERT_EQ(saved["environmentIniItems"].size(), 1u);
    EXPECT_EQ(saved["environmentIniItems"][0]["uniqueID"], tv->itemUniqueID);
    EXPECT_EQ(saved["environmentIniItems"][0]["itemName"], "TV");
    ASSERT_EQ(SavedItems().size(), 1u);
    ExpectNear(SavedItems()[0].lastPos, Player().GetTransform().Position());
    // The trigger setting from the boot has to be undone, or the TV would pass through things once
    // it is dropped.
    EXPECT_FALSE(tv->objCollider->IsTrigger());
    EXPECT_EQ(Controller().pickedItem.Get(), tv);
}

}  // namespace
}  // namespace game::test
