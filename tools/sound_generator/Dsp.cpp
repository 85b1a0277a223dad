/*
 * Makes sample buffers (noise, sines, glides, decaying partials) and shapes them in place with
 * filters, envelopes, fades, saturation and mixing. A generator returns a fresh Signal, which the
 * caller passes through the shapers and may add to another. Noise draws from the caller's Rng, so
 * the order of calls affects the result.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

}  // namespace

Signal Noise(double seconds, Rng& rng) {
    Signal out(FramesOf(seconds));
    for (float& sample : out) sample = rng.Noise();
    return out;
}

Signal Sine(double frequency, double seconds, double phase) {
    Signal out(FramesOf(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(std::sin(kTwoPi * frequency * i / kRate + phase));
    }
    return out;
}

Signal Glide(double from, double to, double seconds) {
    Signal out(FramesOf(seconds));
    // Phase is summed step by step so the wave stays continuous while its frequency moves. The
    // ratio to / from needs both ends above zero.
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / out.size();
        phase += kTwoPi * from * std::pow(to / from, t) / kRate;
        out[i] = static_cast<float>(std::sin(phase));
    }
    return out;
}

Signal Ring(double frequency, double seconds, std::initializer_list<Partial> partials) {
    Signal out(FramesOf(seconds));
    for (const Partial& partial : partials) {
        const double f = frequency * partial.ratio;
        // A partial above half the sample rate would fold back as a false lower tone.
        if (f >= kRate * 0.45) continue;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            out[i] += static_cast<float>(partial.level * std::exp(-t / partial.decay) *
                                         std::sin(kTwoPi * f * t));
        }
    }
    // Whatever still rings at the end fades rather than stops dead.
    Fade(out, 0.0, std::min(0.01, seconds / 4.0));
    return out;
}

void Filter(Signal& signal, Biquad filter) {
    for (float& sample : signal) sample = filter.Process(sample);
}

void FilterLooped(Signal& signal, Biquad filter) {
    // The output is dropped; only the state left in the local copy matters, and the next line
    // hands it on.
    for (const float sample : signal) filter.Process(sample);
    Filter(signal, filter);
}

void SweepBand(Signal& signal, double from, double to, double q) {
    Biquad filter(Biquad::Kind::BandPass, from, q);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Retuning costs a pow, a sin and a cos, so it happens once every 16 samples, starting
        // with the first.
        if (i % 16 == 0) {
            filter.Retune(from * std::pow(to / from, static_cast<double>(i) / signal.size()), q);
        }
        signal[i] = filter.Process(signal[i]);
    }
}

void Envelope(Signal& signal, double attack, double decay) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double gain = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        signal[i] *= static_cast<float>(gain);
    }
}

void Fade(Signal& signal, double in, double out) {
    // Capped so a fade longer than the signal stays in bounds.
    const std::size_t fadeIn = std::min(FramesOf(in), signal.size());
    const std::size_t fadeOut = std::min(FramesOf(out), signal.size());
    for (std::size_t i = 0; i < fadeIn; ++i) signal[i] *= static_cast<float>(i) / fadeIn;
    for (std::size_t i = 0; i < fadeOut; ++i) {
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
    }
}

void Saturate(Signal& signal, double drive) {
    // Dividing by tanh(drive) keeps an input of 1 at 1; a drive of 0 would divide zero by zero.
    const double norm = std::tanh(drive);
    for (float& sample : signal) sample = static_cast<float>(std::tanh(drive * sample) / norm);
}

void Add(Signal& into, const Signal& signal, double atSeconds, float gain) {
    const std::size_t start = FramesOf(atSeconds);
    if (into.size() < start + signal.size()) into.resize(start + signal.size(), 0.0f);
    for (std::size_t i = 0; i < signal.size(); ++i) into[start + i] += signal[i] * gain;
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

double MidiToHz(double note) {
    // Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace soundgen
