/*
 * Registers an object generator that paints one square RGBA tile in memory from its parameters,
 * makes a repeating texture of it and returns a filler that hands the texture to the object's
 * TerrainEditor. Bad sizes and a texture that cannot be made come back as failures, before any
 * filler exists.
 */
#include "content/GridTexture.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/minigames/TerrainEditor.h"

namespace content {
namespace {

// Clamps before scaling, so a colour outside 0 to 1 cannot wrap round in the byte; 0.5 becomes
// 127.5 and rounds to 128.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void RegisterGridTexture(engine::TypeRegistry& types) {
    using Filler = engine::GeneratorInfo::ObjectFiller;
    types.AddObjectGenerator(
        "GridTexture",
        {engine::MakeParam("tilePixels", 32), engine::MakeParam("linePixels", 2),
         engine::MakeParam("field", glm::vec4(1.0f), engine::ValueKind::Colour),
         engine::MakeParam("line", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), engine::ValueKind::Colour)},
        [](const engine::GeneratorArgs& args, engine::Engine&) -> engine::Result<Filler> {
            const int tile = args.Get<int>("tilePixels");
            const int line = args.Get<int>("linePixels");
            // A line of 0 passes and gives a plain tile.
            if (tile < 2 || tile > 1024 || line < 0 || line >= tile)
                return engine::Result<Filler>::Fail(
                    "a tile is 2 to 1024 pixels a side, its line narrower than the tile");
            const glm::vec4 field = args.Get<glm::vec4>("field");
            const glm::vec4 edge = args.Get<glm::vec4>("line");
            std::vector<std::uint8_t> pixels;
            pixels.reserve(static_cast<std::size_t>(tile) * static_cast<std::size_t>(tile) * 4);
            for (int y = 0; y < tile; ++y) {
                for (int x = 0; x < tile; ++x) {
                    // With a tile of 32 and a line of 2, columns 0 and 1 and rows 0 and 1 take the
                    // line, leaving a 30 by 30 field; the neighbouring tile's line closes the
                    // other two sides.
                    const glm::vec4& color = x < line || y < line ? edge : field;
                    pixels.insert(pixels.end(), {Channel(color.r), Channel(color.g),
                                                 Channel(color.b), Channel(color.a)});
                }
            }
            std::shared_ptr<engine::Texture> texture =
                engine::Texture::FromPixels(tile, tile, std::move(pixels));
            if (!texture) return engine::Result<Filler>::Fail("the texture cannot be made");
            texture->wrap = engine::TextureWrap::Repeat;
            return Filler([texture](engine::SceneObject& object) {
                // An object without a TerrainEditor is left as it is.
                if (auto* editor = object.GetComponent<game::TerrainEditor>())
                    editor->surfaceTexture = texture;
            });
        });
}

}  // namespace content
