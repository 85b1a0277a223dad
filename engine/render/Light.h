#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRoster.h"

namespace engine {

// The sun: a directional light shining along its object's Forward(). The renderer uses the
// first enabled one of the engine.
class Light : public Component {
public:
    Light() = default;
    ~Light() override;

    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;

    // The direction the light travels, unit length.
    [[nodiscard]] glm::vec3 Direction() const { return GetTransform().Forward(); }
    // The first enabled light of `engine`, or null.
    [[nodiscard]] static Light* Main(Engine& engine);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class>
    friend class ComponentRoster;
    int rosterSlot_ = -1;
};

}  // namespace engine
