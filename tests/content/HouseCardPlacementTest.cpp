/*
 * Walks the player to a window and a door of the first house by script, then checks where the card
 * that comes up lies on the screen. Play() loads the game and runs the steps to their end;
 * ExpectClearCard() then projects the card through the main camera and compares its rectangle with
 * the view's edges and with the parts of the display. Play() has to come first, since the check
 * reads the scene and the view as the walk left them.
 */
#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/automation/BuiltInSteps.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/SnapshotWriter.h"
#include "engine/automation/StepTable.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/player/PlayerAutomation.h"
#include "game/ui/CanvasManager.h"
#include "game/world/HouseItemDetailHandler.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

// What a door's or window's card may never cover: the display's buttons and readouts on show, and
// the call's place (below), where a call may come up at any moment.
constexpr const char* kDisplayParts[] = {"coinsPnl",
                                         "playerInventoryBtn",
                                         "timePnl",
                                         "settingBtn",
                                         "menuBtn",
                                         "jumpBtnImg",
                                         "sprintBtnImg",
                                         "crouchBtnImg",
                                         "interactBtnImg",
                                         "handInventoryImg",
                                         "selectedToolBtnObj",
                                         "dropBtnObj",
                                         "joystickBase",
                                         "rewardedCarBtn"};

// Edges that only touch do not count: a rectangle ending at x = 100 and another starting at x =
// 100 do not overlap.
[[nodiscard]] bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The player walks up to House1's front window or door from the pickup and aims at it; the card
// that comes up must stay whole on the screen and off the display.
class HouseCardPlacementTest : public ContentFixture {
protected:
    // Plays `steps` on foot from the car's exit.
    void Play(const std::string& steps) {
        engine::StepTable table;
        engine::RegisterBuiltInSteps(table);
        // The writer needs a stream, but its text is not read here.
        std::ostringstream out;
        engine::SnapshotWriter snapshots(engine_, out);
        game::RegisterPlayerAutomation(engine_, table, snapshots);
        engine::Result<engine::Script> script = engine::Script::Parse(steps, "walk.jsonl", table);
        ASSERT_TRUE(script) << script.Error();
        engine_.Scenes().LoadSceneNow("GamePlay");
        RunFrame();
        GetOutOfTheCar();
        // The script's key steps need a keyboard on the engine. It is declared before the runner
        // and so outlives it.
        engine::Keyboard keyboard;
        keyboard.Attach(engine_);
        engine::ScriptRunner runner(std::move(*script), table);
        runner.Attach(engine_);
        // The cap must cover the longest script: the door's waits add up to 7.5 s, so 200 frames
        // are enough only if a frame lasts at least 7.5 / 200 = 0.0375 s. A longer walk needs a
        // higher cap.
        for (int i = 0; i < 200 && runner.GetState() == engine::ScriptRunner::State::Running; ++i)
            RunFrame();
        runner.Detach();
        keyboard.Detach();
        // A script that failed or ran into the cap is reported here, but this ends only Play();
        // the test still goes on to check the card.
        ASSERT_EQ(runner.GetState(), engine::ScriptRunner::State::Finished) << runner.Failure();
    }

    [[nodiscard]] static game::GameManager& Manager() {
        return *game::SingletonManager::Instance->gameManager;
    }

    // The shown card's rectangle on the screen, in pixels, y up as the display's.
    [[nodiscard]] static engine::UiRect CardOnScreen() {
        const engine::Camera& lens = *Manager().mainCamObj;
        const auto* rect =
            Manager().houseItemDetailsCanvas->Owner().GetComponent<engine::RectTransform>();
        // Starts inside out, so the first corner sets both ends. Corners at x = 300 and x = 700
        // then give min.x = 300 and max.x = 700.
        engine::UiRect onScreen{glm::vec2(1e9f), glm::vec2(-1e9f)};
        // The card stands in the world and may be seen at an angle, so its four corners are
        // projected one by one and the upright rectangle around them is taken. That is never
        // smaller than the card itself.
        for (const glm::vec3& corner : rect->WorldCorners()) {
            const glm::vec3 point = lens.WorldToScreenPoint(corner);
            // A point behind the eye has no meaningful place on the screen and would spoil the
            // rectangle.
            EXPECT_GT(point.z, 0.0f) << "a corner behind the eye";
            onScreen.min = glm::min(onScreen.min, glm::vec2(point));
            onScreen.max = glm::max(onScreen.max, glm::vec2(point));
        }
        return onScreen;
    }

    // The card is up with `title`, whole on the screen and off every part of the display on show
    // and the call's place.
    void ExpectClearCard(const std::string& title) {
        const game::HouseItemDetailHandler& card = *Manager().houseItemDetailsCanvas;
        ASSERT_TRUE(card.Owner().ActiveInHierarchy()) << "no card at " << title;
        EXPECT_EQ(card.nameTxt->text, title);
        const engine::UiRect onScreen = CardOnScreen();
        // Holds x, y, width and height, so the far edges are sums: x = 0 with a width of 1280 ends
        // at 1280.
        const glm::vec4 viewport = Manager().mainCamObj->PixelRect();
        EXPECT_GE(onScreen.min.x, viewport.x);
        EXPECT_GE(onScreen.min.y, viewport.y);
        EXPECT_LE(onScreen.max.x, viewport.x + viewport.z);
        EXPECT_LE(onScreen.max.y, viewport.y + viewport.w);
        int checked = 0;
        const auto expectClearOf = [&](const engine::SceneObject& part) {
            // Compared directly with the projected card, which works because the display's world
            // units are screen pixels.
            const engine::UiRect button = part.GetComponent<engine::RectTransform>()->WorldRect();
            ++checked;
            EXPECT_FALSE(Overlap(onScreen, button))
                << "the card (" << onScreen.min.x << ", " << onScreen.min.y << ")-("
                << onScreen.max.x << ", " << onScreen.max.y << ") covers " << part.Name() << " ("
                << button.min.x << ", " << button.min.y << ")-(" << button.max.x << ", "
                << button.max.y << ")";
        };
        for (const char* name : kDisplayParts) {
            const engine::SceneObject* part = engine_.Find(name);
            // A part that is missing or hidden is passed over without a failure; the count at the
            // end guards against too many of these.
            if (part && part->ActiveInHierarchy()) expectClearOf(*part);
        }
        const game::CanvasManager* display = game::CanvasManager::Current();
        ASSERT_TRUE(display && display->callPnl);
        // Checked even while the panel is hidden, unlike the parts above.
        expectClearOf(*display->callPnl);
        // The call's panel is one of the 8, so at least seven of the named parts must have been
        // found on show.
        EXPECT_GE(checked, 8) << "the display is not up";
    }
};

TEST_F(HouseCardPlacementTest, TheWindowCardStaysOffTheDisplayWithinTheCrowbarsReach) {
    // Walks towards the point in front of the window for 5.2 s, aims at it again while still
    // walking to correct the course over the last second, then stops. Only then does the view turn
    // to the window itself, with half a second for the card to come up.
    Play(R"({"do": "look_at", "target": "Window1/pos1"}
{"do": "key", "key": "w", "down": true}
{"do": "wait", "seconds": 5.2}
{"do": "look_at", "target": "Window1/pos1"}
{"do": "wait", "seconds": 1}
{"do": "key", "key": "w", "down": false}
{"do": "look_at", "target": "Window1"}
{"do": "wait", "seconds": 0.5}
)");
    ExpectClearCard("Window - Locked");
}

TEST_F(HouseCardPlacementTest, TheDoorCardStaysOffTheDisplayAtTheDoor) {
    // Walks straight at the door for 7 s, then aims at it again, because the direction to it has
    // changed from close by.
    Play(R"({"do": "look_at", "target": "House1/Door1Frame/Hinge/Door1"}
{"do": "key", "key": "w", "down": true}
{"do": "wait", "seconds": 7}
{"do": "key", "key": "w", "down": false}
{"do": "look_at", "target": "House1/Door1Frame/Hinge/Door1"}
{"do": "wait", "seconds": 0.5}
)");
    ExpectClearCard("Door - Locked");
}

}  // namespace
}  // namespace content::test
