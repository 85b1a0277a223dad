/*
 * Composes the background loops by placing notes, drum hits and drones in a looping Sound. The
 * musical loops write positions in beats, which a Tempo turns into seconds for Sound::Mix; the
 * engine works in seconds directly. Every loop has its own fixed seed and draws from it in code
 * order, so moving a call that uses the generator alters later random details. Layers that sound
 * through the whole loop must meet themselves at the seam, which is why they use LoopTone,
 * FilterLooped and modulation with whole cycles per loop. Normalize comes last, so the mix gains
 * matter only relative to each other.
 */
#include "Music.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "Dsp.h"
#include "Instruments.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Two thirds is the last note of a triplet: the off-beat of beat 1 falls at 1.667 instead of 1.5.
constexpr double kSwing = 2.0 / 3.0;  // where a swung off-beat falls within its beat

using Chord = std::vector<int>;  // MIDI notes, lowest first

// Beats to seconds at a tempo.
struct Tempo {
    double bpm;
    // At 96 bpm, 4 beats last 2.5 s and a 16-beat loop lasts 10 s.
    [[nodiscard]] double operator()(double beats) const { return beats * 60.0 / bpm; }
};

// A tone whose partials all repeat exactly within `seconds`, for drones that run through a
// whole loop: each frequency is rounded to a whole number of cycles per loop.
Signal LoopTone(double frequency, double seconds, int harmonics) {
    Signal out(FramesOf(seconds), 0.0f);
    for (int n = 1; n <= harmonics; ++n) {
        // Over 8 s, 73.4 Hz would make 587.2 cycles; rounding to 587 gives 73.375 Hz. The shift is
        // at most half a cycle per loop, and without it the wave would jump at the seam.
        const double f = std::round(frequency * n * seconds) / seconds;
        // The level falls with n to the power 1.5, so the second harmonic has about 0.35 of the
        // fundamental and the third about 0.19.
        Add(out, Sine(f, seconds), 0.0, static_cast<float>(1.0 / std::pow(n, 1.5)));
    }
    return out;
}

Signal Marimba(double frequency) {
    Signal out = Ring(frequency, 0.6, {{1.0, 1.0, 0.18}, {3.93, 0.35, 0.04}, {9.2, 0.12, 0.015}});
    Fade(out, 0.001, 0.05);
    return out;
}

}  // namespace

Sound MainMenuLoop() {
    Rng rng(40);
    const Tempo beat{96.0};
    Sound sound(beat(16), 2, true);
    const std::array<Chord, 4> chords = {Chord{60, 64, 67}, Chord{57, 60, 64}, Chord{53, 57, 60},
                                         Chord{55, 59, 62}};
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = chords[bar];
        const double start = bar * 4.0;
        for (std::size_t i = 0; i < chord.size(); ++i) {
            // Each pad outlasts its bar by 0.4 s, the attack time of the next one, so chords
            // overlap instead of leaving a dip. The last pad's overhang wraps under the first
            // pad's attack. The three notes are spread at pans -0.4, 0 and 0.4.
            sound.Mix(Pad(MidiToHz(chord[i]), beat(4) + 0.4, 0.4, 0.6, 1600.0, rng), beat(start),
                      0.1f, static_cast<float>(i) * 0.4f - 0.4f);
        }
        // A plucked arpeggio in eighths, rocking between the speakers.
        const std::array<int, 4> tones = {chord[0] + 12, chord[1] + 12, chord[2] + 12,
                                          chord[0] + 24};
        // Indexes into `tones`, where 3 is the root two octaves up. The first bar therefore plays
        // 72, 76, 79, 84, 79, 76, 84, 79.
        const std::array<int, 8> pattern = {0, 1, 2, 3, 2, 1, 3, 2};
        for (int step = 0; step < 8; ++step) {
            sound.Mix(Pluck(MidiToHz(tones[pattern[step]]), 0.8, 0.6, 0.996, rng),
                      beat(start + step * 0.5), 0.22f, step % 2 == 0 ? -0.35f : 0.35f);
        }
        sound.Mix(Bass(MidiToHz(chord[0] - 24), beat(2)), beat(start), 0.5f);
        sound.Mix(Bass(MidiToHz(chord[0] - 24), beat(1.5)), beat(start + 2), 0.5f);
        // -17 is the low root plus a fifth (-24 + 7), a short pick-up into the next bar: 43 above
        // the 36 of the first bar.
        sound.Mix(Bass(MidiToHz(chord[0] - 17), beat(0.5)), beat(start + 3.5), 0.3f);
        for (const double kick : {0.0, 2.0}) sound.Mix(Kick(rng), beat(start + kick), 0.5f);
        for (const double snare : {1.0, 3.0}) sound.Mix(Snare(rng), beat(start + snare), 0.18f);
        for (int eighth = 0; eighth < 4; ++eighth) {
            // Hats fall on the off-beats only: 0.5, 1.5, 2.5 and 3.5.
            sound.Mix(HiHat(0.03, rng), beat(start + eighth + 0.5), 0.12f, 0.2f);
        }
    }
    struct Note {
        int pitch;
        double at;
        double length;
    };
    // Positions and lengths are in beats from the start of the loop, not of the bar. Each note
    // starts where the one before it ends, and together they fill all 16 beats.
    const Note melody[] = {{76, 0, 1},    {79, 1, 1},      {81, 2, 1.5},  {79, 3.5, 0.5},
                           {76, 4, 1},    {72, 5, 1},      {74, 6, 1.5},  {76, 7.5, 0.5},
                           {77, 8, 1},    {81, 9, 1},      {84, 10, 1.5}, {81, 11.5, 0.5},
                           {79, 12, 1.5}, {77, 13.5, 0.5}, {76, 14, 1},   {74, 15, 1}};
    for (const Note& note : melody) {
        // The extra 0.6 s lets each note ring into the next; for the last one that tail wraps over
        // the start of the loop.
        sound.Mix(FmBell(MidiToHz(note.pitch), beat(note.length) + 0.6, 4.0, 1.2, 0.5),
                  beat(note.at), 0.2f);
    }
    sound.Normalize(0.8f);
    return sound;
}

Sound DayLoop() {
    Rng rng(41);
    const Tempo beat{120.0};
    Sound sound(beat(16), 2, true);
    const std::array<Chord, 4> chords = {Chord{55, 59, 62}, Chord{50, 54, 57}, Chord{52, 55, 59},
                                         Chord{48, 52, 55}};
    // Eighth-note marimba tune, 0 for a rest.
    const std::array<std::array<int, 8>, 4> tune = {{{79, 0, 83, 81, 79, 0, 74, 0},
                                                     {78, 0, 81, 79, 78, 0, 74, 76},
                                                     {79, 0, 83, 0, 86, 83, 81, 79},
                                                     {76, 0, 79, 0, 81, 79, 76, 74}}};
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = chords[bar];
        const double start = bar * 4.0;
        // The same off-centre rhythm repeats in every bar, with the chord raised an octave and
        // kept to the left, away from the tune.
        for (const double stab : {0.0, 1.5, 2.5, 3.0}) {
            for (const int note : chord) {
                sound.Mix(Marimba(MidiToHz(note + 12)), beat(start + stab), 0.12f, -0.3f);
            }
        }
        for (int step = 0; step < 8; ++step) {
            // Rests have to be skipped here, because 0 is also a valid MIDI number and would be
            // rendered as a very low note.
            if (tune[bar][step] == 0) continue;
            sound.Mix(Marimba(MidiToHz(tune[bar][step])), beat(start + step * 0.5), 0.3f,
                      step % 2 == 0 ? 0.15f : 0.05f);
        }
        const int root = chord[0] - 24;
        // Pairs of beat and note: root, fifth, root, octave. The first bar has 31, 38, 31, 43.
        const std::array<std::pair<double, int>, 4> bass = {
            {{0.0, root}, {1.5, root + 7}, {2.0, root}, {3.5, root + 12}}};
        for (const auto& [at, note] : bass) {
            sound.Mix(Pluck(MidiToHz(note), beat(1.0), 0.4, 0.995, rng), beat(start + at), 0.45f);
        }
        for (const double kick : {0.0, 2.0}) sound.Mix(Kick(rng), beat(start + kick), 0.55f);
        for (const double clap : {1.0, 3.0}) sound.Mix(Clap(rng), beat(start + clap), 0.3f);
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            // The in-between sixteenths are twice as loud as those on the eighths, which gives the
            // pattern its shuffle.
            sound.Mix(HiHat(0.015, rng), beat(start + sixteenth * 0.25),
                      sixteenth % 2 == 0 ? 0.05f : 0.1f, 0.4f);
        }
        // A longer hat laid over the short one that the loop above already put at beat 3.5.
        sound.Mix(HiHat(0.08, rng), beat(start + 3.5), 0.1f, 0.4f);
    }
    sound.Normalize(0.8f);
    return sound;
}

Sound NightLoop() {
    Rng rng(42);
    const Tempo beat{70.0};
    Sound sound(beat(16), 2, true);
    const std::array<Chord, 4> chords = {Chord{57, 60, 64}, Chord{53, 57, 60, 64},
                                         Chord{50, 53, 57}, Chord{52, 56, 59}};
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = chords[bar];
        for (std::size_t i = 0; i < chord.size(); ++i) {
            // A bar lasts about 3.43 s and the pad 1 s more, so its 1.5 s release overlaps the 1 s
            // attack of the next chord. Pans start at -0.75 and rise by 0.5 per note, so only the
            // four-note chord reaches 0.75.
            sound.Mix(Pad(MidiToHz(chord[i]), beat(4) + 1.0, 1.0, 1.5, 900.0, rng), beat(bar * 4.0),
                      0.12f, static_cast<float>(i) * 0.5f - 0.75f);
        }
        sound.Mix(Bass(MidiToHz(chord[0] - 24), beat(4)), beat(bar * 4.0), 0.35f);
    }
    // Sparse bell notes with two echoes across the stereo field.
    const std::array<std::pair<int, double>, 8> bells = {{{76, 0.0},
                                                          {74, 3.0},
                                                          {72, 4.5},
                                                          {69, 6.0},
                                                          {77, 8.0},
                                                          {76, 10.5},
                                                          {71, 12.0},
                                                          {68, 14.0}}};
    for (const auto& [note, at] : bells) {
        // Rendered once and mixed three times, so the echoes are exact copies. They follow 0.75
        // and 1.5 beats later, about 0.64 s and 1.29 s, each at half the level or less and on the
        // opposite side from the one before.
        const Signal bell = FmBell(MidiToHz(note), 3.0, 3.5, 1.5, 0.8);
        sound.Mix(bell, beat(at), 0.22f, -0.3f);
        sound.Mix(bell, beat(at + 0.75), 0.1f, 0.4f);
        sound.Mix(bell, beat(at + 1.5), 0.05f, -0.4f);
    }
    // Crickets: trills of three chirps, here and there.
    for (double at = rng.Range(0.0, 0.5); at < sound.Seconds(); at += rng.Range(0.7, 1.3)) {
        // One position for the whole trill, so its chirps come from the same insect. Trills are
        // timed in seconds and not in beats, which keeps them from locking to the music.
        const float pan = static_cast<float>(rng.Range(-0.7, 0.7));
        for (int chirp = 0; chirp < 3; ++chirp) {
            Signal tone = Sine(4300.0, 0.025);
            Fade(tone, 0.008, 0.012);
            // Chirps start 45 ms apart and last 25 ms, leaving 20 ms of silence between them.
            sound.Mix(tone, at + chirp * 0.045, 0.04f, pan);
        }
    }
    sound.Normalize(0.75f);
    return sound;
}

Sound SuspenseLoop() {
    Rng rng(43);
    const Tempo beat{120.0};
    const double seconds = beat(16);
    Sound sound(seconds, 2, true);
    // A low D drone, two strands beating slowly against each other, with its fifth.
    Signal drone(FramesOf(seconds), 0.0f);
    // LoopTone moves the two low strands to 73.375 and 73.625 Hz. They differ by 0.25 Hz, so they
    // beat once every 4 s, exactly twice per loop.
    for (const double f : {73.4, 73.65, 110.0}) Add(drone, LoopTone(f, seconds, 6), 0.0);
    // A filter starting from rest would treat the first frames differently from those after the
    // seam, so continuous layers go through the looped form.
    FilterLooped(drone, Biquad(Biquad::Kind::LowPass, 600.0, 0.7));
    sound.Mix(drone, 0.0, 0.35f, -0.2f);
    // A tight cluster that trembles and swells once per loop.
    Signal cluster(FramesOf(seconds), 0.0f);
    for (const double f : {293.66, 311.13, 440.0}) Add(cluster, LoopTone(f, seconds, 4), 0.0);
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Swings between 0.2 and 1.0 eight times a second, which is 64 whole cycles in the 8 s
        // loop. A rate that did not fit would break the seam.
        const double tremolo = 0.6 + 0.4 * std::sin(kTwoPi * 8.0 * t);
        // Zero at both ends of the loop and 1 halfway, at 4 s.
        const double swell = 0.5 - 0.5 * std::cos(kTwoPi * t / seconds);
        cluster[i] *= static_cast<float>(tremolo * swell);
    }
    sound.Mix(cluster, 0.0, 0.12f, 0.3f);
    // A heartbeat every second, a clock ticking every half.
    for (int beatIndex = 0; beatIndex < 16; ++beatIndex) {
        if (beatIndex % 2 == 0) {
            sound.Mix(Thump(60.0, 40.0, 0.3, 0.06), beat(beatIndex), 0.9f);
            // The second, softer half of the heartbeat. Its 0.22 s is in seconds, so it would not
            // follow a change of tempo.
            sound.Mix(Thump(55.0, 38.0, 0.3, 0.05), beat(beatIndex) + 0.22, 0.6f);
        }
        // Tick and tock differ in pitch and in side.
        const double tick = beatIndex % 2 == 0 ? 2800.0 : 2400.0;
        sound.Mix(Ring(tick, 0.03, {{1.0, 1.0, 0.004}}), beat(beatIndex), 0.15f,
                  beatIndex % 2 == 0 ? 0.5f : -0.5f);
    }
    for (const double sting : {7.0, 15.0}) {
        // The second sting starts at 7.5 s and lasts 2 s, so its last 1.5 s play over the start of
        // the loop.
        sound.Mix(FmBell(MidiToHz(87), 2.0, 1.41, 3.0, 0.5), beat(sting), 0.12f,
                  static_cast<float>(rng.Range(-0.5, 0.5)));
    }
    sound.Normalize(0.8f);
    return sound;
}

Sound CarEngineLoop() {
    Rng rng(44);
    constexpr double kSeconds = 2.0;
    constexpr double kFiring = 50.0;  // cylinder firings per second, a whole number per loop
    const std::size_t frames = FramesOf(kSeconds);
    // Each firing kicks the exhaust; uneven kicks give the engine its burble.
    Signal firings(frames, 0.0f);
    // 100 firings, a multiple of four, so the four-step pattern of strengths below carries on
    // unbroken across the seam.
    const int count = static_cast<int>(kSeconds * kFiring);
    for (int i = 0; i < count; ++i) {
        // Before the random part, the strengths run 1, 0.8, 1, 0.68 and repeat.
        const double strength = (i % 2 == 0 ? 1.0 : 0.8) * (i % 4 == 3 ? 0.85 : 1.0);
        // Each firing is a single non-zero frame, 882 frames after the one before. The last lands
        // on frame 87318 of 88200, inside the buffer.
        firings[FramesOf(i / kFiring)] = static_cast<float>(strength * rng.Range(0.8, 1.0));
    }
    Signal exhaust(frames, 0.0f);
    for (const auto& [centre, q] : {std::pair{120.0, 3.0}, std::pair{260.0, 4.0}}) {
        // Each resonance filters its own copy of the firings and the results are added. Filtering
        // one after the other would leave only what both bands let through.
        Signal band = firings;
        FilterLooped(band, Biquad(Biquad::Kind::BandPass, centre, q));
        Add(exhaust, band, 0.0);
    }
    Scale(exhaust, 8.0f);
    // A rumble that rises and falls with the firings.
    Signal rumble = Noise(kSeconds, rng);
    // White noise has no seam of its own, since its last and first samples are as unrelated as any
    // two neighbours. Only the filter's memory has to be carried round.
    FilterLooped(rumble, Biquad(Biquad::Kind::LowPass, 180.0, 0.7));
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Between 0.4 and 1.0, once per firing, so 100 whole cycles per loop.
        rumble[i] *= static_cast<float>(0.7 + 0.3 * std::sin(kTwoPi * kFiring * t));
    }
    Add(exhaust, rumble, 0.0, 0.6f);
    Add(exhaust, LoopTone(kFiring, kSeconds, 3), 0.0, 0.3f);
    // Applied after the layers are added, so they distort together as one sound. The low-pass
    // comes afterwards to take the edge off the overtones this creates.
    Saturate(exhaust, 1.3);
    FilterLooped(exhaust, Biquad(Biquad::Kind::LowPass, 1200.0, 0.7));
    Sound sound(kSeconds, 1, true);
    sound.Mix(exhaust, 0.0);
    sound.Normalize(0.8f);
    return sound;
}

Sound PawnShopLoop() {
    Rng rng(45);
    const Tempo beat{88.0};
    Sound sound(beat(16), 2, true);
    // ii-V-I-VI in F, swung.
    const std::array<Chord, 4> chords = {Chord{55, 58, 62, 65}, Chord{52, 55, 58, 60},
                                         Chord{53, 57, 60, 64}, Chord{54, 57, 60, 62}};
    // One bass note per beat. Bars one, three and four end a semitone from the next bar's first
    // note (47 to 48, 49 to 50, 44 back to 43), so the line also leads over the seam.
    const std::array<std::array<int, 4>, 4> walk = {
        {{43, 46, 50, 47}, {48, 52, 55, 52}, {41, 45, 48, 49}, {50, 54, 57, 44}}};
    for (int bar = 0; bar < 4; ++bar) {
        const double start = bar * 4.0;
        // Pairs of start and length in beats: the downbeat, then the swung off-beats at 1.667 and
        // 2.667.
        const std::array<std::pair<double, double>, 3> comps = {
            {{0.0, 1.2}, {1.0 + kSwing, 0.5}, {2.0 + kSwing, 0.8}}};
        for (const auto& [at, length] : comps) {
            for (const int note : chords[bar]) {
                sound.Mix(FmBell(MidiToHz(note), beat(length) + 0.3, 1.0, 1.8, 1.0),
                          beat(start + at), 0.12f, -0.25f);
            }
        }
        for (int step = 0; step < 4; ++step) {
            // Slightly longer than a beat, so the bass notes join up.
            sound.Mix(Pluck(MidiToHz(walk[bar][step]), beat(1.1), 0.35, 0.994, rng),
                      beat(start + step), 0.55f, 0.1f);
        }
        for (const double ride : {0.0, 1.0, 1.0 + kSwing, 2.0, 3.0, 3.0 + kSwing}) {
            // Whole numbers are on the beat and are played louder; the swung strokes, such as
            // 1.667, are softer.
            const bool accent = ride == std::floor(ride);
            sound.Mix(Ride(rng), beat(start + ride), accent ? 0.12f : 0.08f, 0.35f);
        }
        for (const double brush : {0.0, 2.0}) {
            sound.Mix(Brush(0.5, rng), beat(start + brush), 0.06f, -0.1f);
        }
        for (const double chick : {1.0, 3.0}) {
            sound.Mix(HiHat(0.02, rng), beat(start + chick), 0.08f, 0.2f);
        }
    }
    // A vibraphone answers in the second and fourth bars.
    const std::array<std::pair<int, double>, 9> vibes = {{{64, 4.0},
                                                          {67, 4.0 + kSwing},
                                                          {70, 5.0},
                                                          {69, 6.0 + kSwing},
                                                          {66, 12.0},
                                                          {69, 12.0 + kSwing},
                                                          {72, 13.0},
                                                          {74, 14.0},
                                                          {72, 15.0 + kSwing}}};
    for (const auto& [note, at] : vibes) {
        // The table is written an octave below what sounds: 64 plays as 76. The last note starts
        // about 0.2 s before the end and rings on over the start.
        sound.Mix(FmBell(MidiToHz(note + 12), 1.5, 4.0, 0.8, 0.6), beat(at), 0.18f, 0.3f);
    }
    sound.Normalize(0.8f);
    return sound;
}

}  // namespace soundgen
