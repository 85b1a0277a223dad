#include "content/PlainFaces.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SpriteAtlas.h"

namespace content {

void ProvidePlainFaces(engine::Engine& engine, std::span<const PlainFace> faces) {
    engine::SpriteAtlas* atlas = engine.Systems().Get<engine::SpriteAtlas>();
    if (!atlas || faces.empty() || atlas->Find(faces.front().name)) return;
    // Large enough that the filtered edge stays within a pixel or two of the button.
    constexpr int kSide = 64;
    for (const PlainFace& face : faces) {
        std::vector<std::uint8_t> pixels;
        pixels.reserve(kSide * kSide * 4);
        for (int i = 0; i < kSide * kSide; ++i)
            pixels.insert(pixels.end(), face.rgba.begin(), face.rgba.end());
        atlas->Add(face.name, kSide, kSide, std::move(pixels));
    }
    atlas->Pack();
}

}  // namespace content
