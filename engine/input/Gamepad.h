#pragma once

#include <map>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/ButtonState.h"
#include "engine/input/InputDevice.h"

namespace engine {

// The first connected gamepad: two sticks, two triggers and buttons by the names binding paths
// use ("buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "leftShoulder",
// "rightShoulder", "start", "select", "leftStickPress", "rightStickPress", "dpad/up", ...).
// Stick axes run from -1 to 1 with y up; triggers from 0 to 1. Fed by the window and the
// automation harness; values and edges follow InputDevice (the frame after the change).
// Main thread only.
class Gamepad : public InputDevice {
public:
    Gamepad() = default;
    ~Gamepad() override;

    // Joins `engine`'s frames and registers as its Gamepad system.
    void Attach(Engine& engine);
    void Detach();

    void SetConnected(bool connected);
    [[nodiscard]] bool Connected() const { return connected_; }

    // Components are clamped to [-1, 1].
    void SetLeftStick(const glm::vec2& value);
    void SetRightStick(const glm::vec2& value);
    // Clamped to [0, 1].
    void SetLeftTrigger(float value);
    void SetRightTrigger(float value);
    // An empty name is refused with a warning.
    void SetButton(std::string_view name, bool down);

    [[nodiscard]] glm::vec2 LeftStick() const { return leftStick_; }
    [[nodiscard]] glm::vec2 RightStick() const { return rightStick_; }
    [[nodiscard]] float LeftTrigger() const { return leftTrigger_; }
    [[nodiscard]] float RightTrigger() const { return rightTrigger_; }
    [[nodiscard]] bool IsDown(std::string_view name) const;
    [[nodiscard]] bool WasPressedThisFrame(std::string_view name) const;
    [[nodiscard]] bool WasReleasedThisFrame(std::string_view name) const;

private:
    void BeginFrame() override;
    [[nodiscard]] const ButtonState* Find(std::string_view name) const;

    std::map<std::string, ButtonState, std::less<>> buttons_;
    bool connected_ = false;
    glm::vec2 liveLeft_{0.0f};
    glm::vec2 liveRight_{0.0f};
    float liveLeftTrigger_ = 0.0f;
    float liveRightTrigger_ = 0.0f;
    glm::vec2 leftStick_{0.0f};
    glm::vec2 rightStick_{0.0f};
    float leftTrigger_ = 0.0f;
    float rightTrigger_ = 0.0f;
};

}  // namespace engine
