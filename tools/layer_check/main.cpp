// Checks that the source tree keeps its layers (see LayerCheck.h). Prints one "file:line:
// message" per broken rule and exits with 1 when there is any, 2 when the tree cannot be read.
//
//   layer_check SOURCE_ROOT

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>
#include <vector>

#include "tools/layer_check/LayerCheck.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: layer_check SOURCE_ROOT\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<tools::LayerCheck::SourceFile> files;
    // Folders outside this list are never walked, and one missing under the root is skipped, so a
    // tree without "bench" is still checked.
    for (const char* top : {"apps", "bench", "content", "engine", "game", "tests", "tools"}) {
        std::error_code error;
        if (!fs::is_directory(root / top, error)) continue;
        // The error_code overloads report failure in `error` instead of throwing. A failed step
        // also ends the loop, so the test after it is what tells a finished walk from a broken
        // one.
        for (auto it = fs::recursive_directory_iterator(root / top, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            const fs::path& path = it->path();
            const fs::path extension = path.extension();
            if (!it->is_regular_file() ||
                (extension != ".h" && extension != ".hpp" && extension != ".cpp")) {
                continue;
            }
            std::ifstream in(path, std::ios::binary);
            if (!in) {
                std::cerr << path.string() << ": cannot be read\n";
                return 2;
            }
            std::ostringstream text;
            text << in.rdbuf();
            // LayerCheck expects paths relative to the source root with '/' separators, which
            // generic_string gives on any platform.
            files.push_back({path.lexically_relative(root).generic_string(), text.str()});
        }
        if (error) {
            std::cerr << (root / top).string() << ": " << error.message() << "\n";
            return 2;
        }
    }
    // Without this, a mistyped root would pass: no files means no problems, and the tool would
    // exit with 0.
    if (files.empty()) {
        std::cerr << root.string() << " holds no sources to check\n";
        return 2;
    }
    const std::vector<tools::LayerCheck::Problem> problems = tools::LayerCheck::Check(files);
    for (const auto& problem : problems) {
        std::cout << problem.file << ":" << problem.line << ": " << problem.message << "\n";
    }
    // Broken rules go to standard output with exit code 1, which keeps them apart from the usage
    // and read failures that exit with 2.
    if (!problems.empty()) {
        std::cout << problems.size() << " include(s) break the layers\n";
        return 1;
    }
    std::cout << files.size() << " files keep their layers\n";
    return 0;
}
