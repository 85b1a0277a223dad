#pragma once

#include <map>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/ButtonState.h"
#include "engine/input/InputDevice.h"

namespace engine {

// The controls on-screen widgets stand for, by binding path: a touch stick sets
// "<Gamepad>/leftStick", a hold button sets "<Keyboard>/space" or "<Gamepad>/buttonEast".
// Input actions read these beside the real devices, so touches reach the same actions as keys
// and pads. Only single keyboard and gamepad controls can be stood for: not "<Keyboard>/shift"
// (two keys), not one axis of a stick, not the mouse. Values and edges follow InputDevice (the
// frame after the change). Main thread only.
class VirtualControls : public InputDevice {
public:
    VirtualControls() = default;
    ~VirtualControls() override;

    // Joins `engine`'s frames and registers as its VirtualControls system.
    void Attach(Engine& engine);
    void Detach();

    // A stick ("<Gamepad>/leftStick", "<Gamepad>/rightStick"); each axis is clamped to [-1, 1].
    void SetValue(std::string_view path, const glm::vec2& value);
    // A key or pad button (held from 0.5 up) or a trigger (clamped to [0, 1]).
    void SetValue(std::string_view path, float value);

    // This frame's state of the control at `path`, as set; untouched controls read as zero/up.
    [[nodiscard]] glm::vec2 Value(std::string_view path) const;
    [[nodiscard]] bool IsDown(std::string_view path) const;
    [[nodiscard]] bool WasPressedThisFrame(std::string_view path) const;
    [[nodiscard]] bool WasReleasedThisFrame(std::string_view path) const;

private:
    struct Control {
        glm::vec2 live{0.0f};
        glm::vec2 value{0.0f};
        ButtonState button;
    };

    void BeginFrame() override;
    // The control at `path` when it is one a widget may set with a value of `wantVector`.
    [[nodiscard]] Control* Writable(std::string_view path, bool wantVector);
    [[nodiscard]] const Control* Find(std::string_view path) const;

    std::map<std::string, Control, std::less<>> controls_;
};

}  // namespace engine
