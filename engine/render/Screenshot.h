#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// Pictures of the framebuffer. Needs the GL context current for ReadPixels; main thread only.
class Screenshot {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // rows from the top down

        // (0, 0) is the top-left pixel.
        [[nodiscard]] const std::uint8_t* At(int x, int y) const {
            return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        }
    };

    // The colour of `framebuffer` (0 for the window's) over `size` pixels.
    [[nodiscard]] static Picture ReadPixels(unsigned int framebuffer, const glm::ivec2& size);
    // Writes the picture as a PNG, atomically; false (logged) on failure.
    static bool WritePng(const std::string& path, const Picture& picture);

    // Tells whether a path is taken (a file there, or a picture waiting to be written there).
    using Taken = std::function<bool(const std::string& path)>;
    // `path` when it is free, else the first free of "name-1.png", "name-2.png"... beside it,
    // so no picture ever replaces another.
    [[nodiscard]] static std::string FreePath(const std::string& path, const Taken& taken);
    // "screenshot-YYYYMMDD-N.png" in local time, N the first number not taken in the folder
    // whose file paths `pathOf` gives.
    [[nodiscard]] static std::string DatedPath(
        const std::function<std::string(const std::string& name)>& pathOf, const Taken& taken);
};

}  // namespace engine
