#pragma once

#include <map>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/ButtonState.h"
#include "engine/input/InputDevice.h"

namespace engine {

// The mouse beyond the pointer its left button and position drive: its other buttons
// ("rightButton", "middleButton"), its wheel, and its motion while it is captured for looking
// around. It is captured (the system hides the cursor and holds it in the window, and the window
// feeds its motion here instead of moving the pointer) while looking is allowed and either the
// right button is held or the look toggle is on. The game allows looking where there is
// something to look around with and flips the toggle from its key. Values and edges follow
// InputDevice (the frame after the change). Main thread only.
class Mouse : public InputDevice {
public:
    Mouse() = default;
    ~Mouse() override;

    // Joins `engine`'s frames and registers as its Mouse system.
    void Attach(Engine& engine);
    void Detach();

    // Motion in screen pixels, x right, y down; counted only while captured.
    void AddMotion(const glm::vec2& pixels);
    // Wheel steps: y positive away from the user, x to the right.
    void AddScroll(const glm::vec2& steps);
    // An empty name is refused with a warning.
    void SetButton(std::string_view name, bool down);

    // This frame's captured motion (pixels, y down) and wheel steps.
    [[nodiscard]] glm::vec2 Delta() const { return delta_; }
    [[nodiscard]] glm::vec2 Scroll() const { return scroll_; }
    [[nodiscard]] bool IsDown(std::string_view name) const;
    [[nodiscard]] bool WasPressedThisFrame(std::string_view name) const;
    [[nodiscard]] bool WasReleasedThisFrame(std::string_view name) const;

    void SetLookAllowed(bool allowed);
    [[nodiscard]] bool LookAllowed() const { return lookAllowed_; }
    void ToggleLook() { lookToggled_ = !lookToggled_; }
    void SetLookToggled(bool toggled) { lookToggled_ = toggled; }
    [[nodiscard]] bool LookToggled() const { return lookToggled_; }
    // Whether the pointer is captured now: what the window applies to the system's cursor.
    [[nodiscard]] bool Captured() const;

private:
    void BeginFrame() override;

    std::map<std::string, ButtonState, std::less<>> buttons_;
    glm::vec2 liveDelta_{0.0f};
    glm::vec2 liveScroll_{0.0f};
    glm::vec2 delta_{0.0f};
    glm::vec2 scroll_{0.0f};
    bool lookAllowed_ = false;
    bool lookToggled_ = false;
};

}  // namespace engine
