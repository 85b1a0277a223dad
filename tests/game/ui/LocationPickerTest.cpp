/*
 * Drives the location picker panel through the display that opens it and checks where the player
 * ends up. The tests start at the wheel in the City with a newly built panel hooked into the
 * canvas, set the manager's current destination, open the panel, and then press a button, close
 * it, or reach it through a map or a trigger zone. The manager's playerDestination is the shared
 * state: the panel reads it to decide which two places to offer, and a button press writes the new
 * place back.
 */
#include "game/ui/LocationChangerPanelHandler.h"

#include <string>

#include <gtest/gtest.h>

#include "content/LocationIcons.h"
#include "content/LocationPickerPanel.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/FPSAnimatorHandler.h"
#include "game/ui/CityLocationChangerHandler.h"
#include "game/ui/LocationChangerInteractable.h"
#include "tests/content/AllTypes.h"
#include "tests/game/ui/DrivingFixture.h"

namespace game {
namespace {

// The driving world with the content's picker on the display, the player at the wheel in the
// City.
class LocationPickerTest : public test::DrivingFixture {
protected:
    void SetUp() override {
        ::test::RegisterAllTypes(engine_.Types());
        StartInCity();
        picker_ = &content::BuildLocationPickerPanel(engine_.Scenes().ActiveScene(),
                                                     *Canvas().mainCanvasObj);
        // The canvas must point at this panel before a test calls OpenLocationChangerPnl, so that
        // the panel it opens is the same object the tests inspect through picker_.
        Canvas().locationChangerPanelHandler = picker_;
    }

    [[nodiscard]] bool PickerShown() const { return picker_->Owner().ActiveSelf(); }

    LocationChangerPanelHandler* picker_ = nullptr;
};

// One starting place with the face and the journey expected of both buttons. From Home, button 1
// reads "Pawn Shop" and leads to PawnShop, while button 2 reads "Greenview ST" and leads to City.
struct PickerCase {
    PlayerDestination from;
    const char* label1;
    const char* sprite1;
    PlayerDestination journey1;
    const char* label2;
    const char* sprite2;
    PlayerDestination journey2;
};

TEST_F(LocationPickerTest, TheButtonsOfferTheOtherTwoLocationsAndTravelThere) {
    using D = PlayerDestination;
    const PickerCase cases[] = {
        {D::Home, "Pawn Shop", content::kPawnShopLocationSprite, D::PawnShop, "Greenview ST",
         content::kCityLocationSprite, D::City},
        {D::City, "Home", content::kHomeLocationSprite, D::Home, "Pawn Shop",
         content::kPawnShopLocationSprite, D::PawnShop},
        {D::PawnShop, "Home", content::kHomeLocationSprite, D::Home, "Greenview ST",
         content::kCityLocationSprite, D::City},
    };
    for (const PickerCase& c : cases) {
        // The buttons get a round each because a press changes the destination and closes the
        // panel, so the starting place has to be set again before the other one can be tried.
        for (const int button : {1, 2}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.from)) + " button " +
                         std::to_string(button));
            Manager().playerDestination = c.from;
            // Opened twice: the second opening replaces the first one's journeys.
            Canvas().OpenLocationChangerPnl();
            Canvas().OpenLocationChangerPnl();
            ASSERT_TRUE(PickerShown());
            EXPECT_EQ(picker_->destinationBtnTxt01->text, c.label1);
            EXPECT_EQ(picker_->destinationBtnImg01->sprite, c.sprite1);
            EXPECT_EQ(picker_->destinationBtnTxt02->text, c.label2);
            EXPECT_EQ(picker_->destinationBtnImg02->sprite, c.sprite2);
            // Two openings must still leave one listener. A count of 2 would mean that the second
            // opening added to the first, and one press would then run two journeys.
            EXPECT_EQ(picker_->destinationBtn01->onClick.RuntimeListeners().size(), 1u);

            (button == 1 ? picker_->destinationBtn01 : picker_->destinationBtn02)->onClick.Invoke();
            EXPECT_EQ(Manager().playerDestination, button == 1 ? c.journey1 : c.journey2);
            EXPECT_FALSE(PickerShown());
        }
    }
}

// The first opening, in the City, gives the buttons a face and journeys. The second, with the
// value 7, must drop the journeys but keep the text, so the press at the end leaves the
// destination at 7 instead of moving it to Home.
TEST_F(LocationPickerTest, ALocationOutsideTheThreeLeavesTheButtonsDead) {
    Manager().playerDestination = PlayerDestination::City;
    picker_->EnableLocationPnl();
    Manager().playerDestination = static_cast<PlayerDestination>(7);
    picker_->EnableLocationPnl();
    EXPECT_EQ(picker_->destinationBtnTxt01->text, "Home") << "the old face stays";
    picker_->destinationBtn01->onClick.Invoke();
    EXPECT_EQ(Manager().playerDestination, static_cast<PlayerDestination>(7));
}

TEST_F(LocationPickerTest, ClosingWithoutChoosingAtHomeLeavesThePlayerOnFootByTheCar) {
    Manager().playerDestination = PlayerDestination::Home;
    Canvas().OpenLocationChangerPnl();
    picker_->CloseLocationPnl();
    EXPECT_FALSE(PickerShown());
    EXPECT_EQ(Canvas().playerType, PlayerType::Human);
    EXPECT_TRUE(PlayerShown());
    // Standing on foot is not enough: the player must have been put at the own car's exit point,
    // within 0.01 units.
    EXPECT_NEAR(glm::distance(Position(), OwnCar().playerExitTrans->GetTransform().Position()),
                0.0f, 0.01f);

    // In the City the player stays at the wheel.
    Canvas().SwitchToCar();
    // The Home half ended on foot, so the switch above puts the player back at the wheel;
    // otherwise the last check could not tell whether closing had changed anything.
    Manager().playerDestination = PlayerDestination::City;
    Canvas().OpenLocationChangerPnl();
    picker_->CloseLocationPnl();
    EXPECT_FALSE(PickerShown());
    EXPECT_EQ(Canvas().playerType, PlayerType::Car);
}

TEST_F(LocationPickerTest, UsingAMapOpensThePickerOnFootUnlessTheHandsAreFull) {
    auto& map = engine_.Scenes()
                    .ActiveScene()
                    .CreateObject("HomeLocationPicker")
                    .AddComponent<LocationChangerInteractable>();
    // Counts the runs of the hook, which must not run for a refused use and must run again on a
    // repeated one.
    int hooked = 0;
    map.OnInteractionAction = [&hooked] { ++hooked; };
    Manager().playerDestination = PlayerDestination::Home;

    // With an item in the hands the use is refused as a whole: no picker, no hook, and the player
    // stays in the car.
    Controller().anim->isItemPicked = true;
    map.OnIntraction();
    EXPECT_FALSE(PickerShown());
    EXPECT_EQ(hooked, 0);
    EXPECT_EQ(Canvas().playerType, PlayerType::Car);

    Controller().anim->isItemPicked = false;
    map.OnIntraction();
    map.OnIntraction();
    EXPECT_TRUE(PickerShown());
    EXPECT_EQ(picker_->destinationBtnTxt01->text, "Pawn Shop");
    EXPECT_EQ(hooked, 2) << "the hook stays set";
    EXPECT_EQ(Canvas().playerType, PlayerType::Human);
}

TEST_F(LocationPickerTest, TheCityTriggerOpensThePickerOnlyForThePlayer) {
    // Around the parked borrowed car, which is no player.
    engine::SceneObject& zone = engine_.Scenes().ActiveScene().CreateObject("CityLocationPicker");
    zone.GetTransform().SetPosition(RewardedCar().GetTransform().Position());
    auto& trigger = zone.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    // Reaches 4 units to each side of the centre and 2 up and down.
    trigger.SetSize({8.0f, 4.0f, 8.0f});
    zone.AddComponent<CityLocationChangerHandler>();
    Canvas().SwitchToPlayer();
    Run(3);
    EXPECT_FALSE(PickerShown());

    // The zone is moved onto the player, not the player into the zone, so the contact has to be
    // noticed for a trigger that itself moved. The frames that follow give the physics time to
    // report it.
    zone.GetTransform().SetPosition(Position());
    Run(3);
    EXPECT_TRUE(PickerShown());
}

}  // namespace
}  // namespace game
