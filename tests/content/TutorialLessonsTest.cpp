#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/SingletonManager.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/items/ToolItemDataScriptable.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/tutorial/Task_BreakWindowBtnTutorial.h"
#include "game/tutorial/Task_CrouchBtnTutorialEnable.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/CanvasManager.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

// The gameplay scene on foot, past the story's missions, with the event system the host gives
// it; lessons are started as the mission runner starts a task.
class TutorialLessonsTest : public ContentFixture {
protected:
    void SetUp() override {
        prefs_.SetInt("CurrentMission", 1000);
        ASSERT_TRUE(engine_.Scenes().LoadSceneNow("GamePlay"));
        RunFrame();
        GetOutOfTheCar();
        canvas_ = game::CanvasManager::Current();
        overlay_ = game::TutorialManager::Current();
        ASSERT_TRUE(canvas_ && overlay_ && overlay_->blackTransparentImage);
    }

    template <class T>
    T& Lesson() {
        return engine_.Scenes().ActiveScene().CreateObject("lesson").AddComponent<T>();
    }
    void Begin(game::MissionTask& task) { handle_ = task.StartRoutine(task.ExecuteTask()); }
    [[nodiscard]] bool Running() { return engine_.Routines().IsRunning(handle_); }

    // A tap where the button sits on the screen, through the event system.
    void Tap(const engine::SceneObject& button) {
        const glm::vec2 at = button.GetComponent<engine::RectTransform>()->WorldRect().Center();
        events_.PointerDown(engine::EventSystem::kScriptPointer, at);
        events_.PointerUp(engine::EventSystem::kScriptPointer, at);
        RunFrame();
    }
    [[nodiscard]] engine::SceneObject* Named(const std::string& name) const {
        for (engine::Button* button :
             canvas_->mainCanvasObj->GetComponentsInChildren<engine::Button>(true)) {
            if (button->Owner().Name() == name) return &button->Owner();
        }
        return nullptr;
    }
    [[nodiscard]] static engine::Button* ButtonOf(engine::SceneObject* object) {
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }
    [[nodiscard]] bool Dark() const { return overlay_->blackTransparentImage->ActiveSelf(); }
    // The copy is shown exactly where `button` sits, pulsing about its middle.
    void ExpectCopyOver(const engine::SceneObject& button) const {
        ASSERT_TRUE(overlay_->tutorialButton->Owner().ActiveInHierarchy());
        const auto& copy = *overlay_->tutorialButton->Owner().GetComponent<engine::RectTransform>();
        const auto& real = *button.GetComponent<engine::RectTransform>();
        const glm::vec2 offset = copy.WorldRect().Center() - real.WorldRect().Center();
        EXPECT_LT(glm::length(offset), 0.01f) << button.Name();
        EXPECT_EQ(copy.Size(), real.Size()) << button.Name();
    }
    // The crowbar in the bag and on the first hand slot, as the story's second mission has it: a
    // new game's bag is empty.
    static void GiveCrowbar() {
        game::SingletonManager& registry = *game::SingletonManager::Instance;
        const auto& tools = registry.itemsManager->allToolItemsData;
        const auto crowbar = std::find_if(tools.begin(), tools.end(), [](const auto& tool) {
            return tool && tool->houseItemType == game::HouseItemType::Crowbar;
        });
        ASSERT_NE(crowbar, tools.end());
        game::PlayerInventory& bag = *registry.mainPlayer->playerInventory;
        ASSERT_TRUE(bag.StoreItemOnStorage((*crowbar)->ToInventoryItem()));
        ASSERT_TRUE(bag.AddHandItem("Crowbar"));
    }
    [[nodiscard]] static game::FPSControllerNewInputs& Player() {
        return *game::SingletonManager::Instance->mainPlayer->fpsController;
    }
    game::Task_CrouchBtnTutorialEnable& CrouchLesson() {
        auto& lesson = Lesson<game::Task_CrouchBtnTutorialEnable>();
        lesson.actualBtn = &canvas_->crouchBtnImg->Owner();
        lesson.dummyBtn = ButtonOf(Named("crouchDummyBtn"));
        return lesson;
    }
    game::Task_BreakWindowBtnTutorial& BreakWindowLesson() {
        auto& lesson = Lesson<game::Task_BreakWindowBtnTutorial>();
        lesson.inHandInventoryBtn = ButtonOf(&canvas_->handInventoryImg->Owner());
        lesson.attackBtn = ButtonOf(canvas_->selectedToolBtnObj.Get());
        lesson.slotBtn = canvas_->inHandInventoryHandler->slotsBtn[0];
        lesson.inventoryCloseBtn = ButtonOf(Named("inHandInventoryCloseBtn"));
        return lesson;
    }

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
    EXPECT_FALSE(crouch.ActiveSelf());
    ExpectCopyOver(crouch);

    // Where the crouch button was, the copy takes the touch.
    Tap(crouch);
    EXPECT_TRUE(Player().isCrouching);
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
    Tap(canvas_->handInventoryImg->Owner());
    Tap(lesson.slotBtn->Owner());
    Tap(lesson.inventoryCloseBtn->Owner());
    ASSERT_TRUE(attack.ActiveInHierarchy());

    Begin(lesson);
    RunFrame();
    EXPECT_TRUE(Dark());
    ExpectCopyOver(attack);
    EXPECT_TRUE(canvas_->handInventoryImg->Owner().ActiveSelf());
    Tap(attack);
    RunFrame();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(lesson.IsTaskComplete);
}

}  // namespace
}  // namespace content::test
