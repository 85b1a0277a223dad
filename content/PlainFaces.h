#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace content {

// Plain pictures for the faces of buttons, rows and slots, drawn untinted so a chosen face reads
// at once, as RGBA rows from the top; `colour` runs from 0 to 1.

// A square `side` pixels a side.
[[nodiscard]] std::vector<std::uint8_t> DrawPlainFace(const glm::vec4& colour, int side);
// The same with its corners rounded to `corner` pixels.
[[nodiscard]] std::vector<std::uint8_t> DrawRoundedFace(const glm::vec4& colour, int side,
                                                        float corner);
// A white disc with a soft edge filling the square, for images to tint.
[[nodiscard]] std::vector<std::uint8_t> DrawDisc(int side);

}  // namespace content
