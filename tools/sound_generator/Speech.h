#pragma once

#include <string>
#include <vector>

#include "Sound.h"

namespace soundgen {

// One syllable of the built-in voice: an optional consonant, then a vowel whose pitch glides
// to `pitch` times the speaker's base pitch.
struct Syllable {
    char onset;      // 0, or one of h w y m r s t g
    char vowel;      // a e i o u, E (as in "hey"), or ' ' for a pause
    double seconds;  // of the vowel or pause
    double pitch;
};

struct VoiceLine {
    std::string text;  // what espeak-ng says
    bool female = false;
    std::vector<Syllable> syllables;  // the same line sounded out, for the built-in voice
};

// Speaks the line with espeak-ng when `espeak` names its program (working files go in
// `scratchFolder`); without it, or when it fails (said on standard error), a built-in formant
// voice sounds out the syllables instead.
[[nodiscard]] Sound Speak(const VoiceLine& line, const std::string& espeak,
                          const std::string& scratchFolder);

}  // namespace soundgen
