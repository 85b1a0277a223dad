/*
 * Takes the sleep panel through its whole use: aiming at a bed and pressing F opens it, its
 * buttons choose an hour, the sleep button runs the clock fast until then, and closing returns the
 * view and controls to the player. SetUp builds this on the driving world, and the helpers act as
 * the player would, by key and by touches on named parts. The checks read the panel's texts, the
 * clock and the cameras. Tests that open the panel again first run 150 frames after closing, so
 * that the view is back with the player.
 */
#include "game/time/SleepPanelHandler.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "content/SleepPanel.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/frame/CameraBlendEventHandler.h"
#include "game/frame/GameTypes.h"
#include "game/time/LightingManager.h"
#include "game/time/SleepTriggerHandler.h"
#include "game/world/InteractionLayer.h"
#include "tests/content/TestCanvas.h"
#include "tests/game/ui/DrivingFixture.h"

namespace game {
namespace {

// The driving world with the clock at a tenth of a game hour per second, the player on foot
// facing a bed with the bedroom camera beside it, the game's sleep panel on a screen overlay
// that takes touches through the interface's event system, and the camera blends' handler.
class SleepPanelTest : public test::DrivingFixture {
protected:
    static constexpr float kSpeedOfTime = 0.1f;
    // One frame's advance of the clock while sleeping, in hours.
    static constexpr float kSleepStep = kSpeedOfTime * 30.0f * kDelta;

    void SetUp() override {
        RegisterGameTypes(engine_.Types());
        screen_.SetSize(1280, 720);
        engine_.Systems().Add(screen_);
        StartInCity();
        // Fetched after StartInCity, so that the clock, the bed and the panel go into the scene it
        // leaves active.
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        clock_ = &scene.CreateObject("lightingManager").AddComponent<LightingManager>();
        clock_->SpeedOfTime = kSpeedOfTime;
        clock_->Preset = std::make_shared<LightingPreset>();
        SingletonManager::Instance->lightingManager = clock_;

        Canvas().SwitchToPlayer();
        const glm::vec3 feet = Position();
        bed_ = &Block(scene, "Bed", feet + glm::vec3(0.0f, -0.8f, 2.0f), {1.6f, 0.4f, 2.0f});
        // The layer and the trigger component go together: UseBed depends on both for its look and
        // key press to reach the panel.
        bed_->SetLayer(InteractionLayer::Index());
        bed_->AddComponent<SleepTriggerHandler>();
        bedroom_ = &scene.CreateObject("bedroomCam");
        bedroom_->AddComponent<engine::VirtualCamera>().priority = 30;
        // Inactive until the panel switches it on through cameraObj, so its active flag tells the
        // tests whether the bedroom is in view.
        bedroom_->SetActive(false);

        panel_ = &content::BuildSleepPanel(scene, ::test::MakeCanvas(scene, "HUD"));
        panel_->cameraObj = bedroom_;
        Canvas().sleepPanelHandler = panel_;
        // Gives the controls back once the view has eased back to the player.
        scene.CreateObject("cameraBlendEventHandler").AddComponent<CameraBlendEventHandler>();
        Run(150);  // the view comes back from the car
    }

    // Aims at the bed and uses it, as the player does.
    void UseBed(float hours) {
        // The hour is set before the panel opens, because opening takes the target from the clock
        // and drops the minutes: 7:20 gives 7:00.
        clock_->SetTimeValue(hours);
        Controller().LookTowards(bed_->GetTransform().Position());
        // The new aim gets two frames to take effect before the key is pressed.
        Run(2);
        Tap("f");
    }
    // Presses and releases at the centre of the named part with no frame between, and the button's
    // action has run by the time this returns. A missing part fails the test, but the assertion
    // leaves only this helper, so the calling test carries on.
    void TapOn(const std::string& name) {
        engine::SceneObject* part = engine_.Find(name);
        ASSERT_NE(part, nullptr) << name;
        const glm::vec2 at = part->GetComponent<engine::RectTransform>()->WorldRect().Center();
        events_.PointerDown(engine::EventSystem::kScriptPointer, at);
        events_.PointerUp(engine::EventSystem::kScriptPointer, at);
    }
    void TapTimes(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) TapOn(name);
    }
    [[nodiscard]] bool PanelShown() const { return panel_->Owner().ActiveSelf(); }
    [[nodiscard]] std::string Target() const { return panel_->changerTimerTxt->text; }
    [[nodiscard]] std::string Label() const { return panel_->sleepBtnTxt->text; }
    // Runs frames while the clock sleeps, at most a day and a half's worth; whether it came
    // round midnight on the way.
    bool SleepUntilAwake() {
        bool pastMidnight = false;
        // Ends the loop if the clock never leaves its fast run. 36 hours is well above the longest
        // case, which sleeps from 7:20 round to 7:00, or 23 hours 40 minutes.
        const int limit = static_cast<int>(36.0f / kSleepStep);
        for (int frame = 0; frame < limit && clock_->IsSpeedRun; ++frame) {
            // The hour only falls from one frame to the next when it wraps from 24 to 0, so a
            // smaller value after the frame means midnight has passed. The result is kept for the
            // rest of the loop.
            const float before = clock_->TimeOfDay;
            Run(1);
            pastMidnight = pastMidnight || clock_->TimeOfDay < before;
        }
        return pastMidnight;
    }

    engine::Screen screen_;
    engine::EventSystem events_{engine_};
    LightingManager* clock_ = nullptr;
    engine::SceneObject* bed_ = nullptr;
    engine::SceneObject* bedroom_ = nullptr;
    SleepPanelHandler* panel_ = nullptr;
};

TEST_F(SleepPanelTest, UsingTheBedShowsTheBedroomWithTheClocksHourAsTheTarget) {
    UseBed(7.0f + 20.0f / 60.0f);
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(bedroom_->ActiveSelf());
    EXPECT_EQ(SingletonManager::Instance->mainCamBrain->defaultBlend.style,
              engine::CameraBlendStyle::Cut);
    EXPECT_EQ(OnFootControls().alpha, 0.0f) << "the on-foot controls are hidden";
    EXPECT_FALSE(Controller().fpsModel->ActiveSelf());
    // The panel's texts and the dial are read after a frame has run with the panel open.
    Run(1);
    EXPECT_EQ(Target(), "7:00");
    EXPECT_EQ(Label(), "Sleep");
    // The current time has a leading zero and the target has none: "07:20" beside "7:00".
    EXPECT_EQ(panel_->currentTimeTxt->text, "07:20");
    // The dial shows the share of the day gone by: 7:20 is about 7.33 / 24, or 0.31.
    EXPECT_NEAR(panel_->dayNightFillImg->FillAmount(), clock_->TimeOfDay / 24.0f, 1e-4f);
}

TEST_F(SleepPanelTest, TheTargetStepsRoundTheClock) {
    struct Case {
        float hours;
        const char* button;
        std::vector<std::string> shown;
    };
    // The lists start one tap from the opening target: 22:30 opens at 22:00, so the first tap up
    // shows 23:00, and 1:30 opens at 1:00, so the first tap down shows 0:00. Midnight reads 24:00
    // on the way up and 0:00 on the way down.
    const Case cases[] = {
        // Up past 24:00 comes 1:00; down from 0:00 comes 23:00.
        {22.5f, "sleepHourUpBtn", {"23:00", "24:00", "1:00", "2:00"}},
        {1.5f, "sleepHourDownBtn", {"0:00", "23:00", "22:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        UseBed(c.hours);
        Run(1);
        for (const std::string& expected : c.shown) {
            TapOn(c.button);
            EXPECT_EQ(Target(), expected);
        }
        TapOn("sleepCloseBtn");
        // The next case uses the bed again, which needs the view and the controls back with the
        // player first.
        Run(150);
    }
}

TEST_F(SleepPanelTest, SleepRunsTheClockFastUntilTheTargetHour) {
    struct Case {
        float hours;
        int stepsUp;
        float wakesAt;
        bool overMidnight;
    };
    // The steps count from the hour without its minutes. Eight up from 22:00 pass 23:00, 24:00 and
    // 1:00 and end at 6:00; three up from 10:00 give 13:00 on the same day.
    const Case cases[] = {
        // Minutes past the target hour: a whole day round to it.
        {7.0f + 20.0f / 60.0f, 0, 7.0f, true},
        {22.0f + 40.0f / 60.0f, 8, 6.0f, true},
        {10.0f, 3, 13.0f, false},
        // 24:00 is midnight.
        {23.5f, 1, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        UseBed(c.hours);
        Run(1);
        TapTimes("sleepHourUpBtn", c.stepsUp);
        TapOn("sleepBtn");
        EXPECT_EQ(Label(), "Stop");
        EXPECT_TRUE(clock_->IsSpeedRun);
        EXPECT_EQ(SleepUntilAwake(), c.overMidnight);
        EXPECT_FALSE(clock_->IsSpeedRun);
        EXPECT_EQ(Label(), "Sleep");
        EXPECT_GE(clock_->TimeOfDay, c.wakesAt);
        // The clock moves in whole frames, so it wakes on the hour or slightly after it. Two
        // sleeping frames are the most it may overshoot.
        EXPECT_LT(clock_->TimeOfDay, c.wakesAt + 2.0f * kSleepStep);
        EXPECT_TRUE(PanelShown()) << "waking leaves the panel open";
        TapOn("sleepCloseBtn");
        Run(150);
    }
}

TEST_F(SleepPanelTest, StopAndClosingGiveTheClockItsNormalSpeedAndEveryCloseRunsTheHook) {
    int closes = 0;
    Canvas().AssignOnSleepPnlCloseAction([&closes] { ++closes; });
    UseBed(12.0f);
    Run(1);
    // One step down from 12:00 makes the target 11:00, almost a full day ahead, so neither of the
    // ten-frame sleeps below can end by itself.
    TapOn("sleepHourDownBtn");
    TapOn("sleepBtn");
    Run(10);
    TapOn("sleepBtn");
    EXPECT_FALSE(clock_->IsSpeedRun);
    EXPECT_EQ(Label(), "Sleep");
    const float stopped = clock_->TimeOfDay;
    Run(60);
    // Sixty frames at normal speed add 0.1 * 60 * kDelta hours; a clock still running fast would
    // gain thirty times as much.
    EXPECT_NEAR(clock_->TimeOfDay, stopped + kSpeedOfTime * 60.0f * kDelta, 1e-4f);

    TapOn("sleepBtn");
    Run(10);
    TapOn("sleepCloseBtn");
    EXPECT_FALSE(clock_->IsSpeedRun);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(bedroom_->ActiveSelf());
    EXPECT_EQ(SingletonManager::Instance->mainCamBrain->defaultBlend.style,
              engine::CameraBlendStyle::EaseInOut);
    // Stopping the sleep earlier did not count: only closing the panel runs the hook.
    EXPECT_EQ(closes, 1);
    Run(150);
    EXPECT_EQ(OnFootControls().alpha, 1.0f) << "back with the view";

    // The hook is not assigned again before this second opening, so a second count shows that
    // closing does not clear it.
    UseBed(12.5f);
    TapOn("sleepCloseBtn");
    EXPECT_EQ(closes, 2) << "the hook stays set";
}

TEST_F(SleepPanelTest, WithTheClockStoppedSleepOnlyChangesTheLabel) {
    clock_->IsRun = false;
    UseBed(21.5f);
    Run(1);
    TapOn("sleepBtn");
    EXPECT_EQ(Label(), "Stop");
    Run(120);
    // The target is 21:00 and the clock stands at 21:30, so sleep would have to go round midnight
    // to reach it. A stopped clock never does, and only a second tap ends the wait.
    EXPECT_FLOAT_EQ(clock_->TimeOfDay, 21.5f);
    EXPECT_EQ(Label(), "Stop") << "it waits for a clock that does not move";
    TapOn("sleepBtn");
    EXPECT_EQ(Label(), "Sleep");
}

}  // namespace
}  // namespace game
