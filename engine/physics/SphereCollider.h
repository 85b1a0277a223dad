#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around Centre(); the object's largest scale axis scales the radius.
class SphereCollider : public Collider {
public:
    [[nodiscard]] float Radius() const { return radius_; }
    // Metres; negative radii are refused with a warning.
    void SetRadius(float radius);

protected:
    [[nodiscard]] Shape Describe() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
