#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace engine {

// An on-screen hold button: Value() is 1 from press to release and 0 otherwise. It lets go when
// released (by any event, even an empty one) or when it goes inactive.
class OnScreenButton : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    // The device control the button stands for (e.g. "<Keyboard>/space"); the input actions
    // read Value() under this path.
    std::string controlPath;

    [[nodiscard]] float Value() const { return held_ ? 1.0f : 0.0f; }
    [[nodiscard]] bool IsHeld() const { return held_; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    // Hands the value to the virtual device under `controlPath`, so touches reach input actions.
    void SetHeld(bool held);

    bool held_ = false;
};

}  // namespace engine
