#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class SceneObject;

// A reusable object hierarchy: `build` fills in a fresh root object (components, field values,
// children). Instantiated through Engine::Instantiate; creation steps run once the whole
// hierarchy is built, as for a scene.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] bool IsSet() const { return static_cast<bool>(build_); }
    void Build(SceneObject& root) const {
        if (build_) build_(root);
    }

private:
    std::string name_;
    Builder build_;
};

}  // namespace engine
