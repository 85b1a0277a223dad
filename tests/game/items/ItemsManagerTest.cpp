#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/items/ItemsManager.h"
#include "game/items/ToolItemDataScriptable.h"

namespace game {
namespace {

std::shared_ptr<ToolItemDataScriptable> Tool(HouseItemType type, int buyPrice) {
    auto tool = std::make_shared<ToolItemDataScriptable>();
    tool->houseItemType = type;
    tool->buyPrice = buyPrice;
    tool->itemBuyLvlNum = 3;
    tool->weight = 0.4f;
    tool->isInventoryItem = false;  // the tool rule overrides it
    tool->canBeInHand = true;
    tool->itemModelObj = engine::Template("ToolModel", [](engine::SceneObject&) {});
    tool->itemIcon = "item_tool";
    return tool;
}

TEST(ToolItemDataScriptable, BecomesBagItemDataAtHalfItsBuyPrice) {
    const auto tool = Tool(HouseItemType::GlassKnife, 151);
    const auto data = tool->ToItemData();
    EXPECT_EQ(data->type, ItemType::toolType);
    EXPECT_EQ(data->houseItemType, HouseItemType::GlassKnife);
    EXPECT_EQ(data->salePrice, 75);  // truncated
    EXPECT_FLOAT_EQ(data->weight, 0.4f);
    EXPECT_TRUE(data->isInventoryItem);
    EXPECT_TRUE(data->canBeInHand);
    EXPECT_EQ(data->itemModelObj.Name(), "ToolModel");
    EXPECT_TRUE(data->itemIcon.empty());

    tool->canBeInHand = false;
    tool->buyPrice = 1;
    EXPECT_FALSE(tool->ToItemData()->canBeInHand);
    EXPECT_EQ(tool->ToItemData()->salePrice, 0);
}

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
        lootCrowbar->houseItemType = HouseItemType::Crowbar;
        lootCrowbar->salePrice = 9;
        manager.allItemsData = {radio, lootCrowbar};
        manager.allToolItemsData = {Tool(HouseItemType::Crowbar, 120),
                                    Tool(HouseItemType::FlashLight, 80)};
    }

    engine::Engine engine;
    ItemsManager& manager =
        engine.Scenes().ActiveScene().CreateObject("ItemsManager").AddComponent<ItemsManager>();
};

TEST_F(ItemsManagerTest, FindsLootFirstAndTurnsToolRecordsIntoItemData) {
    EXPECT_EQ(manager.FindItemData("Radio"), manager.allItemsData[0]);
    EXPECT_EQ(manager.FindItemData(HouseItemType::Radio), manager.allItemsData[0]);
    EXPECT_EQ(manager.FindItemData("Crowbar")->salePrice, 9);
    EXPECT_EQ(manager.FindItemData(HouseItemType::Crowbar)->salePrice, 9);

    for (const auto& light :
         {manager.FindItemData("FlashLight"), manager.FindItemData(HouseItemType::FlashLight)}) {
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->type, ItemType::toolType);
        EXPECT_EQ(light->salePrice, 40);
        EXPECT_TRUE(light->isInventoryItem);
        EXPECT_TRUE(light->itemIcon.empty());
    }
    EXPECT_EQ(manager.FindItemData("flashlight"), nullptr);
    EXPECT_EQ(manager.FindItemData("TV"), nullptr);
    EXPECT_EQ(manager.FindItemData(HouseItemType::TV), nullptr);
}

TEST_F(ItemsManagerTest, ModelAndIconComeFromTheFirstRecordOfTheName) {
    EXPECT_EQ(manager.GetModelWithName("Radio").Name(), "RadioModel");
    EXPECT_EQ(manager.GetSpriteWithName("Radio"), "item_Radio");
    // Tool records are read as they are, icon included.
    EXPECT_EQ(manager.GetModelWithName("FlashLight").Name(), "ToolModel");
    EXPECT_EQ(manager.GetSpriteWithName("FlashLight"), "item_tool");
    // The loot Crowbar has neither, and it shadows the tool record.
    EXPECT_FALSE(manager.GetModelWithName("Crowbar").IsSet());
    EXPECT_EQ(manager.GetSpriteWithName("Crowbar"), "");
    EXPECT_FALSE(manager.GetModelWithName("Toaster").IsSet());
    EXPECT_EQ(manager.GetSpriteWithName("radio"), "");
}

}  // namespace
}  // namespace game
