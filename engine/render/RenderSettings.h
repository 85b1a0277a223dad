#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Material.h"

namespace engine {

enum class FogMode {
    Linear,              // from fogStart to fogEnd metres
    Exponential,         // 1 - exp(-density * distance)
    ExponentialSquared,  // 1 - exp(-(density * distance)^2)
};

// The look of the whole world: ambient light, fog and the sky. The renderer owns one and
// registers it in engine.Systems(); headless hosts and tests may register their own.
// Main thread only.
class RenderSettings {
public:
    RenderSettings();

    // Light every surface gets regardless of the sun.
    glm::vec4 ambientLight{0.45f, 0.47f, 0.52f, 1.0f};

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    glm::vec4 fogColor{0.6f, 0.65f, 0.7f, 1.0f};
    float fogStart = 20.0f;  // metres
    float fogEnd = 150.0f;
    float fogDensity = 0.01f;

    // The sky: its colour times its "_Tint" colour clears the cameras that show the sky.
    std::shared_ptr<Material> skybox;

    // The colour the sky shows now; without a sky material, the fog colour.
    [[nodiscard]] glm::vec4 SkyColor() const;
};

}  // namespace engine
