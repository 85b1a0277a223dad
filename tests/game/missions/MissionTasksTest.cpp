/*
 * Runs single mission tasks on their own and checks their effect on the display, the cut-scene
 * objects and the location pointer. Each test loads the scene, creates a task in it, sets its
 * fields and hands its routine to the engine through Begin(), then steps quarter-second frames
 * while Running() holds. The display's parts come from the canvas manager of the loaded scene, so
 * Start() has to precede all of this. No mission runs meanwhile, so nothing else starts a task.
 */
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/items/Item.h"
#include "game/missions/IRentAThugBoard.h"
#include "game/missions/Task_CutsceneStatusChanger.h"
#include "game/missions/Task_LocationIconEnableForMissionItem.h"
#include "game/missions/Task_ScreenFade.h"
#include "game/missions/Task_SleepPnlCloseAction.h"
#include "tests/game/missions/MissionFixture.h"

namespace game::test {
namespace {

// A quarter of a second a frame, so the fades' times add up exactly.
constexpr float kQuarter = 0.25f;

// The rent-a-thug board as far as the missions see it: one item for job 2.
class StubBoard : public engine::Component, public IRentAThugBoard {
public:
    engine::Ref<Item> item;
    Item* GetCurrentMissionCollectableItem(int current) override {
        // Any other job yields null, which is the case the task has to answer with a warning.
        return current == 2 ? item.Get() : nullptr;
    }
};

// Single tasks run on their own, in the runner's scene past its story (no mission runs).
class MissionTasksTest : public MissionFixture {
protected:
    // 99 is past the fixture's three missions, so the manager goes to free play. It is stored in
    // the constructor because the load in Start() comes later.
    MissionTasksTest() { prefs_.SetInt("CurrentMission", 99); }

    template <class T>
    T& NewTask(const char* name) {
        return engine_.Scenes().ActiveScene().CreateObject(name).AddComponent<T>();
    }
    // Starts the task's routine as the runner would and reports whether it is still running.
    bool Begin(MissionTask& task) {
        // The routine runs up to its first wait inside this call, so its first effects can be
        // checked right after Begin(), and a task with nothing to wait for is already over.
        handle_ = task.StartRoutine(task.ExecuteTask());
        return Running();
    }
    [[nodiscard]] bool Running() { return engine_.Routines().IsRunning(handle_); }
    void Quarter() { engine_.RunFrame(kQuarter); }
    [[nodiscard]] engine::Image& Fade() { return *CanvasManager::Current()->fadeImg; }

    // Holds the latest task only: after another Begin(), Running() speaks of the new one.
    engine::RoutineHandle handle_;
};

struct FadeCase {
    const char* name;
    bool fadeIn;
    float duration;
    // The alpha once the task has started, then after each frame it still runs.
    std::vector<float> alphas;
    float endAlpha;
    bool endShown;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const FadeCase& c, std::ostream* out) { *out << c.name; }
};

class ScreenFade : public MissionTasksTest, public testing::WithParamInterface<FadeCase> {};

TEST_P(ScreenFade, StepsTheAlphaByTheFrameTimeAndEndsShownOnlyWhenBlack) {
    const FadeCase& c = GetParam();
    Start();
    Quarter();
    auto& task = NewTask<Task_ScreenFade>("fade");
    task.fadeIn = c.fadeIn;
    task.fadeDuration = c.duration;
    std::vector<float> alphas;
    // The first entry is taken before any further frame, so it shows the step made on starting.
    // The last value is recorded too, because the routine ends one frame after reaching it.
    for (bool running = Begin(task); running; running = Running()) {
        alphas.push_back(Fade().color.a);
        // Stops a fade that never ends from looping forever; the longest case records four values.
        ASSERT_LT(alphas.size(), 10u);
        Quarter();
    }
    // Exact comparison is sound here because quarters have exact binary values.
    EXPECT_EQ(alphas, c.alphas);
    EXPECT_FLOAT_EQ(Fade().color.a, c.endAlpha);
    // A fully transparent image is switched off, while a black one has to stay active to cover the
    // screen.
    EXPECT_EQ(Fade().Owner().ActiveSelf(), c.endShown);
    EXPECT_EQ(glm::vec3(Fade().color), glm::vec3(0.0f)) << "only the alpha changes";
}

// One second at 0.25 a frame makes four steps. The image starts at alpha 0.5, yet the first values
// are 0.75 and 0.25, so a fade sets out from full black or full transparency and not from what it
// finds. A zero or negative duration records nothing and goes straight to the end value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenFade,
    testing::Values(FadeCase{"FromBlack", false, 1.0f, {0.75f, 0.5f, 0.25f, 0.0f}, 0.0f, false},
                    FadeCase{"ToBlack", true, 1.0f, {0.25f, 0.5f, 0.75f, 1.0f}, 1.0f, true},
                    FadeCase{"ToBlackAtOnce", true, 0.0f, {}, 1.0f, true},
                    FadeCase{"FromBlackAtOnce", false, -1.0f, {}, 0.0f, false}),
    [](const testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

TEST_F(MissionTasksTest, ACutscenePlayedByATaskStaysShownUntilATaskHidesIt) {
    Start();
    Quarter();
    engine::SceneObject& cut = Cutscene("Cut", 1.0f);
    auto& show = NewTask<Task_CutsceneStatusChanger>("show");
    show.cutscenePlayable = cut.GetComponent<engine::TimelineDirector>();
    show.cutsceneStatus = true;
    ASSERT_TRUE(Begin(show));
    EXPECT_TRUE(cut.ActiveSelf());
    EXPECT_TRUE(show.cutscenePlayable->IsPlaying());
    int frames = 0;
    // The cap keeps a cut-scene that never finishes from hanging the test.
    while (Running() && frames < 10) {
        Quarter();
        ++frames;
    }
    EXPECT_EQ(frames, 4) << "the director's second";
    EXPECT_TRUE(cut.ActiveSelf());

    auto& hide = NewTask<Task_CutsceneStatusChanger>("hide");
    // cutsceneStatus keeps its default here, which is the hiding case.
    hide.cutscenePlayable = show.cutscenePlayable;
    EXPECT_FALSE(Begin(hide)) << "hidden at once";
    EXPECT_FALSE(cut.ActiveSelf());
}

TEST_F(MissionTasksTest, TheSleepTaskWaitsForThePanelToCloseAndLeavesTheHookInstalled) {
    Start();
    // The display's sleep panel offers its close to the task.
    CanvasManager& display = *CanvasManager::Current();
    auto& task = NewTask<Task_SleepPnlCloseAction>("sleepTask");
    ASSERT_TRUE(Begin(task));
    Quarter();
    EXPECT_TRUE(Running());
    display.CloseSleepPnl();
    // Closing the panel only sets the flag through the installed hook; the task needs a frame to
    // see it and finish.
    Quarter();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(static_cast<bool>(display.onSleepPnlCloseAction));
    EXPECT_FALSE(Begin(task)) << "the flag stays set: a second run ends at once";
}

TEST_F(MissionTasksTest, TheJobItemTaskPointsAtTheItemOfTheJobUnderWay) {
    Start();
    engine::Scene& scene = engine_.Scenes().ActiveScene();
    engine::SceneObject& board = scene.CreateObject("board");
    // An inactive board makes sure that the task's search also covers inactive objects.
    board.SetActive(false);  // the board's panel is closed
    auto& jobs = board.AddComponent<StubBoard>();
    jobs.item = &scene.CreateObject("jobItem").AddComponent<Item>();
    auto& task = NewTask<Task_LocationIconEnableForMissionItem>("pointer");
    engine::SceneObject& pointer = *CanvasManager::Current()->locationIconObj;

    engine::LogCapture log;
    // No job has been stored yet, so the task falls back to job 0.
    Begin(task);
    EXPECT_FALSE(pointer.ActiveSelf()) << "job 0 has no item";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No item of rent-a-thug job 0"));
    prefs_.SetInt("RentAThugMission", 2);
    // The same task runs again and now finds job 2, so the stored job is read on each run and not
    // kept from the first.
    Begin(task);
    EXPECT_TRUE(pointer.ActiveSelf());
}

}  // namespace
}  // namespace game::test
