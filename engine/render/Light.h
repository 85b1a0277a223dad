#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRoster.h"

namespace engine {

enum class LightType {
    Directional,  // the sun: parallel rays along Forward(), everywhere
    Point,        // from its position in every direction, out to `range`
    Spot,         // from its position in a cone about Forward(), out to `range`
};

// A light shining along its object's Forward(). The renderer lights the world with the first
// enabled directional light of the engine and with every enabled point and spot light whose
// reach it sees; a light's strength falls smoothly to nothing at its range, and a spot's from
// its inner to its outer cone.
class Light : public Component {
public:
    Light() = default;
    ~Light() override;

    LightType type = LightType::Directional;
    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    // Point and spot: metres beyond which the light reaches nothing.
    float range = 10.0f;
    // Spot: the whole cone's angle, and the angle within which it shines at full strength,
    // degrees.
    float spotAngle = 30.0f;
    float innerSpotAngle = 20.0f;

    // The direction the light travels, unit length.
    [[nodiscard]] glm::vec3 Direction() const { return GetTransform().Forward(); }
    // The first enabled directional light of `engine`, or null.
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
