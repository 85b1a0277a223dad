/*
 * Plays the pause menu through its real input paths, with Escape coming from the keyboard and taps
 * resolved from screen positions by the event system, in the loaded GamePlay scene with the player
 * on foot. Pausing is judged by what it does to shared state: the time scale, the scaled clock,
 * mouse look and the player's input. These must come back when the player resumes, and the clock
 * must also run again on the way to the main menu.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/SingletonManager.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/ui/PauseMenuHandler.h"
#include "game/ui/SettingPanelHandler.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

// The gameplay scene on foot, with a keyboard, a mouse and the event system the host gives it.
class PauseMenuTest : public ContentFixture {
protected:
    void SetUp() override {
        keyboard_.Attach(engine_);
        mouse_.Attach(engine_);
        ASSERT_TRUE(engine_.Scenes().LoadSceneNow("GamePlay"));
        RunFrame();
        GetOutOfTheCar();
        menu_ = engine_.FindObjectOfType<game::PauseMenuHandler>();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use menu_ and its panel without checking them again.
        ASSERT_TRUE(menu_ && menu_->pauseMenuPnl);
    }
    // The devices are members of this class and are destroyed before the engine in the base
    // fixture, so they are detached while both sides still exist.
    void TearDown() override {
        mouse_.Detach();
        keyboard_.Detach();
    }

    // One frame sees the key down and the next sees it up, so two calls in a row count as two
    // separate presses.
    void PressEscape() {
        keyboard_.SetKey("escape", true);
        RunFrame();
        keyboard_.SetKey("escape", false);
        RunFrame();
    }
    // A tap at the middle of the named button, through the event system.
    void Tap(const std::string& name) {
        engine::SceneObject* button = nullptr;
        // The search starts at the parent of the menu's object, so it also reaches panels beside
        // the menu, such as the settings with their closeBtn.
        for (engine::RectTransform* rect : menu_->Owner()
                                               .GetTransform()
                                               .Parent()
                                               ->Owner()
                                               .GetComponentsInChildren<engine::RectTransform>()) {
            if (rect->Owner().Name() == name && rect->Owner().ActiveInHierarchy())
                button = &rect->Owner();
        }
        // This assertion leaves Tap but not the calling test, which goes on with its next line.
        ASSERT_NE(button, nullptr) << name;
        const glm::vec2 at = button->GetComponent<engine::RectTransform>()->WorldRect().Center();
        events_.PointerDown(engine::EventSystem::kScriptPointer, at);
        events_.PointerUp(engine::EventSystem::kScriptPointer, at);
        RunFrame();
    }
    [[nodiscard]] static game::FPSControllerNewInputs& Player() {
        return *game::SingletonManager::Instance->mainPlayer->fpsController;
    }

    engine::Keyboard keyboard_;
    engine::Mouse mouse_;
    engine::EventSystem events_{engine_};
    game::PauseMenuHandler* menu_ = nullptr;
};

TEST_F(PauseMenuTest, EscStopsTheClockAndFreesTheMouseUntilResumed) {
    EXPECT_TRUE(mouse_.LookAllowed());
    PressEscape();
    EXPECT_TRUE(menu_->IsPaused());
    EXPECT_TRUE(menu_->pauseMenuPnl->ActiveSelf());
    EXPECT_EQ(engine_.GetTime().TimeScale(), 0.0f);
    EXPECT_FALSE(mouse_.LookAllowed());
    EXPECT_TRUE(Player().InputPaused());
    const double frozen = engine_.GetTime().ScaledTime();
    for (int i = 0; i < 8; ++i) RunFrame();
    // An exact comparison is right here: at a time scale of 0 the eight frames add nothing to the
    // scaled clock.
    EXPECT_EQ(engine_.GetTime().ScaledTime(), frozen);

    // The settings open over it, and closing them brings the menu back.
    Tap("pauseSettingsBtn");
    const game::SettingPanelHandler& settings =
        *game::SingletonManager::Instance->canvasManager->settingPnlHandler;
    EXPECT_TRUE(settings.Owner().ActiveSelf());
    EXPECT_FALSE(menu_->pauseMenuPnl->ActiveSelf());
    Tap("closeBtn");
    EXPECT_TRUE(menu_->pauseMenuPnl->ActiveSelf());
    // Visiting the settings hides the menu for a while but does not end the pause.
    EXPECT_TRUE(menu_->IsPaused());

    Tap("resumeBtn");
    EXPECT_FALSE(menu_->IsPaused());
    EXPECT_FALSE(menu_->pauseMenuPnl->ActiveSelf());
    EXPECT_EQ(engine_.GetTime().TimeScale(), 1.0f);
    EXPECT_TRUE(mouse_.LookAllowed());
    EXPECT_FALSE(Player().InputPaused());
    RunFrame();
    EXPECT_GT(engine_.GetTime().ScaledTime(), frozen);

    // Esc again closes it too.
    PressEscape();
    // The press above pauses again and this one resumes.
    PressEscape();
    EXPECT_FALSE(menu_->IsPaused());
    EXPECT_EQ(engine_.GetTime().TimeScale(), 1.0f);
}

TEST_F(PauseMenuTest, TheMenuQuitsOrGoesBackToTheMainMenuWithTheClockRunning) {
    PressEscape();
    Tap("quitBtn");
    // Quitting is only a request that the application reads later, so the scene is still there for
    // the next tap.
    EXPECT_TRUE(app_.QuitRequested());

    Tap("pauseMainMenuBtn");
    EXPECT_EQ(engine_.GetTime().TimeScale(), 1.0f);
    // The wait is measured in scaled time, which would never reach its goal if the clock were
    // still stopped.
    RunUntil(engine_.GetTime().ScaledTime() + 6.0);
    EXPECT_EQ(SceneName(), "MainMenu");
}

}  // namespace
}  // namespace content::test
