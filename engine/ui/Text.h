#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// Where the text block sits in its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A text drawn in its rectangle with a named font.
class Text : public Graphic {
public:
    std::string text;
    std::string font;
    // In canvas units.
    float fontSize = 14.0f;
    FontStyle style = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::UpperLeft;
    // Breaks lines at the rectangle's width; otherwise lines run on.
    bool wrap = true;
    // A multiple of the font's line height.
    float lineSpacing = 1.0f;
    // Reads markup such as <b> and <color=#ff0000> in `text`.
    bool richText = true;
};

}  // namespace engine
