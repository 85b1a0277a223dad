// Synthesises the game's sounds into WAV files at build time:
//   sound_generator --out FOLDER [--espeak PROGRAM] NAME...
// writes FOLDER/NAME.wav for each NAME. The build names the sounds it expects, so a name with
// no recipe fails the build instead of leaving a sound missing.

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Catalogue.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    std::string out;
    soundgen::Workshop workshop;
    std::vector<std::string_view> names;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--out" || arg == "--espeak") && i + 1 < argc) {
            (arg == "--out" ? out : workshop.espeak) = argv[++i];
        } else if (arg.starts_with("--")) {
            std::cerr << "sound_generator: unknown option " << arg << "\n";
            return 2;
        } else {
            names.push_back(arg);
        }
    }
    if (out.empty() || names.empty()) {
        std::cerr << "usage: sound_generator --out FOLDER [--espeak PROGRAM] NAME...\n";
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
    return 0;
}
