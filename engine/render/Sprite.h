#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

// A named rectangle of a texture that the interface draws. Shared through std::shared_ptr.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    // In texture pixels from the top-left corner: x, y, width, height.
    glm::vec4 rect{0.0f};

    // A sprite covering the whole texture.
    [[nodiscard]] static std::shared_ptr<Sprite> Whole(std::string name,
                                                       std::shared_ptr<Texture> texture);
    // Texture coordinates of the rectangle: left, top, right, bottom (v grows downwards).
    [[nodiscard]] glm::vec4 Uv() const;
    [[nodiscard]] glm::vec2 Size() const { return {rect.z, rect.w}; }
};

}  // namespace engine
