/*
 * Checks getting into cars through two interactions: the plain door and the one for a borrowed
 * car. Each test adds the interaction to a car, calls its hover or use handler directly and reads
 * the outcome from the player object, the display and the error sound. Both interactions refuse
 * while the player carries something. The last test covers the car's return to its remembered
 * pose.
 */
#include "game/items/CarInteraction.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "game/items/RewardedCarInteraction.h"
#include "tests/game/items/CarFixture.h"

namespace game::test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class CarInteractionTest : public CarFixture {
protected:
    // Getting into a car deactivates the player's object, so its own active flag tells the two
    // states apart.
    [[nodiscard]] bool PlayerOnFoot() const { return Controller().Owner().ActiveSelf(); }
    [[nodiscard]] bool Shown(const engine::Ref<engine::SceneObject>& object) const {
        return object->ActiveSelf();
    }
};

TEST_F(CarInteractionTest, TheDoorLetsThePlayerInOnlyWithEmptyHands) {
    auto& door = car_->Owner().AddComponent<CarInteraction>();
    Item& tv = Carried();
    LogCapture log;
    door.OnIntraction();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OnIntraction"));
    Run();
    EXPECT_TRUE(ErrorPlayed());
    EXPECT_TRUE(PlayerOnFoot());
    EXPECT_EQ(display_->playerType, PlayerType::Human);

    Controller().DropItem(false);
    ASSERT_FALSE(Controller().pickedItem);
    Run();
    // The refusal's clip may still be playing here; without this stop the later ErrorPlayed check
    // could not tell a new sound from the old one.
    errorSound_->InstantStop();
    door.OnIntraction();
    Run();
    EXPECT_FALSE(ErrorPlayed());
    EXPECT_FALSE(PlayerOnFoot());
    EXPECT_EQ(display_->playerType, PlayerType::Car);
    EXPECT_TRUE(Shown(display_->carControlPnl));
    EXPECT_TRUE(engine::Ref<Item>(&tv)) << "the dropped item is left behind";
}

TEST_F(CarInteractionTest, ABorrowedCarShowsItsButtonAndTheAdBadgesOnlyWhileLocked) {
    VehicleComponentsContainer& borrowed = MakeCar("Borrowed", {-10.0f, 0.0f, 0.0f});
    auto& interaction = borrowed.Owner().AddComponent<RewardedCarInteraction>();
    interaction.mainVehicle = &borrowed;
    // The borrowed car was created after SetUp's frame, so it needs one of its own before
    // canControl is switched off.
    Run();
    EXPECT_FALSE(borrowed.vehicleController->canControl) << "parked until someone gets in";

    struct Case {
        bool unlocked;
        bool badges;
    };
    // The button shows in both rows, but the badges only in the first: a locked car has them and
    // an unlocked one does not.
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.unlocked);
        borrowed.IsRewardedWatched = c.unlocked;
        interaction.OnHovering(true);
        EXPECT_TRUE(Shown(display_->rewardedCarBtn));
        EXPECT_EQ(Shown(display_->interactBtnAdIcon), c.badges);
        EXPECT_EQ(Shown(display_->rewardedCarBtnAdIcon), c.badges);
        interaction.OnHovering(false);
        EXPECT_FALSE(Shown(display_->rewardedCarBtn));
        EXPECT_FALSE(Shown(display_->interactBtnAdIcon));
        EXPECT_FALSE(Shown(display_->rewardedCarBtnAdIcon));
    }
}

TEST_F(CarInteractionTest, UsingABorrowedCarGetsInAndHidesTheButton) {
    VehicleComponentsContainer& borrowed = MakeCar("Borrowed", {-10.0f, 0.0f, 0.0f});
    auto& interaction = borrowed.Owner().AddComponent<RewardedCarInteraction>();
    interaction.mainVehicle = &borrowed;
    Run();

    // Hands full: refused with the error sound, still locked.
    Carried();
    // Hovering first makes the button visible, so its staying after the refusal and its vanishing
    // after success both mean something.
    interaction.OnHovering(true);
    interaction.OnIntraction();
    Run();
    EXPECT_TRUE(ErrorPlayed());
    EXPECT_TRUE(PlayerOnFoot());
    EXPECT_FALSE(borrowed.IsRewardedWatched);
    EXPECT_TRUE(Shown(display_->rewardedCarBtn));

    Controller().DropItem(false);
    LogCapture log;
    // No frame runs before the checks below: unlocking, selecting the car, handing over control
    // and hiding the button all happen within this call.
    interaction.OnIntraction();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OnIntraction"));
    EXPECT_TRUE(borrowed.IsRewardedWatched);
    EXPECT_EQ(registry_->rewardedSelectedVehicle.Get(), &borrowed);
    EXPECT_TRUE(borrowed.vehicleController->canControl);
    EXPECT_FALSE(PlayerOnFoot());
    EXPECT_FALSE(Shown(display_->rewardedCarBtn));
    EXPECT_FALSE(Shown(display_->interactBtnAdIcon));
    EXPECT_FALSE(Shown(display_->rewardedCarBtnAdIcon));
}

TEST_F(CarInteractionTest, ACarGoesBackToThePoseOfItsFirstFrame) {
    ExpectNear(car_->startingPos, {10.0f, 0.0f, 0.0f});
    // The car is moved and turned, then given a frame, to show that an ordinary frame does not
    // replace the remembered pose. Facing +Z afterwards proves that the 120 degree turn was undone
    // along with the position.
    car_->GetTransform().SetPositionAndRotation({40.0f, 2.0f, 5.0f}, Yaw(120.0f));
    Run();
    car_->ResetStartingPos();
    ExpectNear(car_->GetTransform().Position(), {10.0f, 0.0f, 0.0f});
    ExpectNear(car_->GetTransform().Forward(), {0.0f, 0.0f, 1.0f});
}

}  // namespace
}  // namespace game::test
