/*
 * Reads a framebuffer back into memory, encodes it as PNG and picks file names that are still
 * free. ReadPixels yields a Picture with its rows from the top down, which WritePng checks,
 * encodes in memory and hands to Files in one piece. FreePath and DatedPath only choose a path,
 * asking the caller's `taken` about each candidate. They reserve nothing, so two calls return the
 * same path unless `taken` starts reporting it in between.
 */
#include "engine/render/Screenshot.h"

#include <ctime>
#include <string_view>

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

Screenshot::Picture Screenshot::ReadPixels(unsigned int framebuffer, const glm::ivec2& size) {
    Picture picture;
    // An empty size gives a 0 by 0 picture, which WritePng refuses.
    if (size.x <= 0 || size.y <= 0) return picture;
    picture.width = size.x;
    picture.height = size.y;
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(size.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Rows arrive without padding, so each is exactly `row` bytes. This setting and the read
    // binding above stay in the context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL counts rows from the bottom; pictures from the top.
    picture.rgba.resize(bottomUp.size());
    // With a height of 3, picture row 0 comes from GL row 2, and row 2 from GL row 0.
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&bottomUp[static_cast<std::size_t>(size.y - 1 - y) * row], row,
                    &picture.rgba[static_cast<std::size_t>(y) * row]);
    }
    return picture;
}

bool Screenshot::WritePng(const std::string& path, const Picture& picture) {
    // The encoder reads width * height * 4 bytes without knowing the buffer's size, so a 2 by 2
    // picture must hold exactly 16.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
        Log::Error("Screenshot: nothing to write to {}", path);
        return false;
    }
    std::string png;
    // The encoder may call this several times, so each piece is appended.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, picture.width, picture.height, 4, picture.rgba.data(),
                                picture.width * 4)) {
        Log::Error("Screenshot: could not encode {}", path);
        return false;
    }
    const bool written = Files::WriteAtomic(path, png);
    if (written) Log::Info("Screenshot: wrote {}", path);
    return written;
}

std::string Screenshot::FreePath(const std::string& path, const Taken& taken) {
    if (!taken(path)) return path;
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "shots.d/a" has no extension and becomes
    // "shots.d/a-1", while "shots/a.png" becomes "shots/a-1.png".
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExtension ? path.substr(0, dot) : path;
    const std::string extension = hasExtension ? path.substr(dot) : std::string();
    // Ends only once `taken` answers false for some number.
    for (int number = 1;; ++number) {
        std::string numbered = fmt::format("{}-{}{}", stem, number, extension);
        if (!taken(numbered)) return numbered;
    }
}

std::string Screenshot::DatedPath(const std::function<std::string(const std::string& name)>& pathOf,
                                  const Taken& taken) {
    // Read once, so the date stays the same for every number tried.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof(date), "%Y%m%d", &local);
    for (int number = 1;; ++number) {
        std::string path = pathOf(fmt::format("screenshot-{}-{}.png", date, number));
        if (!taken(path)) return path;
    }
}

}  // namespace engine
