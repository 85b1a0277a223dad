#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

// A TrueType font baked into glyph atlases, one per size bucket (the smallest bucket at least
// as large as the size asked for; glyphs are scaled down from it). Holds printable ASCII,
// Latin-1 and the common punctuation and currency signs; other characters draw as '?'.
// Main thread only.
class Font {
public:
    // One glyph of a bucket, in that bucket's pixels, y up from the baseline.
    struct Glyph {
        glm::vec2 min{0.0f};  // quad corners relative to the pen position
        glm::vec2 max{0.0f};
        glm::vec4 uv{0.0f};  // left, top, right, bottom in the atlas
        float advance = 0.0f;
    };
    struct Bucket {
        float pixelSize = 0.0f;
        float ascent = 0.0f;   // above the baseline, positive
        float descent = 0.0f;  // below the baseline, positive
        float lineGap = 0.0f;
        std::shared_ptr<Texture> atlas;  // white, coverage in alpha
        std::map<char32_t, Glyph> glyphs;
    };

    // Null (logged) when the file cannot be read or is not a font. FontLibrary keeps the fonts
    // an engine uses by name.
    [[nodiscard]] static std::shared_ptr<Font> Load(const std::string& path);

    // The bucket that serves `pixelSize`, baked on first use.
    const Bucket& BucketFor(float pixelSize);
    // The glyph for `c` at a bucket, falling back to '?'.
    [[nodiscard]] static const Glyph& GlyphOf(const Bucket& bucket, char32_t c);

    static constexpr std::array<float, 7> kBucketSizes{12, 18, 24, 36, 48, 72, 128};

private:
    Font() = default;
    void Bake(Bucket& bucket);

    std::string name_;
    std::vector<unsigned char> data_;
    std::map<float, Bucket> buckets_;
};

}  // namespace engine
