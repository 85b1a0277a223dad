#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around Centre() along the object's local Y axis. Height runs end to end and is at
// least twice the radius (a shorter one is a sphere). The Y scale scales the height, the larger
// of the X and Z scales the radius.
class CapsuleCollider : public Collider {
public:
    [[nodiscard]] float Radius() const { return radius_; }
    [[nodiscard]] float Height() const { return height_; }
    // Metres; negative values are refused with a warning.
    void SetRadius(float radius);
    void SetHeight(float height);

protected:
    [[nodiscard]] Shape Describe() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
