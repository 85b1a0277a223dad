/*
 * Turns marked-up UTF-8 text into positioned glyph quads, or just into a size. Style resolves the
 * tags into one flat list of characters that carry their own look, BreakLines cuts that list into
 * index ranges using advances from Shaper, and Build then places the ranges from the top line
 * down. Measure runs the same steps without a width limit and stops before placing. No state is
 * kept here between calls; the baked glyphs live in the fonts.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

// A character with its markup already resolved, so line breaking and placing need not know about
// tags.
struct StyledChar {
    char32_t code;
    bool bold;
    float size;
    glm::vec4 color;
};

// Decodes one UTF-8 character at `i` and moves past it; malformed bytes read as '?'.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = static_cast<unsigned char>(text[i++]);
    if (byte < 0x80) return byte;
    int extra = 0;
    char32_t code = 0;
    // The lead byte gives the count of bytes that follow and the top bits of the code. For C3 A9,
    // C3 leaves 3 and A9 adds 0x29: 3 * 64 + 41 = 233, which is U+00E9.
    if ((byte & 0xE0) == 0xC0) {
        extra = 1;
        code = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
        extra = 2;
        code = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
        extra = 3;
        code = byte & 0x07;
    } else {
        return U'?';
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it is decoded next in its own right: C3 41 reads
        // as '?' and then 'A'.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return U'?';
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return code;
}

std::optional<glm::vec4> ParseColor(std::string_view value) {
    static const std::pair<std::string_view, glm::vec4> kNamed[] = {
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
    };
    for (const auto& [name, color] : kNamed) {
        if (value == name) return color;
    }
    // Seven characters are # and three channels, nine add alpha. Names were tried first and must
    // match exactly, in lower case.
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    // Starting from 1 leaves the colour opaque when no alpha digits are given.
    glm::vec4 color{1.0f};
    for (std::size_t c = 0; c * 2 + 1 < value.size(); ++c) {
        unsigned int channel = 0;
        const char* begin = value.data() + 1 + c * 2;
        const auto [end, error] = std::from_chars(begin, begin + 2, channel, 16);
        // from_chars may stop after one digit without an error, so the end is checked too:
        // "#1g0000" is refused.
        if (error != std::errc() || end != begin + 2) return std::nullopt;
        color[static_cast<int>(c)] = static_cast<float>(channel) / 255.0f;
    }
    return color;
}

// Applies the markup tag starting at `i` (a '<'); false when it is not one we know, so it
// stays as text.
bool ApplyTag(std::string_view text, std::size_t& i, std::vector<bool>& bold,
              std::vector<glm::vec4>& colors, std::vector<float>& sizes) {
    const std::size_t close = text.find('>', i);
    if (close == std::string_view::npos) return false;
    // The tag is whatever lies between this '<' and the next '>', so a lone '<' in plain text ends
    // up as an unknown tag and is drawn.
    const std::string_view tag = text.substr(i + 1, close - i - 1);
    const auto value = [&](std::string_view prefix) -> std::optional<std::string_view> {
        if (tag.substr(0, prefix.size()) != prefix) return std::nullopt;
        return tag.substr(prefix.size());
    };
    bool known = true;
    if (tag == "b") {
        bold.push_back(true);
    } else if (tag == "/b") {
        // The bottom entry is the text's own style and stays, so back() remains valid; a closing
        // tag with no opening one is swallowed without effect.
        if (bold.size() > 1) bold.pop_back();
    } else if (tag == "i" || tag == "/i") {
        // No italic faces are baked; the markup is accepted and drawn upright.
    } else if (tag == "/color") {
        if (colors.size() > 1) colors.pop_back();
    } else if (tag == "/size") {
        if (sizes.size() > 1) sizes.pop_back();
    } else if (auto color = value("color=")) {
        std::string_view raw = *color;
        // Quotes are taken off in pairs, so color="red" reads the same as color=red.
        if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"')
            raw = raw.substr(1, raw.size() - 2);
        const auto parsed = ParseColor(raw);
        known = parsed.has_value();
        // Tags tint the text's own colour's alpha along, as the text fades as a whole.
        if (known) colors.push_back(*parsed * glm::vec4(1, 1, 1, colors.front().a));
    } else if (auto size = value("size=")) {
        float parsed = 0.0f;
        const auto [end, error] =
            std::from_chars(size->data(), size->data() + size->size(), parsed);
        // The whole value must be a positive number: <size=20px> and <size=0> stay as text.
        known = error == std::errc() && end == size->data() + size->size() && parsed > 0.0f;
        if (known) sizes.push_back(parsed);
    } else {
        known = false;
    }
    // The position moves only for a known tag; otherwise Style goes on to decode the same '<' as a
    // character.
    if (known) i = close + 1;
    return known;
}

// Each attribute has its own stack with the current value on top, so tags of different kinds may
// close in any order.
std::vector<StyledChar> Style(std::string_view text, const TextSettings& settings) {
    const bool baseBold =
        settings.style == FontStyle::Bold || settings.style == FontStyle::BoldItalic;
    std::vector<bool> bold{baseBold};
    std::vector<glm::vec4> colors{settings.color};
    std::vector<float> sizes{settings.fontSize};
    std::vector<StyledChar> chars;
    // A character takes at least one byte, so the byte count is an upper bound.
    chars.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (settings.richText && text[i] == '<' && ApplyTag(text, i, bold, colors, sizes)) continue;
        const char32_t code = NextCodePoint(text, i);
        // Dropping '\r' makes a "\r\n" pair break the line once.
        if (code == U'\r') continue;
        chars.push_back({code, bold.back(), sizes.back(), colors.back()});
    }
    return chars;
}

// In layout units, already scaled back from the baked pixel size.
struct Metrics {
    float ascent;
    float lineHeight;
};

// A half-open range of indices into the styled characters. The dropped break character, a space or
// '\n', belongs to no line.
struct Line {
    std::size_t begin;
    std::size_t end;  // one past the last drawn character
    float width;
};

// Holds the regular and bold faces and converts their baked pixel measures to layout units. It
// keeps a reference to the settings, which must outlive it, and Usable must be true before the
// other methods are called, as they dereference the fonts.
class Shaper {
public:
    Shaper(FontLibrary& fonts, const TextSettings& settings)
        : settings_(settings),
          regular_(fonts.Get(settings.font, false)),
          bold_(fonts.Get(settings.font, true)) {}

    [[nodiscard]] bool Usable() const { return regular_ && bold_; }

    // The bucket and the factor from bucket pixels to layout units for a character.
    std::pair<const Font::Bucket*, float> Bucket(const StyledChar& c) const {
        Font& font = c.bold ? *bold_ : *regular_;
        // Glyphs are asked for at their on-screen size and scaled back. Size 14 at pixelScale 2
        // asks for 28 pixels; if the bucket is baked at 32, the factor is 14 / 32 = 0.4375.
        const float pixels = std::max(c.size * settings_.pixelScale, 1.0f);
        const Font::Bucket& bucket = font.BucketFor(pixels);
        return {&bucket, c.size / bucket.pixelSize};
    }
    float Advance(const StyledChar& c) const {
        const auto [bucket, scale] = Bucket(c);
        return Font::GlyphOf(*bucket, c.code).advance * scale;
    }
    Metrics LineMetrics(float size) const {
        const float pixels = std::max(size * settings_.pixelScale, 1.0f);
        // The regular face sets the height for bold text too, so switching to bold does not shift
        // the lines.
        const Font::Bucket& bucket = regular_->BucketFor(pixels);
        const float scale = size / bucket.pixelSize;
        return {bucket.ascent * scale,
                (bucket.ascent + bucket.descent + bucket.lineGap) * scale * settings_.lineSpacing};
    }

private:
    const TextSettings& settings_;
    std::shared_ptr<Font> regular_;
    std::shared_ptr<Font> bold_;
};

// Greedy wrapping in one pass. With advances of 10 and a width of 50, "ab cd ef" fills the first
// line exactly with "ab cd" (50 is not over the limit); 'e' then breaks at the second space and
// "ef" starts a line.
std::vector<Line> BreakLines(const std::vector<StyledChar>& chars, const Shaper& shaper,
                             float maxWidth) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    // The largest value stands for no space seen yet on this line.
    std::size_t lastSpace = std::numeric_limits<std::size_t>::max();
    float width = 0.0f;
    float widthAtSpace = 0.0f;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t code = chars[i].code;
        if (code == U'\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0.0f;
            lastSpace = std::numeric_limits<std::size_t>::max();
            continue;
        }
        const float advance = shaper.Advance(chars[i]);
        // A space does not cause a break itself; it may hang past the edge. The width saved is the
        // one before it.
        if (code == U' ') {
            lastSpace = i;
            widthAtSpace = width;
        } else if (width + advance > maxWidth && i > begin) {
            // Getting here needs i > begin, so a line holds at least one character even when the
            // width is zero.
            if (lastSpace != std::numeric_limits<std::size_t>::max() && lastSpace >= begin) {
                // Break at the last space, which is dropped.
                lines.push_back({begin, lastSpace, widthAtSpace});
                begin = lastSpace + 1;
                width = 0.0f;
                // The characters after the space move to the new line, so their width is summed
                // again; character i is added below.
                for (std::size_t k = begin; k < i; ++k) width += shaper.Advance(chars[k]);
            } else {
                lines.push_back({begin, i, width});
                begin = i;
                width = 0.0f;
            }
            lastSpace = std::numeric_limits<std::size_t>::max();
        }
        width += advance;
    }
    // The last line has no break to close it. Text ending in '\n' therefore gets an empty line,
    // which still counts towards the height.
    lines.push_back({begin, chars.size(), width});
    // Trailing spaces take no room at the line's end.
    for (Line& line : lines) {
        while (line.end > line.begin && chars[line.end - 1].code == U' ') {
            --line.end;
            line.width -= shaper.Advance(chars[line.end]);
        }
    }
    return lines;
}

// The largest size on a line decides its height; a line with no characters takes the fallback, so
// blank lines keep their room.
float LargestSize(const std::vector<StyledChar>& chars, const Line& line, float fallback) {
    float size = 0.0f;
    for (std::size_t i = line.begin; i < line.end; ++i) size = std::max(size, chars[i].size);
    return size > 0.0f ? size : fallback;
}

}  // namespace

std::vector<PlacedGlyph> TextLayout::Build(FontLibrary& fonts, std::string_view text,
                                           const TextSettings& settings, const UiRect& rect) {
    std::vector<PlacedGlyph> glyphs;
    const Shaper shaper(fonts, settings);
    if (!shaper.Usable() || text.empty()) return glyphs;
    const std::vector<StyledChar> chars = Style(text, settings);
    // An infinite width never triggers wrapping, which leaves only the '\n' breaks.
    const float maxWidth =
        settings.wrap ? std::max(rect.Size().x, 0.0f) : std::numeric_limits<float>::infinity();
    const std::vector<Line> lines = BreakLines(chars, shaper, maxWidth);

    // One entry per line, in the same order. The total height must be known before the first line
    // can be placed in a middle or lower block.
    std::vector<Metrics> metrics;
    float total = 0.0f;
    for (const Line& line : lines) {
        metrics.push_back(shaper.LineMetrics(LargestSize(chars, line, settings.fontSize)));
        total += metrics.back().lineHeight;
    }
    // Relies on TextAlignment counting row by row, three to a row: value 5 is column 2, row 1, so
    // right and middle.
    const int column = static_cast<int>(settings.alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(settings.alignment) / 3;     // upper, middle, lower
    // y grows upwards, so the block hangs down from its top. In a rectangle from 0 to 100 with a
    // total of 40, the top is 100, 70 or 40.
    float top = rect.max.y;
    if (row == 1) top = rect.Center().y + total * 0.5f;
    if (row == 2) top = rect.min.y + total;

    float lineTop = top;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = rect.min.x;
        if (column == 1) x = rect.Center().x - line.width * 0.5f;
        if (column == 2) x = rect.max.x - line.width;
        const float baseline = lineTop - metrics[l].ascent;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const auto [bucket, scale] = shaper.Bucket(chars[i]);
            const Font::Glyph& glyph = Font::GlyphOf(*bucket, chars[i].code);
            // Glyphs without an area, such as a space, add no quad but still move x on. The atlas
            // is passed as a plain pointer, so a placed glyph does not keep it alive.
            if (glyph.max.x > glyph.min.x && glyph.max.y > glyph.min.y) {
                glyphs.push_back({{x + glyph.min.x * scale, baseline + glyph.min.y * scale},
                                  {x + glyph.max.x * scale, baseline + glyph.max.y * scale},
                                  glyph.uv,
                                  chars[i].color,
                                  bucket->atlas.get()});
            }
            x += glyph.advance * scale;
        }
        lineTop -= metrics[l].lineHeight;
    }
    return glyphs;
}

glm::vec2 TextLayout::Measure(FontLibrary& fonts, std::string_view text,
                              const TextSettings& settings) {
    // Uses the same pixelScale and markup as Build, so the sizes agree only when both are given
    // the same settings.
    const Shaper shaper(fonts, settings);
    if (!shaper.Usable() || text.empty()) return glm::vec2(0.0f);
    const std::vector<StyledChar> chars = Style(text, settings);
    glm::vec2 size{0.0f};
    for (const Line& line : BreakLines(chars, shaper, std::numeric_limits<float>::infinity())) {
        size.x = std::max(size.x, line.width);
        size.y += shaper.LineMetrics(LargestSize(chars, line, settings.fontSize)).lineHeight;
    }
    return size;
}

}  // namespace engine
