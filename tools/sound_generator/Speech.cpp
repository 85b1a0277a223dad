/*
 * Turns a VoiceLine into a mono Sound in one of two ways. Speak first tries espeak-ng when it is
 * given a path: RunEspeak writes and reads back a temporary WAV file, and Prepare trims and
 * resamples it. If that yields nothing, FormantVoice synthesises the line from its syllables,
 * following the timed targets laid out by Plan. Both ways end in a Signal at kRate, so the final
 * levelling is shared.
 */
#include "Speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <optional>

#include "Biquad.h"
#include "Dsp.h"
#include "Rng.h"
#include "WavFile.h"

extern char** environ;

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Runs espeak-ng directly (no shell, so the text is only ever text) into a WAV file and reads
// it back.
std::optional<Recording> RunEspeak(const VoiceLine& line, const std::string& espeak,
                                   const std::string& file) {
    std::vector<std::string> args = {espeak,
                                     "-v",
                                     line.female ? "en-us+f3" : "en-us+m3",
                                     "-p",
                                     line.female ? "70" : "40",
                                     "-s",
                                     "160",
                                     "-w",
                                     file,
                                     line.text};
    std::vector<char*> argv;
    // argv only points into the strings in `args`, so `args` must stay alive and unchanged until
    // the process has been spawned.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn does not search PATH, so `espeak` has to be a path to the program. It reports
    // failure through its return value, not through errno.
    if (posix_spawn(&child, espeak.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return std::nullopt;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child is still running. Waiting again makes
        // sure the file is finished before it is read, and that the child is reaped.
        if (errno != EINTR) return std::nullopt;
    }
    std::optional<Recording> recording;
    // The exit code only means something after a normal exit, so a child killed by a signal counts
    // as a failure.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) recording = ReadMonoWav(file);
    std::error_code ignored;
    // The scratch file goes whether or not the run succeeded. This overload reports errors through
    // the code instead of throwing, so a missing file does no harm.
    std::filesystem::remove(file, ignored);
    return recording;
}

// The recording at kRate without the silence around it.
Signal Prepare(const Recording& recording) {
    const Signal& in = recording.samples;
    const auto loud = [](float sample) { return std::abs(sample) > 0.02f; };
    const auto first = std::find_if(in.begin(), in.end(), loud);
    const auto last = std::find_if(in.rbegin(), in.rend(), loud);
    if (first == in.end()) return {};
    // 20 ms are kept on each side, since soft consonants begin and end below the threshold. At
    // 22050 Hz that is 441 samples.
    const std::size_t margin = static_cast<std::size_t>(recording.rate * 0.02);
    const std::size_t begin =
        static_cast<std::size_t>(first - in.begin()) > margin ? first - in.begin() - margin : 0;
    // For a reverse iterator, rend() - last is the index just past the last loud sample: if that
    // sample is number 6 of 10, the result is 7.
    const std::size_t end =
        std::min(in.size(), static_cast<std::size_t>(in.rend() - last) + margin);
    // Input samples per output frame: 0.5 for a 22050 Hz recording, so each input step gives two
    // frames. The loop stops while index + 1 is still inside the recording.
    const double step = static_cast<double>(recording.rate) / kRate;
    Signal out;
    for (double at = static_cast<double>(begin); at + 1 < static_cast<double>(end); at += step) {
        const auto index = static_cast<std::size_t>(at);
        const double fraction = at - static_cast<double>(index);
        out.push_back(static_cast<float>(in[index] + (in[index + 1] - in[index]) * fraction));
    }
    // Interpolating leaves mirror images of the speech above its old band edge; cut them.
    if (recording.rate < kRate) {
        for (int pass = 0; pass < 2; ++pass) {
            // The cutoff sits a little below half the old rate, 9261 Hz for 22050. The second pass
            // makes the slope steeper.
            Filter(out, Biquad(Biquad::Kind::LowPass, recording.rate * 0.42, 0.7));
        }
    }
    return out;
}

struct Formants {
    double f1, f2, f3;
};

Formants VowelFormants(char vowel) {
    switch (vowel) {
        case 'a':
            return {730, 1090, 2440};
        case 'e':
            return {530, 1840, 2480};
        case 'i':
            return {270, 2290, 3010};
        case 'o':
            return {570, 840, 2410};
        case 'u':
            return {300, 870, 2240};
        case 'E':
            return {480, 1900, 2500};
        default:
            // A neutral, evenly spaced set for any letter not listed.
            return {500, 1500, 2500};
    }
}

// What the voice does at one moment; the voice slides linearly from one to the next.
struct Target {
    double at;  // seconds
    double pitch;
    Formants formants;
    double voice;  // level of the vocal folds
    double noise;  // breath through the vocal tract (h)
    double hiss;   // hiss at the teeth (s, t)
};

// Lays the line out as pairs of targets, one at the start and one at the end of each stretch of
// sound. Time and pitch carry over from one stretch to the next. The end of one and the start of
// the next share the same time, so levels and formants jump there and slide only within a pair.
std::vector<Target> Plan(const VoiceLine& line) {
    std::vector<Target> plan;
    double at = 0.0;
    double pitch = 1.0;
    const auto add = [&](double duration, Formants formants, double voice, double noise,
                         double hiss, double endPitch) {
        plan.push_back({at, pitch, formants, voice, noise, hiss});
        at += duration;
        pitch = endPitch;
        plan.push_back({at, pitch, formants, voice, noise, hiss});
    };
    for (const Syllable& syllable : line.syllables) {
        if (syllable.vowel == ' ') {
            add(syllable.seconds, VowelFormants('a'), 0.0, 0.0, 0.0, pitch);
            continue;
        }
        const Formants vowel = VowelFormants(syllable.vowel);
        switch (syllable.onset) {
            case 'h':
                // Breath through the coming vowel's own formants, so the h already has the vowel's
                // colour.
                add(0.06, vowel, 0.0, 0.35, 0.0, pitch);
                break;
            case 'w':
                add(0.06, VowelFormants('u'), 0.6, 0.0, 0.0, pitch);
                break;
            case 'y':
                add(0.06, VowelFormants('i'), 0.6, 0.0, 0.0, pitch);
                break;
            case 'm':
                add(0.06, {280, 1100, 2300}, 0.35, 0.0, 0.0, pitch);
                break;
            case 'r':
                add(0.06, {420, 1300, 1600}, 0.6, 0.0, 0.0, pitch);
                break;
            case 's':
                add(0.09, vowel, 0.0, 0.0, 0.25, pitch);
                break;
            case 't':
            case 'g':
                // A stop is 30 ms of closure followed by a 15 ms burst. For g the burst passes
                // through the vocal tract; for t it is hiss at the teeth.
                add(0.03, vowel, 0.0, 0.0, 0.0, pitch);
                add(0.015, vowel, 0.0, syllable.onset == 'g' ? 0.4 : 0.0,
                    syllable.onset == 't' ? 0.15 : 0.0, pitch);
                break;
            default:
                break;
        }
        const Formants end = syllable.vowel == 'E' ? VowelFormants('i') : vowel;
        // Pushed by hand because `add` keeps the formants fixed, while an E has to glide towards
        // i. The pitch moves from where the last syllable ended to this one's own value.
        plan.push_back({at, pitch, vowel, 1.0, 0.0, 0.0});
        at += syllable.seconds;
        pitch = syllable.pitch;
        plan.push_back({at, pitch, end, 1.0, 0.0, 0.0});
        // A 30 ms gap with all sources at zero separates the syllables, while the resonances ring
        // out.
        add(0.03, end, 0.0, 0.0, 0.0, pitch);
    }
    return plan;
}

// A formant voice: a buzzing source at the planned pitch, shaped by three resonances.
Signal FormantVoice(const VoiceLine& line) {
    const double base = line.female ? 210.0 : 115.0;
    // Raises all three formants for the female voice, as in a shorter vocal tract: 730 Hz becomes
    // about 840.
    const double scale = line.female ? 1.15 : 1.0;
    const std::vector<Target> plan = Plan(line);
    // Reading the last target requires a plan with at least one entry, so the line must have at
    // least one syllable. The extra 0.05 s leaves room for the filters to ring out.
    Signal out(FramesOf(plan.back().at + 0.05), 0.0f);
    // The seed depends only on the length of the text, so the same line gives the same noise in
    // every build.
    Rng rng(line.text.size());
    Biquad f1(Biquad::Kind::BandPass, 500, 5), f2(Biquad::Kind::BandPass, 1500, 12),
        f3(Biquad::Kind::BandPass, 2500, 18);
    Biquad teeth(Biquad::Kind::HighPass, 4500, 0.7);
    // Softens the plain saw towards the steeper fall of real vocal folds, and keeps the saw's
    // aliased overtones down.
    Biquad folds(Biquad::Kind::LowPass, 2500, 0.7);
    double phase = 0.0;
    // Only ever moves forward, because t grows with each frame. It stops at the second-last
    // target, so a following one remains to slide towards.
    std::size_t segment = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        while (segment + 2 < plan.size() && plan[segment + 1].at <= t) ++segment;
        const Target& a = plan[segment];
        const Target& b = plan[std::min(segment + 1, plan.size() - 1)];
        const double span = b.at - a.at;
        // Past the last target x stays at 1, which holds its silent levels to the end. A pair with
        // no duration takes the later target.
        const double x = span > 0.0 ? std::clamp((t - a.at) / span, 0.0, 1.0) : 1.0;
        const auto mix = [x](double from, double to) { return from + (to - from) * x; };
        // Formants move slowly, so new filter coefficients about every 0.7 ms are enough and save
        // computing them for each frame.
        if (i % 32 == 0) {
            const double g1 = mix(a.formants.f1, b.formants.f1) * scale;
            const double g2 = mix(a.formants.f2, b.formants.f2) * scale;
            const double g3 = mix(a.formants.f3, b.formants.f3) * scale;
            // Dividing the centre by a fixed width in Hz keeps the bandwidth constant as the
            // formant slides: 80 Hz here, 100 and 140 for the other two.
            f1.Retune(g1, g1 / 80.0);
            f2.Retune(g2, g2 / 100.0);
            f3.Retune(g3, g3 / 140.0);
        }
        // The planned pitch is a factor on the base: 1.1 gives 231 Hz for the female voice. A
        // vibrato of one percent, five times a second, is laid over it.
        const double f0 = base * mix(a.pitch, b.pitch) * (1.0 + 0.01 * std::sin(kTwoPi * 5.0 * t));
        // Phase is accumulated frame by frame, because working it out from t would make the wave
        // jump whenever the pitch changes.
        phase = std::fmod(phase + f0 / kRate, 1.0);
        const double buzz = folds.Process(static_cast<float>(1.0 - 2.0 * phase));
        const auto source =
            static_cast<float>(mix(a.voice, b.voice) * buzz + mix(a.noise, b.noise) * rng.Noise());
        const float hiss = teeth.Process(rng.Noise()) * static_cast<float>(mix(a.hiss, b.hiss));
        // The resonances work side by side on the same source, with the higher ones weaker. Hiss
        // is added after them, since it arises at the teeth and does not pass through the tract.
        out[i] = f1.Process(source) + 0.6f * f2.Process(source) + 0.3f * f3.Process(source) + hiss;
    }
    return out;
}

}  // namespace

Sound Speak(const VoiceLine& line, const std::string& espeak, const std::string& scratchFolder) {
    Signal voice;
    if (!espeak.empty()) {
        // The process id keeps runs that share a scratch folder from overwriting each other's
        // file.
        const std::string file = scratchFolder + "/.speech-" + std::to_string(::getpid()) + ".wav";
        if (const std::optional<Recording> recording = RunEspeak(line, espeak, file)) {
            voice = Prepare(*recording);
        }
        // Covers both a failed run and a recording in which nothing rose above the threshold. With
        // no espeak path given, the built-in voice is used without a warning.
        if (voice.empty()) {
            std::cerr << "sound_generator: espeak-ng could not say \"" << line.text
                      << "\"; using the built-in voice\n";
        }
    }
    if (voice.empty()) voice = FormantVoice(line);
    Sound sound(static_cast<double>(voice.size()) / kRate, 1, false);
    sound.Mix(voice, 0.0);
    sound.Normalize(0.9f);
    return sound;
}

}  // namespace soundgen
