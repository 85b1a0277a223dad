/*
 * Drives a CanvasManager inside a running engine and checks what the player would see: faded
 * groups, the switch between driving and walking, the bag gauge, the call panel, the location
 * pointer, the checkpoint panel and the coin counter. The small fixtures build a bare scene and
 * assign only the display fields their tests need, while the ones based on DrivingFixture work in
 * a fuller world and reach the display through Canvas(). Some effects are due at once and others
 * only after frames have run, so where a test places RunFrame, Run or RunFor is part of what it
 * checks.
 */
#include "game/ui/CanvasManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TransparencyGroup.h"
#include "game/frame/InventoryItem.h"
#include "game/items/PlayerInventory.h"
#include "tests/game/ui/DrivingFixture.h"

namespace game {
namespace {

// Counting the groups, not just reading the alpha, tells one reused group from several stacked
// ones, and a removed group from one left behind at full alpha.
[[nodiscard]] std::size_t Groups(const engine::SceneObject& object) {
    return object.GetComponents<engine::TransparencyGroup>().size();
}

// The display alone: the whole display's root with the on-foot controls under it.
class CanvasGroupsTest : public testing::Test {
protected:
    // The on-foot controls are parented to the display so that combining groups from them also
    // takes in a group on the display. The scene holds the objects; the fixture and the display
    // keep plain pointers to them.
    CanvasGroupsTest() {
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        engine::SceneObject& display = scene.CreateObject("mainCanvasObj");
        engine::SceneObject& onFoot =
            scene.CreateObject("playerControlPnlCanvas", &display.GetTransform());
        canvas_ = &scene.CreateObject("canvasManager").AddComponent<CanvasManager>();
        canvas_->mainCanvasObj = &display;
        canvas_->playerControlPnlCanvas = &onFoot;
    }

    engine::Engine engine_;
    CanvasManager* canvas_ = nullptr;
};

struct GroupCase {
    const char* name;
    // The on-foot controls, or else the whole display.
    bool onFoot;
    // The on-foot controls are locked while hidden; the whole display only fades.
    bool interactableWhileHidden;
};

// Two hides against one show would leave the branch invisible if each hide stacked its own group
// or were counted, so a single show has to undo both.
TEST_F(CanvasGroupsTest, HidingTwiceAndShowingOnceLeavesTheBranchShown) {
    const GroupCase cases[] = {
        {"on-foot controls", true, false},
        {"whole display", false, true},
    };
    // Both cases run on the same display, so each must end with its branch shown. On-foot controls
    // left hidden by the first case would make every alpha read in the second one 0.
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& root =
            c.onFoot ? *canvas_->playerControlPnlCanvas : *canvas_->mainCanvasObj;
        const auto status = [&](bool shown) {
            if (c.onFoot) {
                canvas_->PlayerControllStatus(shown);
            } else {
                canvas_->MainCanvasGroupStatus(shown);
            }
        };
        // What a touch on the on-foot controls meets, whichever branch is hidden.
        const auto seen = [&] {
            // Recombined on each call, so one lambda can be used before and after a change without
            // holding on to an old result.
            return engine::TransparencyGroup::Combine(*canvas_->playerControlPnlCanvas);
        };

        status(false);
        status(false);
        EXPECT_EQ(Groups(root), 1u) << "the second hide reuses the group";
        EXPECT_FLOAT_EQ(seen().alpha, 0.0f);
        EXPECT_FALSE(seen().blocksTouches);
        EXPECT_EQ(seen().interactable, c.interactableWhileHidden);

        status(true);
        EXPECT_FLOAT_EQ(seen().alpha, 1.0f);
        EXPECT_TRUE(seen().blocksTouches);
        EXPECT_TRUE(seen().interactable);
        // Showing restores alpha and touches at once, while the removal of the group is only
        // looked for after a frame has run.
        engine_.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(Groups(root), 0u) << "the group exists only while hidden";

        // Hidden again after it was removed: a new group does it.
        status(false);
        EXPECT_FLOAT_EQ(seen().alpha, 0.0f);
        status(true);
        EXPECT_FLOAT_EQ(seen().alpha, 1.0f);
        // Lets a frame pass after the last show, so that the next case starts without this one's
        // group waiting to be removed.
        engine_.RunFrame(1.0f / 60.0f);
    }
}

// Covers both directions: while playerType is Car, a hide must not hide visible controls and a
// show must not reveal hidden ones.
TEST_F(CanvasGroupsTest, WhileDrivingTheOnFootControlsKeepTheirState) {
    engine::SceneObject& onFoot = *canvas_->playerControlPnlCanvas;
    canvas_->playerType = PlayerType::Car;
    canvas_->PlayerControllStatus(false);
    EXPECT_EQ(Groups(onFoot), 0u);
    EXPECT_FLOAT_EQ(engine::TransparencyGroup::Combine(onFoot).alpha, 1.0f);

    // The hide is made as Human so that it takes effect; the show that follows as Car is ignored,
    // which is why alpha stays 0.
    canvas_->playerType = PlayerType::Human;
    canvas_->PlayerControllStatus(false);
    canvas_->playerType = PlayerType::Car;
    canvas_->PlayerControllStatus(true);
    EXPECT_FLOAT_EQ(engine::TransparencyGroup::Combine(onFoot).alpha, 0.0f);

    // The whole display is not tied to driving.
    canvas_->MainCanvasGroupStatus(false);
    // Read at the display's own root, because the controls below it are already at 0 from the step
    // above and would prove nothing. playerType is still Car, so a driving check in this call
    // would have left alpha at 1.
    EXPECT_FLOAT_EQ(engine::TransparencyGroup::Combine(*canvas_->mainCanvasObj).alpha, 0.0f);
}

// Tests moving between car and street. The two helpers check display, player, camera and vehicle
// together, because a switch that updates only some of them leaves the game in a mixed state.
class CarSwitchTest : public test::DrivingFixture {
protected:
    // Compares the camera's target and the driven car with the car passed in, so getting into the
    // wrong one fails even when all the panels look right. Tests call it straight after a switch
    // with no frame between, so the switch must complete all of this by itself.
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
    // The opposite state, also checked straight after the switch, before the player can move away
    // from the exit point. The borrowed selection must be empty whichever car was left.
    void ExpectOnFootBeside(const VehicleComponentsContainer& car) {
        EXPECT_EQ(Canvas().playerType, PlayerType::Human);
        EXPECT_TRUE(PlayerShown());
        EXPECT_FALSE(Canvas().carControlPnl->ActiveSelf());
        EXPECT_FALSE(vehicleCam_->Owner().ActiveSelf());
        EXPECT_EQ(vehicles_.DrivenCar(), nullptr);
        EXPECT_FALSE(car.vehicleController->EngineRunning());
        EXPECT_FALSE(car.vehicleController->canControl);
        // A kinematic body ignores forces and collisions, so the car that was left has to be back
        // under normal physics.
        EXPECT_FALSE(car.GetComponent<engine::RigidBody>()->IsKinematic());
        const glm::vec3 exit = car.playerExitTrans->GetTransform().Position();
        EXPECT_LT(glm::distance(Position(), exit), 1e-3f);
        EXPECT_FALSE(SingletonManager::Instance->rewardedSelectedVehicle);
    }
};

// The start puts the player behind the wheel of the own car, so this test begins by getting out,
// not by getting in.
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
    // The second visit starts with IsRewardedWatched already true, as the end of the first one
    // checked, so it covers entering a car that has been unlocked before.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        Canvas().SwitchToCarForRewarded(RewardedCar());
        EXPECT_TRUE(RewardedCar().IsRewardedWatched);
        // The selection names the borrowed car only during the ride: ExpectOnFootBeside wants it
        // empty again, while the watched flag outlasts the visit.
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
    // The capture has to exist before the call, or the warning would go by unrecorded.
    engine::LogCapture log;
    // With the player on foot the borrowed selection is empty, so the call has no car to use. It
    // must warn and return with the player still Human and visible.
    Canvas().SwitchToCarAfterRewarded();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No borrowed car"));
    EXPECT_EQ(Canvas().playerType, PlayerType::Human);
    EXPECT_TRUE(PlayerShown());
}

// The display's readouts on their own: counters, the call panel and the location pointer.
class HudReadoutsTest : public testing::Test {
protected:
    // The call panel starts inactive, so finding it active later proves that EnableCallPnl showed
    // it. The camera and the pointer icon are left to the one test that needs them.
    HudReadoutsTest() {
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        canvas_ = &scene.CreateObject("canvasManager").AddComponent<CanvasManager>();
        canvas_->playerInventoryFillImg =
            &scene.CreateObject("playerInventoryFillImg").AddComponent<engine::Image>();
        canvas_->playerInventoryTotalCashTxt =
            &scene.CreateObject("playerInventoryTotalCashTxt").AddComponent<engine::Text>();
        engine::SceneObject& call = scene.CreateObject("callPnl");
        call.SetActive(false);
        canvas_->callPnl = &call;
        canvas_->callPnlDescription =
            &scene.CreateObject("callPnlDescription").AddComponent<engine::Text>();
        canvas_->callPnlAudioSource =
            &scene.CreateObject("callPnlAudioSource").AddComponent<engine::AudioSource>();
    }

    // A silent mono clip of that many seconds at 1 kHz.
    static std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, float seconds) {
        // At 1000 frames a second, 1.0 s becomes 1000 frames. With one channel a frame is a single
        // sample, so the vector's size is also the frame count.
        const auto frames = static_cast<std::size_t>(seconds * 1000.0f);
        return engine::AudioClip::FromSamples(name, std::vector<std::int16_t>(frames, 0), 1, 1000);
    }
    void RunFor(float seconds) {
        // The small slack absorbs rounding in the summed t. Twelve steps of 0.05 may add up to
        // slightly less than 0.6, and without the slack that would run a thirteenth frame.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kStep) engine_.RunFrame(kStep);
    }

    static constexpr float kStep = 0.05f;
    engine::Engine engine_;
    CanvasManager* canvas_ = nullptr;
};

TEST_F(HudReadoutsTest, TheBagGaugeFillsByWeightAndShowsTheSaleValue) {
    struct Case {
        float weight, maxWeight;
        int cash;
        float fill;
        const char* cashText;
    };
    // The fill is weight over capacity, as in 12.5 / 50 = 0.25, and the cash is shown whatever the
    // weight. From the second row on, fill and text both differ from the row before, so a call
    // that changed nothing would fail.
    const Case cases[] = {
        {50.0f, 50.0f, 0, 1.0f, "$0"},
        {12.5f, 50.0f, 340, 0.25f, "$340"},
        {0.0f, 50.0f, 0, 0.0f, "$0"},
        // A bag that can carry nothing is full, not a division by zero.
        {0.0f, 0.0f, 7, 1.0f, "$7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weight << " of " << c.maxWeight);
        canvas_->SetInventoryIconFill(c.weight, c.maxWeight, c.cash);
        EXPECT_FLOAT_EQ(canvas_->playerInventoryFillImg->FillAmount(), c.fill);
        EXPECT_EQ(canvas_->playerInventoryTotalCashTxt->text, c.cashText);
    }
}

// Both clips last 1 s. The first would end at 1.0 s, the second starts at 0.6 s and ends at 1.6 s.
// The panel is checked at 0.6 + 0.7 = 1.3 s, when it must still be up, and at 1.8 s, when it must
// be gone.
TEST_F(HudReadoutsTest, ASecondCallRestartsTheClipAndTheHideTimer) {
    const auto first = Clip("first", 1.0f);
    const auto second = Clip("second", 1.0f);
    canvas_->EnableCallPnl(first, "Uncle Vic");
    EXPECT_TRUE(canvas_->callPnl->ActiveSelf());
    EXPECT_EQ(canvas_->callPnlDescription->text, "Uncle Vic");
    RunFor(0.6f);

    canvas_->EnableCallPnl(second, "The boss");
    EXPECT_EQ(canvas_->callPnlAudioSource->Clip(), second);
    EXPECT_EQ(canvas_->callPnlDescription->text, "The boss");
    // Past the end of the first call's timer, within the second's.
    RunFor(0.7f);
    EXPECT_TRUE(canvas_->callPnl->ActiveSelf());
    RunFor(0.5f);
    EXPECT_FALSE(canvas_->callPnl->ActiveSelf());
}

TEST(LocationIconPositionTest, ClampsInFrontAndPinsToAnEdgeMirroredBehind) {
    struct Case {
        const char* name;
        glm::vec3 projected;
        glm::ivec2 screen;
        glm::vec3 expected;
        // Defaults to no inset, so only the rows that test one have to give it.
        float inset = 0.0f;
    };
    // A negative z means the point is behind the camera. From z = 0 upwards, x and y are just
    // clamped to the screen. Behind it, x is mirrored, so 1000 on a 1280 wide screen becomes 280,
    // and y goes to the top edge when above half height, otherwise to the bottom, which includes
    // exactly half. An inset of 28 narrows the range to 28..1252 by 28..692. z is passed through
    // unchanged.
    const Case cases[] = {
        {"in view", {300.0f, 200.0f, 5.0f}, {1280, 720}, {300.0f, 200.0f, 5.0f}},
        {"off the top right", {1500.0f, 900.0f, 5.0f}, {1280, 720}, {1280.0f, 720.0f, 5.0f}},
        {"off the bottom left", {-40.0f, -10.0f, 0.0f}, {1280, 720}, {0.0f, 0.0f, 0.0f}},
        {"behind, low", {1000.0f, 100.0f, -4.0f}, {1280, 720}, {280.0f, 0.0f, -4.0f}},
        {"behind, high", {200.0f, 500.0f, -4.0f}, {1280, 720}, {1080.0f, 720.0f, -4.0f}},
        {"behind, at half height", {640.0f, 360.0f, -4.0f}, {1280, 720}, {640.0f, 0.0f, -4.0f}},
        {"behind, off to the left", {-50.0f, 100.0f, -1.0f}, {1280, 720}, {1280.0f, 0.0f, -1.0f}},
        // Half of an odd height is taken whole: 360, which 360.5 is above.
        {"behind, odd height", {10.0f, 360.5f, -1.0f}, {1280, 721}, {1270.0f, 721.0f, -1.0f}},
        // Inset, a pointer is kept its half size from every edge, mirrored or not.
        {"inset, in view", {300.0f, 200.0f, 5.0f}, {1280, 720}, {300.0f, 200.0f, 5.0f}, 28.0f},
        {"inset, off the bottom left",
         {-40.0f, -10.0f, 1.0f},
         {1280, 720},
         {28.0f, 28.0f, 1.0f},
         28.0f},
        {"inset, behind, high",
         {1270.0f, 500.0f, -4.0f},
         {1280, 720},
         {28.0f, 692.0f, -4.0f},
         28.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 at = CanvasManager::LocationIconPosition(c.projected, c.screen, c.inset);
        EXPECT_FLOAT_EQ(at.x, c.expected.x);
        EXPECT_FLOAT_EQ(at.y, c.expected.y);
        EXPECT_FLOAT_EQ(at.z, c.expected.z);
    }
}

TEST_F(HudReadoutsTest, ThePointerTracksItsTargetEveryFrameUntilHidden) {
    engine::Scene& scene = engine_.Scenes().ActiveScene();
    engine::SceneObject& eye = scene.CreateObject("Main Camera");
    canvas_->mainCam = &eye.AddComponent<engine::Camera>();
    engine::SceneObject& icon = scene.CreateObject("locationIconObj");
    // Inactive at first, so that the check after LocationIconStatus shows that the call itself
    // turns the icon on.
    icon.SetActive(false);
    canvas_->locationIconObj = &icon;
    engine::SceneObject& target = scene.CreateObject("target");
    target.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});

    canvas_->LocationIconStatus(true, &target);
    EXPECT_TRUE(icon.ActiveSelf());
    engine_.RunFrame(kStep);
    // The expected place comes from the same camera that the display uses, so the test holds for
    // whatever screen size and field of view the engine has.
    const glm::vec3 ahead = canvas_->mainCam->WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(icon.GetTransform().Position().x, ahead.x, 1e-3f);
    EXPECT_NEAR(icon.GetTransform().Position().y, ahead.y, 1e-3f);

    // Straight behind and below the eye: at an edge, never where the mirrored projection is.
    target.GetTransform().SetPosition({2.0f, -3.0f, -10.0f});
    engine_.RunFrame(kStep);
    const glm::vec3 behind = canvas_->mainCam->WorldToScreenPoint({2.0f, -3.0f, -10.0f});
    const glm::vec2 screen = engine::Screen::SizeOf(engine_);
    const glm::vec3 placed = icon.GetTransform().Position();
    // The same mirroring as in the table above: the projected x is clamped to the screen first and
    // then taken from its width.
    EXPECT_NEAR(placed.x, screen.x - glm::clamp(behind.x, 0.0f, screen.x), 1e-3f);
    // Either edge is accepted, since which one it is depends on the projected y; the table test
    // settles that choice.
    EXPECT_TRUE(placed.y == 0.0f || placed.y == screen.y) << placed.y;

    canvas_->LocationIconStatus(false, nullptr);
    EXPECT_FALSE(icon.ActiveSelf());
    target.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    // The target is back in view and the icon is switched on by hand, so a routine still running
    // would move it. Left inactive, the icon could stay put for that reason alone.
    icon.SetActive(true);
    engine_.RunFrame(kStep);
    EXPECT_EQ(icon.GetTransform().Position(), placed) << "the tracking routine has stopped";
}

class CheckpointTest : public test::DrivingFixture {
protected:
    CheckpointTest() {
        // The scene builder makes nothing and only counts, so a load of GamePlay can be seen as a
        // step in reloads_ without building a second world.
        engine_.Scenes().RegisterScene("GamePlay", [this](engine::Scene&) { ++reloads_; });
    }
    // The tests call this after StartInCity, so the panel and button go into the scene and the
    // display they then use. The panel starts hidden so that opening it can be seen.
    void BuildPanel() {
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        engine::SceneObject& panel = scene.CreateObject("loadCheckpointPnl");
        panel.SetActive(false);
        Canvas().loadCheckpointPnl = &panel;
        Canvas().loadCheckpointBtn =
            &scene.CreateObject("loadCheckpointBtn").AddComponent<engine::Button>();
    }
    // Fires the button's click event directly, so no pointer or event routing is needed.
    void PressLoad() { Canvas().loadCheckpointBtn->onClick.Invoke(); }

    int reloads_ = 0;
};

// Each opening must replace the button's action. If the actions piled up, one press would run both
// and first would be 1 as well.
TEST_F(CheckpointTest, TheLoadButtonRunsOnlyTheLastActionInstalled) {
    StartInCity();
    BuildPanel();
    int first = 0;
    int second = 0;
    Canvas().OpenCheckPointPnl([&] { ++first; });
    Canvas().OpenCheckPointPnl([&] { ++second; });
    EXPECT_TRUE(Canvas().loadCheckpointPnl->ActiveSelf());
    PressLoad();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Canvas().CloseCheckPointPnl();
    EXPECT_FALSE(Canvas().loadCheckpointPnl->ActiveSelf());
}

TEST_F(CheckpointTest, AfterAnArrestTheSceneReloadsHalfWayThroughTheLoadingBar) {
    // Set ahead of StartInCity. The test after this one leaves it alone and gets the immediate
    // reload instead.
    withLoadingBar_ = true;
    StartInCity();
    BuildPanel();
    Canvas().OpenCheckPointPnlAfterArrested();
    EXPECT_TRUE(Canvas().loadCheckpointPnl->ActiveSelf());
    PressLoad();

    float elapsed = 0.0f;
    // Stops at the first reload, so elapsed tells when it came, to within a frame. The
    // ReloadDuration limit makes a reload that never comes a failed check, not an endless loop.
    while (reloads_ == 0 && elapsed < CanvasManager::ReloadDuration) {
        engine_.RunFrame(kDelta);
        elapsed += kDelta;
    }
    EXPECT_EQ(reloads_, 1);
    // The step starts at 2.5 s and lands through the main-thread queue a frame or two later.
    EXPECT_GE(elapsed, 2.5f - kDelta);
    EXPECT_LE(elapsed, 2.5f + 4.0f * kDelta);
    // Three more seconds bring the total to about 5.5 s, so a second reload at the end of the wait
    // would be counted too.
    Run(static_cast<int>(3.0f / kDelta));
    EXPECT_EQ(reloads_, 1) << "one reload per press";
}

TEST_F(CheckpointTest, WithoutTheLoadingBarTheReloadIsAtOnce) {
    StartInCity();
    BuildPanel();
    Canvas().OpenCheckPointPnlAfterArrested();
    PressLoad();
    // A single frame is all the reload is given to land, which tells it apart from the 2.5 s wait
    // with the bar.
    Run(1);
    EXPECT_EQ(reloads_, 1);
}

TEST_F(CarSwitchTest, TheCountersFollowTheSavedGameAndTheBag) {
    LoadWorld();
    engine::Scene& scene = engine_.Scenes().ActiveScene();
    Canvas().totalCoinsTxt = &scene.CreateObject("totalCoinsTxt").AddComponent<engine::Text>();
    Canvas().playerInventoryFillImg =
        &scene.CreateObject("playerInventoryFillImg").AddComponent<engine::Image>();
    Canvas().playerInventoryTotalCashTxt =
        &scene.CreateObject("playerInventoryTotalCashTxt").AddComponent<engine::Text>();
    // A text that no counter would write, so reading "$0" after one frame proves that the display
    // filled it in without any change in coins.
    Canvas().totalCoinsTxt->text = "stale";
    Run(1);
    EXPECT_EQ(Canvas().totalCoinsTxt->text, "$0") << "the first frame shows the saved total";

    StorageManager& storage = *SingletonManager::Instance->storageManager;
    storage.UpdateCoins(250);
    EXPECT_EQ(Canvas().totalCoinsTxt->text, "$250");
    // UpdateCoins takes a change, not a new total: 250 - 1000 would be -750, and the total stops
    // at 0. No frame runs in between, so the counter follows the change at once.
    storage.UpdateCoins(-1000);
    EXPECT_EQ(Canvas().totalCoinsTxt->text, "$0");

    PlayerInventory& bag = *Player().playerInventory;
    // One item as heavy as the bag's whole capacity takes the gauge to exactly 1. It has no sale
    // value, so the cash text stays at "$0" while the gauge is full.
    auto safe = std::make_shared<InventoryItem>("Safe", 1, bag.MaxWeight(), 0, true, false,
                                                ItemType::lootType);
    ASSERT_TRUE(bag.StoreItemOnStorage(safe));
    EXPECT_FLOAT_EQ(Canvas().playerInventoryFillImg->FillAmount(), 1.0f);
    EXPECT_EQ(Canvas().playerInventoryTotalCashTxt->text, "$0");
    // Takes out the item as the bag itself lists it. The gauge then returns to 0, so removing has
    // to refresh the display just as storing does.
    ASSERT_TRUE(bag.RemoveSingleItemOnStorage(bag.Items().front()));
    EXPECT_FLOAT_EQ(Canvas().playerInventoryFillImg->FillAmount(), 0.0f);
}

}  // namespace
}  // namespace game
