/*
 * Checks the car boot's storage from the player's side: putting a carried item in, refusing it,
 * restoring saved stacks, selling units, taking items out and showing the weight card. Storing
 * goes through the boot's OnIntraction, while taking out goes through the stored item's own
 * OnIntraction. The tests then compare several views of the same event: the slot, the world item,
 * the bag entry, the weight gauge and the save file. One bag entry stands for a whole stack, while
 * each unit of it fills a slot of its own. Values set on a model handler or on the item data have
 * to be in place before the item is stored, since storing reads them.
 */
#include "game/items/CarInventory.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "game/items/PlayerInventoryModelHandler.h"
#include "tests/game/items/CarFixture.h"

namespace game::test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// A quaternion and its negation describe the same rotation, so the absolute value of the dot
// product is compared with 1. Both arguments must be of unit length for this to hold.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-4f);
}

class CarInventoryTest : public CarFixture {
protected:
    static glm::quat Pitch(float degrees) {
        return glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
    }

    [[nodiscard]] Item* SlotItem(std::size_t slot) const {
        // Gives null for an empty slot, which the tests use to prove that a slot is free. The
        // index is not checked here, so callers must stay within the number of slots.
        return boot_->carStorageItemPoses[slot].storeItem.Get();
    }
    [[nodiscard]] glm::vec3 SlotPosition(std::size_t slot) const {
        return boot_->carStorageItemPoses[slot].pos->GetTransform().Position();
    }
    // Compares by address, so a second item of the same kind does not count as a match.
    static bool Holds(const std::vector<engine::Ref<Item>>& list, const Item* item) {
        for (const auto& entry : list) {
            if (entry.Get() == item) return true;
        }
        return false;
    }
    [[nodiscard]] int WarningCount(const LogCapture& log) const {
        int count = 0;
        for (const auto& line : log.Lines()) count += line.level == LogLevel::Warning ? 1 : 0;
        return count;
    }

    // The saved game's boot stack of `quantity` TVs, restored as at start.
    std::shared_ptr<InventoryItem> RestoreTVs(int quantity) {
        // Weight and price are totals for the stack, not per unit: a quantity of 2 gives 16 and
        // 300.
        auto record = std::make_shared<InventoryItem>(
            "TV", quantity, 8.0f * quantity, 150 * quantity, false, false, ItemType::lootType);
        // The caller gets back the same pointer that was handed to the bag, so tests can compare
        // it with the bag's entry and watch its quantity change.
        Bag().GetItemsOnStorage({record});
        return record;
    }
};

TEST_F(CarInventoryTest, TheCarriedItemGoesIntoTheNextSlotAndBecomesABootEntry) {
    Item& tv = Carried();
    const std::string id = tv.itemUniqueID;
    ASSERT_TRUE(SavedRecord(id));
    // A tilt and a scale that differ from the defaults, so the later checks can tell that the
    // handler's placement was really applied.
    tv.modelHandler->placementRotOfCar = Pitch(30.0f);
    tv.modelHandler->placementScaleOfCar = glm::vec3(0.5f);
    Run();

    LogCapture log;
    boot_->OnIntraction();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OnIntraction"));
    const auto entry = Bag().FindItemByName("TV");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Quantity, 1);
    EXPECT_FLOAT_EQ(entry->Weight, 8.0f);
    EXPECT_EQ(entry->SalePrice, 150);
    EXPECT_FALSE(entry->IsInventoryItem);
    EXPECT_FALSE(entry->CanBeInHand);
    EXPECT_FLOAT_EQ(Bag().CurrentWeight(), 0.0f) << "the boot's units weigh nothing in the bag";
    EXPECT_EQ(Bag().TotalCash(), 150);
    EXPECT_EQ(SavedFile()["playerInventoryItems"][0]["IsInventoryItem"], false);

    // Same identity, no longer saved as a loose item.
    EXPECT_EQ(tv.itemUniqueID, id);
    EXPECT_FALSE(SavedRecord(id));
    EXPECT_TRUE(SavedFile()["environmentIniItems"].empty());
    EXPECT_FALSE(Holds(items_->allIniItems, &tv));
    EXPECT_TRUE(Holds(items_->allCarStorageItems, &tv));

    EXPECT_EQ(SlotItem(0), &tv);
    // The slot and the bag share one entry object, not two equal copies.
    EXPECT_EQ(boot_->carStorageItemPoses[0].storeItemInventoryData, entry);
    EXPECT_TRUE(tv.itemStoreOnCar);
    EXPECT_EQ(tv.GetTransform().Parent(), &boot_->carStoreItemsContainer->GetTransform());
    ExpectNear(tv.GetTransform().Position(), SlotPosition(0));
    // Rotation and scale are compared in local space, relative to the container the item was just
    // parented to, whereas position is compared with the slot's.
    ExpectSameRotation(tv.GetTransform().LocalRotation(), Pitch(30.0f));
    ExpectNear(tv.GetTransform().LocalScale(), glm::vec3(0.5f));
    EXPECT_TRUE(tv.rigi->IsKinematic());
    EXPECT_TRUE(tv.objCollider->IsTrigger());
    EXPECT_TRUE(tv.objCollider->Enabled());
    EXPECT_FALSE(Controller().pickedItem);
    EXPECT_FALSE(Controller().anim->isItemPicked);

    EXPECT_FLOAT_EQ(boot_->currentWeight, 8.0f);
    EXPECT_EQ(boot_->currentWeightTxt->text, "8KG");
    EXPECT_EQ(boot_->totalWeightTxt->text, "50KG");
    // 8 of 50 is 0.16.
    EXPECT_FLOAT_EQ(boot_->totalFillImg->FillAmount(), 0.16f);
    // Keeps the game running to show that nothing moves the item off its slot afterwards.
    Run(30);
    ExpectNear(tv.GetTransform().Position(), SlotPosition(0));

    // The next one takes the next slot; the model's turn comes before the slot's.
    Item& second = Carried();
    second.modelHandler->placementRotOfCar = Pitch(30.0f);
    boot_->OnIntraction();
    EXPECT_EQ(SlotItem(1), &second);
    ExpectNear(second.GetTransform().Position(), SlotPosition(1));
    // Quaternion products depend on order: swapping the two factors would give a different pose.
    // The 90 degree yaw comes from this slot, as the first one added none.
    ExpectSameRotation(second.GetTransform().LocalRotation(), Pitch(30.0f) * Yaw(90.0f));
    EXPECT_EQ(Bag().FindItemByName("TV")->Quantity, 2);
    EXPECT_EQ(boot_->currentWeightTxt->text, "16KG");
}

TEST_F(CarInventoryTest, TheWeightLimitAcceptsExactlyFullAndRefusesSilently) {
    struct Case {
        float weight;
        bool stored;
    };
    // Starting at 48 with a limit of 50, a weight of 2 lands exactly on 50 and is stored, while
    // 2.5 would make 50.5 and is refused.
    for (const Case& c : {Case{2.0f, true}, Case{2.5f, false}}) {
        SCOPED_TRACE(c.weight);
        items_->allItemsData[0]->weight = c.weight;
        // Resets the gauge for each pass, since the first pass leaves it at 50.
        boot_->SetData(48.0f);
        Item& tv = Carried();
        const auto before = Bag().FindItemByName("TV");
        // The TV stored in the first pass is still in the bag during the second, so the count is
        // compared with its earlier value rather than with zero.
        const int unitsBefore = before ? before->Quantity : 0;

        LogCapture log;
        boot_->OnIntraction();
        EXPECT_EQ(WarningCount(log), 0);
        EXPECT_EQ(tv.itemStoreOnCar, c.stored);
        EXPECT_EQ(Controller().pickedItem.Get(), c.stored ? nullptr : &tv);
        EXPECT_FLOAT_EQ(boot_->currentWeight, c.stored ? 50.0f : 48.0f);
        EXPECT_EQ(SavedRecord(tv.itemUniqueID), !c.stored);
        const auto after = Bag().FindItemByName("TV");
        EXPECT_EQ(after ? after->Quantity : 0, unitsBefore + (c.stored ? 1 : 0));
    }
    EXPECT_EQ(SlotItem(1), nullptr) << "the refused item took no slot";
}

TEST_F(CarInventoryTest, AFullBootLeavesTheItemInTheHands) {
    for (std::size_t i = 0; i < boot_->carStorageItemPoses.size(); ++i) {
        Item* stored = items_->GenerateEnvItemOnCar(HouseItemType::Toaster);
        ASSERT_NE(stored, nullptr);
        // With no bag entry passed, the slots fill while the bag stays empty, which lets the later
        // check on the bag prove that the refused TV added nothing.
        boot_->StoreItemOnCar(*stored, nullptr);
    }
    // The toasters weigh only 4.5 together, so the TV is refused for want of a slot and not
    // because of the 50 limit.
    ASSERT_FLOAT_EQ(boot_->currentWeight, 4.5f);
    Item& tv = Carried();
    boot_->OnIntraction();
    EXPECT_EQ(Controller().pickedItem.Get(), &tv);
    EXPECT_FALSE(tv.itemStoreOnCar);
    EXPECT_TRUE(Bag().Items().empty());
    EXPECT_TRUE(SavedRecord(tv.itemUniqueID));
    EXPECT_FLOAT_EQ(boot_->currentWeight, 4.5f);
}

TEST_F(CarInventoryTest, ASavedBootStackComesBackAsOneWorldItemPerSlot) {
    const auto record = RestoreTVs(2);
    ASSERT_EQ(Bag().Items().size(), 1u);
    EXPECT_EQ(Bag().Items()[0], record);
    // The stack's 16 counts towards the boot's gauge only, though its cash value still counts in
    // the bag.
    EXPECT_FLOAT_EQ(Bag().CurrentWeight(), 0.0f);
    EXPECT_EQ(Bag().TotalCash(), 300);

    Item* first = SlotItem(0);
    Item* second = SlotItem(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(SlotItem(2), nullptr);
    EXPECT_NE(first->itemUniqueID, second->itemUniqueID);
    for (std::size_t slot : {0u, 1u}) {
        Item& item = *SlotItem(slot);
        EXPECT_TRUE(item.itemStoreOnCar);
        EXPECT_EQ(item.itemData->houseItemType, HouseItemType::TV);
        EXPECT_EQ(boot_->carStorageItemPoses[slot].storeItemInventoryData, record);
        ExpectNear(item.GetTransform().Position(), SlotPosition(slot));
        EXPECT_TRUE(Holds(items_->allCarStorageItems, &item));
    }
    EXPECT_FLOAT_EQ(boot_->currentWeight, 16.0f);
    EXPECT_TRUE(SavedItems().empty()) << "boot items are not loose items";
}

TEST_F(CarInventoryTest, SellingABootUnitDestroysTheLowerSlotsItem) {
    const auto record = RestoreTVs(2);
    // Held as references, not raw pointers, because a reference tests false once its item is
    // destroyed.
    const engine::Ref<Item> first = SlotItem(0);
    const engine::Ref<Item> second = SlotItem(1);

    ASSERT_TRUE(Bag().RemoveSingleItemOnStorage(record));
    Run();
    EXPECT_FALSE(first) << "the unit sold is gone from the world";
    EXPECT_EQ(boot_->currentWeightTxt->text, "8KG") << "the card follows";
    ASSERT_TRUE(second);
    EXPECT_EQ(SlotItem(0), nullptr);
    // The remaining item keeps its slot; nothing shifts down to fill the gap at slot 0.
    EXPECT_EQ(SlotItem(1), second.Get());
    EXPECT_FLOAT_EQ(boot_->currentWeight, 8.0f);
    EXPECT_EQ(record->Quantity, 1);
    EXPECT_EQ(Bag().TotalCash(), 150);
    EXPECT_EQ(SavedFile()["playerInventoryItems"][0]["Quantity"], 1);

    // Selling the last unit has to pass over the empty slot 0 to find the item in slot 1, and it
    // removes the whole entry from the bag.
    ASSERT_TRUE(Bag().RemoveSingleItemOnStorage(record));
    Run();
    EXPECT_FALSE(second);
    EXPECT_FLOAT_EQ(boot_->currentWeight, 0.0f);
    EXPECT_TRUE(Bag().Items().empty());
}

TEST_F(CarInventoryTest, TakingAnItemOutFreesItsSlotAndSavesItAtTheExitPoint) {
    engine::Text& bagValue =
        engine_.Scenes().ActiveScene().CreateObject("bagValue").AddComponent<engine::Text>();
    // Connected before storing, so that the text is updated by the store as well as by the
    // removal.
    display_->playerInventoryTotalCashTxt = &bagValue;
    Item& tv = Carried();
    tv.modelHandler->placementScaleOfCar = glm::vec3(0.5f);
    boot_->OnIntraction();
    ASSERT_EQ(SlotItem(0), &tv);
    // Without this the later "$0" could simply be a text that never changed.
    ASSERT_NE(bagValue.text, "$0") << "a stored unit counts in the bag's value";
    Run();

    tv.OnIntraction();
    EXPECT_EQ(SlotItem(0), nullptr);
    EXPECT_EQ(boot_->carStorageItemPoses[0].storeItemInventoryData, nullptr);
    EXPECT_FLOAT_EQ(boot_->currentWeight, 0.0f);
    EXPECT_EQ(boot_->currentWeightTxt->text, "0KG") << "the card follows";
    EXPECT_EQ(bagValue.text, "$0") << "and so does the bag's gauge";
    EXPECT_FALSE(tv.itemStoreOnCar);
    // Storing had shrunk the item to 0.5, so full size here shows that the boot's scale was
    // undone.
    ExpectNear(tv.GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(tv.objCollider->IsTrigger());
    EXPECT_EQ(Controller().pickedItem.Get(), &tv);
    EXPECT_TRUE(Bag().Items().empty());

    ASSERT_EQ(SavedItems().size(), 1u);
    const EnvironmentIniItems& saved = SavedItems()[0];
    EXPECT_EQ(saved.uniqueID, tv.itemUniqueID);
    EXPECT_EQ(saved.itemName, "TV");
    // The item is in the player's hands by now, yet the saved pose is the car's exit point.
    const engine::Transform& exit = car_->playerExitTrans->GetTransform();
    ExpectNear(saved.lastPos, exit.Position());
    ExpectSameRotation(saved.lastRot, exit.Rotation());
    Run();
    EXPECT_TRUE(engine::Ref<Item>(&tv)) << "taken out, not destroyed";
}

TEST_F(CarInventoryTest, HoveringShowsTheWeightCardFacingTheCamera) {
    // 12.5 of 50 fills a quarter of the gauge, and the label keeps the fraction that whole weights
    // omit.
    boot_->SetData(12.5f);
    LogCapture log;
    boot_->OnHovering(true);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SHow"));
    engine::SceneObject& card = *boot_->detailsCanvasObj;
    EXPECT_TRUE(card.ActiveSelf());
    EXPECT_EQ(boot_->playerCamTrans.Get(), &gameManager_->mainCamObj->Owner());
    EXPECT_EQ(boot_->currentWeightTxt->text, "12.5KG");
    EXPECT_FLOAT_EQ(boot_->totalFillImg->FillAmount(), 0.25f);

    engine::Transform& camera = gameManager_->mainCamObj->GetTransform();
    // With the camera 5 units along negative Z from the boot, the card's forward must point the
    // same way, towards the camera.
    camera.SetPosition(boot_->GetTransform().Position() + glm::vec3(0.0f, 0.0f, -5.0f));
    Run();
    ExpectNear(card.GetTransform().Forward(), {0.0f, 0.0f, -1.0f});

    boot_->OnHovering(false);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Hide"));
    EXPECT_FALSE(card.ActiveSelf());
    // Moves the camera round to the X side, where a card still following it would turn away from
    // negative Z.
    camera.SetPosition(boot_->GetTransform().Position() + glm::vec3(5.0f, 0.0f, 0.0f));
    Run();
    // Stopped turning once hidden.
    ExpectNear(card.GetTransform().Forward(), {0.0f, 0.0f, -1.0f});
}

}  // namespace
}  // namespace game::test
