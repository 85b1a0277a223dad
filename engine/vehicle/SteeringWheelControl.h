#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace engine {

// An on-screen steering wheel: the finger turns it about its pivot, up to `maxAngle` degrees
// either way, following the finger's angle around the pivot however often it goes round. Input()
// is the turn over `maxAngle`, -1 (full left) to 1 (full right, clockwise on screen). Let go, the
// wheel springs back to the middle at `returnSpeed` degrees per second (real time; 0 or less: at
// once); it also lets go when it goes inactive. The element rests unrotated and its rotation
// shows the turn. Near the pivot the finger's angle means nothing, so moves there are ignored.
class SteeringWheelControl : public Component,
                             public PointerDownHandler,
                             public DragHandler,
                             public PointerUpHandler {
public:
    float maxAngle = 180.0f;
    float returnSpeed = 540.0f;

    [[nodiscard]] float Input() const;
    // Degrees, clockwise positive.
    [[nodiscard]] float Angle() const { return angle_; }
    [[nodiscard]] bool IsHeld() const { return held_; }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    // Follows the finger at `position` (screen pixels) from its last angle.
    void Track(const glm::vec2& position);
    void Show();

    float angle_ = 0.0f;
    float fingerAngle_ = 0.0f;  // degrees, counter-clockwise, of the finger's last usable spot
    bool hasFinger_ = false;
    bool held_ = false;
};

}  // namespace engine
