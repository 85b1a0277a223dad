#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ShaderProgram.h"
#include "engine/render/UiGeometry.h"

namespace engine {

class GpuCache;
class Texture;

// Collects interface triangles and draws them in as few calls as the textures allow, blended
// over what is there. Needs the GL context current for its whole life. Renderer internals only.
class UiBatch {
public:
    UiBatch() = default;
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    bool Init();
    // `projection` maps the vertices' space to clip space; `depthTest` for panels in the world.
    void Begin(const glm::mat4& projection, bool depthTest, GpuCache& cache, std::uint64_t frame);
    // Null texture: untextured (white).
    void Add(const Texture* texture, const std::vector<UiVertex>& triangles);
    // With a GL texture the renderer made itself (a camera's picture).
    void Add(unsigned int glTexture, const std::vector<UiVertex>& triangles);
    // Clips what follows to a rectangle of framebuffer pixels (x, y, width, height from the
    // bottom-left), or stops clipping.
    void SetClip(const std::optional<glm::ivec4>& pixels);
    void End();

    [[nodiscard]] int DrawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

private:
    void Flush();

    ShaderProgram shader_;
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    std::vector<UiVertex> vertices_;
    unsigned int texture_ = 0;
    GpuCache* cache_ = nullptr;
    std::uint64_t frame_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
