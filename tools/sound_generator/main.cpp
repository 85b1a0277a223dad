// Synthesises the game's sounds into WAV files at build time:
//   sound_generator --out FOLDER [--espeak PROGRAM] [--lines FILE]... NAME...
// writes FOLDER/NAME.wav for each NAME. The build names the sounds it expects, so a name with
// no recipe fails the build instead of leaving a sound missing. With --lines (once per file), every
// call the content file FILE names is spoken too, into FOLDER/<its clip>.wav.

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "CallLines.h"
#include "Catalogue.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    std::string out;
    std::vector<std::string> lines;
    soundgen::Workshop workshop;
    std::vector<std::string_view> names;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lines" && i + 1 < argc) {
            lines.emplace_back(argv[++i]);
        } else if ((arg == "--out" || arg == "--espeak") && i + 1 < argc) {
            (arg == "--out" ? out : workshop.espeak) = argv[++i];
        } else if (arg.starts_with("--")) {
            std::cerr << "sound_generator: unknown option " << arg << "\n";
            return 2;
        } else {
            names.push_back(arg);
        }
    }
    if (out.empty() || (names.empty() && lines.empty())) {
        std::cerr << "usage: sound_generator --out FOLDER [--espeak PROGRAM] [--lines FILE]... "
                     "NAME...\n";
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::cerr << "sound_generator: cannot make " << out << ": " << error.message() << "\n";
        return 1;
    }
    workshop.scratchFolder = out;
    for (const std::string_view name : names) {
        const soundgen::Recipe* recipe = soundgen::FindRecipe(name);
        if (!recipe) {
            std::cerr << "sound_generator: no recipe for the sound \"" << name << "\"\n";
            return 1;
        }
        const std::string path = out + "/" + std::string(name) + ".wav";
        if (!soundgen::WriteWav(path, recipe->make(workshop))) return 1;
    }
    // One clip, one text: a name two files give different words would be spoken only once.
    std::map<std::string, std::string> said;
    for (const std::string& file : lines) {
        std::string problem;
        const auto calls = soundgen::ReadCallLines(file, problem);
        if (!calls) {
            std::cerr << "sound_generator: " << problem << "\n";
            return 1;
        }
        for (const soundgen::CallLine& call : *calls) {
            if (soundgen::FindRecipe(call.name)) {
                std::cerr << "sound_generator: " << file << ": the call \"" << call.name
                          << "\" would replace the game's own sound of that name\n";
                return 1;
            }
            const auto [known, added] = said.emplace(call.name, call.line.text);
            if (!added && known->second != call.line.text) {
                std::cerr << "sound_generator: " << file << ": the call \"" << call.name
                          << "\" says another text elsewhere\n";
                return 1;
            }
            const soundgen::Sound voice =
                soundgen::Speak(call.line, workshop.espeak, workshop.scratchFolder);
            if (!soundgen::WriteWav(out + "/" + call.name + ".wav", voice)) return 1;
        }
    }
    return 0;
}
