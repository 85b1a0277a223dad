#pragma once

#include <initializer_list>

#include "Biquad.h"
#include "Rng.h"
#include "Sound.h"

namespace soundgen {

// One partial of a struck or rung body: frequency ratio, level and decay time (seconds).
struct Partial {
    double ratio;
    double level;
    double decay;
};

[[nodiscard]] Signal Noise(double seconds, Rng& rng);
[[nodiscard]] Signal Sine(double frequency, double seconds, double phase = 0.0);
// A sine gliding exponentially from `from` to `to` Hz.
[[nodiscard]] Signal Glide(double from, double to, double seconds);
// Decaying partials over `frequency`, as a bell, a bar or a resonating panel rings.
[[nodiscard]] Signal Ring(double frequency, double seconds,
                          std::initializer_list<Partial> partials);

void Filter(Signal& signal, Biquad filter);
// Filters a signal that repeats: runs once to settle, then again for real, so the filter's
// state at the start continues from the end and the seam stays smooth.
void FilterLooped(Signal& signal, Biquad filter);
// A band-pass whose centre slides exponentially from `from` to `to` Hz.
void SweepBand(Signal& signal, double from, double to, double q);
// Linear rise over `attack` seconds, then exponential fall with time constant `decay`.
void Envelope(Signal& signal, double attack, double decay);
// Linear fades at both ends.
void Fade(Signal& signal, double in, double out);
// Soft saturation; `drive` above 1 adds harmonics.
void Saturate(Signal& signal, double drive);
void Add(Signal& into, const Signal& signal, double atSeconds, float gain = 1.0f);
void Scale(Signal& signal, float gain);

[[nodiscard]] double MidiToHz(double note);

}  // namespace soundgen
