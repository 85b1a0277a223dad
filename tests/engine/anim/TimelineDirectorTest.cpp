/*
 * Runs a timeline director inside a real engine and checks poses, activation clips, markers and
 * stop notices. The fixture puts the director and its two target objects in the active scene;
 * tests then either set the time and evaluate by hand, or play and step fixed frames. Marker
 * callbacks and the stopped notice append to one shared journal, so comparing that list checks
 * what ran and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/TimelineDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A power of two, so frame times add up exactly.
constexpr float kDelta = 1.0f / 64.0f;

class TimelineDirectorTest : public ::testing::Test {
protected:
    TimelineDirectorTest() {
        Scene& scene = engine.Scenes().ActiveScene();
        director = &scene.CreateObject("Cutscene").AddComponent<TimelineDirector>();
        mover = &scene.CreateObject("Mover");
        shot = &scene.CreateObject("Shot");
        director->stopped.Add([this] { journal.push_back("stopped"); });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kDelta);
    }
    // The closure keeps its own copy of the name, because it runs frames later, when the caller's
    // temporary string is gone.
    void Mark(float time, const std::string& name) {
        director->AddMarker({time, name, [this, name] { journal.push_back(name); }});
    }

    // Declared before the engine and so destroyed after it: a callback that ran during engine
    // teardown would still find the journal alive.
    std::vector<std::string> journal;
    Engine engine;
    // These three point into the scene and are not owned here; they are good only as long as the
    // engine keeps the objects.
    TimelineDirector* director = nullptr;
    SceneObject* mover = nullptr;
    SceneObject* shot = nullptr;
};

TEST_F(TimelineDirectorTest, TransformKeysInterpolateAndHoldAtTheEnds) {
    // Keys given out of order; the ease shapes the way from a key to the next.
    ASSERT_TRUE(director->AddTransformTrack(
        {mover,
         {{2.0f, {4, 0, 0}, Ease::Linear},
          {1.0f, {0, 0, 0}, Ease::Linear},
          {3.0f, {4, 2, 0}, Ease::InOut}},
         {{1.0f, {0, 0, 0}, Ease::InOut}, {3.0f, {0, 90, 0}, Ease::Linear}}}));
    // The length comes from the latest key, 3.0, although the position key listed first is at 2.0.
    EXPECT_FLOAT_EQ(director->Duration(), 3.0f);
    // The yaw shows that the ease of the earlier key shapes a span. At 1.5 the way from 1 to 3 is
    // 0.25 done, and 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, times 90 is 14.0625. The Linear of the
    // last key would give 22.5. At 2.5 the same curve gives 0.84375 * 90 = 75.9375.
    struct Case {
        float time;
        glm::vec3 position;
        float yaw;
    };
    const Case cases[] = {
        {0.0f, {0, 0, 0}, 0.0f},      // before the first key
        {1.5f, {2, 0, 0}, 14.0625f},  // linear position; eased yaw a quarter in: 0.15625
        {2.0f, {4, 0, 0}, 45.0f},     // on a key; eased yaw halfway
        {2.5f, {4, 1, 0}, 75.9375f}, {3.0f, {4, 2, 0}, 90.0f},  // last key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        director->SetCurrentTime(c.time);
        // No frame runs in this test, so the pose has to be asked for by hand.
        director->Evaluate();
        const Transform& transform = mover->GetTransform();
        EXPECT_NEAR(glm::distance(transform.LocalPosition(), c.position), 0.0f, 1e-4f);
        EXPECT_NEAR(transform.LocalEulerAngles().y, c.yaw, 1e-2f);
    }
    // A time past the end is clamped to the duration.
    director->SetCurrentTime(10.0f);
    EXPECT_FLOAT_EQ(director->CurrentTime(), 3.0f);
}

TEST_F(TimelineDirectorTest, PlaybackAdvancesWithScaledTimeAndStopsAtTheEnd) {
    director->AddTransformTrack({mover, {{.time = 0.0f}, {.time = 1.0f, .value = {6, 0, 0}}}, {}});
    director->Play();
    EXPECT_TRUE(director->IsPlaying());
    // 32 / 64 = 0.5 s, halfway between the keys, hence x = 3.
    Frames(32);
    EXPECT_FLOAT_EQ(director->CurrentTime(), 0.5f);
    EXPECT_FLOAT_EQ(mover->GetTransform().LocalPosition().x, 3.0f);

    engine.GetTime().SetTimeScale(0.0f);
    // Frames still run at scale zero, but each advances the timeline by nothing.
    Frames(10);
    EXPECT_FLOAT_EQ(director->CurrentTime(), 0.5f);
    engine.GetTime().SetTimeScale(1.0f);

    director->Pause();
    Frames(10);
    EXPECT_EQ(director->State(), PlayState::Paused);
    EXPECT_FLOAT_EQ(director->CurrentTime(), 0.5f);
    director->Play();
    // 32 frames lead from 0.5 to the end at 1.0; the last one is to spare.
    Frames(33);
    // The end pose is applied, then playback stops and rewinds.
    EXPECT_EQ(director->State(), PlayState::Stopped);
    EXPECT_FLOAT_EQ(director->CurrentTime(), 0.0f);
    EXPECT_FLOAT_EQ(mover->GetTransform().LocalPosition().x, 6.0f);
    // A single entry also proves that the pause above sent no stopped notice.
    EXPECT_EQ(journal, std::vector<std::string>{"stopped"});
}

TEST_F(TimelineDirectorTest, ActivationTrackShowsItsObjectBetweenItsTimes) {
    director->AddActivation({shot, 0.5f, 1.0f});
    director->AddActivation({shot, 1.5f, 2.0f});
    director->Play();
    EXPECT_FALSE(shot->ActiveSelf());  // applied at once
    struct Step {
        int frames;
        bool active;
    };
    // Frame n is at n / 64 s: 0.5 at 32, 1.0 at 64 (the end is outside the clip), 1.5 at 96.
    for (const Step step :
         {Step{31, false}, Step{1, true}, Step{31, true}, Step{1, false}, Step{32, true}}) {
        // The counts add up, so the checks fall on frames 31, 32, 63, 64 and 96: just before the
        // first clip, on its start, on its last frame, on its end and on the second clip's start.
        Frames(step.frames);
        SCOPED_TRACE(director->CurrentTime());
        EXPECT_EQ(shot->ActiveSelf(), step.active);
    }
    // Stopping leaves every activation target inactive.
    director->Stop();
    EXPECT_FALSE(shot->ActiveSelf());
}

TEST_F(TimelineDirectorTest, MarkersFireOncePerPlayback) {
    Mark(0.0f, "start");
    Mark(0.5f, "a");
    Mark(0.5f, "b");
    Mark(1.0f, "end");
    director->Play();
    // 45 frames reach about 0.70 s, past "a" and "b". After the pause, 20 more pass 1.0, and the
    // journal must not show the first three markers again.
    Frames(45);
    director->Pause();
    Frames(5);
    director->Play();
    Frames(20);
    // Markers at the same time fire in the order they were added, and one at the very end still
    // fires before the stopped notice.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "a", "b", "end", "stopped"}));

    // A new playback fires them again; a jump skips those it passes over.
    journal.clear();
    director->SetCurrentTime(0.75f);
    director->Play();
    // From 0.75, 16 frames reach the end, so 20 are enough.
    Frames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"end", "stopped"}));
}

TEST_F(TimelineDirectorTest, MarkerThatStopsPlaybackEndsThePass) {
    // Stops the director from inside its own marker pass. "after" is due at the same moment and
    // must still not fire.
    director->AddMarker({0.25f, "cut", [this] { director->Stop(); }});
    Mark(0.25f, "after");
    Mark(0.9f, "late");
    director->Play();
    // 60 frames come to 0.9375 s, past "late" at 0.9, so that marker would show up had playback
    // gone on.
    Frames(60);
    EXPECT_EQ(journal, std::vector<std::string>{"stopped"});
    EXPECT_FALSE(director->IsPlaying());
}

TEST_F(TimelineDirectorTest, StoppedNoticeOnlyForARunningDirector) {
    director->SetDuration(1.0f);
    director->Stop();
    EXPECT_TRUE(journal.empty());
    director->Play();
    director->Pause();
    // A paused director counts as running, so stopping it does send the notice.
    director->Stop();
    EXPECT_EQ(journal, std::vector<std::string>{"stopped"});
    // An empty timeline of no length ends on its first frame.
    director->SetDuration(0.0f);
    director->Play();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"stopped", "stopped"}));
}

TEST_F(TimelineDirectorTest, BadTracksAreRefused) {
    LogCapture log;
    EXPECT_FALSE(director->AddTransformTrack({nullptr, {{.time = 0.0f}}, {}}));
    EXPECT_FALSE(director->AddTransformTrack({mover, {{.time = -1.0f}}, {}}));
    EXPECT_FALSE(director->AddActivation({shot, 2.0f, 1.0f}));
    EXPECT_FALSE(director->AddMarker({-0.5f, "early", nullptr}));
    // A refused entry must leave no trace, and that includes the length of the timeline.
    EXPECT_FLOAT_EQ(director->Duration(), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "activation clip"));
}

TEST_F(TimelineDirectorTest, DestroyedTargetIsSkipped) {
    director->AddTransformTrack({mover, {{.time = 0.0f}, {.time = 1.0f, .value = {1, 0, 0}}}, {}});
    director->AddActivation({shot, 0.0f, 1.0f});
    engine.Destroy(*mover);
    engine.Destroy(*shot);
    // From here on mover and shot may dangle, so the test looks at the journal alone.
    Frames(1);
    director->Play();
    // 70 frames outlast the one-second tracks; the notice shows that the timeline ran to its end
    // without its targets.
    Frames(70);
    EXPECT_EQ(journal, std::vector<std::string>{"stopped"});
}

}  // namespace
}  // namespace engine
