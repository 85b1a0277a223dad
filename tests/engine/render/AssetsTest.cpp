/*
 * Checks textures, atlas packing and material colours from memory alone, without opening a window.
 * Pictures are built as raw RGBA bytes, and the checks read pixels back or compare the colours a
 * lookup returns. An atlas is used in two stages: pictures are added, then packed, and lookups
 * find them only after that.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::vector<std::uint8_t> Solid(int width, int height, glm::u8vec4 color) {
    std::vector<std::uint8_t> rgba;
    // Four bytes per pixel, so 20 x 10 gives 800 bytes.
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
    return rgba;
}

TEST(TextureTest, RefusesPixelsThatDoNotMatchTheSize) {
    LogCapture log;
    // 2 x 2 pixels need 16 bytes and only 8 are passed.
    EXPECT_EQ(Texture::FromPixels(2, 2, Solid(2, 1, {1, 2, 3, 4})), nullptr);
    // An empty buffer matches a width of 0, but an empty texture is refused all the same.
    EXPECT_EQ(Texture::FromPixels(0, 2, {}), nullptr);
    EXPECT_EQ(Texture::Decode("not a picture", "junk.png"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "junk.png"));

    auto texture = Texture::FromPixels(2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_TRUE(texture);
    // Pixel 1 starts at byte 4, hence 5, 6, 7, 8.
    EXPECT_EQ(texture->GetPixel(1, 0), glm::u8vec4(5, 6, 7, 8));
    // Column 2 is outside a width of 2; reading there gives zero.
    EXPECT_EQ(texture->GetPixel(2, 0), glm::u8vec4(0));
    const std::uint64_t version = texture->Version();
    texture->SetPixel(0, 0, {9, 9, 9, 9});
    EXPECT_GT(texture->Version(), version);
}

TEST(SpriteAtlasTest, PacksPicturesAndFindsThemByName) {
    SpriteAtlas atlas;
    EXPECT_TRUE(atlas.Add("coin", 20, 10, Solid(20, 10, {255, 200, 0, 255})));
    EXPECT_TRUE(atlas.Add("heart", 30, 30, Solid(30, 30, {255, 0, 0, 255})));
    // A name can be added once; the first picture stays, as the size check on coin shows.
    EXPECT_FALSE(atlas.Add("coin", 1, 1, Solid(1, 1, {0, 0, 0, 0})));
    EXPECT_FALSE(atlas.Add("bad", 4, 4, Solid(2, 2, {0, 0, 0, 0})));
    EXPECT_EQ(atlas.Find("coin"), nullptr);
    ASSERT_TRUE(atlas.Pack());

    const auto coin = atlas.Find("coin");
    const auto heart = atlas.Find("heart");
    ASSERT_TRUE(coin && heart);
    EXPECT_EQ(coin->texture, heart->texture);
    EXPECT_EQ(coin->Size(), glm::vec2(20.0f, 10.0f));
    // Each sprite's rectangle holds its own picture.
    const Texture& page = *atlas.GetTexture();
    for (const auto& [sprite, color] : {std::pair{coin, glm::u8vec4(255, 200, 0, 255)},
                                        std::pair{heart, glm::u8vec4(255, 0, 0, 255)}}) {
        EXPECT_EQ(page.GetPixel(static_cast<int>(sprite->rect.x), static_cast<int>(sprite->rect.y)),
                  color);
        // rect holds x, y, width and height, so the last pixel is at x + width - 1: for the coin,
        // 19 columns right of its first.
        EXPECT_EQ(page.GetPixel(static_cast<int>(sprite->rect.x + sprite->rect.z - 1),
                                static_cast<int>(sprite->rect.y + sprite->rect.w - 1)),
                  color);
    }
    const glm::vec4 uv = coin->Uv();
    EXPECT_FLOAT_EQ(uv.z - uv.x, 20.0f / static_cast<float>(page.Width()));

    SpriteAtlas tooBig;
    // 300 pixels cannot fit a page limited to 256.
    tooBig.Add("wide", 300, 1, Solid(300, 1, {0, 0, 0, 255}));
    EXPECT_FALSE(tooBig.Pack(256));
}

TEST(MaterialTest, NamedColoursAndTheSkyTint) {
    Material material({0.5f, 0.5f, 0.5f, 1.0f});
    material.SetColor("_Color", {1.0f, 0.0f, 0.0f, 0.5f});
    EXPECT_EQ(material.color, glm::vec4(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_TRUE(material.IsTransparent());
    material.SetColor("_EmissionColor", {0.1f, 0.2f, 0.3f, 1.0f});
    // The emission keeps three channels; the alpha is dropped.
    EXPECT_EQ(material.emission, glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_FALSE(material.HasColor("_Tint"));
    // A colour that was never set reads as white, which changes nothing when multiplied in.
    EXPECT_EQ(material.GetColor("_Tint"), glm::vec4(1.0f));

    RenderSettings settings;
    settings.skybox->color = {0.8f, 0.6f, 0.4f, 1.0f};
    settings.skybox->SetColor("_Tint", {0.5f, 1.0f, 2.0f, 1.0f});
    // Channel by channel: 0.8 * 0.5 = 0.4, 0.6 * 1 = 0.6, 0.4 * 2 = 0.8.
    EXPECT_EQ(settings.SkyColor(), glm::vec4(0.4f, 0.6f, 0.8f, 1.0f));
    settings.skybox = nullptr;
    // Without a skybox, the sky takes the fog's colour.
    EXPECT_EQ(settings.SkyColor(), settings.fogColor);
}

}  // namespace
}  // namespace engine
