/*
 * Drives the mission runner frame by frame in the fixture's small scene and watches what it leaves
 * behind: the stored mission number, the current task index, the active mission roots, the clock
 * and the free-play object. Loading the scene stands for starting the game, and the first mission
 * begins in the frame after it, not during the load. Stored progress and tasksPerMission therefore
 * have to be set before Start(), while flags on tasks are set between Start() and the first frame.
 * A second Start() builds new objects, so tasks are looked up again afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/missions/MissionFixture.h"

namespace game::test {
namespace {

using engine::LogLevel;

class MissionRunnerTest : public MissionFixture {
protected:
    // Ends every task of the mission, one after another, as each comes up.
    void FinishMission(int mission) {
        // A task is released only once it has started, so the tasks are seen to run in order. The
        // wait is capped at five frames, which turns a runner that is stuck into a failure instead
        // of a hang.
        for (int t = 0; t < tasksPerMission; ++t) {
            for (int frame = 0; frame < 5 && Task(mission, t).startFrames.empty(); ++frame)
                Frames(1);
            // A fatal failure leaves only this helper; the calling test carries on with its own
            // checks.
            ASSERT_FALSE(Task(mission, t).startFrames.empty()) << "task " << t;
            Task(mission, t).done = true;
        }
        // Gives the runner time to notice the last task's end, store the progress and move on to
        // the next mission or to free play.
        Frames(2);
    }
};

TEST_F(MissionRunnerTest, AFreshInstallStartsTheFirstMissionWithTheClockStopped) {
    engine::LogCapture log;
    Start();
    Frames(1);
    EXPECT_FALSE(Clock().isRun);
    EXPECT_TRUE(At("Mission0").ActiveSelf());
    EXPECT_FALSE(At("Mission1").ActiveSelf());
    EXPECT_EQ(Task(0, 0).startFrames.size(), 1u);
    EXPECT_TRUE(Task(0, 1).startFrames.empty());
    EXPECT_EQ(Handler().CurrentTaskIndex(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Mission Start: 0"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Starting Task: Mission0/Task0"));
    EXPECT_FALSE(prefs_.HasKey("CurrentMission")) << "written only when a mission ends";
}

TEST_F(MissionRunnerTest, AMissionLeftHalfwayStartsAgainFromItsFirstTask) {
    // Missions count from zero, so 2 is the last of the fixture's three.
    prefs_.SetInt("CurrentMission", 2);
    Start();
    Frames(1);
    Task(2, 0).done = true;
    Frames(3);
    ASSERT_EQ(Handler().CurrentTaskIndex(), 1);
    EXPECT_TRUE(At("Mission2").ActiveSelf());
    EXPECT_FALSE(At("Mission0").ActiveSelf()) << "earlier missions' roots are not shown";

    Start();  // the player quits and comes back
    Frames(1);
    EXPECT_EQ(Stored(), 2);
    // This is the task of the newly built scene, whose list began empty; the start from before the
    // reload is not in it.
    EXPECT_EQ(Task(2, 0).startFrames.size(), 1u) << "a fresh start of the mission's first task";
    EXPECT_EQ(Handler().CurrentTaskIndex(), 0);
}

TEST_F(MissionRunnerTest, MissionsChainAndTheLastOneLeadsIntoFreePlayForGood) {
    // Starting at the second mission covers both kinds of ending: one that leads to another
    // mission and one that closes the story.
    prefs_.SetInt("CurrentMission", 1);
    engine::LogCapture log;
    Start();
    Frames(1);
    FinishMission(1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Mission Complete: 1"));
    EXPECT_EQ(Stored(), 2);
    ASSERT_EQ(Task(2, 0).startFrames.size(), 1u) << "the next mission starts at once";
    EXPECT_TRUE(At("Mission1").ActiveSelf()) << "a finished mission's root stays as it is";
    EXPECT_TRUE(Manager().AllMissionsNotCompleted());
    EXPECT_FALSE(Clock().isRun);

    FinishMission(2);
    EXPECT_EQ(Stored(), 3) << "the mission count";
    EXPECT_FALSE(Manager().AllMissionsNotCompleted());
    // Finished roots stay active from mission to mission and are put away together only when the
    // story ends.
    for (const char* root : {"Mission0", "Mission1", "Mission2"})
        EXPECT_FALSE(At(root).ActiveSelf()) << root;
    EXPECT_TRUE(At("FreePlayGate").ActiveSelf());
    EXPECT_TRUE(Clock().isRun);
    EXPECT_EQ(Handler().CurrentTask(), nullptr);

    // The stored 3 equals the mission count, so this load goes straight to free play, and the task
    // index stays at -1 because no mission begins.
    Start();
    Frames(3);
    EXPECT_TRUE(Task(0, 0).startFrames.empty());
    EXPECT_EQ(Handler().CurrentTaskIndex(), -1);
    EXPECT_TRUE(At("FreePlayGate").ActiveSelf());
    EXPECT_TRUE(Clock().isRun);
}

TEST_F(MissionRunnerTest, ANegativeStoredMissionStartsTheStoryFromItsFirstMission) {
    prefs_.SetInt("CurrentMission", -4);
    engine::LogCapture log;
    Start();
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"CurrentMission\" is -4"));
    FinishMission(0);
    // The bad value is replaced by the first mission's index, not counted on from: -4 would
    // otherwise have become -3.
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(Task(1, 0).startFrames.size(), 1u);
}

TEST_F(MissionRunnerTest, AtLeastOneFramePassesBetweenTwoTasksThatEndAtOnce) {
    tasksPerMission = 3;
    Start();
    // The tasks exist once the scene is loaded but none has run yet, so the flag is in place for
    // the very first start.
    for (int t = 0; t < 3; ++t) Task(0, t).instant = true;
    Frames(6);
    ASSERT_EQ(Task(0, 2).startFrames.size(), 1u);
    // An instant task never suspends, so the frame in between has to come from the runner. Without
    // it all three would start in the same frame.
    EXPECT_GT(Task(0, 1).startFrames[0], Task(0, 0).startFrames[0]);
    EXPECT_GT(Task(0, 2).startFrames[0], Task(0, 1).startFrames[0]);
    EXPECT_EQ(Stored(), 1);
}

TEST_F(MissionRunnerTest, RestartTaskRunsTheCurrentMissionAgainFromItsFirstTask) {
    engine::LogCapture log;
    Start();
    Frames(1);
    Task(0, 0).done = true;
    Frames(3);
    ASSERT_EQ(Handler().CurrentTaskIndex(), 1);
    Handler().RestartTask();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Restarting Current Task..."));
    // No frame has run since the call, so the restart happens within RestartTask itself, up to and
    // including the first task's start.
    EXPECT_EQ(Handler().CurrentTaskIndex(), 0);
    EXPECT_EQ(Task(0, 0).startFrames.size(), 2u);
    Task(0, 1).done = true;
    Frames(3);
    EXPECT_EQ(Handler().CurrentTaskIndex(), 0) << "the replaced run is gone";
}

TEST_F(MissionRunnerTest, CutscenesFrameATaskAndEachEndsWithTheDayLoopPlaying) {
    tasksPerMission = 1;
    Start();
    ScriptedTask& task = Task(0, 0);
    engine::SceneObject& opening = Cutscene("Opening", 1.0f);
    task.hasStartingCutscene = true;
    task.startCutscene = &opening;
    task.hasEndingCutscene = true;  // flagged, but no object: skipped
    // Music has to be playing beforehand, or the later check that the cut-scene silences it would
    // pass for nothing.
    SoundCollection::PlayMusic(SoundId::GamePlaySuspenceBG);
    ASSERT_TRUE(Playing(suspenseLoop_));

    Frames(1);
    EXPECT_TRUE(opening.ActiveSelf());
    EXPECT_TRUE(opening.GetComponent<engine::TimelineDirector>()->IsPlaying());
    EXPECT_FALSE(Playing(suspenseLoop_)) << "a cut-scene stops every background loop";
    EXPECT_TRUE(task.startFrames.empty());
    const std::uint64_t started = Frame();

    while (task.startFrames.empty() && Frame() < started + 20) Frames(1);
    // One second is expected to take about ten frames, with one frame of leeway for where the
    // count starts.
    EXPECT_NEAR(static_cast<double>(Frame() - started), 10.0, 1.0) << "its director's second";
    EXPECT_FALSE(opening.ActiveSelf());
    // The day loop plays even though the suspense loop was on before: the earlier music is not
    // resumed.
    EXPECT_TRUE(Playing(dayLoop_));

    task.done = true;
    Frames(3);
    EXPECT_EQ(Stored(), 1) << "the missing ending cut-scene held nothing up";
}

TEST_F(MissionRunnerTest, ACutsceneWithoutADirectorWarnsAndLastsOneFrame) {
    tasksPerMission = 1;
    Start();
    ScriptedTask& task = Task(0, 0);
    // A negative length makes the fixture leave the director out.
    engine::SceneObject& still = Cutscene("Still", -1.0f);
    task.hasStartingCutscene = true;
    task.startCutscene = &still;
    engine::LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Still' has no timeline director"));
    EXPECT_TRUE(still.ActiveSelf());
    // Hiding the object and starting the task both fall in this second frame, so the cut-scene's
    // end costs no extra one.
    Frames(1);
    EXPECT_FALSE(still.ActiveSelf());
    EXPECT_EQ(task.startFrames.size(), 1u);
    EXPECT_TRUE(Playing(dayLoop_));
}

}  // namespace
}  // namespace game::test
