/*
 * Checks when a sound player may play, which pitch it picks and how its volume moves through
 * fades. Stored preference levels decide whether effects or music are muted, and the source's
 * volume, pitch and playing state show the outcome. NewSfx builds a player, with a callback that
 * sets its fields, and Frames advances the fades in steps of a tenth of a second. Play and Stop
 * already take the first fade step themselves, so the expected volumes run one step ahead of the
 * number of frames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "game/audio/PlaySfx.h"
#include "tests/game/audio/SoundFixture.h"

namespace game::test {
namespace {

constexpr float kTolerance = 1e-5f;

using PlaySfxTest = SoundFixture;

TEST_F(PlaySfxTest, StoredLevelOfZeroOrLessMutesOnlyItsOwnKind) {
    struct Case {
        // Empty means that the key is never written, which differs from a stored zero.
        std::optional<float> sounds;
        std::optional<float> musics;
        bool isMusic;
        bool plays;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false, true},  // a fresh install plays everything
        {std::nullopt, std::nullopt, true, true},
        {0.0f, 0.5f, false, false},  // effects off...
        {0.0f, 0.5f, true, true},    // ...while the music goes on
        {1.0f, 0.0f, true, false},
        {1.0f, 0.0f, false, true},
        {-0.5f, 1.0f, false, false},
        {0.01f, 1.0f, false, true},
    };
    for (const Case& c : cases) {
        // Clearing the store keeps levels from an earlier case from standing in for the ones this
        // case leaves unset.
        prefs_.DeleteAll();
        if (c.sounds) prefs_.SetFloat("Sounds", *c.sounds);
        if (c.musics) prefs_.SetFloat("Musics", *c.musics);
        PlaySfx& sfx = NewSfx();
        sfx.Play(c.isMusic);
        EXPECT_EQ(sfx.source->IsPlaying(), c.plays)
            << "sounds " << c.sounds.value_or(1) << " musics " << c.musics.value_or(1) << " music "
            << c.isMusic;
    }

    // Without a preferences store both kinds count as full.
    prefs_.SetFloat("Sounds", 0.0f);
    // Effects were muted just before the store is removed, so hearing one shows that the old level
    // is not remembered.
    engine_.Systems().Remove<engine::Preferences>();
    PlaySfx& sfx = NewSfx();
    sfx.Play(false);
    EXPECT_TRUE(sfx.source->IsPlaying());
}

TEST_F(PlaySfxTest, EveryPlayPicksAFreshPitchInRange) {
    // Both ways of starting are covered, because a fading start must pick a new pitch as well.
    for (const bool fade : {false, true}) {
        PlaySfx& sfx = NewSfx("sfx", false, [fade](PlaySfx& s) {
            s.minPitch = 0.9f;
            s.maxPitch = 1.1f;
            s.UseInFadeEffect = fade;
        });
        std::set<float> pitches;
        // The starting bounds lie outside the pitch range, so the first draw replaces both.
        float low = 2.0f;
        float high = 0.0f;
        for (int i = 0; i < 200; ++i) {
            sfx.Play(false);
            const float pitch = sfx.source->Pitch();
            ASSERT_GE(pitch, 0.9f) << fade;
            ASSERT_LE(pitch, 1.1f) << fade;
            pitches.insert(pitch);
            low = std::min(low, pitch);
            high = std::max(high, pitch);
        }
        // A few draws may coincide, so 200 different values are not demanded. The outer bounds
        // cover a tenth of the range at each end, and with even draws the chance that 200 of them
        // all miss one end is below one in a billion.
        EXPECT_GT(pitches.size(), 190u) << fade;
        EXPECT_LT(low, 0.92f) << fade;
        EXPECT_GT(high, 1.08f) << fade;
    }
}

TEST_F(PlaySfxTest, FadeInRisesAtFullLevelPerFadeTimeAndEndsExactlyThere) {
    Frames(1);
    PlaySfx& sfx = NewSfx("music", true, [](PlaySfx& s) {
        s.defaultVolume = 0.5f;
        s.fadeInTime = 1.0f;
        s.UseInFadeEffect = true;
    });
    // The source starts at full level, so the low volume after Play shows that the fade itself
    // begins from silence.
    sfx.source->SetVolume(0.5f);
    sfx.Play(true);
    // From silence, raised already in the frame it starts: 0.5 per second, 0.05 a frame.
    EXPECT_TRUE(sfx.source->IsPlaying());
    EXPECT_NEAR(sfx.source->Volume(), 0.05f, kTolerance);
    for (int frame = 1; frame < 9; ++frame) {
        Frames(1);
        EXPECT_NEAR(sfx.source->Volume(), 0.05f * static_cast<float>(frame + 1), kTolerance)
            << frame;
        EXPECT_TRUE(FadeRunning(sfx)) << frame;
    }
    // The loop ended at 0.45. One more step reaches 0.5, and the second frame leaves room for
    // rounding.
    Frames(2);
    // Exact equality shows that the fade finishes on the level itself instead of a rounded sum of
    // steps.
    EXPECT_EQ(sfx.source->Volume(), 0.5f);
    EXPECT_FALSE(FadeRunning(sfx));
    EXPECT_TRUE(sfx.source->IsPlaying());
}

TEST_F(PlaySfxTest, FadeOutLowersToSilenceThenStopsAndRestoresTheLevel) {
    Frames(1);
    PlaySfx& sfx = NewSfx("music", true, [](PlaySfx& s) {
        s.defaultVolume = 0.8f;
        s.fadeOutTime = 2.0f;
        s.UseOutFadeEffect = true;
    });
    sfx.Play(true);
    sfx.Stop();
    // Fading 0.8 over 2 seconds takes off 0.04 per frame. Stop takes the first step, so the volume
    // reads 0.76 on the first pass and 0.04 on the last, with the clip still playing.
    for (int frame = 0; frame < 19; ++frame) {
        EXPECT_NEAR(sfx.source->Volume(), 0.8f - 0.04f * static_cast<float>(frame + 1), 1e-4f)
            << frame;
        EXPECT_TRUE(sfx.source->IsPlaying()) << frame;
        Frames(1);
    }
    Frames(1);
    EXPECT_FALSE(sfx.source->IsPlaying());
    // The level comes back once the clip has stopped, ready for the next Play.
    EXPECT_EQ(sfx.source->Volume(), 0.8f);
    EXPECT_FALSE(FadeRunning(sfx));
}

TEST_F(PlaySfxTest, PlayAndStopCancelTheFadeInProgress) {
    Frames(1);
    // A fade-out left running would stop the clip that Play just started.
    PlaySfx& outOnly = NewSfx("outOnly", true, [](PlaySfx& s) { s.UseOutFadeEffect = true; });
    outOnly.Play(false);
    outOnly.Stop();
    Frames(5);
    ASSERT_LT(outOnly.source->Volume(), 0.6f);
    outOnly.Play(false);
    EXPECT_EQ(outOnly.source->Volume(), 1.0f);
    // Three seconds are longer than the cancelled fade would have needed to reach silence and stop
    // the clip.
    Frames(30);
    EXPECT_TRUE(outOnly.source->IsPlaying());
    EXPECT_EQ(outOnly.source->Volume(), 1.0f);

    // A Stop part-way through a fade-in fades out from where it got to.
    PlaySfx& both = NewSfx("both", true, [](PlaySfx& s) {
        s.UseInFadeEffect = true;
        s.UseOutFadeEffect = true;
    });
    both.Play(true);
    Frames(3);
    both.Stop();
    // Play and three frames raise the volume to 0.4, and Stop takes off the first 0.1 at once.
    // Starting from full level would give 0.9 instead.
    EXPECT_NEAR(both.source->Volume(), 0.3f, kTolerance);
    Frames(2);
    EXPECT_NEAR(both.source->Volume(), 0.1f, kTolerance);
    Frames(2);
    EXPECT_FALSE(both.source->IsPlaying());
    EXPECT_EQ(both.source->Volume(), 1.0f);

    // InstantStop cuts a fade-in short for good.
    both.Play(true);
    both.InstantStop();
    // Long enough for a fade-in left running to show itself by changing the volume.
    Frames(20);
    EXPECT_FALSE(both.source->IsPlaying());
    EXPECT_FALSE(FadeRunning(both));
    EXPECT_EQ(both.source->Volume(), 1.0f);
}

TEST_F(PlaySfxTest, StoppingASilentSourceNeedsNoFade) {
    PlaySfx& sfx = NewSfx("music", true, [](PlaySfx& s) { s.UseOutFadeEffect = true; });
    // The player was never started, so there is nothing to fade and the level must stay untouched.
    sfx.Stop();
    EXPECT_FALSE(FadeRunning(sfx));
    EXPECT_EQ(sfx.source->Volume(), 1.0f);
}

TEST_F(PlaySfxTest, LevelIsOwnVolumeTimesPlayerVolumeAndHoldsThroughFades) {
    PlaySfx& sfx = NewSfx("music", true, [](PlaySfx& s) {
        s.defaultVolume = 0.8f;
        s.BaseVolume = 0.5f;
        s.UseInFadeEffect = true;
        s.UseOutFadeEffect = true;
    });
    EXPECT_NEAR(sfx.source->Volume(), 0.4f, kTolerance) << "set when enabled";
    // Being enabled again does not make it quieter each time.
    for (int i = 0; i < 3; ++i) {
        sfx.Owner().SetActive(false);
        sfx.Owner().SetActive(true);
    }
    EXPECT_NEAR(sfx.source->Volume(), 0.4f, kTolerance);
    // The product 0.8 * 0.5 goes to the source only. Writing it back to this field would halve the
    // volume at each enabling.
    EXPECT_EQ(sfx.defaultVolume, 0.8f);

    // A slider moved during a fade-in sets where it ends, and a fade-out restores it.
    Frames(1);
    sfx.Play(true);
    Frames(2);
    // The fade has reached about 0.12 here, still below the new end of 0.8 * 0.25 = 0.2, so it
    // goes on rising to that.
    sfx.AssignVolume(0.25f);
    EXPECT_EQ(sfx.BaseVolume, 0.25f);
    Frames(30);
    EXPECT_NEAR(sfx.source->Volume(), 0.2f, kTolerance);
    sfx.Stop();
    Frames(30);
    EXPECT_FALSE(sfx.source->IsPlaying());
    EXPECT_NEAR(sfx.source->Volume(), 0.2f, kTolerance);
}

TEST_F(PlaySfxTest, PlayOnAwakePlaysAsAnEffectWhenEnabled) {
    PlaySfx& sfx = NewSfx("sfx", false, [](PlaySfx& s) { s.playOnAwake = true; });
    EXPECT_TRUE(sfx.source->IsPlaying());

    sfx.Owner().SetActive(false);
    // The levels change while the object is inactive, so that enabling it again is what reads
    // them. Music stays at full level to show that only the effects level is consulted.
    prefs_.SetFloat("Sounds", 0.0f);
    prefs_.SetFloat("Musics", 1.0f);
    sfx.Owner().SetActive(true);
    EXPECT_FALSE(sfx.source->IsPlaying()) << "an effect, so the effects level rules";
}

}  // namespace
}  // namespace game::test
