#pragma once

#include "Rng.h"
#include "Sound.h"

namespace soundgen {

// Plucked string (Karplus-Strong). `brightness` in (0, 1]: how much of the pluck's noise is
// kept high; `sustain` in (0, 1): how slowly the string dies away.
[[nodiscard]] Signal Pluck(double frequency, double seconds, double brightness, double sustain,
                           Rng& rng);
// Two-operator FM tone: an electric piano with ratio 1 and a small index, a bell with a
// non-integer ratio. `decay` is the level's time constant; the brightness dies twice as fast.
[[nodiscard]] Signal FmBell(double frequency, double seconds, double ratio, double index,
                            double decay);
// Three slightly detuned band-limited saws through a low-pass, with linear attack and release.
[[nodiscard]] Signal Pad(double frequency, double seconds, double attack, double release,
                         double cutoff, Rng& rng);
// A round bass note that fades through its length.
[[nodiscard]] Signal Bass(double frequency, double seconds);
// A sine whose pitch drops from `from` to `to` Hz as it fades: kick drums, knocks, thuds.
[[nodiscard]] Signal Thump(double from, double to, double seconds, double decay);

[[nodiscard]] Signal Kick(Rng& rng);
[[nodiscard]] Signal Snare(Rng& rng);
[[nodiscard]] Signal HiHat(double decay, Rng& rng);
[[nodiscard]] Signal Clap(Rng& rng);
[[nodiscard]] Signal Ride(Rng& rng);
// A brush swept over a snare: noise that swells and fades over `seconds`.
[[nodiscard]] Signal Brush(double seconds, Rng& rng);

}  // namespace soundgen
