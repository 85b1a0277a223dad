/*
 * Builds and frees an offscreen framebuffer from GL objects: colour in either a texture or a
 * renderbuffer, with depth and stencil packed in a second renderbuffer. Create frees the previous
 * objects before making new ones, and a failed call leaves the target empty, so Valid() tells
 * whether it can be drawn into.
 */
#include "engine/render/RenderTarget.h"

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace engine {

RenderTarget::~RenderTarget() {
    Release();
}

// Create fills either color_ or colorTexture_, so one of them is 0 here. Setting the names back to
// 0 makes a repeated call harmless.
void RenderTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (colorTexture_) glDeleteTextures(1, &colorTexture_);
    if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
    framebuffer_ = color_ = colorTexture_ = depthStencil_ = 0;
    size_ = {0, 0};
}

bool RenderTarget::Create(int width, int height, bool sampleable) {
    Release();
    if (width <= 0 || height <= 0) {
        Log::Error("RenderTarget: size {}x{} is not positive", width, height);
        return false;
    }
    if (sampleable) {
        glGenTextures(1, &colorTexture_);
        glBindTexture(GL_TEXTURE_2D, colorTexture_);
        // Transparent until something draws into it, so showing it early shows nothing.
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(width) * height * 4, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     clear.data());
        // The texture has no mipmaps, which GL's default minifying filter requires; without this
        // line it would count as incomplete and could not be sampled properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
    } else {
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    }
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    // Made while another framebuffer is being drawn into, it leaves that one bound.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (sampleable)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_,
                               0);
    else
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencil_);
    // The check looks at the bound framebuffer, so it has to come before the previous one is bound
    // again.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("RenderTarget: {}x{} framebuffer incomplete (0x{:x})", width, height, status);
        Release();
        return false;
    }
    // Set on success alone, so after a failure Size() stays at 0 and does not match a wanted size.
    size_ = {width, height};
    return true;
}

}  // namespace engine
