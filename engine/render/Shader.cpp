/*
 * Keeps the fixed table of shaders and turns an entry into a fresh material.
 */
#include "engine/render/Shader.h"

#include <array>

#include "engine/render/Material.h"

namespace engine {

const Shader* Shader::Find(std::string_view name) {
    // Built on the first call and kept until exit, so returned pointers stay valid and can be
    // compared.
    static const std::array<Shader, 2> kShaders = {Shader("Standard", true),
                                                   Shader("Unlit", false)};
    for (const Shader& shader : kShaders) {
        if (shader.name_ == name) return &shader;
    }
    return nullptr;
}

std::shared_ptr<Material> Shader::NewMaterial() const {
    auto material = std::make_shared<Material>();
    material->unlit = !lit_;
    return material;
}

}  // namespace engine
