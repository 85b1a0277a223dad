/*
 * Reads a TrueType file once and bakes its glyphs into an atlas for each size bucket that is asked
 * for. BucketFor picks the bucket and calls Bake the first time, and GlyphOf then looks characters
 * up in the result. The file's bytes stay in the font, because a later bucket is baked from them
 * again. A bake that fails still leaves a usable bucket, with a plain white atlas and no glyphs.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>

#include <stb_truetype.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// A run of consecutive code points: {32, 95} covers 32 to 126.
struct Range {
    int first;
    int count;
};
// ASCII, Latin-1, dashes, quotes, bullets and the ellipsis, then the currency signs.
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {0x2010, 0x18}, {0x20A0, 0x10}};

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
    const auto bytes = Files::ReadText(path);
    if (!bytes) {
        Log::Error("Font: cannot read {}", path);
        return nullptr;
    }
    auto font = std::shared_ptr<Font>(new Font());
    font->name_ = path;
    font->data_.assign(bytes->begin(), bytes->end());
    stbtt_fontinfo info;
    // The offset is negative when the data is not a recognised font, and this is tested before
    // parsing. Bake relies on both checks having passed here and does not repeat them.
    if (stbtt_GetFontOffsetForIndex(font->data_.data(), 0) < 0 ||
        !stbtt_InitFont(&info, font->data_.data(), 0)) {
        Log::Error("Font: {} is not a TrueType font", path);
        return nullptr;
    }
    return font;
}

const Font::Bucket& Font::BucketFor(float pixelSize) {
    // Starts from the largest bucket, which therefore serves any size above it: 20 gives 24, while
    // 200 gives 128 and has to be scaled up.
    float size = kBucketSizes.back();
    for (float bucket : kBucketSizes) {
        if (bucket >= pixelSize) {
            size = bucket;
            break;
        }
    }
    Bucket& bucket = buckets_[size];
    // The atlas doubles as the mark of a baked bucket, so Bake must set one on every path or it
    // would run again at each call.
    if (!bucket.atlas) {
        bucket.pixelSize = size;
        Bake(bucket);
    }
    return bucket;
}

const Font::Glyph& Font::GlyphOf(const Bucket& bucket, char32_t c) {
    // An empty quad with no advance, for a bucket that lacks even the question mark, as after a
    // failed bake. It is static because a reference to it is returned.
    static const Glyph kNone{};
    auto found = bucket.glyphs.find(c);
    if (found == bucket.glyphs.end()) found = bucket.glyphs.find(U'?');
    return found == bucket.glyphs.end() ? kNone : found->second;
}

void Font::Bake(Bucket& bucket) {
    stbtt_fontinfo info;
    stbtt_InitFont(&info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0));
    const float scale = stbtt_ScaleForPixelHeight(&info, bucket.pixelSize);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    bucket.ascent = static_cast<float>(ascent) * scale;
    // stb gives the descent as a negative number; the bucket stores it as a positive distance.
    bucket.descent = -static_cast<float>(descent) * scale;
    bucket.lineGap = static_cast<float>(lineGap) * scale;

    int glyphCount = 0;
    for (const Range& range : kRanges) glyphCount += range.count;
    // Roughly square, with room to spare: the bake is retried larger when it does not fit.
    int side = 128;
    // The ranges hold 231 glyphs, so at 24 pixels the estimate is about 106,445 pixels: 256
    // squared is too small and the first try is 512 a side.
    while (static_cast<float>(side * side) <
           bucket.pixelSize * bucket.pixelSize * glyphCount * 0.8f)
        side *= 2;
    for (; side <= 4096; side *= 2) {
        std::vector<unsigned char> coverage(static_cast<std::size_t>(side) * side, 0);
        std::vector<std::vector<stbtt_packedchar>> packed;
        std::vector<stbtt_pack_range> ranges;
        for (const Range& range : kRanges)
            packed.emplace_back(static_cast<std::size_t>(range.count));
        for (std::size_t i = 0; i < std::size(kRanges); ++i) {
            stbtt_pack_range range{};
            range.font_size = bucket.pixelSize;
            range.first_unicode_codepoint_in_range = kRanges[i].first;
            range.num_chars = kRanges[i].count;
            range.chardata_for_range = packed[i].data();
            ranges.push_back(range);
        }
        stbtt_pack_context context;
        // One pixel of padding separates the glyphs, so linear filtering at a glyph's edge does
        // not pick up its neighbour.
        if (!stbtt_PackBegin(&context, coverage.data(), side, side, 0, 1, nullptr)) break;
        // Small sizes get horizontal oversampling so they stay crisp when scaled down.
        stbtt_PackSetOversampling(&context, bucket.pixelSize <= 36.0f ? 2 : 1, 1);
        const int ok = stbtt_PackFontRanges(&context, data_.data(), 0, ranges.data(),
                                            static_cast<int>(ranges.size()));
        stbtt_PackEnd(&context);
        // Zero means some glyphs found no room; the next pass starts over with clean buffers and
        // twice the side.
        if (!ok) continue;

        std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
        for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
        bucket.atlas = Texture::FromPixels(side, side, std::move(rgba));
        const float inverse = 1.0f / static_cast<float>(side);
        for (std::size_t r = 0; r < std::size(kRanges); ++r) {
            for (int i = 0; i < kRanges[r].count; ++i) {
                const stbtt_packedchar& p = packed[r][static_cast<std::size_t>(i)];
                Glyph glyph;
                // stb measures y downwards from the baseline; ours goes up.
                glyph.min = {p.xoff, -p.yoff2};
                glyph.max = {p.xoff2, -p.yoff};
                glyph.uv = {p.x0 * inverse, p.y0 * inverse, p.x1 * inverse, p.y1 * inverse};
                glyph.advance = p.xadvance;
                bucket.glyphs[static_cast<char32_t>(kRanges[r].first + i)] = glyph;
            }
        }
        return;
    }
    Log::Error("Font: could not bake {} at {} px", name_, bucket.pixelSize);
    bucket.atlas = Texture::White();
}

}  // namespace engine
