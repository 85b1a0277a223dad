#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ButtonState.h"
#include "engine/input/InputDevice.h"

namespace engine {

// The keyboard's keys by the names binding paths use ("w", "space", "leftShift", "escape",
// "f3", "leftArrow", ...). Any non-empty name is a key; keys never set read as up. Fed by the
// window and the automation harness; read by input actions and components. Edges follow
// InputDevice: pressed or released "this frame" during the frame after the change only.
// Main thread only.
class Keyboard : public InputDevice {
public:
    Keyboard() = default;
    ~Keyboard() override;

    // Joins `engine`'s frames and registers as its Keyboard system.
    void Attach(Engine& engine);
    void Detach();

    // An empty name is refused with a warning.
    void SetKey(std::string_view name, bool down);

    [[nodiscard]] bool IsDown(std::string_view name) const;
    [[nodiscard]] bool WasPressedThisFrame(std::string_view name) const;
    [[nodiscard]] bool WasReleasedThisFrame(std::string_view name) const;
    // Every key pressed or released this frame, in name order.
    [[nodiscard]] std::vector<std::string> KeysChangedThisFrame() const;

private:
    void BeginFrame() override;
    [[nodiscard]] const ButtonState* Find(std::string_view name) const;

    std::map<std::string, ButtonState, std::less<>> keys_;
};

}  // namespace engine
