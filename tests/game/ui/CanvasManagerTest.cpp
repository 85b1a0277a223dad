#include "game/ui/CanvasManager.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/TransparencyGroup.h"
#include "tests/game/ui/DrivingFixture.h"

namespace game {
namespace {

// The display alone: the whole display's root with the on-foot controls under it.
class CanvasGroupsTest : public testing::Test {
protected:
    CanvasGroupsTest() {
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        engine::SceneObject& display = scene.CreateObject("mainCanvasObj");
        engine::SceneObject& onFoot =
            scene.CreateObject("playerControlPnlCanvas", &display.GetTransform());
        canvas_ = &scene.CreateObject("canvasManager").AddComponent<CanvasManager>();
        canvas_->mainCanvasObj = &display;
        canvas_->playerControlPnlCanvas = &onFoot;
    }

    [[nodiscard]] static std::size_t Groups(const engine::SceneObject& object) {
        return object.GetComponents<engine::TransparencyGroup>().size();
    }

    engine::Engine engine_;
    CanvasManager* canvas_ = nullptr;
};

struct GroupCase {
    const char* name;
    void (CanvasManager::*status)(bool);
    engine::Ref<engine::SceneObject> CanvasManager::*root;
    // The on-foot controls are locked while hidden; the whole display only fades.
    bool interactableWhileHidden;
};

TEST_F(CanvasGroupsTest, HidingTwiceAndShowingOnceLeavesTheBranchShown) {
    const GroupCase cases[] = {
        {"on-foot controls", &CanvasManager::PlayerControllStatus,
         &CanvasManager::playerControlPnlCanvas, false},
        {"whole display", &CanvasManager::MainCanvasGroupStatus, &CanvasManager::mainCanvasObj,
         true},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& root = *(canvas_->*c.root);
        // What a touch on the on-foot controls meets, whichever branch is hidden.
        const auto seen = [&] {
            return engine::TransparencyGroup::Combine(*canvas_->playerControlPnlCanvas);
        };

        (canvas_->*c.status)(false);
        (canvas_->*c.status)(false);
        EXPECT_EQ(Groups(root), 1u) << "the second hide reuses the group";
        EXPECT_FLOAT_EQ(seen().alpha, 0.0f);
        EXPECT_FALSE(seen().blocksTouches);
        EXPECT_EQ(seen().interactable, c.interactableWhileHidden);

        (canvas_->*c.status)(true);
        EXPECT_FLOAT_EQ(seen().alpha, 1.0f);
        EXPECT_TRUE(seen().blocksTouches);
        EXPECT_TRUE(seen().interactable);
        engine_.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(Groups(root), 0u) << "the group exists only while hidden";

        // Hidden again after it was removed: a new group does it.
        (canvas_->*c.status)(false);
        EXPECT_FLOAT_EQ(seen().alpha, 0.0f);
        (canvas_->*c.status)(true);
        EXPECT_FLOAT_EQ(seen().alpha, 1.0f);
        engine_.RunFrame(1.0f / 60.0f);
    }
}

TEST_F(CanvasGroupsTest, WhileDrivingTheOnFootControlsKeepTheirState) {
    engine::SceneObject& onFoot = *canvas_->playerControlPnlCanvas;
    canvas_->playerType = PlayerType::Car;
    canvas_->PlayerControllStatus(false);
    EXPECT_EQ(Groups(onFoot), 0u);
    EXPECT_FLOAT_EQ(engine::TransparencyGroup::Combine(onFoot).alpha, 1.0f);

    canvas_->playerType = PlayerType::Human;
    canvas_->PlayerControllStatus(false);
    canvas_->playerType = PlayerType::Car;
    canvas_->PlayerControllStatus(true);
    EXPECT_FLOAT_EQ(engine::TransparencyGroup::Combine(onFoot).alpha, 0.0f);

    // The whole display is not tied to driving.
    canvas_->MainCanvasGroupStatus(false);
    EXPECT_FLOAT_EQ(engine::TransparencyGroup::Combine(*canvas_->mainCanvasObj).alpha, 0.0f);
}

class CarSwitchTest : public test::DrivingFixture {
protected:
    void ExpectDriving(const VehicleComponentsContainer& car) {
        EXPECT_EQ(Canvas().playerType, PlayerType::Car);
        EXPECT_FALSE(PlayerShown());
        EXPECT_TRUE(Canvas().carControlPnl->ActiveSelf());
        EXPECT_FLOAT_EQ(OnFootControls().alpha, 0.0f);
        EXPECT_TRUE(vehicleCam_->Owner().ActiveSelf());
        EXPECT_EQ(vehicleCam_->Target(), car.vehicleController.Get());
        EXPECT_EQ(vehicles_.DrivenCar(), car.vehicleController.Get());
        EXPECT_TRUE(car.vehicleController->EngineRunning());
        EXPECT_TRUE(car.vehicleController->canControl);
    }
    void ExpectOnFootBeside(const VehicleComponentsContainer& car) {
        EXPECT_EQ(Canvas().playerType, PlayerType::Human);
        EXPECT_TRUE(PlayerShown());
        EXPECT_FALSE(Canvas().carControlPnl->ActiveSelf());
        EXPECT_FALSE(vehicleCam_->Owner().ActiveSelf());
        EXPECT_EQ(vehicles_.DrivenCar(), nullptr);
        EXPECT_FALSE(car.vehicleController->EngineRunning());
        EXPECT_FALSE(car.vehicleController->canControl);
        EXPECT_FALSE(car.GetComponent<engine::RigidBody>()->IsKinematic());
        const glm::vec3 exit = car.playerExitTrans->GetTransform().Position();
        EXPECT_LT(glm::distance(Position(), exit), 1e-3f);
        EXPECT_FALSE(SingletonManager::Instance->rewardedSelectedVehicle);
    }
};

TEST_F(CarSwitchTest, LeavingAndEnteringTheOwnCar) {
    StartInCity();
    Run(40);
    ExpectDriving(OwnCar());

    Canvas().SwitchToPlayer();
    ExpectOnFootBeside(OwnCar());
    // The controls come back with the camera blend, not with the switch.
    EXPECT_FLOAT_EQ(OnFootControls().alpha, 0.0f);

    Run(10);
    Canvas().SwitchToCar();
    ExpectDriving(OwnCar());
}

TEST_F(CarSwitchTest, ABorrowedCarIsEnteredAgainWithoutWatchingAnything) {
    StartInCity();
    Canvas().SwitchToPlayer();
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        Canvas().SwitchToCarForRewarded(RewardedCar());
        EXPECT_TRUE(RewardedCar().IsRewardedWatched);
        EXPECT_EQ(SingletonManager::Instance->rewardedSelectedVehicle, rewardedCar_);
        ExpectDriving(RewardedCar());
        EXPECT_FALSE(Canvas().rewardedCarBtn->ActiveSelf());
        EXPECT_FALSE(Canvas().interactBtnAdIcon->ActiveSelf());
        EXPECT_FALSE(Canvas().rewardedCarBtnAdIcon->ActiveSelf());
        Run(10);

        // Getting out leaves the borrowed car, not the own one.
        Canvas().SwitchToPlayer();
        ExpectOnFootBeside(RewardedCar());
        EXPECT_TRUE(RewardedCar().IsRewardedWatched) << "unlocked until the cars are reset";
        Run(10);
    }
}

TEST_F(CarSwitchTest, NoSelectedBorrowedCarLeavesThePlayerOnFoot) {
    StartInCity();
    Canvas().SwitchToPlayer();
    engine::LogCapture log;
    Canvas().SwitchToCarAfterRewarded();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No borrowed car"));
    EXPECT_EQ(Canvas().playerType, PlayerType::Human);
    EXPECT_TRUE(PlayerShown());
}

}  // namespace
}  // namespace game
