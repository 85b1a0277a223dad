/*
 * Puts one interactable into a live scene and checks what a player gets from it: an outline and a
 * filled item card while it is aimed at, and units in the bag when it is used. The tests reach it
 * the way the game does, through the manager's aiming pass and then the game manager's button
 * press, or call its show and hide methods directly. The card belongs to the game manager, so the
 * tests compare and read that one object. Setup has to finish its frame before a test looks at the
 * card.
 */
#include <gtest/gtest.h>

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/render/Outline.h"
#include "game/items/ItemDetailsCanvasHandler.h"
#include "game/items/PlayerInventory.h"
#include "game/world/TestInteractionZo.h"
#include "tests/game/world/InteractionFixture.h"

namespace game::test {
namespace {

// Compares each component within 1e-4, which leaves room for the rounding that building rotations
// from look directions brings.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A test interactable holding a 12.5 kg tool worth 300, two metres ahead of the player, after the
// frame in which it took the shared card.
class TestInteractionZoTest : public InteractionFixture {
protected:
    void SetUp() override {
        InteractionFixture::SetUp();
        data = std::make_shared<ItemDataScriptable>();
        data->type = ItemType::toolType;
        data->houseItemType = HouseItemType::HackingLaptop;
        data->salePrice = 300;
        data->weight = 12.5f;
        data->isInventoryItem = true;
        engine::SceneObject& object = Target("TestInteraction", 2.0f);
        auto& line = object.AddComponent<engine::Outline>();
        // Switched off first, so that finding it enabled later proves the aiming pass lit it.
        line.SetEnabled(false);
        bench = &object.AddComponent<TestInteractionZo>();
        bench->itemData = data;
        bench->outline = &line;
        Frame();
        card = gameManager->itemDetailsCanvas.Get();
        // A fatal failure in setup keeps the test body from running, and the tests use `card`
        // without checking it.
        ASSERT_NE(card, nullptr);
    }

    [[nodiscard]] glm::vec3 BenchPosition() const { return bench->GetTransform().Position(); }

    std::shared_ptr<ItemDataScriptable> data;
    TestInteractionZo* bench = nullptr;
    ItemDetailsCanvasHandler* card = nullptr;
};

TEST_F(TestInteractionZoTest, AimingLightsItUpAndShowsTheFilledCardAboveIt) {
    EXPECT_EQ(bench->detailsCanvasObj.Get(), card);
    ASSERT_FALSE(card->Owner().ActiveSelf());

    manager->IntractingHandle();
    EXPECT_TRUE(bench->outline->Enabled());
    ASSERT_TRUE(card->Owner().ActiveSelf());
    EXPECT_EQ(card->nameTxt->text, "Hacking Laptop");
    EXPECT_EQ(card->weightTxt->text, "12.5 KG");
    EXPECT_EQ(card->priceTxt->text, "$300");
    EXPECT_EQ(card->typeImg->sprite, "ToolIcon");
    // Seen above it, as near to a metre above as keeps all of the card in the middle of the view
    // that the display leaves free, facing the camera.
    const glm::vec3 eye = camera->GetTransform().Position();
    // Height divided by depth is the slope of the line of sight, so the checks below compare
    // directions and do not depend on how far from the eye the card was put.
    const glm::vec3 seen = card->GetTransform().Position() - eye;
    const glm::vec3 metreAbove = BenchPosition() + glm::vec3(0.0f, 1.0f, 0.0f) - eye;
    EXPECT_NEAR(seen.x, 0.0f, 1e-4f);
    EXPECT_GT(seen.y / seen.z, 0.0f);
    EXPECT_LE(seen.y / seen.z, metreAbove.y / metreAbove.z + 1e-4f);
    EXPECT_EQ(bench->playerCamTrans.Get(), &camera->Owner());
    ExpectNear(card->GetTransform().Forward(), -camera->GetTransform().Forward());

    Aim({0.0f, kEyeHeight + 5.0f, 2.5f});
    manager->IntractingHandle();
    EXPECT_FALSE(bench->outline->Enabled());
    EXPECT_FALSE(card->Owner().ActiveSelf());
}

TEST_F(TestInteractionZoTest, TheCardKeepsTurningTowardsTheCameraUntilHidden) {
    bench->ShowDetails();
    // From x = 4 the camera looks back along -X, so a card facing it must point along +X.
    camera->GetTransform().SetPosition({4.0f, kEyeHeight, 2.5f});
    camera->GetTransform().LookAt(BenchPosition());
    Frame();
    ExpectNear(card->GetTransform().Forward(), {1.0f, 0.0f, 0.0f});

    bench->HideDetails();
    EXPECT_FALSE(card->Owner().ActiveSelf());
    card->Owner().SetActive(true);  // shown by someone else: it no longer follows this camera
    camera->GetTransform().SetPosition({-4.0f, kEyeHeight, 2.5f});
    camera->GetTransform().LookAt(BenchPosition());
    Frame();
    ExpectNear(card->GetTransform().Forward(), {0.0f, 0.0f, 1.0f});  // turned as it was made
}

TEST_F(TestInteractionZoTest, EachUseGivesTheBagAUnitAndLeavesTheObjectInPlace) {
    auto& bag = player->AddComponent<PlayerInventory>();
    // Linked by hand before the first press, because the units are expected in the main player's
    // bag.
    registry->mainPlayer->playerInventory = &bag;
    engine::LogCapture log;
    manager->IntractingHandle();
    gameManager->OnIntrectionBtnPress();
    gameManager->OnIntrectionBtnPress();
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OnIntraction"));
    ASSERT_EQ(bag.Items().size(), 1u);
    const InventoryItem& stack = *bag.Items().front();
    // The stack is named by the unspaced "HackingLaptop", while the card shows "Hacking Laptop".
    EXPECT_EQ(stack.Name, "HackingLaptop");
    EXPECT_EQ(stack.Quantity, 2);
    // The stack holds totals, not unit values: 2 x 12.5 = 25 here and 2 x 300 = 600 for the price.
    EXPECT_FLOAT_EQ(stack.Weight, 25.0f);
    EXPECT_EQ(stack.SalePrice, 600);
    EXPECT_EQ(stack.Type, ItemType::toolType);
    EXPECT_TRUE(bench->IsAlive());
    manager->IntractingHandle();
    EXPECT_EQ(Focus(), bench);

    // A record that is not a bag item gives nothing.
    data->isInventoryItem = false;
    // The bench was given this same `data` record, so the cleared flag applies to the object still
    // in focus from the pass above.
    gameManager->OnIntrectionBtnPress();
    EXPECT_EQ(bag.Items().front()->Quantity, 2);
}

}  // namespace
}  // namespace game::test
