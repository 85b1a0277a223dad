/*
 * Gives the world an unlit light blue sky to start with and works out the opaque, clamped colour
 * that sky shows.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

RenderSettings::RenderSettings()
    : skybox(std::make_shared<Material>(glm::vec4(0.53f, 0.74f, 0.92f, 1.0f))) {
    skybox->unlit = true;
}

glm::vec4 RenderSettings::SkyColor() const {
    if (!skybox) return fogColor;
    glm::vec4 sky = skybox->color * skybox->GetColor("_Tint");
    sky.a = 1.0f;
    return glm::clamp(sky, glm::vec4(0.0f), glm::vec4(1.0f));
}

}  // namespace engine
