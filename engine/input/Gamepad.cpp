/*
 * Stores what is fed in as live values and shows readers a frame's copy of them. Each stick or
 * trigger setter updates the live value and, while the input phase is open, the visible one too;
 * BeginFrame copies the rest over. Buttons leave that choice to ButtonState. Attach joins the
 * engine and its registry, and Detach undoes both.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Log.h"

namespace engine {

Gamepad::~Gamepad() {
    Detach();
}

void Gamepad::Attach(Engine& engine) {
    // Leaves any earlier engine first, so the pad belongs to one at a time.
    Detach();
    AttachHooks(engine);
    engine.Systems().Add(*this);
}

void Gamepad::Detach() {
    Engine* engine = AttachedEngine();
    if (!engine) return;
    // Another pad may have registered since; its entry must stay.
    if (engine->Systems().Get<Gamepad>() == this) engine->Systems().Remove<Gamepad>();
    DetachHooks();
}

void Gamepad::SetConnected(bool connected) {
    connected_ = connected;
    if (connected) return;
    // A pad that goes away must not leave a stick pushed or a button held.
    SetLeftStick({0.0f, 0.0f});
    SetRightStick({0.0f, 0.0f});
    SetLeftTrigger(0.0f);
    SetRightTrigger(0.0f);
    // Held buttons get a release edge here; Set ignores those already up.
    for (auto& [name, button] : buttons_) button.Set(false, InputPhaseOpen());
}

void Gamepad::SetLeftStick(const glm::vec2& value) {
    liveLeft_ = glm::clamp(value, glm::vec2(-1.0f), glm::vec2(1.0f));
    if (InputPhaseOpen()) leftStick_ = liveLeft_;
}

void Gamepad::SetRightStick(const glm::vec2& value) {
    liveRight_ = glm::clamp(value, glm::vec2(-1.0f), glm::vec2(1.0f));
    if (InputPhaseOpen()) rightStick_ = liveRight_;
}

void Gamepad::SetLeftTrigger(float value) {
    liveLeftTrigger_ = std::clamp(value, 0.0f, 1.0f);
    if (InputPhaseOpen()) leftTrigger_ = liveLeftTrigger_;
}

void Gamepad::SetRightTrigger(float value) {
    liveRightTrigger_ = std::clamp(value, 0.0f, 1.0f);
    if (InputPhaseOpen()) rightTrigger_ = liveRightTrigger_;
}

void Gamepad::SetButton(std::string_view name, bool down) {
    if (name.empty()) {
        Log::Warning("Gamepad: a button needs a name; ignored");
        return;
    }
    auto found = buttons_.find(name);
    // A button comes into being at its first SetButton; until then its name reads as up, with no
    // edges.
    if (found == buttons_.end()) found = buttons_.emplace(std::string(name), ButtonState{}).first;
    found->second.Set(down, InputPhaseOpen());
}

bool Gamepad::IsDown(std::string_view name) const {
    const ButtonState* button = Find(name);
    return button && button->IsDown();
}

bool Gamepad::WasPressedThisFrame(std::string_view name) const {
    const ButtonState* button = Find(name);
    return button && button->WasPressed();
}

bool Gamepad::WasReleasedThisFrame(std::string_view name) const {
    const ButtonState* button = Find(name);
    return button && button->WasReleased();
}

void Gamepad::BeginFrame() {
    // Only the latest stick and trigger values survive: a push and return between frames goes
    // unseen, unlike a button press.
    leftStick_ = liveLeft_;
    rightStick_ = liveRight_;
    leftTrigger_ = liveLeftTrigger_;
    rightTrigger_ = liveRightTrigger_;
    for (auto& [name, button] : buttons_) button.BeginFrame();
}

const ButtonState* Gamepad::Find(std::string_view name) const {
    const auto found = buttons_.find(name);
    return found == buttons_.end() ? nullptr : &found->second;
}

}  // namespace engine
