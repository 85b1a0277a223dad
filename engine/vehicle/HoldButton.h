#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace engine {

// An on-screen pedal or driving button. Input() rises towards 1 while the button is held, at
// `sensitivity` per second, and falls back to 0 once it is let go, at `gravity` per second, so
// pedals press in smoothly; a rate of 0 or less jumps at once. Real time, so the buttons answer
// whatever the time scale. It lets go when released (by any event, even an empty one) and drops
// to 0 at once when it goes inactive.
class HoldButton : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    float sensitivity = 8.0f;
    float gravity = 8.0f;

    [[nodiscard]] float Input() const { return input_; }
    [[nodiscard]] bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    bool pressed_ = false;
    float input_ = 0.0f;
};

}  // namespace engine
