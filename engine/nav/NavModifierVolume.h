#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavAreas.h"

namespace engine {

// A box in its object's space whose walkable floor the navigation mesh gives to `area` (a
// NavAreas index). Read when the mesh is built.
class NavModifierVolume : public Component {
public:
    glm::vec3 size{1.0f};    // full edge lengths, metres, before the object's scale
    glm::vec3 centre{0.0f};  // in the object's space
    int area = NavAreas::kWalkable;
};

}  // namespace engine
