#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRoster.h"

namespace engine {

// While enabled, draws a coloured line around the silhouette of every mesh renderer on its
// object and below it, around the whole silhouette; where something nearer covers the rim, the
// line is hidden there.
class Outline : public Component {
public:
    Outline() = default;
    explicit Outline(const glm::vec4& lineColor) : color(lineColor) {}
    ~Outline() override;

    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float width = 3.0f;  // pixels

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class>
    friend class ComponentRoster;
    int rosterSlot_ = -1;
};

}  // namespace engine
