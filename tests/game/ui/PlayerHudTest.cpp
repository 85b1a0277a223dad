/*
 * Checks the gameplay display after the scene has been loaded and run for one frame: that its
 * parts are wired to the canvas, that its buttons open their panels, that a drag on the left walks
 * the player, and that the developer overlay stays clear of the controls. All tests work from the
 * CanvasManager that SetUp takes from the singleton. Some press buttons directly through onClick,
 * while the drag goes through the event system and so also depends on layout and on what lies on
 * top.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/VirtualControls.h"
#include "engine/render/DevOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/frame/SingletonManager.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/items/PlayerInventoryUIHandler.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/LocationChangerPanelHandler.h"
#include "game/ui/SettingPanelHandler.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

// The gameplay scene's display as the game builds it, after its first frame, past the story's
// missions so that no mission task changes it.
class PlayerHudTest : public ContentFixture {
protected:
    static constexpr int kPastTheStory = 1000;

    void SetUp() override {
        // Stored before the scene is loaded, so that the mission number is already in place when
        // the scene starts up.
        prefs_.SetInt("CurrentMission", kPastTheStory);
        ASSERT_TRUE(engine_.Scenes().LoadSceneNow("GamePlay"));
        RunFrame();
        // A plain pointer to an object that belongs to the scene; it is fetched after the first
        // frame, and a null ends the test in SetUp.
        canvas = game::SingletonManager::Instance->canvasManager.Get();
        ASSERT_NE(canvas, nullptr);
    }

    // The button of that name under the display, active or not.
    [[nodiscard]] engine::Button* ButtonNamed(const std::string& name) const {
        // The argument true includes inactive objects, so a button inside a hidden panel is found
        // too. The first match wins, and a missing name gives null, which the callers assert on.
        for (engine::Button* button :
             canvas->mainCanvasObj->GetComponentsInChildren<engine::Button>(true)) {
            if (button->Owner().Name() == name) return button;
        }
        return nullptr;
    }

    game::CanvasManager* canvas = nullptr;
};

TEST_F(PlayerHudTest, EveryReadoutIsWiredAndNamedAsItsField) {
    struct Part {
        const char* name;
        const engine::SceneObject* object;
    };
    // Turns a reference to a component into the object that carries it. An unwired reference
    // becomes null instead of being dereferenced, so the loop below can report it by name.
    const auto owner = [](const auto& ref) -> const engine::SceneObject* {
        return ref ? &ref->Owner() : nullptr;
    };
    // The name is the field's own, odd spellings included, except for two handlers:
    // settingPnlHandler sits on "settingPnl" and locationChangerPanelHandler on
    // "locationChangerPnl". Renaming an object in the content without changing its entry here
    // fails the test.
    const Part parts[] = {
        {"totalCoinsTxt", owner(canvas->totalCoinsTxt)},
        {"playerInventoryFillImg", owner(canvas->playerInventoryFillImg)},
        {"playerInventoryTotalCashTxt", owner(canvas->playerInventoryTotalCashTxt)},
        {"crouchBtnImg", owner(canvas->crouchBtnImg)},
        {"jumpBtnImg", owner(canvas->jumpBtnImg)},
        {"interactBtnImg", owner(canvas->interactBtnImg)},
        {"sprintBtnImg", owner(canvas->sprintBtnImg)},
        {"dropBtnObj", canvas->dropBtnObj.Get()},
        {"callPnl", canvas->callPnl.Get()},
        {"pickCallButton", owner(canvas->pickCallButton)},
        {"callPnlDescription", owner(canvas->callPnlDescription)},
        {"callPnlAudioSource", owner(canvas->callPnlAudioSource)},
        {"locationIconObj", canvas->locationIconObj.Get()},
        {"fadeImg", owner(canvas->fadeImg)},
        {"timeImgFill", owner(canvas->timeImgFill)},
        {"timeTxt", owner(canvas->timeTxt)},
        {"loadCheckpointPnl", canvas->loadCheckpointPnl.Get()},
        {"loadCheckpointBtn", owner(canvas->loadCheckpointBtn)},
        {"joystick", owner(canvas->joystick)},
        {"coinsPartilce", owner(canvas->coinsPartilce)},
        {"inventoryCam", canvas->inventoryCam.Get()},
        {"playerInventoryUIHandler", owner(canvas->playerInventoryUIHandler)},
        {"inHandInventoryHandler", owner(canvas->inHandInventoryHandler)},
        {"settingPnl", owner(canvas->settingPnlHandler)},
        {"locationChangerPnl", owner(canvas->locationChangerPanelHandler)},
        {"handInventoryImg", owner(canvas->handInventoryImg)},
        {"selectedToolBtnObj", canvas->selectedToolBtnObj.Get()},
    };
    for (const Part& part : parts) {
        // Set before the null check so that a failure says which part is missing.
        SCOPED_TRACE(part.name);
        ASSERT_NE(part.object, nullptr);
        EXPECT_EQ(part.object->Name(), part.name);
    }
    // Hidden until something calls for them; the fade is clear and never takes a touch.
    EXPECT_FALSE(canvas->dropBtnObj->ActiveSelf());
    EXPECT_FALSE(canvas->callPnl->ActiveSelf());
    EXPECT_FALSE(canvas->pickCallButton->Owner().ActiveSelf());
    EXPECT_FALSE(canvas->locationIconObj->ActiveSelf());
    EXPECT_FALSE(canvas->loadCheckpointPnl->ActiveSelf());
    EXPECT_FLOAT_EQ(canvas->fadeImg->color.a, 0.0f);
    EXPECT_FALSE(canvas->fadeImg->receivesTouches);
    EXPECT_EQ(canvas->totalCoinsTxt->text, "$0");
}

TEST_F(PlayerHudTest, TheButtonsReachTheDisplay) {
    GetOutOfTheCar();
    engine::Button* bag = ButtonNamed("playerInventoryBtn");
    ASSERT_NE(bag, nullptr);
    // Invoking the event directly skips layout and raycasts, so this proves what the button is
    // connected to and not that a touch can reach it.
    bag->onClick.Invoke();
    EXPECT_TRUE(canvas->playerInventoryUIHandler->Owner().ActiveSelf());
    EXPECT_FALSE(canvas->playerCarActiveObjPnl->ActiveSelf());
    // The inventory is closed first, so the settings are opened from the ordinary display and not
    // on top of the bag.
    canvas->ClosePlayerInventory();

    engine::Button* settings = ButtonNamed("settingBtn");
    ASSERT_NE(settings, nullptr);
    settings->onClick.Invoke();
    EXPECT_TRUE(canvas->settingPnlHandler->Owner().ActiveSelf());
}

// On foot, a drag that begins anywhere on the free left half walks the player; the right half
// looks around.
TEST_F(PlayerHudTest, ADragOnTheFreeLeftHalfWalks) {
    // Local to this test, so it is attached before the drag and detached at the end, before it
    // goes out of scope while the engine lives on.
    engine::VirtualControls onScreen;
    onScreen.Attach(engine_);
    engine::EventSystem events(engine_);
    GetOutOfTheCar();
    const auto* controller = game::SingletonManager::Instance->mainPlayer->fpsController.Get();
    const glm::vec2 screen = engine::Screen::SizeOf(engine_);
    // Well away from the stick's own knob, high on the left.
    const glm::vec2 start(screen.x * 0.3f, screen.y * 0.6f);
    // Makes sure the press lands on the walking region and not on another control above it. On a
    // 1280 by 720 screen the point is (384, 432), with y counted upwards.
    ASSERT_EQ(events.Raycast(start)->Name(), "joystickZone");
    const glm::vec3 before = controller->GetTransform().Position();
    events.PointerDown(engine::EventSystem::kScriptPointer, start);
    // Moves the finger 80 units up from where it went down. The walk is read from this offset, so
    // the starting point itself does not matter as long as it lies in the zone.
    events.PointerMove(engine::EventSystem::kScriptPointer, start + glm::vec2(0.0f, 80.0f));
    // The finger is held still for several frames, because the player covers ground only as frames
    // pass.
    for (int i = 0; i < 8; ++i) RunFrame();
    EXPECT_GT(controller->movementInput.y, 0.5f) << "dragged up: forwards";
    EXPECT_GT(glm::distance(controller->GetTransform().Position(), before), 1.0f);
    events.PointerUp(engine::EventSystem::kScriptPointer, start + glm::vec2(0.0f, 80.0f));
    RunFrame();
    // Letting go must bring the input back to exactly zero, or the player would keep walking.
    EXPECT_EQ(controller->movementInput, glm::vec2(0.0f));
    onScreen.Detach();
}

// F3's developer overlay keeps to a part of the screen where neither the on-foot nor the driving
// controls, nor the clock gauge, are.
TEST_F(PlayerHudTest, TheDeveloperOverlayCoversNoControlOrGauge) {
    for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(1920, 1080)}) {
        engine::Screen size;
        size.SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // The screen size is supplied as an engine system for one round and removed at the end of
        // it, so that the next size can take its place.
        engine_.Systems().Add(size);
        RunFrame();  // the display lays itself out for the screen
        const engine::UiRect overlay = engine::DevOverlay::Area(screen);
        int checked = 0;
        // On-foot and driving controls are not shown together, so inactive parts are included with
        // true; this measures both sets whichever is on display.
        for (const engine::SceneObject* group :
             {canvas->playerControlPnlCanvas.Get(), canvas->carControlPnl.Get(),
              canvas->playerCarActiveObjPnl.Get(), &canvas->timeImgFill->Owner()}) {
            ASSERT_NE(group, nullptr);
            for (const engine::Graphic* part :
                 group->GetComponentsInChildren<engine::Graphic>(true)) {
                // The look and walk regions are clear: only what shows counts.
                if (part->color.a <= 0.0f) continue;
                const engine::UiRect rect =
                    part->GetComponent<engine::RectTransform>()->WorldRect();
                // Two rectangles are apart when one lies wholly to one side of the other on at
                // least one axis. Touching edges count as apart: a part starting at x = 400 clears
                // an overlay that ends at 400.
                const bool apart = rect.max.x <= overlay.min.x || rect.min.x >= overlay.max.x ||
                                   rect.max.y <= overlay.min.y || rect.min.y >= overlay.max.y;
                EXPECT_TRUE(apart) << part->Owner().Name() << " at " << screen.x;
                ++checked;
            }
        }
        // Guards against an empty success: without it the test would pass if the groups held no
        // visible graphics and nothing had been compared.
        EXPECT_GT(checked, 20);
        engine_.Systems().Remove<engine::Screen>();
    }
}

}  // namespace
}  // namespace content::test
