#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

namespace engine {

// A picture a camera draws into instead of the screen, for an Image to show. Only its size
// lives here: the renderer keeps the framebuffer behind it, so one can be made and handed
// around without a GL context (headless runs). Shared through std::shared_ptr. Main thread only.
class RenderTexture {
public:
    // Null (logged) when the size is not positive.
    [[nodiscard]] static std::shared_ptr<RenderTexture> Create(int width, int height);

    [[nodiscard]] glm::ivec2 Size() const { return size_; }
    [[nodiscard]] std::uint64_t Id() const { return id_; }

private:
    RenderTexture(std::uint64_t id, glm::ivec2 size) : id_(id), size_(size) {}

    std::uint64_t id_;
    glm::ivec2 size_;
};

}  // namespace engine
