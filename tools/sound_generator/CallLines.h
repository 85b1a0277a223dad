#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Speech.h"

namespace soundgen {

// A call the game plays: the clip's name (the file is "<name>.wav") and what the caller says,
// which the game shows while the clip plays.
struct CallLine {
    std::string name;
    VoiceLine line;
};

// The calls in a content file: every record, however deep, that names a call clip beside its
// text (a rent-a-thug job's "onMissionStartClip" with "onMissionStartTxt" and
// "onItemPickCallClip" with "onItemPickTxt", a story call's "clip" with "description"). Nothing
// (and why in `error`) when the file cannot be read, a clip has no text, or a name could leave the
// sound folder.
[[nodiscard]] std::optional<std::vector<CallLine>> ReadCallLines(const std::string& path,
                                                                 std::string& error);

// `text` sounded out for the built-in voice: a syllable per vowel group, the pitch falling
// through each sentence and rising at a question, pauses at the punctuation.
[[nodiscard]] VoiceLine SoundedOut(const std::string& text, bool female);

}  // namespace soundgen
