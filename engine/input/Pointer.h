#pragma once

#include <glm/vec2.hpp>

#include "engine/input/ButtonState.h"
#include "engine/input/InputDevice.h"

namespace engine {

// The primary pointer: a touch, or the mouse with its left button as the press. Positions are
// screen pixels with the origin at the top-left corner, x to the right and y downwards (the
// mouse's other buttons and its captured motion are the Mouse's). Fed by the window and the
// automation harness; edges and the delta follow InputDevice (the frame after the change).
// Main thread only.
class Pointer : public InputDevice {
public:
    Pointer() = default;
    ~Pointer() override;

    // Joins `engine`'s frames and registers as its Pointer system.
    void Attach(Engine& engine);
    void Detach();

    // The first position ever set gives no delta: there is no earlier place to move from.
    void SetPosition(float x, float y);
    void SetDown(bool down);

    [[nodiscard]] glm::vec2 Position() const { return position_; }
    // Movement since the previous frame.
    [[nodiscard]] glm::vec2 Delta() const { return position_ - previous_; }
    [[nodiscard]] bool IsDown() const { return button_.IsDown(); }
    [[nodiscard]] bool WasPressedThisFrame() const { return button_.WasPressed(); }
    [[nodiscard]] bool WasReleasedThisFrame() const { return button_.WasReleased(); }

private:
    void BeginFrame() override;

    ButtonState button_;
    glm::vec2 live_{0.0f};
    glm::vec2 position_{0.0f};
    glm::vec2 previous_{0.0f};
    bool hasPosition_ = false;
};

}  // namespace engine
