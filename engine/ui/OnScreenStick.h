#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace engine {

// An on-screen stick: the knob (this element) follows the finger up to `movementRange` from
// where it rests, and Value() is that offset over the range: each axis in [-1, 1], length at
// most 1. Releasing, or the control going inactive, puts the knob back and the value to zero,
// whatever event (even an empty one) the release comes with.
class OnScreenStick : public Component,
                      public PointerDownHandler,
                      public DragHandler,
                      public PointerUpHandler {
public:
    // Canvas units.
    float movementRange = 50.0f;
    // The device control the stick stands for (e.g. "<Gamepad>/leftStick"); the input
    // actions read Value() under this path.
    std::string controlPath;

    [[nodiscard]] glm::vec2 Value() const { return value_; }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void KeepRest();
    void Release();
    // Hands the value to the virtual device under `controlPath`, so touches reach input actions.
    void Publish();
    [[nodiscard]] glm::vec2 InParent(const glm::vec2& screen) const;

    glm::vec2 rest_{0.0f};
    glm::vec2 pressedAt_{0.0f};
    glm::vec2 value_{0.0f};
    bool hasRest_ = false;
    bool held_ = false;
};

}  // namespace engine
