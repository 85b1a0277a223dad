/*
 * Plays the level-one lockpicking mini-game from using the door to the result, with the real
 * panel, simulated input and frames run by the fixture. Using the door selects it on the
 * CanvasManager and opens the LPLockpicking panel with the pick from the bag. Winning or
 * cancelling then uses up the pick, clears the selection and lets the panel hide after its
 * animation. Input devices are attached before the panel is built, because the builder lays it out
 * differently with and without a keyboard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "content/LockpickingPanel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/frame/InventoryItem.h"
#include "game/minigames/LPLockpicking.h"
#include "game/ui/CanvasManager.h"
#include "game/world/DoorHandler.h"
#include "tests/content/TestCanvas.h"
#include "tests/game/world/WorldFixture.h"

namespace game::test {
namespace {

// A locked level-one door in front of the camera, the display with the game's lockpicking panel
// on its canvas, one lock pick in the bag, and the mouse, the keyboard and the interface's
// pointer routing on a screen 1800 pixels wide.
class LevelOneDoorUnlockTest : public WorldFixture {
protected:
    static constexpr float kWidth = 1800.0f;

    void SetUp() override {
        WorldFixture::SetUp();
        screen.SetSize(static_cast<int>(kWidth), 1000);
        engine.Systems().Add(screen);
        pointer.Attach(engine);
        // Must come before BuildLockpickingPanel, which looks for a keyboard: with one the hint
        // says to hold A, without one a rotateButton is added.
        keyboard.Attach(engine);
        events.emplace(engine);

        engine::Scene& scene = engine.Scenes().ActiveScene();
        engine::SceneObject& object = scene.CreateObject("Door");
        object.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
        door = &object.AddComponent<DoorHandler>();
        camera->GetTransform().SetPosition({0.0f, 1.6f, 2.0f});

        canvas = &scene.CreateObject("canvasManager").AddComponent<CanvasManager>();
        // The door is handed no display of its own here; the display is published through the
        // registry instead.
        registry->canvasManager = canvas;
        lock = &content::BuildLockpickingPanel(scene, ::test::MakeCanvas(scene, "HUD"));
        canvas->lpLockpicking = lock;
        // Gives the new components a frame before the test body starts using them.
        Frames(1);

        // The name has to match the one HasPick looks for, since the bag is searched by name.
        lockPick = std::make_shared<InventoryItem>("SimpleLockPick", 1, 0.2f, 10, true, true,
                                                   ItemType::toolType);
        ASSERT_TRUE(Bag().AddItem(lockPick));
    }

    // Takes things down in the reverse of the order in SetUp: the event system goes first, then
    // the devices, and the base world last.
    void TearDown() override {
        events.reset();
        keyboard.Detach();
        pointer.Detach();
        WorldFixture::TearDown();
    }

    // Rounds to the nearest whole frame, so a quotient such as 29.9999 runs 30 frames where
    // truncation would run 29.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kDelta))); }
    [[nodiscard]] bool PanelShown() const { return lock->Owner().ActiveSelf(); }
    // Meant for parts that must be there, with the path reported if one is not. A part that may
    // rightly be absent, such as rotateButton, is looked up with Find instead.
    [[nodiscard]] engine::SceneObject& PanelPart(const char* path) const {
        engine::Transform* part = lock->Owner().GetTransform().Find(path);
        EXPECT_TRUE(part) << path;
        return part->Owner();
    }
    [[nodiscard]] bool HasPick() const { return Bag().FindItemByName("SimpleLockPick") != nullptr; }

    engine::Screen screen;
    engine::Pointer pointer;
    engine::Keyboard keyboard;
    // Optional, so that it can be built once the devices are attached and destroyed before they
    // are detached.
    std::optional<engine::EventSystem> events;
    DoorHandler* door = nullptr;
    CanvasManager* canvas = nullptr;
    LPLockpicking* lock = nullptr;
    std::shared_ptr<InventoryItem> lockPick;
};

TEST_F(LevelOneDoorUnlockTest, ThePanelIsBuiltHiddenAndWired) {
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(lock->Owner().Name(), "lpLockpicking");
    ASSERT_TRUE(lock->cylinder && lock->lockpick && lock->lockpickOrignalObj);
    EXPECT_EQ(lock->cylinder->Owner().Name(), "cylinder");
    EXPECT_EQ(lock->lockpick->Owner().Name(), "lockpick");
    EXPECT_EQ(lock->lockpickOrignalObj->Name(), "lockpickOrignalObj");
    EXPECT_TRUE(lock->lockpickOrignalObj->GetTransform().IsChildOf(lock->lockpick->GetTransform()))
        << "the shaken drawing turns with the pick";
    ASSERT_TRUE(lock->anim && lock->audioSource);
    // A negative index would mean the controller lacks the state. Win and Deactivate are the
    // states that the winning and cancelling tests wait for.
    for (const char* state : {"Win", "Deactivate"})
        EXPECT_GE(lock->anim->Controller()->StateIndex(0, state), 0) << state;

    const auto& listeners =
        PanelPart("cancelBtn").GetComponent<engine::Button>()->onClick.SceneListeners();
    // The button refers to its handler by target and method name, so a mismatch would show only
    // when pressed. Checking both here catches it early.
    ASSERT_EQ(listeners.size(), 1u);
    EXPECT_EQ(listeners[0].target.Get(), canvas);
    EXPECT_EQ(listeners[0].method, "CancelUnlockDoorLvl1");

    // With a keyboard the key turns the lock, so there is no ROTATE control to press.
    EXPECT_EQ(lock->Owner().GetTransform().Find("rotateButton"), nullptr);
    EXPECT_NE(PanelPart("hint").GetComponent<engine::Text>()->text.find("hold A"),
              std::string::npos);
}

TEST_F(LevelOneDoorUnlockTest, OnATouchScreenTheRotateControlHoldsFromPressToRelease) {
    // Detached before the second panel is built, so that the builder takes the touch layout and
    // adds rotateButton.
    keyboard.Detach();
    LPLockpicking& touchLock = content::BuildLockpickingPanel(
        engine.Scenes().ActiveScene(),
        ::test::MakeCanvas(engine.Scenes().ActiveScene(), "Touch", 1));
    engine::Transform* part = touchLock.Owner().GetTransform().Find("rotateButton");
    ASSERT_NE(part, nullptr);
    engine::SceneObject& rotate = part->Owner();
    engine::PointerEvent press;
    EXPECT_FALSE(
        engine::EventSystem::Send(rotate, press, &engine::PointerDownHandler::OnPointerDown))
        << "handlers of a hidden panel do not take presses";
    touchLock.Owner().SetActive(true);
    ASSERT_TRUE(
        engine::EventSystem::Send(rotate, press, &engine::PointerDownHandler::OnPointerDown));
    EXPECT_TRUE(touchLock.isRotating);
    engine::EventSystem::Send(rotate, press, &engine::PointerUpHandler::OnPointerUp);
    EXPECT_FALSE(touchLock.isRotating);
    engine::EventSystem::Send(rotate, press, &engine::PointerDownHandler::OnPointerDown);
    // The panel is hidden while the control is held and no release is ever sent, so hiding alone
    // has to stop the turning. Otherwise the lock would still be turning when the panel next
    // opened.
    touchLock.Owner().SetActive(false);
    EXPECT_FALSE(touchLock.isRotating) << "it lets go when the panel hides";
    // Puts the keyboard back as SetUp left it, so TearDown finds the usual state.
    keyboard.Attach(engine);
}

TEST_F(LevelOneDoorUnlockTest, UsingTheDoorWithALockPickStartsAnAttempt) {
    door->OnIntraction();
    EXPECT_EQ(canvas->currentSelectedDoor.Get(), door);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(lock->currentItem, lockPick);
    EXPECT_FALSE(lock->isUnlocked);
    EXPECT_TRUE(door->isLocked);
    EXPECT_TRUE(HasPick()) << "the pick is used up only when the attempt ends";
}

TEST_F(LevelOneDoorUnlockTest, WithoutALockPickTheDoorStaysShut) {
    // The only pick is taken out first, so using the door must neither select it nor open the
    // panel.
    ASSERT_TRUE(Bag().RemoveSingleItem(lockPick));
    door->OnIntraction();
    EXPECT_FALSE(canvas->currentSelectedDoor);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(door->isLocked);
}

TEST_F(LevelOneDoorUnlockTest, TurningTheLockOpenOpensTheDoor) {
    // Half of the 1800 pixel width puts the pointer at 900. Together with the sweet spot of 90 set
    // below, this holds the pick where the lock can turn all the way.
    pointer.SetPosition(kWidth / 2.0f, 500.0f);
    door->OnIntraction();
    // Set after the door is used, so that starting the attempt cannot replace it with another
    // angle.
    lock->sweetspotAngle = 90.0f;
    // Selects a button of the panel, so that the empty selection checked after the win shows that
    // winning cleared it.
    events->SetSelected(&PanelPart("cancelBtn"));
    keyboard.SetKey("a", true);
    // Brackets the opening: with the key held the door is still locked at 32.5 s and must be open
    // by 33.5 s.
    Seconds(32.5f);
    EXPECT_TRUE(door->isLocked);
    Seconds(1.0f);

    EXPECT_TRUE(lock->isUnlocked);
    EXPECT_TRUE(lock->anim->IsInState("Win"));
    EXPECT_EQ(events->CurrentSelection(), nullptr);
    EXPECT_FALSE(door->isLocked);
    EXPECT_TRUE(door->isOpened);
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(Card().nameTxt->text, "Door - Opened");
    EXPECT_FALSE(canvas->currentSelectedDoor);
    EXPECT_FALSE(HasPick()) << "the pick is used up by the win";
    Seconds(0.5f);
    EXPECT_FALSE(PanelShown());
}

TEST_F(LevelOneDoorUnlockTest, CancellingUsesUpThePickAndLeavesTheDoorLocked) {
    door->OnIntraction();
    // Goes through the button's own click event, so the wiring to CancelUnlockDoorLvl1 is tested
    // along with the cancel itself.
    PanelPart("cancelBtn").GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(canvas->currentSelectedDoor);
    // The selection is cleared at once, but the animator needs a frame before it reports the new
    // state.
    Frames(1);
    EXPECT_TRUE(lock->anim->IsInState("Deactivate"));
    EXPECT_FALSE(HasPick()) << "a cancelled attempt costs a pick like a won one";
    EXPECT_TRUE(door->isLocked);
    EXPECT_FALSE(door->isOpened);
    // Brackets the closing animation: the panel is still up after 0.35 s and gone after a further
    // 0.2 s, so it must not vanish at the moment of the cancel.
    Seconds(0.35f);
    EXPECT_TRUE(PanelShown());
    Seconds(0.2f);
    EXPECT_FALSE(PanelShown());

    // A report of success with no door selected only ends the mini-game.
    canvas->UnlockSuccessfulLvl1Door();
    EXPECT_TRUE(door->isLocked);
    EXPECT_FALSE(door->isOpened);
}

}  // namespace
}  // namespace game::test
