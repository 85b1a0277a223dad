#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ShaderProgram.h"

namespace engine {

// The lit world shader, in the variants draws need: with or without a texture to sample, with
// the scene's fog mode built in (none, linear, exponential, exponential squared), and with or
// without the point and spot lights of the view's clusters (LightClusters, LightTextures), and
// with or without the sun's shadow (SunShadow). A pixel
// pays only for what its material and the render settings use; the variants draw exactly the same
// colours as one shader that does everything would. Each variant is built the first time it is
// asked for. Draws pass their model and normal matrices per instance (see InstanceBatcher).
// Needs the GL context current for its whole life. Renderer internals only.
class LitShaders {
public:
    // What a view sets for all its draws.
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 cameraPosition{0.0f};
        glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
        glm::vec3 lightColor{0.0f};
        glm::vec3 ambient{0.0f};
        int fogMode = 0;  // 0 none, 1 linear, 2 exponential, 3 exponential squared
        glm::vec3 fogColor{0.0f};
        glm::vec3 fogParams{0.0f};  // start, end, density
        // Whether the view's clustered lights are uploaded and lit with; then where the view
        // looks, its rectangle in the framebuffer (pixels: x, y, width, height) and its slices'
        // near depth and scale.
        bool localLights = false;
        std::vector<glm::vec4> lightData;  // LightClusters::Packed()
        glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
        glm::vec4 clusterViewport{0.0f};
        glm::vec2 clusterDepth{0.0f};
        // Whether the sun's shadow picture is bound (SunShadow) and shades the sun's light; then
        // world to the picture, and metres a texel covers.
        bool sunShadow = false;
        glm::mat4 sunShadowMatrix{1.0f};
        float sunShadowTexel = 0.0f;
    };

    // Builds the variants without a fog; false (logged) when they do not build.
    bool Init();
    void SetView(const View& view);
    // The variant for a material, in use and given the view's values; null when it does not
    // build (logged once).
    ShaderProgram* Bind(bool textured);

private:
    struct Variant {
        std::unique_ptr<ShaderProgram> program;
        bool failed = false;
        std::uint64_t view = 0;  // the view its values are from
    };
    Variant& Get(bool textured, int fogMode, bool localLights, bool sunShadow);

    std::array<Variant, 32> variants_;
    View view_;
    std::uint64_t viewCount_ = 0;
};

}  // namespace engine
