#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

// How a surface looks: base colour (alpha below 1 draws it see-through), an optional texture
// multiplied in, and emission added after lighting. Shared between renderers through
// std::shared_ptr, so changing one changes every object that uses it. Main thread only.
class Material {
public:
    Material() = default;
    explicit Material(const glm::vec4& baseColor) : color(baseColor) {}

    glm::vec4 color{1.0f};
    std::shared_ptr<Texture> texture;
    glm::vec3 emission{0.0f};
    // Ignores the light and the ambient colour (signs, screens, the sky).
    bool unlit = false;
    // 0 to 1: how far the surface fades where the view runs along it. At 1 a surface seen edge-on
    // vanishes and one seen face-on keeps its colour, so a see-through shell (a torch's beam)
    // reads as glowing air and not as a sheet across the view.
    float grazingFade = 0.0f;

    // Colours by property name: "_Color" is `color`, "_EmissionColor" is `emission`; any other
    // name ("_Tint" on the sky) is kept alongside. Unknown names read as white.
    void SetColor(std::string_view property, const glm::vec4& value);
    [[nodiscard]] glm::vec4 GetColor(std::string_view property) const;
    [[nodiscard]] bool HasColor(std::string_view property) const;

    [[nodiscard]] bool IsTransparent() const { return color.a < 1.0f; }

private:
    std::map<std::string, glm::vec4, std::less<>> colors_;
};

}  // namespace engine
