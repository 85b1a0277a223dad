/*
 * Plays the tutorial lessons as a player would, by touches on the gameplay scene's own screens. A
 * test wires a lesson to the real buttons, begins it as a routine and then alternates taps with
 * checks. During a step the overlay shows a copy over the button to press, with the screen
 * darkened when the lesson points and lit when it only notices the press. A tap aims at the real
 * button's place, so it lands on the copy, and the checks then look for the button's own effect,
 * the lesson's next step and the screen's state after the end.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ComputerPanelHandler.h"
#include "game/economy/PawnShopItemUIHandler.h"
#include "game/economy/PawnShopUIHandler.h"
#include "game/economy/RentAThugMissionItemHandler.h"
#include "game/economy/RentAThugPnl.h"
#include "game/frame/GameManager.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/items/PlayerInventoryUIHandler.h"
#include "game/items/ToolItemDataScriptable.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/tutorial/Task_BreakWindowBtnTutorial.h"
#include "game/tutorial/Task_CrouchBtnTutorialEnable.h"
#include "game/tutorial/Task_GotoPawnShopBtnTutorial.h"
#include "game/tutorial/Task_ShowTutorialOnButton.h"
#include "game/tutorial/Task_ShowTutorialOnPawnShopPnl.h"
#include "game/tutorial/Task_ShowTutorialOnSelectMissionPnl.h"
#include "game/tutorial/Task_WaitUntilButtonPressed.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/LocationChangerInteractable.h"
#include "game/ui/LocationChangerPanelHandler.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

// The gameplay scene on foot, past the story's missions, with the event system the host gives
// it; lessons are started as the mission runner starts a task.
class TutorialLessonsTest : public ContentFixture {
protected:
    void SetUp() override {
        // Set before the scene loads, so that the scene already starts with this mission number.
        prefs_.SetInt("CurrentMission", 1000);
        ASSERT_TRUE(engine_.Scenes().LoadSceneNow("GamePlay"));
        RunFrame();
        GetOutOfTheCar();
        canvas_ = game::CanvasManager::Current();
        overlay_ = game::TutorialManager::Current();
        ASSERT_TRUE(canvas_ && overlay_ && overlay_->blackTransparentImage);
    }

    // Each call adds a new object with its lesson to the active scene. The lesson's buttons must
    // be set before Begin, because the routine starts running inside that call.
    template <class T>
    T& Lesson() {
        return engine_.Scenes().ActiveScene().CreateObject("lesson").AddComponent<T>();
    }
    // Only the latest handle is kept, so Running speaks of the lesson begun last. The routine runs
    // up to its first wait within this call, and a lesson with nothing to wait for is over before
    // any frame.
    void Begin(game::MissionTask& task) { handle_ = task.StartRoutine(task.ExecuteTask()); }
    [[nodiscard]] bool Running() { return engine_.Routines().IsRunning(handle_); }

    // A tap where the button sits on the screen, through the event system.
    void Tap(const engine::SceneObject& button) {
        // Only the rectangle of the button is read, so it may be hidden at the time; the touch
        // goes to whatever takes it at that point. Press and release both come before the frame,
        // which then gives the waiting lesson its chance to move on.
        const glm::vec2 at = button.GetComponent<engine::RectTransform>()->WorldRect().Center();
        events_.PointerDown(engine::EventSystem::kScriptPointer, at);
        events_.PointerUp(engine::EventSystem::kScriptPointer, at);
        RunFrame();
    }
    [[nodiscard]] engine::SceneObject* Named(const std::string& name) const {
        // The search includes inactive buttons, as the hand strip's close button is looked up
        // while the strip is still shut. The first match wins, and a name that is not there gives
        // null.
        for (engine::Button* button :
             canvas_->mainCanvasObj->GetComponentsInChildren<engine::Button>(true)) {
            if (button->Owner().Name() == name) return &button->Owner();
        }
        return nullptr;
    }
    // Null passes through, so the result of Named can be handed over without a check in between.
    [[nodiscard]] static engine::Button* ButtonOf(engine::SceneObject* object) {
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }
    [[nodiscard]] bool Dark() const { return overlay_->blackTransparentImage->ActiveSelf(); }
    // The copy is shown exactly where `button` sits, pulsing about its middle.
    void ExpectCopyOver(const engine::SceneObject& button) const {
        // A fatal failure here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_TRUE(overlay_->tutorialButton->Owner().ActiveInHierarchy());
        const auto& copy = *overlay_->tutorialButton->Owner().GetComponent<engine::RectTransform>();
        const auto& real = *button.GetComponent<engine::RectTransform>();
        // A pulse about the middle moves the edges but not the centre, so the centres are compared
        // and the result does not depend on the moment of the pulse.
        const glm::vec2 offset = copy.WorldRect().Center() - real.WorldRect().Center();
        EXPECT_LT(glm::length(offset), 0.01f) << button.Name();
        EXPECT_EQ(copy.Size(), real.Size()) << button.Name();
    }
    // A tool of the catalogue into the bag: a new game's bag is empty, the story hands them over.
    static void GiveTool(game::HouseItemType type) {
        game::SingletonManager& registry = *game::SingletonManager::Instance;
        const auto& tools = registry.itemsManager->allToolItemsData;
        // Empty entries in the catalogue are skipped before their type is read.
        const auto tool = std::find_if(tools.begin(), tools.end(), [type](const auto& record) {
            return record && record->houseItemType == type;
        });
        // Stops before the end iterator would be dereferenced below.
        ASSERT_NE(tool, tools.end());
        ASSERT_TRUE(
            registry.mainPlayer->playerInventory->StoreItemOnStorage((*tool)->ToInventoryItem()));
    }
    // The crowbar in the bag and on the first hand slot, as the story's second mission has it.
    static void GiveCrowbar() {
        GiveTool(game::HouseItemType::Crowbar);
        ASSERT_TRUE(
            game::SingletonManager::Instance->mainPlayer->playerInventory->AddHandItem("Crowbar"));
    }
    [[nodiscard]] static game::FPSControllerNewInputs& Player() {
        return *game::SingletonManager::Instance->mainPlayer->fpsController;
    }
    // Only wires the lesson, so a test can set up the player's state first and choose when to
    // begin. Whichever way the lesson ends, the real button must be left active and the dummy
    // inactive.
    game::Task_CrouchBtnTutorialEnable& CrouchLesson() {
        auto& lesson = Lesson<game::Task_CrouchBtnTutorialEnable>();
        lesson.actualBtn = &canvas_->crouchBtnImg->Owner();
        lesson.dummyBtn = ButtonOf(Named("crouchDummyBtn"));
        return lesson;
    }
    // The four buttons are the steps in their order of use: hand, slot, close and attack, though
    // they are set here in another order. Slot 0 is the one GiveCrowbar fills.
    game::Task_BreakWindowBtnTutorial& BreakWindowLesson() {
        auto& lesson = Lesson<game::Task_BreakWindowBtnTutorial>();
        lesson.inHandInventoryBtn = ButtonOf(&canvas_->handInventoryImg->Owner());
        lesson.attackBtn = ButtonOf(canvas_->selectedToolBtnObj.Get());
        lesson.slotBtn = canvas_->inHandInventoryHandler->slotsBtn[0];
        lesson.inventoryCloseBtn = ButtonOf(Named("inHandInventoryCloseBtn"));
        return lesson;
    }

    game::Task_ShowTutorialOnPawnShopPnl& SellingLesson() {
        auto& lesson = Lesson<game::Task_ShowTutorialOnPawnShopPnl>();
        lesson.backBtn = ButtonOf(Named("backBtn"));
        lesson.sellItemBtn = canvas_->pawnShopUIHandler->sellBtn;
        return lesson;
    }
    // The shop's sell screen with the first `rows` of two stacks in the bag: a crowbar and a lock
    // pick.
    void OpenShop(std::size_t rows) {
        GiveTool(game::HouseItemType::Crowbar);
        GiveTool(game::HouseItemType::SimpleLockPick);
        // This is a copy of the list, so cutting it to `rows` changes what the shop shows and not
        // what the bag holds. With one row the bag still has both stacks.
        std::vector<std::shared_ptr<game::InventoryItem>> items =
            game::PlayerLookup::Bag()->Items();
        // Without this, resize could lengthen a short list with null items and hand those to the
        // shop.
        ASSERT_GE(items.size(), rows);
        items.resize(rows);
        canvas_->pawnShopUIHandler->EnablePlayerInventory(items);
        RunFrame();
    }
    [[nodiscard]] bool ShopOpen() const {
        return canvas_->pawnShopUIHandler->Owner().ActiveInHierarchy();
    }

    // Takes the base fixture's engine, which is constructed before the members of this class.
    engine::EventSystem events_{engine_};
    game::CanvasManager* canvas_ = nullptr;
    game::TutorialManager* overlay_ = nullptr;
    engine::RoutineHandle handle_;
};

TEST_F(TutorialLessonsTest, TheCrouchLessonPointsAtALookAlikeWhosePressCrouches) {
    engine::SceneObject& crouch = canvas_->crouchBtnImg->Owner();
    auto& lesson = CrouchLesson();
    Begin(lesson);
    RunFrame();
    EXPECT_TRUE(Dark());
    // The real button is switched off for the length of the lesson, so the press below can only
    // reach the copy, and it is back on at the end.
    EXPECT_FALSE(crouch.ActiveSelf());
    ExpectCopyOver(crouch);

    // Where the crouch button was, the copy takes the touch.
    Tap(crouch);
    EXPECT_TRUE(Player().isCrouching);
    // The crouch itself happens within the tap's frame; the lesson gets one more frame to notice
    // it and clean up.
    RunFrame();
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Dark());
    EXPECT_TRUE(crouch.ActiveSelf());
    EXPECT_FALSE(lesson.dummyBtn->Owner().ActiveSelf());
}

TEST_F(TutorialLessonsTest, TheCrouchLessonOfAPlayerAlreadyCrouchingEndsAtOnceWithTheRealButton) {
    engine::SceneObject& crouch = canvas_->crouchBtnImg->Owner();
    Tap(crouch);
    ASSERT_TRUE(Player().isCrouching);
    auto& lesson = CrouchLesson();
    Begin(lesson);
    // No frame runs between Begin and this check, so the lesson has to finish before its first
    // wait.
    EXPECT_FALSE(Running());
    EXPECT_TRUE(lesson.IsTaskComplete);
    EXPECT_FALSE(Dark());
    EXPECT_TRUE(crouch.ActiveSelf());
    EXPECT_FALSE(lesson.dummyBtn->Owner().ActiveSelf());
}

TEST_F(TutorialLessonsTest, TheWindowLessonWalksThroughTheHandSlotsToTheAttackButton) {
    GiveCrowbar();
    auto& lesson = BreakWindowLesson();
    engine::SceneObject& hand = canvas_->handInventoryImg->Owner();
    engine::SceneObject& slot = lesson.slotBtn->Owner();
    engine::SceneObject& close = lesson.inventoryCloseBtn->Owner();
    engine::SceneObject& attack = *canvas_->selectedToolBtnObj;
    Begin(lesson);
    RunFrame();
    // From here on the tap's own frame is enough to bring up the next step, so the checks follow
    // each tap directly.
    ExpectCopyOver(hand);
    Tap(hand);
    // The strip is open, its slot hidden under its copy.
    ASSERT_TRUE(canvas_->inHandInventoryHandler->Owner().ActiveInHierarchy());
    ExpectCopyOver(slot);
    EXPECT_TRUE(Dark());
    Tap(slot);
    // The close is only noticed: the screen is lit and the strip's close works as ever.
    EXPECT_FALSE(Dark());
    ExpectCopyOver(close);
    Tap(close);
    EXPECT_FALSE(close.ActiveInHierarchy());
    EXPECT_TRUE(Dark());
    ExpectCopyOver(attack);
    // Closing the strip is not the end: the lesson runs on until the attack button is pressed.
    EXPECT_TRUE(Running());
    Tap(attack);
    RunFrame();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(attack.ActiveSelf());
    EXPECT_FALSE(Dark());
}

TEST_F(TutorialLessonsTest, TheWindowLessonWithTheAttackButtonShownGoesStraightToIt) {
    GiveCrowbar();
    auto& lesson = BreakWindowLesson();
    engine::SceneObject& attack = *canvas_->selectedToolBtnObj;
    // The same three presses the lesson would teach, made before it begins. They leave the attack
    // button on the screen, which is the state that lets the lesson skip to its last step.
    Tap(canvas_->handInventoryImg->Owner());
    Tap(lesson.slotBtn->Owner());
    Tap(lesson.inventoryCloseBtn->Owner());
    ASSERT_TRUE(attack.ActiveInHierarchy());

    Begin(lesson);
    RunFrame();
    EXPECT_TRUE(Dark());
    ExpectCopyOver(attack);
    // The hand button is still on, so the lesson did not start by replacing it with a copy.
    EXPECT_TRUE(canvas_->handInventoryImg->Owner().ActiveSelf());
    Tap(attack);
    RunFrame();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(lesson.IsTaskComplete);
}

TEST_F(TutorialLessonsTest, TheSellingLessonPointsAtTheSecondRowThenSellsThenGoesBack) {
    OpenShop(2);
    engine::SceneObject& row = canvas_->pawnShopUIHandler->iniItems[1]->Owner();
    const engine::SceneObject& sell = canvas_->pawnShopUIHandler->sellBtn->Owner();
    const int coins = prefs_.GetInt("Coins", 0);
    auto& lesson = SellingLesson();
    Begin(lesson);
    RunFrame();
    ExpectCopyOver(row);
    Tap(row);
    // Compares the very objects, so the press on the copy must have selected the real second row
    // and not one that looks the same.
    EXPECT_EQ(canvas_->pawnShopUIHandler->selectedItem.Get(),
              canvas_->pawnShopUIHandler->iniItems[1].Get());
    ExpectCopyOver(sell);
    Tap(sell);
    EXPECT_GT(prefs_.GetInt("Coins", 0), coins);
    // A while to see the sale, then the way out.
    EXPECT_FALSE(Dark());
    // RunUntil takes a moment on the clock, not a length of time, hence the current time plus
    // three seconds. The frame after it lets whatever falls due at that moment take effect.
    RunUntil(engine_.GetTime().ScaledTime() + 3.0);
    RunFrame();
    EXPECT_TRUE(Dark());
    ExpectCopyOver(lesson.backBtn->Owner());
    Tap(lesson.backBtn->Owner());
    EXPECT_FALSE(ShopOpen());
    RunFrame();
    EXPECT_FALSE(Running());
}

TEST_F(TutorialLessonsTest, TheSellingLessonWithOneRowPointsOnlyAtTheBackButtonAfterHalfASecond) {
    OpenShop(1);
    auto& lesson = SellingLesson();
    Begin(lesson);
    RunFrame();
    EXPECT_FALSE(Dark()) << "not before half a second";
    // The counts depend on the fixture's frame step: one frame must fall short of half a second
    // and three must reach it. With steps of a sixtieth, three frames would be only 0.05 seconds
    // and the check below would fail.
    RunFrame();
    RunFrame();
    EXPECT_TRUE(Dark());
    ExpectCopyOver(lesson.backBtn->Owner());
    Tap(lesson.backBtn->Owner());
    RunFrame();
    EXPECT_FALSE(ShopOpen());
    EXPECT_FALSE(Running());
}

TEST_F(TutorialLessonsTest, TheSellingLessonEndsWithoutPointingWhenTheShopClosedMeanwhile) {
    OpenShop(1);
    auto& lesson = SellingLesson();
    Begin(lesson);
    // Pressed directly, while the lesson is still in its half-second wait and no copy is up. The
    // four frames that follow take it past the wait, where it has to find the shop closed and end
    // without darkening the screen.
    Tap(lesson.backBtn->Owner());
    for (int frame = 0; frame < 4; ++frame) RunFrame();
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Dark());
}

TEST_F(TutorialLessonsTest, TheTravelLessonWaitsForTheMapThenItsCopyTravels) {
    game::GameManager& game = *game::SingletonManager::Instance->gameManager;
    game::LocationChangerPanelHandler& picker = *canvas_->locationChangerPanelHandler;
    auto& lesson = Lesson<game::Task_GotoPawnShopBtnTutorial>();
    // Used from the City, the map offers Home first and the Pawn Shop second.
    lesson.gotoPawnShopBtn = picker.destinationBtn02;
    Begin(lesson);
    RunFrame();
    // The lesson is already running but has nothing to point at until the map is opened by the
    // next line.
    EXPECT_FALSE(Dark());
    game.HomeLocatoinChangerInteractable->OnIntraction();
    RunFrame();
    EXPECT_TRUE(Dark());
    ExpectCopyOver(picker.destinationBtn02->Owner());
    Tap(picker.destinationBtn02->Owner());
    RunFrame();
    EXPECT_FALSE(Running());
    // The lesson ends with the press, while the journey may take more frames. The limit of 60
    // makes a journey that never arrives fail the check below instead of looping forever.
    for (int frame = 0; frame < 60 && game.playerDestination != game::PlayerDestination::PawnShop;
         ++frame) {
        RunFrame();
    }
    EXPECT_EQ(game.playerDestination, game::PlayerDestination::PawnShop);
}

TEST_F(TutorialLessonsTest, TheJobsLessonOpensTheBoardAcceptsTheFirstJobAndClosesTheComputer) {
    game::ComputerPanelHandler& computer = *canvas_->computerPanelHandler;
    // The computer opens on a different panel, so the lesson's first press has a real switch to
    // the jobs board to make.
    computer.OpenComputerPanel(game::ComputerPanelType::thiefToolPanel);
    RunFrame();
    auto& lesson = Lesson<game::Task_ShowTutorialOnSelectMissionPnl>();
    // The panel type's number is the index of its button, so the order of the enum and of the
    // button list must agree.
    lesson.missionPnlBtn =
        computer.computerPanelBtns[static_cast<int>(game::ComputerPanelType::rentAThugPanel)];
    lesson.backBtn = ButtonOf(&computer.GetTransform().Find("closeBtn")->Owner());
    Begin(lesson);
    RunFrame();
    ExpectCopyOver(lesson.missionPnlBtn->Owner());
    Tap(lesson.missionPnlBtn->Owner());
    ASSERT_TRUE(computer.rentAThugPnl->Owner().ActiveInHierarchy());
    RunFrame();
    RunFrame();
    // Stops before front() is called on an empty list, which is undefined.
    ASSERT_FALSE(computer.rentAThugPnl->iniItems.empty());
    engine::SceneObject& accept = computer.rentAThugPnl->iniItems.front()->claimAcceptBtn->Owner();
    ExpectCopyOver(accept);
    Tap(accept);
    EXPECT_TRUE(computer.rentAThugPnl->isMissionAccepted);
    ExpectCopyOver(lesson.backBtn->Owner());
    Tap(lesson.backBtn->Owner());
    RunFrame();
    EXPECT_FALSE(computer.Owner().ActiveInHierarchy());
    EXPECT_FALSE(Running());
}

// Both simple button tasks end on a press that does the button's own job: the bag opens.
TEST_F(TutorialLessonsTest, PointingAtTheBagDarkensTheScreenAndNoticingItDoesNot) {
    // Both lessons are wired to the same button, but they are begun one after the other, so only
    // one at a time has the overlay.
    engine::SceneObject& bag = *Named("playerInventoryBtn");
    auto& pointed = Lesson<game::Task_ShowTutorialOnButton>();
    pointed.btn = ButtonOf(&bag);
    auto& noticed = Lesson<game::Task_WaitUntilButtonPressed>();
    noticed.btn = ButtonOf(&bag);
    for (game::MissionTask* task :
         {static_cast<game::MissionTask*>(&pointed), static_cast<game::MissionTask*>(&noticed)}) {
        SCOPED_TRACE(task == &pointed ? "pointed at" : "noticed");
        Begin(*task);
        RunFrame();
        // The one difference between the two tasks; the copy, the press and the ending are checked
        // alike for both.
        EXPECT_EQ(Dark(), task == &pointed);
        ExpectCopyOver(bag);
        Tap(bag);
        RunFrame();
        EXPECT_FALSE(Running());
        EXPECT_TRUE(canvas_->playerInventoryUIHandler->Owner().ActiveInHierarchy());
        EXPECT_TRUE(bag.ActiveSelf());
        // Closes the bag again, so that in the second round it can only be open because of that
        // round's press.
        canvas_->playerInventoryUIHandler->ClosePlayerInventory();
        RunFrame();
    }
}

}  // namespace
}  // namespace content::test
