/*
 * Collects mono signals in one interleaved float buffer and turns it into 16-bit samples. The
 * constructor fixes the length, Mix adds to what is already there without any limit, and levels
 * may pass 1 along the way. Normalize therefore belongs after the last Mix and before ToPcm, which
 * clips whatever is still too loud.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

std::size_t FramesOf(double seconds) {
    // Negative times count as zero. Rounding keeps a product that lands just under a whole frame
    // from losing that frame.
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kRate));
}

Sound::Sound(double seconds, int channels, bool loops)
    : channels_(channels), loops_(loops), samples_(FramesOf(seconds) * channels, 0.0f) {}

void Sound::Mix(const Signal& signal, double atSeconds, float gain, float pan) {
    const std::size_t frames = Frames();
    if (frames == 0) return;
    // Constant-power pan.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    // In the centre both sides get about 0.707, and the squares of the two gains add up to 1 at
    // every position. Mono uses the full level.
    const float left = channels_ == 2 ? static_cast<float>(std::cos(angle)) : 1.0f;
    const float right = static_cast<float>(std::sin(angle));
    std::size_t frame = FramesOf(atSeconds);
    // A loop accepts start times beyond its end; in a one-off sound such a signal is dropped by
    // the check below.
    if (loops_) frame %= frames;
    for (const float sample : signal) {
        if (frame >= frames) {
            if (!loops_) break;
            frame = 0;
        }
        const float value = sample * gain;
        if (channels_ == 2) {
            samples_[frame * 2] += value * left;
            samples_[frame * 2 + 1] += value * right;
        } else {
            samples_[frame] += value;
        }
        ++frame;
    }
}

void Sound::Normalize(float peak) {
    float loudest = 0.0f;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& sample : samples_) sample *= scale;
}

std::vector<std::int16_t> Sound::ToPcm() const {
    const std::size_t frames = Frames();
    // Short at the start, where the sounds' own attacks already begin at silence and a longer
    // fade would blunt them.
    const std::size_t fadeIn = loops_ ? 0 : std::min(FramesOf(0.0003), frames / 2);
    // Half the length at most, so the two fades cannot overlap in a tiny sound. The usual lengths
    // are 13 frames in and 176 out. With a length of zero neither condition below holds, so
    // nothing is divided by zero.
    const std::size_t fadeOut = loops_ ? 0 : std::min(FramesOf(0.004), frames / 2);
    std::vector<std::int16_t> pcm(samples_.size());
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float gain = 1.0f;
        if (frame < fadeIn) gain = static_cast<float>(frame) / fadeIn;
        if (frames - 1 - frame < fadeOut) gain = static_cast<float>(frames - 1 - frame) / fadeOut;
        for (int channel = 0; channel < channels_; ++channel) {
            const std::size_t at = frame * channels_ + channel;
            const float value = std::clamp(samples_[at] * gain, -1.0f, 1.0f);
            // Scaling by 32767 maps -1 to -32767, so both extremes fit in 16 bits.
            pcm[at] = static_cast<std::int16_t>(std::lround(value * 32767.0f));
        }
    }
    return pcm;
}

}  // namespace soundgen
