/*
 * Routes two property names to the public fields and keeps all others in a map, so access by name
 * and by field sees the same values.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kEmission = "_EmissionColor";
}  // namespace

void Material::SetColor(std::string_view property, const glm::vec4& value) {
    if (property == kColor) {
        color = value;
    } else if (property == kEmission) {
        // Alpha is dropped: setting (2, 1, 0, 0.5) reads back as (2, 1, 0, 1).
        emission = glm::vec3(value);
    } else {
        colors_.insert_or_assign(std::string(property), value);
    }
}

glm::vec4 Material::GetColor(std::string_view property) const {
    if (property == kColor) return color;
    if (property == kEmission) return glm::vec4(emission, 1.0f);
    const auto found = colors_.find(property);
    return found == colors_.end() ? glm::vec4(1.0f) : found->second;
}

bool Material::HasColor(std::string_view property) const {
    return property == kColor || property == kEmission || colors_.count(property) > 0;
}

}  // namespace engine
