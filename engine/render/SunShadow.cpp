/*
 * Renders scene depth from the sun's direction into a texture that shading later compares against.
 * Init must succeed before Begin or Bind, since it creates the shader, the depth texture and the
 * framebuffer holding it. For a frame, Fit works out the sun's matrix without touching GL, Begin
 * readies the framebuffer for the casters, and Bind hands the finished texture to the shading
 * pass.
 */
#include "engine/render/SunShadow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ShaderProgram.h"

namespace engine {
namespace {

// The lit shader's instance layout: only the model matrix matters here.
constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

constexpr const char* kDepthFragment = R"(#version 330 core
void main() {
}
)";

}  // namespace

SunShadow::SunShadow() : depth_(std::make_unique<ShaderProgram>()) {}

SunShadow::~SunShadow() {
    // A name is still 0 when Init did not get as far as making it.
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
}

bool SunShadow::Init() {
    if (!depth_->Build("sun shadow", kDepthVertex, kDepthFragment)) return false;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Compared as it is read, with the four nearest texels blended: soft edges for one fetch.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    // Beyond the picture nothing is in shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    // A border depth of 1 is the far plane, so GL_LEQUAL passes there and the sample reads as lit.
    const std::array<float, 4> border{1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border.data());
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so drawing to and reading from colour are turned off; GL 3.3
    // may otherwise call the framebuffer incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("Renderer: the driver refuses the sun's shadow picture; no shadows");
        return false;
    }
    return true;
}

SunShadow::Fitting SunShadow::Fit(const Camera& camera, float aspect,
                                  const glm::vec3& sunDirection) {
    // The corners of the view's first kDistance metres, and the ball round them: its size does
    // not change as the camera turns.
    const glm::mat4 toWorld = glm::inverse(
        camera.ProjectionBetween(aspect, camera.nearClip, kDistance) * camera.ViewMatrix());
    std::array<glm::vec3, 8> corners;
    glm::vec3 middle(0.0f);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the sides: i = 5 gives (1, -1, 1).
        const glm::vec4 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f,
                            1.0f);
        const glm::vec4 world = toWorld * ndc;
        corners[static_cast<std::size_t>(i)] = glm::vec3(world) / world.w;
        middle += corners[static_cast<std::size_t>(i)] / 8.0f;
    }
    float radius = 0.0f;
    for (const glm::vec3& corner : corners)
        radius = std::max(radius, glm::distance(corner, middle));
    // Rounding up to whole metres hides tiny float differences between frames, which would
    // otherwise change the texel size and make edges shimmer.
    radius = std::ceil(radius);

    const glm::vec3 direction = glm::normalize(sunDirection);
    // lookAt needs an up vector that is not parallel to the direction, so a nearly vertical sun
    // uses z.
    const glm::vec3 up =
        std::abs(direction.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::mat4 turn = glm::lookAtRH(glm::vec3(0.0f), direction, up);
    // The middle moves in whole texels of the picture.
    glm::vec3 centre = glm::vec3(turn * glm::vec4(middle, 1.0f));
    // With a radius of 32 a texel is 64 / 1024 = 0.0625 m, and a centre.x of 10.1 snaps down to
    // 10.0625.
    const float texel = 2.0f * radius / static_cast<float>(kSize);
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    // The view looks down -z, so distances are negated z. With centre.z = -5 and radius 32 the
    // range is -67 to 37: the near side reaches kCasterReach further, to catch casters between the
    // sun and the view.
    const glm::mat4 projection =
        glm::orthoRH_NO(centre.x - radius, centre.x + radius, centre.y - radius, centre.y + radius,
                        -centre.z - radius - kCasterReach, -centre.z + radius);
    return {projection * turn, texel};
}

void SunShadow::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    // glClear obeys both the scissor and the depth mask, so either left over from earlier drawing
    // could leave old depths behind.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    depth_->Use();
}

void SunShadow::Bind() const {
    glActiveTexture(GL_TEXTURE0 + kUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
