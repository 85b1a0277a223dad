#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputSources.h"

namespace engine {

// What a control gives: on/off, one axis, or two axes.
enum class InputControlType { Button, Axis, Vector2 };

// A control named by a binding path:
//   "<Keyboard>/w", "<Keyboard>/leftShift"; "<Keyboard>/shift", "/ctrl", "/alt" (either key)
//   "<Mouse>/delta" (the captured mouse's motion, y up like the sticks), "<Mouse>/leftButton",
//   "<Mouse>/rightButton"
//   "<Gamepad>/leftStick", "<Gamepad>/leftStick/up" (also down, left, right, x, y), the same
//   for rightStick, "<Gamepad>/leftTrigger", "<Gamepad>/rightTrigger", and the pad's buttons
//   ("<Gamepad>/buttonEast", "<Gamepad>/dpad/up", ...).
// A keyboard or gamepad control also reads the on-screen controls standing in for it
// (VirtualControls); the stronger of the two wins.
class InputControl {
public:
    struct Sample {
        // Scalar controls use x.
        glm::vec2 value{0.0f};
        // Pressed and released again since the previous frame: a press too short for a frame.
        bool tapped = false;
        // The control giving the value (or tapped); empty while nothing is actuated.
        std::string_view control;
    };

    // Empty, with `error` set, when the path names nothing this input system reads.
    [[nodiscard]] static std::optional<InputControl> Parse(std::string_view path,
                                                           std::string& error);

    [[nodiscard]] const std::string& Path() const { return path_; }
    // "Keyboard", "Mouse" or "Gamepad".
    [[nodiscard]] std::string_view DeviceName() const;
    [[nodiscard]] InputControlType Type() const { return type_; }
    // The keys of "<Keyboard>/shift" and the axes of "<Gamepad>/leftStick/up" are not single
    // controls an on-screen widget can stand for; "<Keyboard>/leftShift" and the whole stick are.
    [[nodiscard]] bool IsSingleControl() const;

    [[nodiscard]] Sample Read(const InputSources& sources) const;

    // Length of a Vector2 value, absolute value of a scalar one.
    [[nodiscard]] static float Magnitude(InputControlType type, const glm::vec2& value);

private:
    enum class Source {
        Key,
        PadButton,
        MouseButton,
        MouseDelta,
        LeftStick,
        RightStick,
        LeftTrigger,
        RightTrigger
    };
    enum class Part { Whole, Up, Down, Left, Right, X, Y };

    InputControl(std::string path, Source source, Part part, InputControlType type,
                 std::vector<std::string> controls);

    [[nodiscard]] Sample ReadButtons(const InputSources& sources) const;
    [[nodiscard]] Sample ReadAnalog(const glm::vec2& device, const InputSources& sources) const;
    [[nodiscard]] glm::vec2 PartOf(const glm::vec2& whole) const;

    std::string path_;
    Source source_;
    Part part_;
    InputControlType type_;
    // The single controls read, as paths ("<Keyboard>/leftShift", "<Gamepad>/leftStick").
    std::vector<std::string> controls_;
};

}  // namespace engine
