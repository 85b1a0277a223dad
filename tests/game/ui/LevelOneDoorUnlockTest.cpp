#include <gtest/gtest.h>

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "game/frame/InventoryItem.h"
#include "game/ui/CanvasManager.h"
#include "game/world/DoorHandler.h"
#include "tests/game/world/WorldFixture.h"

namespace game::test {
namespace {

// A locked level-one door in front of the camera, the display with its lockpicking panel
// hidden, and a lock pick in the bag.
class LevelOneDoorUnlockTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Scene& scene = engine.Scenes().ActiveScene();
        engine::SceneObject& object = scene.CreateObject("Door");
        object.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
        door = &object.AddComponent<DoorHandler>();
        camera->GetTransform().SetPosition({0.0f, 1.6f, 2.0f});

        canvas = &scene.CreateObject("canvasManager").AddComponent<CanvasManager>();
        engine::SceneObject& panel = scene.CreateObject("lpLockpicking");
        panel.SetActive(false);
        canvas->lpLockpicking = &panel;
        registry->canvasManager = canvas;
        Frames(1);

        lockPick = std::make_shared<InventoryItem>("SimpleLockPick", 1, 0.2f, 10, true, true,
                                                   ItemType::toolType);
        ASSERT_TRUE(Bag().AddItem(lockPick));
    }

    [[nodiscard]] bool PanelShown() const { return canvas->lpLockpicking->ActiveSelf(); }

    DoorHandler* door = nullptr;
    CanvasManager* canvas = nullptr;
    std::shared_ptr<InventoryItem> lockPick;
};

TEST_F(LevelOneDoorUnlockTest, UsingTheDoorWithALockPickStartsTheUnlock) {
    door->OnIntraction();
    EXPECT_EQ(canvas->currentSelectedDoor.Get(), door);
    EXPECT_EQ(canvas->currentLockPick, lockPick);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(door->isLocked);
}

TEST_F(LevelOneDoorUnlockTest, WithoutALockPickTheDoorStaysShut) {
    ASSERT_TRUE(Bag().RemoveSingleItem(lockPick));
    door->OnIntraction();
    EXPECT_FALSE(canvas->currentSelectedDoor);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(door->isLocked);
}

TEST_F(LevelOneDoorUnlockTest, SuccessOpensTheDoorAndShowsItsCardAgain) {
    door->OnIntraction();
    canvas->UnlockSuccessfulLvl1Door();
    EXPECT_FALSE(door->isLocked);
    EXPECT_TRUE(door->isOpened);
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(Card().nameTxt->text, "Door - Opened");
    EXPECT_FALSE(canvas->currentSelectedDoor);
    EXPECT_FALSE(PanelShown());

    // A second report finds no door: it only ends the mini-game.
    canvas->lpLockpicking->SetActive(true);
    canvas->UnlockSuccessfulLvl1Door();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(door->isOpened) << "the door was not switched again";
}

TEST_F(LevelOneDoorUnlockTest, CancellingForgetsTheDoorAndLeavesItLocked) {
    door->OnIntraction();
    canvas->CancelUnlockDoorLvl1();
    EXPECT_FALSE(canvas->currentSelectedDoor);
    EXPECT_FALSE(canvas->currentLockPick);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(door->isLocked);
    EXPECT_FALSE(door->isOpened);
}

}  // namespace
}  // namespace game::test
