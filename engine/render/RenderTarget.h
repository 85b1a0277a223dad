#pragma once

#include <glm/vec2.hpp>

namespace engine {

// An offscreen framebuffer with colour, depth and stencil, for tests, benchmarks, headless
// captures and cameras drawing into textures. Needs the GL context current for its whole life. Main
// thread only.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates it at this size; false (logged) when the driver refuses. A `sampleable` one
    // keeps its colour in a texture that can be drawn from.
    bool Create(int width, int height, bool sampleable = false);
    [[nodiscard]] bool Valid() const { return framebuffer_ != 0; }
    [[nodiscard]] unsigned int Framebuffer() const { return framebuffer_; }
    // The GL texture of the colour; 0 unless created sampleable.
    [[nodiscard]] unsigned int ColorTexture() const { return colorTexture_; }
    [[nodiscard]] glm::ivec2 Size() const { return size_; }

private:
    void Release();

    unsigned int framebuffer_ = 0;
    unsigned int color_ = 0;
    unsigned int colorTexture_ = 0;
    unsigned int depthStencil_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace engine
