#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box around Centre() with the object's rotation; Size() is its full edge lengths in metres.
class BoxCollider : public Collider {
public:
    [[nodiscard]] const glm::vec3& Size() const { return size_; }
    // Negative sizes are refused with a warning.
    void SetSize(const glm::vec3& size);

protected:
    [[nodiscard]] Shape Describe() const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace engine
