#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material;

// A way of shading a surface, by the name scenes and components ask for: "Standard" is lit by
// the sun and the ambient colour, "Unlit" shows its colour as it is. The renderer draws both
// with its one forward program; a material records which one through its `unlit` flag.
class Shader {
public:
    // The shader of that name, or null when there is none.
    [[nodiscard]] static const Shader* Find(std::string_view name);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] bool Lit() const { return lit_; }

    // A new white, untextured material of this shader, owned by the caller.
    [[nodiscard]] std::shared_ptr<Material> NewMaterial() const;

private:
    Shader(std::string name, bool lit) : name_(std::move(name)), lit_(lit) {}

    std::string name_;
    bool lit_;
};

}  // namespace engine
