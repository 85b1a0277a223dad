/*
 * Builds single notes and drum hits as mono signals at kRate, which the loops then mix into place.
 * A voice starts from raw material (a noise-filled delay line, a wavetable, sines or plain noise)
 * and is then shaped by filters, envelopes and fades. Kick and Snare layer a Thump with noise, so
 * changing Thump changes them too. Voices that take an Rng advance the caller's generator, so
 * adding or reordering such calls changes the noise in everything rendered after them.
 */
#include "Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Dsp.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr std::size_t kTableSize = 4096;

// One cycle of a saw holding only the harmonics below `highest` Hz, so it does not alias.
std::vector<float> SawCycle(double frequency, double highest) {
    std::vector<float> table(kTableSize, 0.0f);
    // The 1/n series is cut at the limit: with 6000 Hz, a 440 Hz note gets 13 harmonics, while 220
    // Hz would get 27 and is held to 24. The lower bound keeps the fundamental even when it lies
    // above the limit.
    const int harmonics = std::clamp(static_cast<int>(highest / frequency), 1, 24);
    for (int n = 1; n <= harmonics; ++n) {
        for (std::size_t i = 0; i < kTableSize; ++i) {
            table[i] += static_cast<float>(std::sin(kTwoPi * n * i / kTableSize) / n);
        }
    }
    return table;
}

// Adds to `into` instead of replacing it, so several readings can be stacked. `phase` is the
// starting point in cycles, from 0 up to 1.
void ReadCycle(const std::vector<float>& table, double frequency, double phase, Signal& into) {
    double position = phase * kTableSize;
    // Table entries to advance per frame: 440 Hz moves about 40.9 entries, hence the interpolation
    // between neighbours.
    const double step = frequency * kTableSize / kRate;
    for (float& sample : into) {
        const auto index = static_cast<std::size_t>(position);
        const double fraction = position - static_cast<double>(index);
        const float a = table[index % kTableSize];
        const float b = table[(index + 1) % kTableSize];
        sample += static_cast<float>(a + (b - a) * fraction);
        position = std::fmod(position + step, static_cast<double>(kTableSize));
    }
}

}  // namespace

Signal Pluck(double frequency, double seconds, double brightness, double sustain, Rng& rng) {
    // The line holds one cycle in whole samples: 440 Hz gives 100.2, cut to 100. At least two are
    // needed so that each sample has a neighbour to average with.
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / frequency));
    std::vector<float> line(period);
    float smooth = 0.0f;
    for (float& sample : line) {
        smooth += static_cast<float>(brightness) * (rng.Noise() - smooth);
        sample = smooth;
    }
    Signal out(FramesOf(seconds));
    std::size_t at = 0;
    for (float& sample : out) {
        const std::size_t next = (at + 1) % period;
        sample = line[at];
        // Averaging neighbours is a gentle low-pass applied once per trip round the line, so high
        // harmonics die before low ones. A `sustain` below 1 adds an even loss on top.
        line[at] = static_cast<float>(sustain * 0.5 * (line[at] + line[next]));
        at = next;
    }
    Fade(out, 0.0, 0.01);
    return out;
}

Signal FmBell(double frequency, double seconds, double ratio, double index, double decay) {
    Signal out(FramesOf(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double modulator =
            index * std::exp(-2.0 * t / decay) * std::sin(kTwoPi * frequency * ratio * t);
        out[i] = static_cast<float>(std::sin(kTwoPi * frequency * t + modulator));
    }
    Envelope(out, 0.003, decay);
    Fade(out, 0.0, 0.02);
    return out;
}

Signal Pad(double frequency, double seconds, double attack, double release, double cutoff,
           Rng& rng) {
    Signal out(FramesOf(seconds));
    const std::vector<float> table = SawCycle(frequency, 6000.0);
    // The offsets are uneven so the strands beat at different rates: around 440 Hz they sit at
    // about 438.0 and 441.8. Random start phases stop them from lining up at the attack. One table
    // serves all three because the detuning is under half a percent.
    for (const double cents : {-8.0, 0.0, 7.0}) {
        ReadCycle(table, frequency * std::pow(2.0, cents / 1200.0), rng.Unit(), out);
    }
    Scale(out, 1.0f / 3.0f);
    Filter(out, Biquad(Biquad::Kind::LowPass, cutoff, 0.7));
    Fade(out, attack, release);
    return out;
}

Signal Bass(double frequency, double seconds) {
    Signal out = Ring(frequency, seconds, {{1.0, 1.0, 0.9}, {2.0, 0.35, 0.3}, {3.0, 0.12, 0.15}});
    Fade(out, 0.004, 0.03);
    return out;
}

Signal Thump(double from, double to, double seconds, double decay) {
    Signal out = Glide(from, to, seconds);
    Envelope(out, 0.002, decay);
    // A very short thump fades over a quarter of its length at most: 0.02 s gets 0.005 s, and 0.04
    // s or more gets the full 0.01 s.
    Fade(out, 0.0, std::min(0.01, seconds / 4.0));
    return out;
}

Signal Kick(Rng& rng) {
    Signal out = Thump(140.0, 45.0, 0.35, 0.12);
    Signal click = Noise(0.01, rng);
    Filter(click, Biquad(Biquad::Kind::HighPass, 2000.0, 0.7));
    Add(out, click, 0.0, 0.3f);
    return out;
}

Signal Snare(Rng& rng) {
    Signal noise = Noise(0.25, rng);
    Filter(noise, Biquad(Biquad::Kind::BandPass, 3000.0, 0.6));
    Envelope(noise, 0.001, 0.06);
    Signal body = Thump(220.0, 170.0, 0.12, 0.04);
    Add(noise, body, 0.0, 0.5f);
    return noise;
}

Signal HiHat(double decay, Rng& rng) {
    // Five time constants bring the level below one percent, so the noise can stop there without a
    // closing fade.
    Signal out = Noise(decay * 5.0, rng);
    Filter(out, Biquad(Biquad::Kind::HighPass, 7000.0, 0.7));
    Envelope(out, 0.0005, decay);
    return out;
}

Signal Clap(Rng& rng) {
    Signal out;
    // A few hands a few milliseconds apart, then the room.
    for (int hand = 0; hand < 4; ++hand) {
        Signal burst = Noise(0.02, rng);
        Envelope(burst, 0.0005, 0.004);
        Add(out, burst, hand * 0.009);
    }
    Signal tail = Noise(0.2, rng);
    Envelope(tail, 0.001, 0.05);
    // The tail starts together with the fourth hand, at 3 * 0.009 s.
    Add(out, tail, 0.027, 0.6f);
    Filter(out, Biquad(Biquad::Kind::BandPass, 1400.0, 0.9));
    return out;
}

Signal Ride(Rng& rng) {
    Signal out = Noise(0.6, rng);
    Filter(out, Biquad(Biquad::Kind::HighPass, 5000.0, 0.7));
    Envelope(out, 0.001, 0.18);
    const Signal ping = Ring(3150.0, 0.6, {{1.0, 0.3, 0.25}, {1.47, 0.2, 0.2}, {2.09, 0.1, 0.15}});
    Add(out, ping, 0.0);
    return out;
}

Signal Brush(double seconds, Rng& rng) {
    Signal out = Noise(seconds, rng);
    Filter(out, Biquad(Biquad::Kind::BandPass, 4500.0, 0.5));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Half a sine cycle: zero at the first frame, full in the middle and almost zero at the
        // last, so no separate fade is needed.
        out[i] *= static_cast<float>(std::sin(std::numbers::pi * i / out.size()));
    }
    return out;
}

}  // namespace soundgen
