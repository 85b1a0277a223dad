#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

// Every generated sound uses this rate (frames per second).
inline constexpr int kRate = 44100;

// One channel of samples in [-1, 1] at kRate.
using Signal = std::vector<float>;

[[nodiscard]] std::size_t FramesOf(double seconds);

// A sound being put together: signals are mixed in at a time and a pan position. A loop wraps
// whatever runs past its end round to its start, so notes ringing over the seam continue
// there and the loop repeats without a click; anything else is cut at the end.
class Sound {
public:
    Sound(double seconds, int channels, bool loops);

    [[nodiscard]] int Channels() const { return channels_; }
    [[nodiscard]] bool Loops() const { return loops_; }
    [[nodiscard]] std::size_t Frames() const { return samples_.size() / channels_; }
    [[nodiscard]] double Seconds() const { return static_cast<double>(Frames()) / kRate; }

    // Adds `signal` from `atSeconds` on. `pan` runs from -1 (left) to 1 (right) and is ignored
    // by a mono sound.
    void Mix(const Signal& signal, double atSeconds, float gain = 1.0f, float pan = 0.0f);
    // Scales to this peak; a sound that ended up silent is left as it is.
    void Normalize(float peak);
    // 16-bit interleaved samples. A one-off sound gets a few milliseconds of fade at both ends
    // so it neither starts nor stops with a click.
    [[nodiscard]] std::vector<std::int16_t> ToPcm() const;

private:
    int channels_;
    bool loops_;
    std::vector<float> samples_;
};

}  // namespace soundgen
