/*
 * Gathers textured triangles in a CPU buffer and draws each run that shares a texture with one GL
 * call. Init must succeed first; then each pass is Begin, some Add and SetClip calls, and End. The
 * pending vertices all belong to texture_, so a change of texture or clip flushes them before it
 * takes effect, which also keeps the drawing order. Begin and End change global GL state that
 * later drawing inherits.
 */
#include "engine/render/UiBatch.h"

#include <cstddef>

#include <epoxy/gl.h>

#include "engine/render/GpuCache.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// The vertex colour multiplies the texel, so a white texture gives the plain colour.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace

UiBatch::~UiBatch() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
}

bool UiBatch::Init() {
    // Built before the GL objects, so a failure leaves both handles 0 and the destructor skips
    // them.
    if (!shader_.Build("ui", kVertex, kFragment)) return false;
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array records this layout together with the buffer, so Flush need not set it
    // again. Locations 0 to 2 match the vertex shader.
    constexpr GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    return true;
}

void UiBatch::Begin(const glm::mat4& projection, bool depthTest, GpuCache& cache,
                    std::uint64_t frame) {
    cache_ = &cache;
    frame_ = frame;
    texture_ = 0;
    vertices_.clear();
    shader_.Use();
    shader_.Set("uProjection", projection);
    shader_.Set("uTexture", 0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // Depth may be tested but is not written, so coplanar elements layer by drawing order. End
    // turns writing back on.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage is not reduced: alpha 0.5 over an
    // opaque pixel gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UiBatch::Add(const Texture* texture, const std::vector<UiVertex>& triangles) {
    if (triangles.empty() || !cache_) return;
    Add(cache_->Get(texture ? *texture : *Texture::White(), frame_), triangles);
}

void UiBatch::Add(unsigned int glTexture, const std::vector<UiVertex>& triangles) {
    if (triangles.empty() || !glTexture) return;
    // Must come before texture_ changes, or the pending triangles would be drawn with the new
    // texture. Textures A, A, B, A cost three draws.
    if (glTexture != texture_) Flush();
    texture_ = glTexture;
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

void UiBatch::SetClip(const std::optional<glm::ivec4>& pixels) {
    // Triangles already queued belong to the old clip, so they are drawn before the scissor
    // changes.
    Flush();
    if (!pixels) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // GL rejects negative sizes; 0 clips everything away.
    glScissor(pixels->x, pixels->y, std::max(pixels->z, 0), std::max(pixels->w, 0));
}

void UiBatch::End() {
    // Drawn while the last clip and the pass's depth mask still apply.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

void UiBatch::Flush() {
    if (vertices_.empty() || !texture_) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    ++drawCalls_;
    // Keeps the capacity, so later batches can reuse the memory.
    vertices_.clear();
}

}  // namespace engine
