/*
 * Checks a container of item stacks through its public calls: what it accepts, how equal names
 * merge, how units leave it and what the totals become. The fixture owns an engine and makes fresh
 * containers as components in its active scene. Items travel as shared pointers, so a test can
 * tell by address whether a record was kept, replaced or refused. AddItem fills the bag and
 * AddItemWithoutAddWeight the boot; both feed one list and one cash total. The last test moves a
 * stack between two containers through the manager.
 */
#include "game/items/Inventory.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/items/InventoryManager.h"

namespace game {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using ItemRef = std::shared_ptr<InventoryItem>;

// Weight and price are those of the whole stack, not of one unit: three vases made with 9 kg and
// 100 coins weigh 3 kg apiece.
ItemRef Item(const std::string& name, int quantity, float weight, int salePrice,
             bool isInventoryItem = true, bool canBeInHand = false,
             ItemType type = ItemType::lootType) {
    return std::make_shared<InventoryItem>(name, quantity, weight, salePrice, isInventoryItem,
                                           canBeInHand, type);
}

// The smallest concrete container, with the limits a test needs.
class Box : public Inventory {
public:
    Box(int maxCapacity, float maxWeight) { SetLimits(maxCapacity, maxWeight); }
};

// googletest builds a new fixture for each test, so no scene or container carries over from one to
// the next.
class InventoryTest : public testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the engine is still whole when
    // it shuts down.
    ~InventoryTest() override { engine_.Shutdown(); }

    // Returns a reference to a component on a new scene object. Each call makes another one, so a
    // loop can start every case with an empty container. The figures in the tests count on the
    // default limits of 20 units and 50 kg.
    Box& NewBox(int maxCapacity = 20, float maxWeight = 50.0f) {
        return engine_.Scenes().ActiveScene().CreateObject("box").AddComponent<Box>(maxCapacity,
                                                                                    maxWeight);
    }

    // The count is in units, not records: a stack of two adds 2. Weight is compared with a float
    // tolerance, count and cash exactly.
    static void ExpectTotals(const Inventory& box, int count, float weight, int cash) {
        EXPECT_EQ(box.CurrentCpacity(), count);
        EXPECT_FLOAT_EQ(box.CurrentWeight(), weight);
        EXPECT_EQ(box.TotalCash(), cash);
    }

    engine::Engine engine_;
};

// The two limits have different edges. Units must stay below 20, so 18 + 1 goes in and 19 + 1 does
// not, while weight may equal its limit, so 48 + 2 = 50 kg goes in.
TEST_F(InventoryTest, CountNeverReachesTheLimitWhileWeightMayMeetIt) {
    struct Case {
        const char* what;
        int heldUnits;
        float heldWeight;
        int addUnits;
        float addWeight;
        const char* refusal;  // null: accepted
    };
    // The last row breaks both limits, with 19 + 1 units and 50 + 1 kg, so its message shows which
    // check comes first. The other refused rows break one limit each.
    const Case cases[] = {
        {"18 units + 1 reaches 19", 18, 0.0f, 1, 0.0f, nullptr},
        {"19 units + 1 would reach 20", 19, 0.0f, 1, 0.0f, "Inventory is full by item count!"},
        {"a stack of 3 onto 17", 17, 0.0f, 3, 0.0f, "Inventory is full by item count!"},
        {"48 kg + 2 kg is exactly 50", 1, 48.0f, 1, 2.0f, nullptr},
        {"48 kg + 2.5 kg", 1, 48.0f, 1, 2.5f, "Inventory is too heavy to add this item!"},
        {"count is checked first", 19, 50.0f, 1, 1.0f, "Inventory is full by item count!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box& box = NewBox();
        ASSERT_TRUE(box.AddItem(Item("Brick", c.heldUnits, c.heldWeight, 10)));
        // Started after the first add, so that a message found here belongs to the second.
        LogCapture log;
        const bool added = box.AddItem(Item("TV", c.addUnits, c.addWeight, 150));
        EXPECT_EQ(added, c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_TRUE(log.Contains(LogLevel::Info, c.refusal));
            EXPECT_EQ(box.Items().size(), 1u);
            ExpectTotals(box, c.heldUnits, c.heldWeight, 10);
        } else {
            EXPECT_EQ(box.Items().size(), 2u);
            // 160 is the first stack's 10 coins plus the new one's 150.
            ExpectTotals(box, c.heldUnits + c.addUnits, c.heldWeight + c.addWeight, 160);
        }
    }
}

// Stacks merge by name even where flags and type differ. Units, weight and price are summed: 1 +
// 1, 3 + 3 kg and 100 + 100 coins.
TEST_F(InventoryTest, AUnitOfAHeldNameMergesIntoANewRecordAtTheSamePosition) {
    Box& box = NewBox();
    const ItemRef first = Item("TV", 1, 3.0f, 100, true, false, ItemType::lootType);
    ASSERT_TRUE(box.AddItem(Item("Radio", 1, 1.5f, 40)));
    ASSERT_TRUE(box.AddItem(first));
    ASSERT_TRUE(box.AddItem(Item("Lamp", 1, 2.0f, 25)));
    // The held record's bag and hand flags stay; the type comes from the new unit.
    const ItemRef second = Item("TV", 1, 3.0f, 100, false, true, ItemType::toolType);
    ASSERT_TRUE(box.AddItem(second));

    ASSERT_EQ(box.Items().size(), 3u);
    EXPECT_EQ(box.Items()[0]->Name, "Radio");
    EXPECT_EQ(box.Items()[2]->Name, "Lamp");
    const ItemRef& merged = box.Items()[1];
    // After a merge neither pointer the caller holds is in the container. Whoever wants to remove
    // the stack later must take the record from Items() again.
    EXPECT_NE(merged, first);
    EXPECT_NE(merged, second);
    EXPECT_EQ(merged->Name, "TV");
    EXPECT_EQ(merged->Quantity, 2);
    EXPECT_FLOAT_EQ(merged->Weight, 6.0f);
    EXPECT_EQ(merged->SalePrice, 200);
    EXPECT_TRUE(merged->IsInventoryItem);
    EXPECT_FALSE(merged->CanBeInHand);
    EXPECT_EQ(merged->Type, ItemType::toolType);
    // The first record is no longer held: removing it is refused.
    EXPECT_FALSE(box.RemoveItem(first));
    // The sums are 1 + 2 + 1 units, 1.5 + 6 + 2 kg and 40 + 200 + 25 coins.
    ExpectTotals(box, 4, 9.5f, 265);

    // Started after the refused removal, which logs a warning: the printed lines are compared as a
    // complete list, and that warning would be one too many.
    LogCapture log;
    box.PrintInventory();
    const std::vector<std::string> expected = {"Current Inventory:",     "Radio (x1) - Weight: 1.5",
                                               "TV (x2) - Weight: 6",    "Lamp (x1) - Weight: 2",
                                               "Current Weight: 9.5/50", "Current Capacity: 4/20"};
    std::vector<std::string> printed;
    for (const engine::LogLine& line : log.Lines()) printed.push_back(line.text);
    EXPECT_EQ(printed, expected);
}

// A price of 100 does not divide evenly by three. It goes from 100 to 67 to 34 and the last unit
// takes what is left, so the parts 33 + 33 + 34 add up to the whole.
TEST_F(InventoryTest, SingleUnitsComeOffInWholeCoinsAndTheLastTakesTheRecord) {
    Box& box = NewBox();
    const ItemRef vases = Item("Vase", 3, 9.0f, 100);
    ASSERT_TRUE(box.AddItem(Item("Radio", 1, 1.5f, 40)));
    ASSERT_TRUE(box.AddItem(vases));

    struct Step {
        int quantity;
        float weight;
        int price;
    };
    const Step steps[] = {{2, 6.0f, 67}, {1, 3.0f, 34}};
    for (const Step& step : steps) {
        ASSERT_TRUE(box.RemoveSingleItem(vases));
        ASSERT_EQ(box.Items().size(), 2u);
        EXPECT_EQ(box.Items()[1], vases) << "updated in place";
        EXPECT_EQ(vases->Quantity, step.quantity);
        EXPECT_FLOAT_EQ(vases->Weight, step.weight);
        EXPECT_EQ(vases->SalePrice, step.price);
        ExpectTotals(box, 1 + step.quantity, 1.5f + step.weight, 40 + step.price);
    }
    // The last unit takes the record with it, so no stack of zero units stays in the list.
    ASSERT_TRUE(box.RemoveSingleItem(vases));
    ASSERT_EQ(box.Items().size(), 1u);
    EXPECT_EQ(box.Items()[0]->Name, "Radio");
    ExpectTotals(box, 1, 1.5f, 40);
}

// Boot stacks must be told apart on the way out as well as in: the removal calls are the same as
// for the bag, and taking a 60 kg fridge off the bag's 49 kg would leave a negative weight.
TEST_F(InventoryTest, BootStacksCountOnlyTowardSaleValue) {
    Box& box = NewBox();
    ASSERT_TRUE(box.AddItem(Item("Brick", 19, 49.0f, 10)));
    // No limits apply to the boot: the bag is full by count and nearly by weight.
    const ItemRef fridges = Item("Fridge", 1, 60.0f, 300, false);
    ASSERT_TRUE(box.AddItemWithoutAddWeight(fridges));
    ASSERT_TRUE(box.AddItemWithoutAddWeight(Item("Fridge", 1, 60.0f, 300, false)));
    ExpectTotals(box, 19, 49.0f, 610);

    // Read from the list again, since merging can replace the record that was added first.
    const ItemRef merged = box.Items()[1];
    EXPECT_EQ(merged->Quantity, 2);
    ASSERT_TRUE(box.RemoveSingleItem(merged));
    ExpectTotals(box, 19, 49.0f, 310);
    ASSERT_TRUE(box.RemoveSingleItem(merged));
    ExpectTotals(box, 19, 49.0f, 10);

    const ItemRef sofa = Item("Sofa", 2, 80.0f, 500, false);
    ASSERT_TRUE(box.AddItemWithoutAddWeight(sofa));
    ASSERT_TRUE(box.RemoveItem(sofa));
    ExpectTotals(box, 19, 49.0f, 10);
}

TEST_F(InventoryTest, WhatACountCannotHoldIsRefusedNotWrappedRound) {
    constexpr int kMax = 2147483647;
    struct Case {
        const char* what;
        ItemRef held;
        ItemRef added;
    };
    // The sums are 2147483646 + 2 units, 2147483647 + 1 coins, 2147483647 + 5 coins and 1 +
    // 2147483647 units, each past the largest int. The third row uses two names, so nothing merges
    // and the container's total is what would overflow.
    const Case cases[] = {
        {"a boot stack's units", Item("TV", kMax - 1, 1.0f, 1, false),
         Item("TV", 2, 1.0f, 1, false)},
        {"a boot stack's price", Item("TV", 1, 1.0f, kMax, false), Item("TV", 1, 1.0f, 1, false)},
        {"the total value", Item("TV", 1, 1.0f, kMax, false), Item("Pot", 1, 1.0f, 5, false)},
        {"a bag stack's units", Item("Pot", 1, 1.0f, 1), Item("Pot", kMax, 1.0f, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box& box = NewBox(kMax, 1e9f);
        // The record's own flag picks the way in, so one loop serves both bag and boot rows.
        ASSERT_TRUE(c.held->IsInventoryItem ? box.AddItem(c.held)
                                            : box.AddItemWithoutAddWeight(c.held));
        const int cash = box.TotalCash();
        LogCapture log;
        EXPECT_FALSE(c.added->IsInventoryItem ? box.AddItem(c.added)
                                              : box.AddItemWithoutAddWeight(c.added));
        // Shared pointers compare by address, so this asks for the very record that was held, not
        // a merged one in its place.
        EXPECT_EQ(box.Items(), std::vector<ItemRef>{c.held});
        EXPECT_EQ(box.TotalCash(), cash);
        EXPECT_GE(c.held->Quantity, 1);
    }
}

// Records are found by identity. A copy with equal fields is refused by both removal calls, and
// since a refusal changes nothing, both can be tried on the same container.
TEST_F(InventoryTest, RemovalTakesTheHeldRecordNotAnEqualCopy) {
    Box& box = NewBox();
    const ItemRef tv = Item("TV", 2, 6.0f, 200);
    ASSERT_TRUE(box.AddItem(tv));
    const ItemRef copy = std::make_shared<InventoryItem>(*tv);
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single ? "RemoveSingleItem" : "RemoveItem");
        LogCapture log;
        EXPECT_FALSE(single ? box.RemoveSingleItem(copy) : box.RemoveItem(copy));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Item not found in inventory."));
        EXPECT_EQ(tv->Quantity, 2);
        ExpectTotals(box, 2, 6.0f, 200);
    }
    ASSERT_TRUE(box.RemoveItem(tv));
    EXPECT_TRUE(box.Items().empty());
    ExpectTotals(box, 0, 0.0f, 0);
}

// A transfer that fails must not lose the stack: the 8 kg TV is over the small container's 5 kg,
// so it ends up back in the source as the same record, with the source's totals restored.
TEST_F(InventoryTest, TransferPutsTheStackBackWhenTheTargetRefusesIt) {
    auto& manager =
        engine_.Scenes().ActiveScene().CreateObject("manager").AddComponent<InventoryManager>();
    Box& from = NewBox();
    Box& roomy = NewBox();
    Box& small = NewBox(20, 5.0f);
    const ItemRef tv = Item("TV", 1, 8.0f, 150);
    ASSERT_TRUE(from.AddItem(tv));

    LogCapture log;
    manager.TransferItem(from, small, tv);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Transfer failed. Target inventory is full."));
    ASSERT_EQ(from.Items().size(), 1u);
    EXPECT_EQ(from.Items()[0], tv);
    ExpectTotals(from, 1, 8.0f, 150);
    EXPECT_TRUE(small.Items().empty());

    // The same pointer can be used for a second try, because the failed transfer left that record
    // in the source.
    manager.TransferItem(from, roomy, tv);
    EXPECT_TRUE(from.Items().empty());
    ExpectTotals(from, 0, 0.0f, 0);
    ASSERT_EQ(roomy.Items().size(), 1u);
    EXPECT_EQ(roomy.Items()[0], tv);
    ExpectTotals(roomy, 1, 8.0f, 150);
}

}  // namespace
}  // namespace game
