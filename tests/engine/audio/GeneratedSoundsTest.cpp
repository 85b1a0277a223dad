/*
 * Loads the generated sound files once for the whole suite and measures their samples. One test
 * checks that each clip exists, is loud enough, has a sensible length and differs from the others.
 * The other checks that looping clips join end to start without a jump. Both read a shared static
 * map from name to clip, in which a file that failed to load is a null entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFolder.h"

namespace engine {
namespace {

// What the game plays; the build synthesises each into SoundFolder().
const std::vector<std::string> kEffects = {"click",
                                           "window_break",
                                           "wood_break",
                                           "door",
                                           "window_sash",
                                           "drawer",
                                           "footstep_1",
                                           "footstep_2",
                                           "jump",
                                           "pick_up",
                                           "drop",
                                           "cash_register",
                                           "error",
                                           "attack",
                                           "voice_caught_male",
                                           "voice_caught_female",
                                           "voice_blocked_male",
                                           "voice_blocked_female",
                                           "voice_shop_greet_1",
                                           "voice_shop_greet_2",
                                           "voice_shop_greet_3",
                                           "voice_shop_sold_1",
                                           "voice_shop_sold_2",
                                           "voice_shop_nosale_1",
                                           "voice_shop_nosale_2",
                                           "lock_turn",
                                           "lock_click",
                                           "lock_open"};
// These get the seam test on top of the checks that apply to all sounds.
const std::vector<std::string> kLoops = {"phone_ring",      "police_siren", "music_main_menu",
                                         "music_day",       "music_night",  "music_suspense",
                                         "music_pawn_shop", "car_engine"};

// Root mean square as a share of full scale: samples that are all 16384 or -16384 give 0.5. The
// clip needs at least one sample, or this divides zero by zero.
double Rms(const AudioClip& clip) {
    double sum = 0.0;
    for (const std::int16_t sample : clip.Samples()) sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(clip.Samples().size())) / 32768.0;
}

// Correlation of the first seconds of two clips' first channels, from -1 to 1.
double Likeness(const AudioClip& a, const AudioClip& b) {
    const std::size_t frames = std::min({a.FrameCount(), b.FrameCount(), std::size_t{88200}});
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        // Samples are interleaved, so stepping by the channel count reads the first channel and
        // lets mono be compared with stereo.
        const double x = a.Samples()[i * a.Channels()];
        const double y = b.Samples()[i * b.Channels()];
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    // Dividing by both energies takes loudness out: a copy at half volume still scores 1. A silent
    // clip would make the divisor zero, so it counts as unlike.
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

class GeneratedSoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const auto* names : {&kEffects, &kLoops}) {
            for (const std::string& name : *names) {
                // A failed load is stored as null and does not stop the others; the tests then
                // report it by name.
                clips_[name] = AudioClip::LoadWav(SoundFolder() + "/" + name + ".wav");
            }
        }
    }
    // Frees the clips when the suite ends, not at static destruction.
    static void TearDownTestSuite() { clips_.clear(); }

    static std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

std::map<std::string, std::shared_ptr<const AudioClip>> GeneratedSoundsTest::clips_;

TEST_F(GeneratedSoundsTest, EverySoundIsAnAudibleWavOfItsOwn) {
    for (const auto& [name, clip] : clips_) {
        // An ASSERT, because the pair loop below dereferences every clip.
        ASSERT_TRUE(clip) << name << " is missing or unreadable in " << SoundFolder();
        EXPECT_GT(Rms(*clip), 0.02) << name << " is (nearly) silent";
        EXPECT_GE(clip->Length(), 0.05) << name;
        EXPECT_LE(clip->Length(), 30.0) << name;
    }
    for (auto a = clips_.begin(); a != clips_.end(); ++a) {
        // Starts after the first clip of the pair, so no clip meets itself and each pair is
        // compared once.
        for (auto b = std::next(a); b != clips_.end(); ++b) {
            EXPECT_LT(Likeness(*a->second, *b->second), 0.9)
                << a->first << " and " << b->first << " sound the same";
        }
    }
}

TEST_F(GeneratedSoundsTest, LoopsRepeatWithoutAClickAtTheSeam) {
    for (const std::string& name : kLoops) {
        const auto& clip = clips_.at(name);
        ASSERT_TRUE(clip) << name;
        const std::span<const std::int16_t> samples = clip->Samples();
        const int channels = clip->Channels();
        const std::size_t frames = clip->FrameCount();
        for (int channel = 0; channel < channels; ++channel) {
            // The modulo closes the loop: index frames is sample 0 again, and the channel offset
            // stays within one interleaved frame.
            const auto at = [&](std::size_t frame) {
                return static_cast<int>(samples[(frame % frames) * channels + channel]);
            };
            // How far each sample strays from the line through the two before it, round the
            // loop. Going from the last sample to the first must stray no further than the
            // sound usually does, over the whole loop and in the milliseconds around the seam.
            const auto surprise = [&](std::size_t frame) {
                // Adding frames before subtracting keeps the unsigned index from going below zero.
                // At frame 0 this reads the last two samples: if they are 100 and 110, the line
                // predicts 120, and a first sample of 125 strays by 5.
                return std::abs(at(frame) - (2 * at(frame + frames - 1) - at(frame + frames - 2)));
            };
            std::vector<int> inside;
            // Starts at 1 so that the jump under test is not part of its own yardstick.
            for (std::size_t frame = 1; frame < frames; ++frame) inside.push_back(surprise(frame));
            // The 99th percentile, not the maximum, so a few sharp peaks cannot excuse a click.
            // With 1000 values it is the one at index 990 in sorted order, which nth_element puts
            // in place without a full sort.
            const auto usual = inside.begin() + inside.size() * 99 / 100;
            std::nth_element(inside.begin(), usual, inside.end());
            int around = 0;
            // A hundredth of the sample rate is 10 ms, looked at on both sides of the seam; offset
            // 0, the seam itself, is left out.
            for (std::size_t offset = 1; offset <= clip->SampleRate() / 100u; ++offset) {
                around = std::max({around, surprise(offset), surprise(frames - offset)});
            }
            // The smaller limit counts: a rough passage elsewhere cannot hide a click in a quiet
            // seam, nor can rough surroundings hide one in a smooth loop.
            EXPECT_LE(surprise(0), std::min(*usual, around)) << name << " channel " << channel;
        }
    }
}

}  // namespace
}  // namespace engine
