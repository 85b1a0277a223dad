#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/ShaderProgram.h"

namespace engine {

// The lit world shader, in the variants draws need: with or without a texture to sample, with
// the scene's fog mode built in (none, linear, exponential, exponential squared). A pixel pays
// only for what its material and the render settings use; the variants draw exactly the same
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
    Variant& Get(bool textured, int fogMode);

    std::array<Variant, 8> variants_;
    View view_;
    std::uint64_t viewCount_ = 0;
};

}  // namespace engine
