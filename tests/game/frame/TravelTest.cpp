/*
 * Follows the player's journeys between house, pawn shop and city, then checks a bare game manager
 * apart from that world. Every travel test starts in the city, calls a journey method and reads
 * the state that the manager, canvas, cars and camera share. The direct methods act within the
 * call. Those ending in OnPnlAction spread their steps along the loading bar when there is one, so
 * those tests advance the engine and note when each step lands; without a bar they finish at once.
 */
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "tests/game/ui/DrivingFixture.h"

namespace game {
namespace {

// Calls back when its object is shown.
class ShowProbe : public engine::Component {
public:
    std::function<void()> onShown;

protected:
    void OnEnable() override {
        // The callback is empty until a test assigns it, and calling an empty std::function
        // throws, so a probe added to an object already shown must skip it.
        if (onShown) onShown();
    }
};

class TravelTest : public test::DrivingFixture {
protected:
    [[nodiscard]] bool Near(const glm::vec3& position, const std::string& point, float tolerance) {
        return glm::distance(position, PointPosition(point)) < tolerance;
    }
    [[nodiscard]] glm::vec3 CarPosition(const VehicleComponentsContainer& car) const {
        return car.GetTransform().Position();
    }
    // Scaled time, so the delays measured with it are in game time.
    [[nodiscard]] double Now() { return engine_.GetTime().ScaledTime(); }
    [[nodiscard]] engine::CameraBrain& Brain() const {
        return *SingletonManager::Instance->mainCamBrain;
    }
    // Of the three locations just the given one may be active, and the world items must be shown
    // with the city and hidden with the others.
    void ExpectOnlyShown(const engine::Ref<engine::SceneObject>& location) {
        for (const auto& root : {house_, pawnShop_, city_}) {
            EXPECT_EQ(root->ActiveSelf(), root == location) << root->Name();
        }
        EXPECT_EQ(WorldItems().ActiveSelf(), location == city_);
    }
};

TEST_F(TravelTest, TheGameStartsInTheCityAtTheWheelAndTheEngineRunsHalfASecondLater) {
    StartInCity();
    // Read once the car is in place, so the restart delay is measured from here and not from the
    // engine's start.
    const double placed = Now();
    EXPECT_EQ(Manager().playerDestination, PlayerDestination::City);
    ExpectOnlyShown(city_);
    EXPECT_EQ(Canvas().playerType, PlayerType::Car);
    EXPECT_FALSE(PlayerShown());
    EXPECT_TRUE(Near(CarPosition(OwnCar()), "carCityPos", 0.05f));
    EXPECT_EQ(vehicleCam_->actualCamera,
              engine::Ref<engine::SceneObject>(engine_.Find("Main Camera")))
        << "the follow camera moves the main camera";
    // Parking took the car out of the world, which stopped its engine.
    EXPECT_FALSE(OwnCar().vehicleController->EngineRunning());

    std::optional<double> running;
    // The frame limit ends the loop even if the engine never starts; the assertion after it then
    // reports that.
    for (int frame = 0; frame < 60 && !running; ++frame) {
        Run(1);
        if (OwnCar().vehicleController->EngineRunning()) running = Now() - placed;
    }
    ASSERT_TRUE(running);
    // The state is only seen between frames, so the start may show up to two frames late. On the
    // early side only rounding is allowed for.
    EXPECT_GE(*running, GameManager::CarRestartDelay - 1e-4);
    EXPECT_LE(*running, GameManager::CarRestartDelay + 2 * kDelta);
}

TEST_F(TravelTest, FromTheCityHomeThePlayerIsOutOfTheCarBeforeTheHouseShows) {
    StartInCity();
    Run(40);
    struct Seen {
        PlayerType type;
        bool playerShown, cityShown, itemsShown;
    };
    std::optional<Seen> seen;
    // The state is copied inside the journey call, at the moment the house is shown. Once the call
    // returns, the result would look the same whichever came first, leaving the car or showing the
    // house.
    house_->AddComponent<ShowProbe>().onShown = [&] {
        seen = Seen{Canvas().playerType, PlayerShown(), city_->ActiveSelf(),
                    WorldItems().ActiveSelf()};
    };

    Manager().GotoPlayerHouse();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->type, PlayerType::Human);
    EXPECT_TRUE(seen->playerShown);
    EXPECT_FALSE(seen->cityShown);
    EXPECT_FALSE(seen->itemsShown);

    EXPECT_EQ(Manager().playerDestination, PlayerDestination::Home);
    ExpectOnlyShown(house_);
    EXPECT_TRUE(Near(CarPosition(OwnCar()), "carHousePos", 0.05f));
    EXPECT_TRUE(Near(Position(), "playerHousePos", 1e-3f));
    EXPECT_EQ(vehicles_.DrivenCar(), nullptr);
    EXPECT_FALSE(vehicleCam_->Owner().ActiveSelf());

    // The car stays parked, and the player can walk again.
    Run(60);
    // The tolerance is wider than the 0.05 used on arrival, since the car has been through another
    // 60 frames.
    EXPECT_TRUE(Near(CarPosition(OwnCar()), "carHousePos", 0.2f));
    EXPECT_TRUE(Capsule().Enabled());
}

class StagedTravelTest : public TravelTest {
protected:
    // Set in the constructor because that runs before the set-up step and the test body.
    StagedTravelTest() { withLoadingBar_ = true; }
    [[nodiscard]] bool BarShown() const {
        return LoadingController::Instance->loadingPnl->ActiveSelf();
    }
};

TEST_F(StagedTravelTest, HomeToTheCityShowsItAt1_2SBoardsAt1_8SAndRestartsTheEngine) {
    StartInCity();
    Run(40);
    Manager().GotoPlayerHouse();
    Run(5);
    // The engine has to be off at the outset, or its start would be marked in the first frame and
    // the restart would go unmeasured.
    ASSERT_FALSE(OwnCar().vehicleController->EngineRunning());
    const double start = Now();
    Manager().GotoCityOnPnlAction();
    EXPECT_TRUE(BarShown());

    std::optional<double> houseHidden, cityShown, boarded, running, barHidden;
    bool onFootWhenCityShown = false;
    bool cutWhenBoarded = false;
    // Stores the time the first time the condition holds and returns true in that frame only, so
    // the blocks below run once, at the moment of change. Comparing exactly works because the
    // clock does not move within a frame and both sides come from the same subtraction.
    const auto mark = [&](std::optional<double>& at, bool now) {
        if (!at && now) at = Now() - start;
        return at && *at == Now() - start;
    };
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Run(1);
        mark(houseHidden, !house_->ActiveSelf());
        if (mark(cityShown, city_->ActiveSelf())) {
            onFootWhenCityShown = Canvas().playerType == PlayerType::Human;
        }
        if (mark(boarded, Canvas().playerType == PlayerType::Car)) {
            cutWhenBoarded = Brain().defaultBlend.style == engine::CameraBlendStyle::Cut;
            EXPECT_TRUE(Near(CarPosition(OwnCar()), "carCityPos", 0.05f));
            EXPECT_FALSE(OwnCar().vehicleController->EngineRunning());
        }
        mark(running, OwnCar().vehicleController->EngineRunning());
        mark(barHidden, !BarShown());
    }
    // A step's work lands in the frame after the bar passes its threshold; the bar itself may
    // already count the frame it was started in.
    const auto expectAt = [](const std::optional<double>& at, double seconds, const char* what) {
        // An assertion inside a lambda leaves only the lambda, so a step that never happened is
        // reported and the other steps are still checked.
        ASSERT_TRUE(at) << what;
        EXPECT_GE(*at, seconds - kDelta - 1e-4) << what;
        EXPECT_LE(*at, seconds + 2 * kDelta + 1e-4) << what;
    };
    expectAt(houseHidden, 0.6, "house hidden");
    expectAt(cityShown, 1.2, "City shown");
    expectAt(boarded, 1.8, "at the wheel");
    expectAt(barHidden, 3.0, "bar hidden");
    // Both times are dereferenced next, so they must be present. The restart is measured from
    // boarding, not from the start of the journey.
    ASSERT_TRUE(running && boarded);
    EXPECT_NEAR(*running - *boarded, GameManager::CarRestartDelay, 2 * kDelta);
    EXPECT_TRUE(onFootWhenCityShown);
    EXPECT_TRUE(cutWhenBoarded) << "moving the view is a cut while the bar covers it";
    // The cut lasts only for the move: by the end of the journey the usual blend is back.
    EXPECT_EQ(Brain().defaultBlend.style, engine::CameraBlendStyle::EaseInOut);
    EXPECT_EQ(Manager().playerDestination, PlayerDestination::City);
    ExpectOnlyShown(city_);
}

TEST_F(StagedTravelTest, ABorrowedCarIsBackWhereItStartedAndLockedAfterTheJourneyHome) {
    StartInCity();
    // Copied before the car is moved, as the place it has to return to.
    const glm::vec3 parked = RewardedCar().startingPos;
    Canvas().SwitchToPlayer();
    Canvas().SwitchToCarForRewarded(RewardedCar());
    // Driven somewhere else.
    RewardedCar().GetTransform().SetPosition({5.0f, 0.6f, -15.0f});
    Run(30);
    // Makes sure the car really is away; otherwise finding it at its starting place later would
    // prove nothing.
    ASSERT_GT(glm::distance(CarPosition(RewardedCar()), parked), 5.0f);

    Manager().GotoPlayerHouseOnPnlAction();
    // 3.2 s of frames runs past the 3.0 s at which the bar hides, so the whole journey is over.
    Run(static_cast<int>(3.2f / kDelta));
    EXPECT_FALSE(BarShown());
    EXPECT_LT(glm::distance(CarPosition(RewardedCar()), parked), 1e-3f);
    EXPECT_FALSE(RewardedCar().IsRewardedWatched);
    EXPECT_TRUE(RewardedCar().GetComponent<engine::RigidBody>()->IsKinematic());
    EXPECT_FALSE(SingletonManager::Instance->rewardedSelectedVehicle);

    EXPECT_EQ(Manager().playerDestination, PlayerDestination::Home);
    ExpectOnlyShown(house_);
    EXPECT_TRUE(Near(Position(), "playerHousePos", 0.2f));
    EXPECT_TRUE(Near(CarPosition(OwnCar()), "carHousePos", 0.2f));
    EXPECT_FLOAT_EQ(OnFootControls().alpha, 1.0f) << "the journey gives the controls back";
}

struct UnstagedCase {
    const char* name;
    // A pointer to a member function lets one test body run all three journeys.
    void (GameManager::*journey)();
    bool fromHome;
    PlayerDestination arrival;
    bool locksBorrowedCars;

    // GoogleTest finds this through the argument's type and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const UnstagedCase& c, std::ostream* out) { *out << c.name; }
};

class UnstagedTravelTest : public TravelTest, public testing::WithParamInterface<UnstagedCase> {};

// Started without the splash there is no loading bar: the journey happens in the same call.
TEST_P(UnstagedTravelTest, AJourneyWithoutALoadingBarCompletesAtOnce) {
    const UnstagedCase& c = GetParam();
    StartInCity();
    Canvas().SwitchToCarForRewarded(RewardedCar());
    // The journey to the city has to start elsewhere. The direct method is used because it leaves
    // a borrowed car unlocked, so the check on the lock below speaks for the journey under test.
    if (c.fromHome) Manager().GotoPlayerHouse();

    (Manager().*c.journey)();
    EXPECT_EQ(Manager().playerDestination, c.arrival);
    ExpectOnlyShown(c.arrival == PlayerDestination::Home       ? house_
                    : c.arrival == PlayerDestination::PawnShop ? pawnShop_
                                                               : city_);
    EXPECT_EQ(RewardedCar().IsRewardedWatched, !c.locksBorrowedCars);
    EXPECT_EQ(Canvas().playerType,
              c.arrival == PlayerDestination::City ? PlayerType::Car : PlayerType::Human);
}

INSTANTIATE_TEST_SUITE_P(
    Journeys, UnstagedTravelTest,
    testing::Values(UnstagedCase{"Home", &GameManager::GotoPlayerHouseOnPnlAction, false,
                                 PlayerDestination::Home, true},
                    UnstagedCase{"PawnShop", &GameManager::GotoPawnShopOnPnlAction, false,
                                 PlayerDestination::PawnShop, true},
                    UnstagedCase{"City", &GameManager::GotoCityOnPnlAction, true,
                                 PlayerDestination::City, false}),
    [](const testing::TestParamInfo<UnstagedCase>& info) { return std::string(info.param.name); });

// A game manager with nothing around it but the objects a test gives it.
class GameManagerTest : public testing::Test {
protected:
    engine::SceneObject& Object(const std::string& name) {
        return engine_.Scenes().ActiveScene().CreateObject(name);
    }
    GameManager& Manager() {
        // Made on first use and then kept, so repeated calls do not add a second manager to the
        // scene.
        if (!manager_) manager_ = &Object("gameManager").AddComponent<GameManager>();
        return *manager_;
    }

    engine::Engine engine_;
    GameManager* manager_ = nullptr;
};

TEST_F(GameManagerTest, LowMemoryDevicesShowNoInWorldAdvertising) {
    // The middle pair fixes the boundary: 2047 MB hides both objects and 2048 MB shows them.
    const struct {
        int memoryMB;
        bool shown;
    } cases[] = {{1024, false}, {2047, false}, {2048, true}, {8192, true}};
    GameManager& manager = Manager();
    manager.billboardAdsObj = &Object("billboardAdsObj");
    manager.offerAdsObj = &Object("offerAdsObj");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memoryMB);
        // Both objects are switched on again for each case, so a hidden one was hidden by this
        // call and not by the case before.
        manager.billboardAdsObj->SetActive(true);
        manager.offerAdsObj->SetActive(true);
        manager.ApplyAdPlacements(c.memoryMB);
        EXPECT_EQ(manager.billboardAdsObj->ActiveSelf(), c.shown);
        EXPECT_EQ(manager.offerAdsObj->ActiveSelf(), c.shown);
    }
}

TEST_F(GameManagerTest, AnEmptyLineHidesTheShopkeepersBubbleAndKeepsItsText) {
    GameManager& manager = Manager();
    engine::SceneObject& bubble = Object("pawnShopManDialougeCanvasObj");
    bubble.SetActive(false);
    manager.pawnShopManDialougeCanvasObj = &bubble;
    manager.pawnShopManDialougeTxt = &Object("pawnShopManDialougeTxt").AddComponent<engine::Text>();

    manager.PawnShopManDialougeStautus("What have you got?");
    EXPECT_TRUE(bubble.ActiveSelf());
    EXPECT_EQ(manager.pawnShopManDialougeTxt->text, "What have you got?");
    manager.PawnShopManDialougeStautus("");
    EXPECT_FALSE(bubble.ActiveSelf());
    EXPECT_EQ(manager.pawnShopManDialougeTxt->text, "What have you got?");
}

TEST_F(GameManagerTest, AStartingLocationOutsideTheThreeIsStoredAndMovesNothing) {
    GameManager& manager = Manager();
    engine::SceneObject& city = Object("fullCityObj");
    engine::SceneObject& house = Object("mainHouseObj");
    // One location starts shown and the other hidden, so switching either of them would be
    // noticed.
    house.SetActive(false);
    manager.fullCityObj = &city;
    manager.mainHouseObj = &house;
    engine::LogCapture log;
    manager.SetPlayerStartingPosition(static_cast<PlayerDestination>(7));
    EXPECT_EQ(static_cast<int>(manager.playerDestination), 7);
    EXPECT_TRUE(city.ActiveSelf());
    EXPECT_FALSE(house.ActiveSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Location 7"));
}

}  // namespace
}  // namespace game
