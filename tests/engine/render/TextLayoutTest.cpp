/*
 * Checks how fonts are baked into glyph atlases and how text becomes placed glyphs, using real
 * fonts and no window. The layout tests share a fixture that owns the font library and one
 * settings object: a test changes the settings, lays a string out in a rectangle 100 high, then
 * judges it by glyph count, box edges, colour and atlas. Expected widths come from measuring the
 * same text first, so no font metric is written into the tests. Y grows upwards here, so text at
 * the top has the larger values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

TEST(FontTest, BakesGlyphsIntoSizeBuckets) {
    FontLibrary fonts;
    const std::shared_ptr<Font> font = fonts.Get("", false);
    ASSERT_TRUE(font);
    // A request is rounded up to the next baked size, so 20 lands in the 24 bucket; 24 itself must
    // give the same object, and 500, beyond the largest, gets the last bucket.
    const Font::Bucket& bucket = font->BucketFor(20.0f);
    EXPECT_EQ(bucket.pixelSize, 24.0f);
    EXPECT_EQ(&font->BucketFor(24.0f), &bucket);
    EXPECT_EQ(font->BucketFor(500.0f).pixelSize, Font::kBucketSizes.back());
    EXPECT_GT(bucket.ascent, 0.0f);

    const Font::Glyph& a = Font::GlyphOf(bucket, U'A');
    EXPECT_GT(a.max.x - a.min.x, 5.0f);
    EXPECT_GT(a.advance, 0.0f);
    // The atlas holds coverage inside the glyph's rectangle.
    const Texture& atlas = *bucket.atlas;
    int covered = 0;
    // The uv rectangle is left, top, right, bottom as fractions of the atlas. The start is
    // truncated to a whole texel while the end stays a float, so a partly covered last row or
    // column is still read: an end of 30.5 includes texel 30.
    for (int y = static_cast<int>(a.uv.y * atlas.Height()); y < a.uv.w * atlas.Height(); ++y)
        for (int x = static_cast<int>(a.uv.x * atlas.Width()); x < a.uv.z * atlas.Width(); ++x)
            covered += atlas.GetPixel(x, y).a > 128;
    EXPECT_GT(covered, 20);
    // Latin-1 and the euro sign are there; a character outside the ranges falls back to '?'.
    EXPECT_GT(Font::GlyphOf(bucket, U'\u00e9').advance, 0.0f);
    // Addresses are compared because the fallback hands back the '?' glyph itself: a different
    // address proves that a character has a glyph of its own.
    EXPECT_NE(&Font::GlyphOf(bucket, U'\u20ac'), &Font::GlyphOf(bucket, U'?'));
    EXPECT_EQ(&Font::GlyphOf(bucket, U'\u4e2d'), &Font::GlyphOf(bucket, U'?'));

    // Shared pointers compare by address: the other flag gives a different font object, while an
    // unknown name comes back as the one already held.
    EXPECT_NE(fonts.Get("", true), font);
    EXPECT_EQ(fonts.Get("no such font", false), font);
}

class TextLayoutTest : public ::testing::Test {
protected:
    // Each test gets a fresh fixture, so changed settings never reach another test, but within one
    // test they stay until set back.
    TextLayoutTest() { settings.fontSize = 20.0f; }

    std::vector<PlacedGlyph> Lay(std::string_view text, float width = 400.0f) {
        return TextLayout::Build(fonts, text, settings, {{0.0f, 0.0f}, {width, 100.0f}});
    }
    // Counts lines by gathering distinct glyph tops. Letters on one line differ in height, so tops
    // less than 8 apart count as the same line: 95, 90 and 71 make two. This needs lines spaced
    // wider than that tolerance. No glyphs give 0.
    static int LineCount(const std::vector<PlacedGlyph>& glyphs) {
        std::vector<float> tops;
        for (const PlacedGlyph& g : glyphs) {
            if (std::none_of(tops.begin(), tops.end(),
                             [&](float t) { return std::abs(t - g.max.y) < 8.0f; }))
                tops.push_back(g.max.y);
        }
        return static_cast<int>(tops.size());
    }

    FontLibrary fonts;
    TextSettings settings;
};

TEST_F(TextLayoutTest, MeasuresAndWrapsAtWords) {
    const glm::vec2 one = TextLayout::Measure(fonts, "A", settings);
    EXPECT_NEAR(TextLayout::Measure(fonts, "AA", settings).x, one.x * 2.0f, 1e-3f);
    EXPECT_NEAR(TextLayout::Measure(fonts, "A\nA", settings).y, one.y * 2.0f, 1e-3f);
    settings.lineSpacing = 1.5f;
    // Spacing scales the height of a single line too, not just the gap between lines.
    EXPECT_NEAR(TextLayout::Measure(fonts, "A", settings).y, one.y * 1.5f, 1e-3f);
    settings.lineSpacing = 1.0f;

    // The unwrapped width is the threshold: one unit less must force a break and one unit more
    // must not.
    const float whole = TextLayout::Measure(fonts, "hello world", settings).x;
    EXPECT_EQ(LineCount(Lay("hello world", whole - 1.0f)), 2);
    EXPECT_EQ(Lay("hello world", whole - 1.0f).size(), 10u);  // the break eats the space
    EXPECT_EQ(LineCount(Lay("hello world", whole + 1.0f)), 1);
    settings.wrap = false;
    EXPECT_EQ(LineCount(Lay("hello world", whole - 1.0f)), 1);
    settings.wrap = true;
    // A word longer than the line is cut.
    EXPECT_GE(LineCount(Lay("abcdefghijklmnop", 40.0f)), 3);
}

TEST_F(TextLayoutTest, AlignsTheBlockAndEachLine) {
    struct Case {
        TextAlignment alignment;
        float left, right, top, bottom;  // expected distance to that edge; < 0: unchecked
    };
    const float width = TextLayout::Measure(fonts, "Hi", settings).x;
    // The room left beside the text is what alignment shares out: were the text 20 wide, 380 would
    // be free and centring would leave 190 on either side.
    const float free = 400.0f - width;
    const Case cases[] = {
        {TextAlignment::UpperLeft, 0.0f, free, -1, -1},
        {TextAlignment::MiddleCenter, free / 2, free / 2, -1, -1},
        {TextAlignment::LowerRight, free, 0.0f, -1, -1},
    };
    for (const Case& c : cases) {
        settings.alignment = c.alignment;
        const std::vector<PlacedGlyph> glyphs = Lay("Hi");
        // Stops here on a wrong count, since front() and back() need a glyph to exist.
        ASSERT_EQ(glyphs.size(), 2u);
        // Glyph boxes sit a little inside the pen's advance; allow for the side bearings.
        EXPECT_NEAR(glyphs.front().min.x, c.left, 3.0f);
        EXPECT_NEAR(400.0f - glyphs.back().max.x, c.right, 3.0f);
    }
    settings.alignment = TextAlignment::UpperLeft;
    EXPECT_GT(Lay("Hi").front().max.y, 80.0f);
    settings.alignment = TextAlignment::LowerLeft;
    EXPECT_LT(Lay("Hi").front().min.y, 20.0f);
}

TEST_F(TextLayoutTest, RichTextColoursBoldAndLiteralTags) {
    settings.color = {1.0f, 1.0f, 1.0f, 0.5f};
    const std::vector<PlacedGlyph> glyphs = Lay("<color=#ff0000>a</color>b<b>c</b>");
    ASSERT_EQ(glyphs.size(), 3u);
    // The six-digit tag replaces red, green and blue only; the alpha of 0.5 still comes from the
    // settings.
    EXPECT_EQ(glyphs[0].color, glm::vec4(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(glyphs[1].color, settings.color);
    EXPECT_NE(glyphs[2].atlas, glyphs[1].atlas);  // the bold face
    EXPECT_EQ(Lay("<x>b").size(), 4u);            // not a tag we know: drawn as written
    // The twelve characters of the rejected tag plus the b make 13, so a bad colour value leaves
    // the whole tag as text.
    EXPECT_EQ(Lay("<color=nope>b").size(), 13u);
    settings.richText = false;
    EXPECT_EQ(Lay("<b>b</b>").size(), 8u);
    // Malformed UTF-8 draws a '?', not garbage.
    EXPECT_EQ(Lay("a\xff").size(), 2u);
}

}  // namespace
}  // namespace engine
