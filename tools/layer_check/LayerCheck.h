#pragma once

#include <string>
#include <vector>

namespace tools {

// The include rules that keep the code in its layers, checked over a set of source files:
//   - layers point down: apps → content → game → engine; tests sit with the layer their test
//     binary links (tests/engine and tests/support with the engine, tests/game and
//     tests/content with the content, bench on top) and tools stand alone;
//   - a third-party library's headers (SDL, OpenGL, Bullet, OpenAL, Recast/Detour, stb, Dear
//     ImGui, spdlog) appear only in the engine files that wrap that library;
//   - the folders of the engine include one another without a cycle.
class LayerCheck {
public:
    struct SourceFile {
        std::string path;  // relative to the source root, with '/' separators
        std::string text;
    };
    struct Problem {
        std::string file;
        int line = 0;
        std::string message;  // may span several lines (a cycle names every include in it)
    };

    // Every broken rule, in file order, then the cycles.
    [[nodiscard]] static std::vector<Problem> Check(const std::vector<SourceFile>& files);
};

}  // namespace tools
