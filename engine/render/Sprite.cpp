/*
 * Makes sprites that span a whole texture and turns pixel rectangles into texture coordinates.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Whole(std::string name, std::shared_ptr<Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    // Without a texture the rectangle stays zero.
    if (texture) {
        sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->Width()),
                        static_cast<float>(texture->Height())};
    }
    sprite->texture = std::move(texture);
    return sprite;
}

glm::vec4 Sprite::Uv() const {
    if (!texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    const glm::vec2 size{static_cast<float>(texture->Width()),
                         static_cast<float>(texture->Height())};
    // In a 64x32 texture, the rectangle (16, 8, 32, 16) gives (0.25, 0.25, 0.75, 0.75).
    return {rect.x / size.x, rect.y / size.y, (rect.x + rect.z) / size.x,
            (rect.y + rect.w) / size.y};
}

}  // namespace engine
