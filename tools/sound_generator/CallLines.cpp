/*
 * Collects the calls named in a JSON content file and turns the text of each into timed, pitched
 * syllables for the built-in voice. ReadCallLines parses the file and hands the document to a
 * Collector, which walks it depth first and passes each new call's text to SoundedOut. SoundedOut
 * gathers letters into words, has WordSyllables cut each word up, and sets pitch once a whole
 * sentence is known. A bad record leaves a message in the Collector, and ReadCallLines then
 * returns that message with the path in front instead of any lines.
 */
#include "CallLines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace soundgen {
namespace {

using nlohmann::json;

// A call's clip field and the field of the text it says: the rent-a-thug jobs' two calls and
// the story's phone calls.
constexpr std::array<std::pair<const char*, const char*>, 3> kCallFields{{
    {"onMissionStartClip", "onMissionStartTxt"},
    {"onItemPickCallClip", "onItemPickTxt"},
    {"clip", "description"},
}};

// A file name of the sound folder: nothing that could name a folder or climb out of it.
bool PlainName(const std::string& name) {
    // The lambda takes unsigned char because std::isalnum is undefined for the negative values a
    // plain char can hold. A dot is refused too, so the name must come without its ".wav".
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

// Holds one line per clip name, in the order the walk meets them. Once `error` is set no further
// value is visited, but lines gathered earlier remain, so a caller must look at `error` before
// using `lines`.
class Collector {
public:
    std::vector<CallLine> lines;
    std::string error;

    void Visit(const json& value) {
        if (!error.empty()) return;
        if (value.is_object()) {
            // Each pair is tried on the same object, so one job record can yield two calls.
            for (const auto& [clipField, textField] : kCallFields)
                Take(value, clipField, textField);
            for (const auto& [key, child] : value.items()) Visit(child);
        } else if (value.is_array()) {
            for (const json& child : value) Visit(child);
        }
    }

private:
    void Take(const json& record, const char* clipField, const char* textField) {
        const auto clip = record.find(clipField);
        // A record with no clip, or a null one, simply names no call and is no error.
        if (clip == record.end() || clip->is_null()) return;
        const auto text = record.find(textField);
        // The type is tested first because get<std::string> throws on a value that is not a
        // string.
        if (!clip->is_string() || !PlainName(clip->get<std::string>())) {
            error = std::string(clipField) + " " + clip->dump() + " is not a sound's plain name";
            return;
        }
        const std::string name = clip->get<std::string>();
        if (text == record.end() || !text->is_string() || text->get<std::string>().empty()) {
            error = "the call \"" + name + "\" has no " + textField + " to say";
            return;
        }
        const std::string said = text->get<std::string>();
        const auto known = said_.find(name);
        // Records may share a clip if they say the same text, and the later ones add nothing. Two
        // texts are an error, since a name stands for one sound file.
        if (known != said_.end()) {
            if (known->second != said) error = "the call \"" + name + "\" says two texts";
            return;
        }
        said_.emplace(name, said);
        lines.push_back({name, SoundedOut(said, false)});
    }

    // Clip name to its text as written, kept for comparing later records that use the same clip.
    std::map<std::string, std::string> said_;
};

// The built-in voice's consonant for the first letter of an onset; 0 for none it has.
char Onset(std::string_view consonants) {
    // Happens when a word starts with a vowel; front() on an empty view would be undefined.
    if (consonants.empty()) return 0;
    switch (consonants.front()) {
        case 'h':
            return 'h';
        case 'w':
            return 'w';
        case 'y':
        case 'j':
            return 'y';
        case 'm':
        case 'n':
            return 'm';
        case 'r':
        case 'l':
            return 'r';
        case 's':
        case 'z':
        case 'c':
        case 'f':
        case 'v':
        case 'x':
            return 's';
        case 't':
        case 'd':
        case 'p':
        case 'b':
        case 'k':
            return 't';
        case 'g':
        case 'q':
            return 'g';
        default:
            return 0;
    }
}

// The first two letters decide if the table has them, otherwise the first letter alone: "eau"
// matches "ea" and gives 'i', while "io" has no entry and gives 'i' from its first letter. The
// group must not be empty.
char Vowel(std::string_view group) {
    static const std::map<std::string_view, char> kPairs{
        {"ee", 'i'}, {"ea", 'i'}, {"ie", 'i'}, {"ai", 'E'}, {"ay", 'E'}, {"ey", 'E'}, {"ei", 'E'},
        {"oo", 'u'}, {"ou", 'u'}, {"ue", 'u'}, {"oa", 'o'}, {"ow", 'o'}, {"au", 'a'}, {"aw", 'a'}};
    if (group.size() >= 2) {
        const auto pair = kPairs.find(group.substr(0, 2));
        if (pair != kPairs.end()) return pair->second;
    }
    return group.front() == 'y' ? 'i' : group.front();
}

bool IsVowel(const std::string& word, std::size_t i) {
    const char c = word[i];
    if (c == 'y') return i > 0;  // a consonant only where it starts the word
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// A syllable per vowel group, each with the consonants before it; a silent final e drops.
std::vector<Syllable> WordSyllables(std::string word) {
    // "make" becomes "mak" and keeps one syllable, while "tree" keeps its ending because a vowel
    // stands before the last e. The size test also keeps the index from running below zero.
    if (word.size() > 2 && word.back() == 'e' && !IsVowel(word, word.size() - 2)) word.pop_back();
    std::vector<Syllable> syllables;
    std::size_t i = 0;
    while (i < word.size()) {
        const std::size_t start = i;
        while (i < word.size() && !IsVowel(word, i)) ++i;
        if (i == word.size()) break;  // trailing consonants close the last syllable
        const std::size_t vowels = i;
        while (i < word.size() && IsVowel(word, i)) ++i;
        // "hello" gives 'h' with 'e', then 'r' with 'o', because the onset "ll" maps to 'r'.
        syllables.push_back({Onset(std::string_view(word).substr(start, vowels - start)),
                             Vowel(std::string_view(word).substr(vowels, i - vowels)), 0.13, 1.0});
    }
    // The last syllable of a word is held longer. A word with no vowel, such as "hmm", has no
    // syllables, hence the test before back().
    if (!syllables.empty()) syllables.back().seconds = 0.17;
    return syllables;
}

}  // namespace

// Letters collect in `word`, finished words in `sentence`, and finished sentences in the result. A
// syllable whose vowel is ' ' is a pause, and the pitch steps skip it.
VoiceLine SoundedOut(const std::string& text, bool female) {
    VoiceLine voice{text, female, {}};
    std::vector<Syllable> sentence;
    std::string word;
    const auto endWord = [&] {
        if (word.empty()) return;
        // The gap goes before a word, not after it, so a sentence neither starts nor ends with
        // one. After a comma it adds to the pause: 0.14 + 0.04 seconds.
        if (!sentence.empty()) sentence.push_back({0, ' ', 0.04, 1.0});
        for (const Syllable& syllable : WordSyllables(word)) sentence.push_back(syllable);
        word.clear();
    };
    // Falling from a little above the speaker's pitch to below it, or rising at a question.
    const auto endSentence = [&](bool question) {
        endWord();
        std::size_t spoken = 0;
        for (const Syllable& syllable : sentence) spoken += syllable.vowel != ' ';
        std::size_t n = 0;
        for (Syllable& syllable : sentence) {
            if (syllable.vowel == ' ') continue;
            // Three spoken syllables get 1.15, 1.0 and 0.85. A single one takes 0.85 directly,
            // which avoids dividing by zero.
            const double through = spoken > 1 ? static_cast<double>(n++) / (spoken - 1) : 1.0;
            syllable.pitch = 1.15 - 0.3 * through;
        }
        if (question) {
            // Searches backwards because the sentence may end in a pause, and replaces the fallen
            // pitch of the last spoken syllable only.
            for (auto s = sentence.rbegin(); s != sentence.rend(); ++s) {
                if (s->vowel == ' ') continue;
                s->pitch = 1.35;
                break;
            }
        }
        voice.syllables.insert(voice.syllables.end(), sentence.begin(), sentence.end());
        sentence.clear();
    };
    for (const char c : text) {
        const auto letter = static_cast<unsigned char>(c);
        if (std::isalpha(letter)) {
            word.push_back(static_cast<char>(std::tolower(letter)));
        } else if (c == '.' || c == '!' || c == '?') {
            endSentence(c == '?');
            // Added to the result after the sentence is flushed, so it takes no part in the next
            // one. Each mark adds its own pause: "..." lasts 0.72 seconds.
            voice.syllables.push_back({0, ' ', 0.24, 1.0});
        } else if (c == ',' || c == ';' || c == ':') {
            // The word has to be flushed first, or the pause would come before it.
            endWord();
            sentence.push_back({0, ' ', 0.14, 1.0});
        } else if (c != '\'') {
            endWord();
        }
    }
    // Flushes text that does not end in a mark; after a closing mark there is nothing left and
    // this adds nothing.
    endSentence(false);
    // Text with nothing to sound still gets a short silence, so the syllable list is never empty.
    if (voice.syllables.empty()) voice.syllables.push_back({0, ' ', 0.2, 1.0});
    return voice;
}

std::optional<std::vector<CallLine>> ReadCallLines(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const json document = json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        error = path + " is not JSON";
        return std::nullopt;
    }
    Collector collector;
    collector.Visit(document);
    if (!collector.error.empty()) {
        error = path + ": " + collector.error;
        return std::nullopt;
    }
    // A member of a local object is not moved implicitly on return, so std::move saves a copy. A
    // file without calls gives an empty list, not nullopt.
    return std::move(collector.lines);
}

}  // namespace soundgen
