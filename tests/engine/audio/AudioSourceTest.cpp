/*
 * Plays clips on a silent device and steps the engine at 60 frames a second, so positions follow
 * from the number of frames: 30 frames at pitch 1 are 0.5 s. Main clips and one-shots each hold
 * one of the device's limited voices, and the voice count shows what has ended, what waits and
 * what was pushed out. Clip lengths and frame counts are picked to land clearly on one side of an
 * ending.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// 1/60 has no exact binary form, so summed frame times drift slightly and positions are compared
// with some slack.
constexpr double kTolerance = 1e-4;

// A clip of `seconds` at 1000 frames a second: cheap, and its length is exact.
std::shared_ptr<const AudioClip> Clip(double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * 1000.0);
    return AudioClip::FromSamples("clip", std::vector<std::int16_t>(frames, 1000), 1, 1000);
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() { UseDevice(32); }

    void UseDevice(int voices) {
        // Without this the new device would be built while the old one is still attached to the
        // same engine.
        device.reset();
        device = std::make_unique<AudioDevice>(
            engine, AudioDevice::Settings{AudioDevice::Output::Silent, "", voices});
    }
    // The clip may be null for a source that is to play one-shots alone.
    AudioSource& NewSource(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        AudioSource& source =
            engine.Scenes().ActiveScene().CreateObject("speaker").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.SetLoop(loop);
        return source;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kFrame);
    }

    // Declared first so that the device, which is built on the engine, is destroyed before it.
    Engine engine;
    std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioSourceTest, SilentTimeFollowsRealFrameTimeTimesPitch) {
    // Audio runs on real time: slowing the game down does not slow sounds.
    engine.GetTime().SetTimeScale(0.25f);
    for (const float pitch : {1.0f, 0.5f, 2.0f}) {
        AudioSource& source = NewSource(Clip(4.0));
        source.SetPitch(pitch);
        source.Play();
        Frames(30);
        EXPECT_TRUE(source.IsPlaying()) << pitch;
        // 30 frames are 0.5 s of real time, so pitch 2 gives 1.0. Scaled time would give a quarter
        // of that.
        EXPECT_NEAR(source.Time(), 0.5 * pitch, kTolerance) << pitch;
        // A change of pitch applies from the next frame on.
        source.SetPitch(1.0f);
        Frames(30);
        // Only the new stretch runs at pitch 1: after pitch 2 the position is 1.0 + 0.5 = 1.5, not
        // recomputed for the whole run.
        EXPECT_NEAR(source.Time(), 0.5 * pitch + 0.5, kTolerance) << pitch;
        source.Stop();
    }
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndKeepsPlaying) {
    AudioSource& source = NewSource(Clip(1.0), true);
    source.Play();
    Frames(90);
    EXPECT_TRUE(source.IsPlaying());
    // 90 frames are 1.5 s, which wraps to 0.5 in a clip of one second.
    EXPECT_NEAR(source.Time(), 0.5, kTolerance);
    // Turning the loop off lets it run out at the end of the current pass.
    source.SetLoop(false);
    // This makes 119 frames, just short of the second pass's end at 120. Two more go one past it,
    // so rounding cannot decide the result.
    Frames(29);
    EXPECT_TRUE(source.IsPlaying());
    Frames(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ClipEndsAtItsLength) {
    AudioSource& source = NewSource(Clip(1.0));
    source.Play();
    Frames(59);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 59.0 / 60.0, kTolerance);
    Frames(2);
    EXPECT_FALSE(source.IsPlaying());
    // An ended clip goes back to exactly zero instead of resting at its length.
    EXPECT_EQ(source.Time(), 0.0);
    EXPECT_EQ(device->ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, OneShotEndsWithoutTouchingTheMainClip) {
    AudioSource& source = NewSource(Clip(0.25));
    source.PlayOneShot(Clip(0.25), 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);  // the position is the main clip's
    // 14 frames are 0.233 s, inside the 0.25 s clip; 16 are 0.267 s, beyond it.
    Frames(14);
    EXPECT_TRUE(source.IsPlaying());
    Frames(2);
    EXPECT_FALSE(source.IsPlaying());

    // Over a main clip, a one-shot comes and goes while the main clip plays on.
    AudioSource& music = NewSource(Clip(1.0), true);
    music.Play();
    music.PlayOneShot(Clip(0.1));
    music.PlayOneShot(Clip(0.1));
    // One voice for the main clip and one for each one-shot: they overlap and do not replace each
    // other.
    EXPECT_EQ(device->ActiveVoices(), 3);
    Frames(12);
    EXPECT_EQ(device->ActiveVoices(), 1);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Time(), 0.2, kTolerance);
}

TEST_F(AudioSourceTest, StopSilencesEverythingAndPlayRestartsFromTheStart) {
    AudioSource& source = NewSource(Clip(2.0));
    source.Play();
    source.PlayOneShot(Clip(2.0));
    Frames(30);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    EXPECT_EQ(device->ActiveVoices(), 0);

    source.Play();
    EXPECT_EQ(source.Time(), 0.0);
    Frames(6);
    EXPECT_NEAR(source.Time(), 0.1, kTolerance);
    // Play while playing restarts as well.
    source.Play();
    EXPECT_EQ(source.Time(), 0.0);
    // The restart must give up the earlier voice, or two would be counted here.
    EXPECT_EQ(device->ActiveVoices(), 1);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnPause) {
    AudioSource& source = NewSource(Clip(2.0));
    source.Play();
    Frames(30);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    Frames(60);
    EXPECT_NEAR(source.Time(), 0.5, kTolerance);
    // A one-shot on a paused source waits with it.
    source.PlayOneShot(Clip(0.1));
    Frames(12);
    // Twelve frames are 0.2 s, twice the one-shot's length, so a count of 2 proves that it did not
    // run while paused.
    EXPECT_EQ(device->ActiveVoices(), 2);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Frames(30);
    EXPECT_NEAR(source.Time(), 1.0, kTolerance);
    EXPECT_EQ(device->ActiveVoices(), 1);
}

TEST_F(AudioSourceTest, FullDeviceGivesTheOldestOneShotsVoiceFirst) {
    UseDevice(3);
    AudioSource& music = NewSource(Clip(5.0), true);
    AudioSource& effects = NewSource(nullptr);
    music.Play();
    effects.PlayOneShot(Clip(5.0));  // the oldest one-shot
    // Sets the two one-shots a frame apart in age, so there is a clear oldest.
    Frames(1);
    effects.PlayOneShot(Clip(5.0));
    AudioSource& late = NewSource(nullptr);
    late.PlayOneShot(Clip(5.0));
    // The music is older than either one-shot, yet it keeps its voice because one-shots give way
    // first.
    EXPECT_EQ(device->ActiveVoices(), 3);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(late.IsPlaying());

    // With no one-shots left to take, the oldest sound of all gives way.
    effects.Stop();
    late.Stop();
    AudioSource& second = NewSource(Clip(5.0));
    AudioSource& third = NewSource(Clip(5.0));
    AudioSource& fourth = NewSource(Clip(5.0));
    second.Play();
    third.Play();
    // Second and third filled the two free voices; this one needs a fourth, and the music is now
    // the oldest.
    fourth.Play();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_TRUE(third.IsPlaying());
    EXPECT_TRUE(fourth.IsPlaying());
    EXPECT_EQ(device->ActiveVoices(), 3);
}

TEST_F(AudioSourceTest, PlaysOnEnableAndStopsWhenDisabled) {
    AudioSource& source = NewSource(Clip(2.0));
    source.SetPlayOnEnable(true);
    // The source was enabled before the flag was set, so the first playback is started by hand.
    source.Play();
    Frames(30);
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device->ActiveVoices(), 0);
    source.Owner().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // Enabling starts again from zero; it does not resume at the 0.5 s reached before.
    EXPECT_EQ(source.Time(), 0.0);
}

TEST_F(AudioSourceTest, RefusalsAreWarnings) {
    AudioSource& source = NewSource(Clip(1.0));
    source.SetEnabled(false);
    {
        // Each capture has its own block, so a warning from an earlier step cannot satisfy a later
        // check.
        LogCapture log;
        source.Play();
        source.PlayOneShot(Clip(1.0));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled"));
    }
    source.SetEnabled(true);
    AudioSource& silent = NewSource(nullptr);
    {
        LogCapture log;
        silent.Play();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip"));
    }
    // The source outlives the device. It is enabled and has a clip, so the absent device is the
    // one reason left to refuse.
    device.reset();
    {
        LogCapture log;
        source.Play();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "no audio device"));
        EXPECT_FALSE(source.IsPlaying());
    }
}

}  // namespace
}  // namespace engine
