#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

class FontLibrary;

// One glyph placed in the text's rectangle (same units and y up), ready to draw.
struct PlacedGlyph {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec4 uv{0.0f};  // left, top, right, bottom
    glm::vec4 color{1.0f};
    const Texture* atlas = nullptr;
};

struct TextSettings {
    std::string_view font;   // a registered name; empty for the default font
    float fontSize = 14.0f;  // in the rectangle's units
    // Screen pixels per unit, so glyphs are baked at the size they show at.
    float pixelScale = 1.0f;
    FontStyle style = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;  // a multiple of the font's line height
    bool richText = true;
    glm::vec4 color{1.0f};
};

// Breaks a UTF-8 text into lines and places its glyphs in a rectangle: word wrap at the width
// (a word longer than the line is cut), '\n' breaks, alignment of the block and of each line.
// Rich text understands <b>, <i>, <color=#rrggbb>, <color=#rrggbbaa>, <color=name> and
// <size=n> with their closing tags; anything else stays as written. Lines may overflow the
// rectangle's height. The fonts come from `fonts`. Main thread only (fonts bake on first use).
class TextLayout {
public:
    [[nodiscard]] static std::vector<PlacedGlyph> Build(FontLibrary& fonts, std::string_view text,
                                                        const TextSettings& settings,
                                                        const UiRect& rect);
    // The width of the widest line and the height of all lines, unwrapped.
    [[nodiscard]] static glm::vec2 Measure(FontLibrary& fonts, std::string_view text,
                                           const TextSettings& settings);
};

}  // namespace engine
