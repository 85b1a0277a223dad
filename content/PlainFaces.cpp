/*
 * Fills square RGBA buffers, four bytes a pixel, for flat faces, rounded faces and a white disc.
 * The coloured faces convert their colour once and copy it into pixels, while the disc varies
 * alpha alone.
 */
#include "content/PlainFaces.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>

namespace content {
namespace {

// Clamping first keeps out-of-range channels from wrapping in a byte; 0.5 gives 127.5, which
// rounds to 128.
std::array<std::uint8_t, 4> Bytes(const glm::vec4& colour) {
    std::array<std::uint8_t, 4> bytes{};
    for (int c = 0; c < 4; ++c)
        bytes[c] =
            static_cast<std::uint8_t>(std::lround(std::clamp(colour[c], 0.0f, 1.0f) * 255.0f));
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> DrawPlainFace(const glm::vec4& colour, int side) {
    const std::array<std::uint8_t, 4> rgba = Bytes(colour);
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(side * side) * 4);
    for (int i = 0; i < side * side; ++i) pixels.insert(pixels.end(), rgba.begin(), rgba.end());
    return pixels;
}

std::vector<std::uint8_t> DrawRoundedFace(const glm::vec4& colour, int side, float corner) {
    const std::array<std::uint8_t, 4> rgba = Bytes(colour);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side) * 4, 0);
    // The inner square runs from `corner` to `far`, so `corner` must not exceed half of `side`.
    const float far = static_cast<float>(side) - corner;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distance of the pixel centre from the inner square the corners are rounded about.
            const glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const glm::vec2 inner = glm::clamp(centre, glm::vec2(corner), glm::vec2(far));
            // Skipped pixels stay transparent black. With side 8 and corner 2, pixel (0, 0) lies
            // 2.12 from (2, 2) and is skipped; (1, 0) lies 1.58 away and is filled.
            if (glm::distance(centre, inner) > corner) continue;
            const std::size_t at = (static_cast<std::size_t>(y) * side + x) * 4;
            std::copy(rgba.begin(), rgba.end(), pixels.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    return pixels;
}

std::vector<std::uint8_t> DrawDisc(int side) {
    const float half = static_cast<float>(side) / 2.0f;
    const float radius = half - 1.0f;
    // Colour stays white even where alpha drops to 0.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side) * 4, 255);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const glm::vec2 offset(static_cast<float>(x) + 0.5f - half,
                                   static_cast<float>(y) + 0.5f - half);
            // Alpha fades over one pixel centred on the radius: for side 8, length 2.55 against
            // radius 3 gives 0.95, stored as 242.
            const float cover = std::clamp(radius - glm::length(offset) + 0.5f, 0.0f, 1.0f);
            pixels[(static_cast<std::size_t>(y) * side + x) * 4 + 3] =
                static_cast<std::uint8_t>(cover * 255.0f);
        }
    }
    return pixels;
}

}  // namespace content
