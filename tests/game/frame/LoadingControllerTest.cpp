#include "game/frame/LoadingController.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/TaskPool.h"
#include "game/frame/MainThreadQueue.h"

namespace game {
namespace {

// A loading screen with a bar and a tip line, and (unless left out) the main-thread queue, as the
// splash scene has them.
void BuildLoadingScene(engine::Scene& scene, bool withQueue) {
    engine::SceneObject& root = scene.CreateObject("LoadingController");
    auto& loading = root.AddComponent<LoadingController>();
    engine::SceneObject& panel = scene.CreateObject("loadingPnl", &root.GetTransform());
    panel.SetActive(false);
    loading.loadingPnl = &panel;
    loading.loadingFillImg =
        &scene.CreateObject("loadingFillImg", &root.GetTransform()).AddComponent<engine::Image>();
    loading.tipTxt =
        &scene.CreateObject("tipTxt", &root.GetTransform()).AddComponent<engine::Text>();
    if (withQueue) scene.CreateObject("MainThreadQueue").AddComponent<MainThreadQueue>();
}

class LoadingControllerTest : public testing::Test {
protected:
    LoadingControllerTest() {
        MainThreadQueue::Reset();
        engine_.Systems().Add(pool_);
        engine_.Scenes().RegisterScene(
            "Loading", [](engine::Scene& scene) { BuildLoadingScene(scene, true); });
        engine_.Scenes().RegisterScene(
            "LoadingWithoutQueue", [](engine::Scene& scene) { BuildLoadingScene(scene, false); });
        engine_.Scenes().RegisterScene("Next", [](engine::Scene&) {});
    }
    ~LoadingControllerTest() override { MainThreadQueue::Reset(); }

    // Starts a run inside the next frame, as a first-frame step or a button would.
    void StartNextFrame(float duration, std::vector<LoadingController::StagedStep> steps) {
        hook_ = engine_.AddFrameHook(engine::FramePhase::Input, [this, duration, steps] {
            engine_.RemoveFrameHook(hook_);
            result_ = LoadingController::Instance->LoadingValuesHandling(duration, steps);
        });
    }
    // A step that records the frame its work ran in.
    LoadingController::StagedStep Recorder() {
        return [this] { ran_.push_back(engine_.GetTime().FrameCount()); };
    }
    [[nodiscard]] bool PanelShown() const {
        return LoadingController::Instance->loadingPnl->ActiveSelf();
    }
    [[nodiscard]] float Fill() const {
        return LoadingController::Instance->loadingFillImg->FillAmount();
    }
    // Runs frames until the run ends (or a generous time has passed); returns the frame it
    // ended in. Without a queue to wait for them, failing steps end whenever their worker gets
    // to them.
    std::uint64_t RunToEnd(float delta) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!(result_ && result_->IsDone()) && std::chrono::steady_clock::now() < deadline) {
            engine_.RunFrame(delta);
            std::this_thread::yield();
        }
        return engine_.GetTime().FrameCount();
    }

    engine::TaskPool pool_{2};
    engine::Engine engine_;
    engine::Engine::HookId hook_ = 0;
    std::optional<engine::AsyncResult<void>> result_;
    std::vector<std::uint64_t> ran_;
};

struct TimingCase {
    const char* name;
    float delta;
    int steps;
    // Frames the steps' work ran in, and the frame the screen was hidden in. The run starts in
    // frame 1 and lasts one second.
    std::vector<std::uint64_t> ran;
    std::uint64_t hidden;

    friend void PrintTo(const TimingCase& c, std::ostream* out) { *out << c.name; }
};

class LoadingTiming : public LoadingControllerTest,
                      public testing::WithParamInterface<TimingCase> {};

// Steps start as the bar reaches i / (n + 1); their work runs in the next frame's drain.
TEST_P(LoadingTiming, StartsStepsAtTheirThresholdsAndHidesOnceFull) {
    const TimingCase& c = GetParam();
    engine_.Scenes().LoadSceneNow("Loading");
    std::vector<LoadingController::StagedStep> steps;
    for (int i = 0; i < c.steps; ++i) steps.push_back(Recorder());
    StartNextFrame(1.0f, steps);

    for (std::uint64_t frame = 1; frame < c.hidden; ++frame) {
        engine_.RunFrame(c.delta);
        ASSERT_TRUE(PanelShown()) << "frame " << frame;
        EXPECT_FLOAT_EQ(Fill(), std::min(1.0f, c.delta * static_cast<float>(frame)))
            << "frame " << frame;
    }
    EXPECT_FALSE(result_->IsDone());
    engine_.RunFrame(c.delta);
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(ran_, c.ran);
    ASSERT_TRUE(result_->IsDone());
    EXPECT_TRUE(result_->await_resume().Ok());
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, LoadingTiming,
    testing::Values(
        // At eighths of the second: 0.5 is reached in frame 4.
        TimingCase{"OneStepAtAHalf", 0.125f, 1, {5}, 9},
        // 0.25, 0.5, 0.75.
        TimingCase{"ThreeSteps", 0.125f, 3, {3, 5, 7}, 9},
        // 0.2, 0.4, 0.6, 0.8: reached at 0.25, 0.5, 0.625 and 0.875.
        TimingCase{"FourSteps", 0.125f, 4, {3, 5, 6, 8}, 9},
        TimingCase{"NoStepsJustFills", 0.125f, 0, {}, 9},
        // Half a second a frame: frame 1 passes 0.25 and 0.5 but starts one step, frame 2 the
        // next; the last starts after the bar is full, and the screen waits for it. The run
        // began in frame 1's input phase, so that frame's drain already has the first step.
        TimingCase{"OneStepPerFrameWhenThresholdsAreCrossedTogether", 0.5f, 3, {1, 3, 4}, 4}),
    [](const testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

TEST_F(LoadingControllerTest, AStepThatLoadsASceneLeavesTheBarRunningOverTheNewScene) {
    engine_.Scenes().LoadSceneNow("Loading");
    StartNextFrame(1.0f, {[this] { engine_.Scenes().LoadScene("Next"); }});
    for (int frame = 1; frame <= 5; ++frame) engine_.RunFrame(0.125f);
    ASSERT_EQ(engine_.Scenes().ActiveScene().Name(), "Next") << "loaded in the frame after 0.5";
    ASSERT_TRUE(LoadingController::Instance) << "the loading screen is kept across loads";
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(Fill(), 0.625f);
    EXPECT_EQ(RunToEnd(0.125f), 9u);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(result_->await_resume().Ok());
}

TEST_F(LoadingControllerTest, ALaterCopyRemovesItselfAndTheFirstStaysInCharge) {
    engine_.Scenes().LoadSceneNow("Loading");
    LoadingController* first = LoadingController::Instance.Get();
    engine_.Scenes().LoadSceneNow("LoadingWithoutQueue");
    EXPECT_EQ(LoadingController::Instance.Get(), first);
    engine_.RunFrame(0.125f);
    EXPECT_EQ(engine_.FindObjectOfType<LoadingController>(true), first)
        << "the copy's object is gone";
}

struct FailureCase {
    const char* name;
    bool withQueue;
    bool withPool;
    std::string error;

    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class LoadingFailure : public LoadingControllerTest,
                       public testing::WithParamInterface<FailureCase> {};

TEST_P(LoadingFailure, EndsWithTheStepsErrorAndLeavesTheScreenUp) {
    const FailureCase& c = GetParam();
    engine::LogCapture log;
    engine_.Scenes().LoadSceneNow(c.withQueue ? "Loading" : "LoadingWithoutQueue");
    if (!c.withPool) engine_.Systems().Remove<engine::TaskPool>();
    StartNextFrame(0.5f, {Recorder(), Recorder()});
    RunToEnd(0.125f);

    ASSERT_TRUE(result_ && result_->IsDone());
    const engine::AsyncOutcome<void> outcome = result_->await_resume();
    EXPECT_FALSE(outcome.Ok());
    EXPECT_EQ(outcome.Error(), c.error);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
    EXPECT_TRUE(PanelShown()) << "the screen stays as it was";
    EXPECT_TRUE(ran_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, LoadingFailure,
    testing::Values(FailureCase{"NoMainThreadQueue", false, true,
                                std::string(MainThreadQueue::MissingInstanceError)},
                    FailureCase{"NoTaskPool", true, false,
                                "there is no task pool to run the loading step on"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
