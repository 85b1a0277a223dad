#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Dsp.h"
#include "Instruments.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A noise burst through a band-pass: cracks, clicks, scrapes.
Signal Burst(double seconds, double centre, double q, double decay, Rng& rng) {
    Signal out = Noise(seconds, rng);
    Filter(out, Biquad(Biquad::Kind::BandPass, centre, q));
    Envelope(out, 0.0003, decay);
    return out;
}

// Noise through a low-pass: the soft part of thuds, steps and slides.
Signal Muffled(double seconds, double cutoff, double decay, Rng& rng) {
    Signal out = Noise(seconds, rng);
    Filter(out, Biquad(Biquad::Kind::LowPass, cutoff, 0.7));
    Envelope(out, 0.001, decay);
    return out;
}

// One glass shard: a few inharmonic partials that die fast.
Signal Shard(double frequency, double decay) {
    return Ring(frequency, decay * 6.0,
                {{1.0, 1.0, decay}, {1.52, 0.5, decay * 0.7}, {2.37, 0.3, decay * 0.5}});
}

// Stick-slip friction (creaks, squeaks): impulses at a wandering rate through body resonances.
Signal Creak(double seconds, double fromHz, double peakHz, double toHz, double jitter,
             std::initializer_list<double> resonances, Rng& rng) {
    Signal pulses(FramesOf(seconds), 0.0f);
    double t = 0.0;
    while (t < seconds) {
        const double x = t / seconds;
        // Rises to its peak rate a third of the way in, then settles.
        const double rate = x < 0.33 ? fromHz + (peakHz - fromHz) * x / 0.33
                                     : peakHz + (toHz - peakHz) * (x - 0.33) / 0.67;
        if (const std::size_t at = FramesOf(t); at < pulses.size()) {
            pulses[at] = static_cast<float>(rng.Range(0.5, 1.0));
        }
        t += (1.0 / rate) * (1.0 + rng.Range(-jitter, jitter));
    }
    Signal out(pulses.size(), 0.0f);
    for (const double resonance : resonances) {
        Signal band = pulses;
        Filter(band, Biquad(Biquad::Kind::BandPass, resonance, 7.0));
        Add(out, band, 0.0);
    }
    return out;
}

// Random slow wobble between `low` and 1, new target every `step` seconds: the unevenness of
// something dragged.
void Roughen(Signal& signal, double low, double step, Rng& rng) {
    const std::size_t every = FramesOf(step);
    double level = 1.0;
    double target = 1.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % every == 0) target = rng.Range(low, 1.0);
        level += (target - level) * 0.002;
        signal[i] *= static_cast<float>(level);
    }
}

}  // namespace

Sound Click() {
    Rng rng(1);
    Sound sound(0.06, 1, false);
    sound.Mix(Ring(2400.0, 0.06, {{1.0, 1.0, 0.006}, {1.7, 0.5, 0.004}}), 0.0);
    sound.Mix(Ring(900.0, 0.06, {{1.0, 1.0, 0.008}}), 0.0, 0.5f);
    Signal tick = Noise(0.004, rng);
    Filter(tick, Biquad(Biquad::Kind::HighPass, 3000.0, 0.7));
    Envelope(tick, 0.0002, 0.0015);
    sound.Mix(tick, 0.0, 0.8f);
    sound.Normalize(0.8f);
    return sound;
}

Sound WindowBreak() {
    Rng rng(11);
    Sound sound(1.5, 1, false);
    // The pane gives: a hard bright crack over a dull thump.
    Signal impact = Noise(0.3, rng);
    Filter(impact, Biquad(Biquad::Kind::HighPass, 1500.0, 0.7));
    Envelope(impact, 0.0005, 0.05);
    sound.Mix(impact, 0.0);
    sound.Mix(Thump(120.0, 60.0, 0.2, 0.05), 0.0, 0.6f);
    sound.Mix(Ring(3200.0, 0.2, {{1.0, 1.0, 0.02}, {1.83, 0.8, 0.015}, {2.71, 0.6, 0.01}}), 0.0,
              0.8f);
    // The crash of the whole sheet coming apart.
    Signal crash = Noise(1.0, rng);
    Filter(crash, Biquad(Biquad::Kind::BandPass, 6000.0, 0.7));
    Envelope(crash, 0.001, 0.22);
    sound.Mix(crash, 0.0, 0.5f);
    // Shards flying, most of them at once, a few late.
    for (int i = 0; i < 80; ++i) {
        const double at = std::min(1.1, 0.005 - 0.16 * std::log(1.0 - rng.Unit()));
        const double level = rng.Range(0.2, 0.6) * std::exp(-at / 0.6);
        sound.Mix(Shard(rng.Range(2500.0, 9000.0), rng.Range(0.02, 0.12)), at,
                  static_cast<float>(level));
    }
    // Pieces landing on the floor and tinkling.
    for (int piece = 0; piece < 10; ++piece) {
        const double at = rng.Range(0.35, 1.15);
        for (int bounce = 0; bounce < 3; ++bounce) {
            sound.Mix(Shard(rng.Range(3500.0, 8000.0), rng.Range(0.015, 0.05)),
                      at + bounce * rng.Range(0.01, 0.03), static_cast<float>(0.25 / (bounce + 1)));
        }
    }
    sound.Normalize(0.9f);
    return sound;
}

Sound WoodBreak() {
    Rng rng(12);
    Sound sound(1.1, 1, false);
    sound.Mix(Thump(90.0, 50.0, 0.3, 0.08), 0.0, 0.8f);
    sound.Mix(Burst(0.06, 1800.0, 1.2, 0.012, rng), 0.0);
    sound.Mix(Ring(420.0, 0.3, {{1.0, 0.6, 0.05}, {2.3, 0.4, 0.03}, {3.9, 0.2, 0.02}}), 0.0);
    sound.Mix(Muffled(0.5, 800.0, 0.15, rng), 0.005, 0.4f);
    // Splinters tearing loose one after another, fewer and weaker as the board gives way.
    double at = 0.02;
    while (at < 0.85) {
        const double level = 0.7 * std::exp(-at / 0.35) + 0.05;
        sound.Mix(Burst(0.02, rng.Range(900.0, 3500.0), 2.0, rng.Range(0.003, 0.008), rng), at,
                  static_cast<float>(level));
        if (rng.Unit() < 0.3) {
            sound.Mix(Ring(rng.Range(300.0, 800.0), 0.12, {{1.0, 1.0, 0.02}, {2.4, 0.4, 0.01}}), at,
                      static_cast<float>(level * 0.5));
        }
        at += rng.Unit() < 0.15 ? rng.Range(0.04, 0.09) : rng.Range(0.005, 0.03);
    }
    sound.Normalize(0.9f);
    return sound;
}

Sound Door() {
    Rng rng(13);
    Sound sound(1.5, 1, false);
    // The hinge creaks as the leaf swings...
    Signal creak = Creak(0.95, 70.0, 140.0, 95.0, 0.08, {500.0, 1100.0, 2300.0}, rng);
    Roughen(creak, 0.3, 0.06, rng);
    Fade(creak, 0.12, 0.2);
    sound.Mix(creak, 0.05);
    // ...and the latch catches.
    const double latch = 1.12;
    sound.Mix(Burst(0.01, 2500.0, 0.8, 0.002, rng), latch, 0.6f);
    sound.Mix(Thump(160.0, 90.0, 0.25, 0.04), latch, 0.8f);
    sound.Mix(Ring(240.0, 0.3, {{1.0, 1.0, 0.04}, {2.6, 0.4, 0.02}}), latch, 0.6f);
    sound.Normalize(0.9f);
    return sound;
}

Sound WindowSash() {
    Rng rng(14);
    Sound sound(1.0, 1, false);
    // The sash scrapes up its runners: a gritty band of noise over a rumble.
    Signal scrape = Noise(0.75, rng);
    Filter(scrape, Biquad(Biquad::Kind::BandPass, 700.0, 1.0));
    Signal rumble = Noise(0.75, rng);
    Filter(rumble, Biquad(Biquad::Kind::LowPass, 300.0, 0.7));
    Add(scrape, rumble, 0.0, 0.8f);
    Roughen(scrape, 0.35, 0.02, rng);
    Fade(scrape, 0.05, 0.1);
    sound.Mix(scrape, 0.0);
    for (int squeak = 0; squeak < 3; ++squeak) {
        Signal chirp = Creak(0.07, 420.0, 480.0, 440.0, 0.03, {900.0, 1800.0}, rng);
        Fade(chirp, 0.01, 0.02);
        sound.Mix(chirp, rng.Range(0.08, 0.6), 0.5f);
    }
    // It stops against the frame.
    sound.Mix(Thump(130.0, 80.0, 0.2, 0.05), 0.78, 0.9f);
    sound.Mix(Ring(300.0, 0.2, {{1.0, 1.0, 0.03}, {2.5, 0.3, 0.015}}), 0.78, 0.4f);
    sound.Mix(Burst(0.01, 2000.0, 1.0, 0.002, rng), 0.78, 0.4f);
    sound.Normalize(0.85f);
    return sound;
}

Sound Drawer() {
    Rng rng(15);
    Sound sound(0.7, 1, false);
    Signal roll = Noise(0.45, rng);
    Filter(roll, Biquad(Biquad::Kind::LowPass, 500.0, 0.7));
    Fade(roll, 0.03, 0.08);
    sound.Mix(roll, 0.0, 0.6f);
    // The runner's wheels tick over the rail.
    for (double at = 0.02; at < 0.42; at += (1.0 / 28.0) * rng.Range(0.85, 1.15)) {
        sound.Mix(Burst(0.01, 1800.0, 4.0, 0.002, rng), at, 0.5f);
    }
    sound.Mix(Thump(110.0, 70.0, 0.2, 0.04), 0.47);
    sound.Mix(Ring(520.0, 0.2, {{1.0, 0.5, 0.03}, {2.2, 0.3, 0.02}}), 0.47, 0.6f);
    sound.Mix(Burst(0.01, 3000.0, 2.0, 0.002, rng), 0.5, 0.3f);
    sound.Mix(Burst(0.01, 3300.0, 2.0, 0.002, rng), 0.53, 0.2f);
    sound.Normalize(0.85f);
    return sound;
}

Sound PhoneRing() {
    Sound sound(3.0, 1, true);
    // Two rings, then a pause: a hammer beating two bells in turn, forty strikes a second.
    for (const double start : {0.0, 0.6}) {
        int strike = 0;
        for (double at = start; at < start + 0.4; at += 1.0 / 40.0, ++strike) {
            const double bell = strike % 2 == 0 ? 1250.0 : 1390.0;
            sound.Mix(Ring(bell, 0.4, {{1.0, 1.0, 0.08}, {2.76, 0.5, 0.04}, {5.4, 0.25, 0.02}}), at,
                      0.5f);
        }
    }
    sound.Normalize(0.85f);
    return sound;
}

Sound PoliceSiren() {
    constexpr double kSeconds = 6.0;
    constexpr double kCentre = 900.0;  // Hz; a whole number of cycles in the loop
    constexpr double kSwing = 500.0;
    constexpr double kCycle = 3.0;  // seconds per rise and fall
    Signal wail(FramesOf(kSeconds));
    for (std::size_t i = 0; i < wail.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The integral of kCentre - kSwing * cos(2 pi t / kCycle): exact phase, so the loop
        // ends on the phase it starts with.
        const double phase =
            kTwoPi * (kCentre * t - kSwing * kCycle / kTwoPi * std::sin(kTwoPi * t / kCycle));
        double value = 0.0;
        for (int n = 1; n <= 5; ++n) value += std::sin(n * phase) / std::pow(n, 1.3);
        wail[i] = static_cast<float>(value);
    }
    Saturate(wail, 1.5);
    FilterLooped(wail, Biquad(Biquad::Kind::BandPass, 1500.0, 0.5));
    Sound sound(kSeconds, 1, true);
    sound.Mix(wail, 0.0);
    sound.Normalize(0.8f);
    return sound;
}

Sound Footstep(int variant) {
    Rng rng(20 + variant);
    const bool wooden = variant == 1;
    Sound sound(0.35, 1, false);
    // Heel, then toe; the second step is a harder shoe on boards.
    sound.Mix(Thump(wooden ? 80.0 : 95.0, 50.0, 0.15, 0.03), 0.0, 0.8f);
    sound.Mix(Muffled(0.08, wooden ? 1100.0 : 1600.0, 0.018, rng), 0.0, 0.7f);
    for (int grain = 0; grain < 8; ++grain) {
        sound.Mix(Burst(0.006, 2500.0, 2.0, 0.001, rng), rng.Range(0.0, 0.04), 0.2f);
    }
    if (wooden) sound.Mix(Ring(350.0, 0.15, {{1.0, 1.0, 0.02}, {2.7, 0.3, 0.01}}), 0.0, 0.3f);
    const double toe = wooden ? 0.06 : 0.075;
    sound.Mix(Muffled(0.05, 1300.0, 0.012, rng), toe, 0.4f);
    sound.Mix(Thump(120.0, 70.0, 0.08, 0.015), toe, 0.3f);
    sound.Normalize(0.85f);
    return sound;
}

Sound Jump() {
    Rng rng(30);
    Sound sound(0.5, 1, false);
    sound.Mix(Muffled(0.06, 1200.0, 0.015, rng), 0.0, 0.6f);
    // Air rushing past as the body rises.
    Signal whoosh = Noise(0.42, rng);
    SweepBand(whoosh, 350.0, 1800.0, 1.5);
    for (std::size_t i = 0; i < whoosh.size(); ++i) {
        const double x = std::sin(std::numbers::pi * i / whoosh.size());
        whoosh[i] *= static_cast<float>(x * x);
    }
    sound.Mix(whoosh, 0.02);
    sound.Normalize(0.8f);
    return sound;
}

Sound PickUp() {
    Rng rng(31);
    Sound sound(0.3, 1, false);
    Signal low = Ring(MidiToHz(88), 0.12, {{1.0, 1.0, 0.06}, {2.0, 0.3, 0.03}, {3.0, 0.1, 0.02}});
    Signal high = Ring(MidiToHz(95), 0.22, {{1.0, 1.0, 0.06}, {2.0, 0.3, 0.03}, {3.0, 0.1, 0.02}});
    Fade(low, 0.005, 0.02);
    Fade(high, 0.005, 0.05);
    sound.Mix(low, 0.0);
    sound.Mix(high, 0.07);
    Signal rustle = Noise(0.1, rng);
    Filter(rustle, Biquad(Biquad::Kind::HighPass, 3000.0, 0.7));
    Envelope(rustle, 0.001, 0.02);
    sound.Mix(rustle, 0.0, 0.15f);
    sound.Normalize(0.75f);
    return sound;
}

Sound Drop() {
    Rng rng(32);
    Sound sound(0.7, 1, false);
    Signal fall = Noise(0.2, rng);
    SweepBand(fall, 1400.0, 400.0, 1.5);
    Fade(fall, 0.05, 0.05);
    sound.Mix(fall, 0.0, 0.5f);
    // Lands, bounces once, settles.
    const double landings[] = {0.22, 0.4, 0.5};
    const float levels[] = {1.0f, 0.35f, 0.12f};
    for (int i = 0; i < 3; ++i) {
        sound.Mix(Thump(150.0, 70.0, 0.3, 0.05), landings[i], levels[i]);
        sound.Mix(Muffled(0.06, 900.0, 0.03, rng), landings[i], levels[i] * 0.6f);
        sound.Mix(Ring(230.0, 0.25, {{1.0, 0.4, 0.04}, {2.7, 0.2, 0.02}}), landings[i], levels[i]);
    }
    sound.Normalize(0.85f);
    return sound;
}

Sound CashRegister() {
    Rng rng(33);
    Sound sound(1.5, 1, false);
    // Keys, the crank's ratchet, then the bell and the drawer shooting out.
    for (const double key : {0.0, 0.07}) {
        sound.Mix(Burst(0.01, 2500.0, 1.5, 0.003, rng), key, 0.7f);
        sound.Mix(Ring(900.0, 0.05, {{1.0, 0.5, 0.01}}), key, 0.6f);
    }
    for (double at = 0.12; at < 0.3; at += 0.018) {
        sound.Mix(Burst(0.006, 3200.0, 3.0, 0.0015, rng), at, 0.35f);
    }
    const double bell = 0.34;
    sound.Mix(Ring(2093.0, 1.1,
                   {{1.0, 1.0, 0.35}, {2.0, 0.25, 0.2}, {2.76, 0.4, 0.15}, {5.4, 0.15, 0.05}}),
              bell);
    sound.Mix(Ring(2637.0, 1.1, {{1.0, 1.0, 0.3}, {2.76, 0.3, 0.12}}), bell, 0.6f);
    Signal slide = Noise(0.2, rng);
    Filter(slide, Biquad(Biquad::Kind::LowPass, 700.0, 0.7));
    Fade(slide, 0.02, 0.05);
    sound.Mix(slide, 0.32, 0.4f);
    sound.Mix(Thump(100.0, 60.0, 0.2, 0.05), 0.52, 0.8f);
    for (int coin = 0; coin < 20; ++coin) {
        sound.Mix(Shard(rng.Range(4000.0, 7500.0), rng.Range(0.03, 0.08)), rng.Range(0.55, 1.0),
                  0.25f);
    }
    sound.Normalize(0.9f);
    return sound;
}

Sound ErrorBuzz() {
    Sound sound(0.5, 1, false);
    for (const double at : {0.0, 0.24}) {
        Signal buzz(FramesOf(0.17), 0.0f);
        // Two square waves a little apart in pitch, so the buzz beats harshly.
        for (const double f : {150.0, 158.0}) {
            for (int n = 1; n * f < 4000.0; n += 2) Add(buzz, Sine(n * f, 0.17), 0.0, 1.0f / n);
        }
        Filter(buzz, Biquad(Biquad::Kind::LowPass, 2500.0, 0.7));
        Fade(buzz, 0.005, 0.01);
        sound.Mix(buzz, at);
    }
    sound.Normalize(0.7f);
    return sound;
}

Sound Attack() {
    Rng rng(34);
    Sound sound(0.45, 1, false);
    Signal swing = Noise(0.22, rng);
    SweepBand(swing, 2500.0, 600.0, 2.0);
    for (std::size_t i = 0; i < swing.size(); ++i) {
        const double x = static_cast<double>(i) / swing.size();
        swing[i] *= static_cast<float>(std::pow(x, 1.5) * (1.0 - x) * 4.0);
    }
    sound.Mix(swing, 0.0);
    sound.Mix(Thump(110.0, 55.0, 0.25, 0.05), 0.2, 0.9f);
    sound.Mix(Burst(0.04, 1200.0, 1.0, 0.02, rng), 0.2, 0.7f);
    sound.Normalize(0.9f);
    return sound;
}

Sound LockTurn() {
    Rng rng(16);
    Sound sound(0.4, 1, false);
    // A dull slide of the plug in its housing under a row of small detents.
    Signal slide = Noise(0.36, rng);
    Filter(slide, Biquad(Biquad::Kind::BandPass, 1800.0, 1.5));
    Fade(slide, 0.03, 0.08);
    sound.Mix(slide, 0.0, 0.15f);
    for (double at = 0.02; at < 0.34; at += rng.Range(0.035, 0.05)) {
        sound.Mix(Burst(0.015, rng.Range(3800.0, 4600.0), 4.0, 0.003, rng), at,
                  static_cast<float>(rng.Range(0.5, 0.8)));
        sound.Mix(Ring(rng.Range(2100.0, 2500.0), 0.03, {{1.0, 1.0, 0.004}}), at, 0.25f);
    }
    sound.Normalize(0.6f);
    return sound;
}

Sound LockClick() {
    Rng rng(17);
    Sound sound(0.15, 1, false);
    // A bright tick, and the pin settling back a moment later.
    sound.Mix(Ring(5200.0, 0.05, {{1.0, 1.0, 0.005}, {1.6, 0.5, 0.003}}), 0.0);
    sound.Mix(Burst(0.01, 4200.0, 3.0, 0.002, rng), 0.0, 0.8f);
    sound.Mix(Ring(4300.0, 0.05, {{1.0, 1.0, 0.004}, {1.9, 0.4, 0.003}}), 0.06, 0.55f);
    sound.Mix(Burst(0.01, 3600.0, 3.0, 0.002, rng), 0.06, 0.5f);
    sound.Normalize(0.65f);
    return sound;
}

Sound LockOpen() {
    Rng rng(18);
    Sound sound(0.5, 1, false);
    // The bolt drawn back with a heavy clunk, then the latch clicking home.
    sound.Mix(Thump(180.0, 90.0, 0.2, 0.05), 0.0, 0.9f);
    sound.Mix(Burst(0.05, 1200.0, 1.5, 0.015, rng), 0.0, 0.7f);
    sound.Mix(Ring(760.0, 0.2, {{1.0, 1.0, 0.04}, {2.6, 0.4, 0.02}}), 0.0, 0.4f);
    sound.Mix(Ring(3100.0, 0.08, {{1.0, 1.0, 0.008}, {1.7, 0.6, 0.005}}), 0.16, 0.7f);
    sound.Mix(Burst(0.015, 3500.0, 2.5, 0.004, rng), 0.16, 0.6f);
    sound.Normalize(0.8f);
    return sound;
}

}  // namespace soundgen
