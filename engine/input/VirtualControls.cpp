/*
 * Stores what on-screen widgets set, keyed by binding path, and presents it frame by frame like a
 * real device. Both SetValue overloads go through Writable, which checks the path and creates the
 * entry, then write `live`; BeginFrame copies `live` into `value`, which is what readers see.
 * While the input phase is open a write reaches `value` at once.
 */
#include "engine/input/VirtualControls.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/input/InputControl.h"

namespace engine {

VirtualControls::~VirtualControls() {
    Detach();
}

void VirtualControls::Attach(Engine& engine) {
    Detach();
    AttachHooks(engine);
    engine.Systems().Add(*this);
}

void VirtualControls::Detach() {
    Engine* engine = AttachedEngine();
    if (!engine) return;
    if (engine->Systems().Get<VirtualControls>() == this) {
        engine->Systems().Remove<VirtualControls>();
    }
    DetachHooks();
}

VirtualControls::Control* VirtualControls::Writable(std::string_view path, bool wantVector) {
    std::string error;
    const std::optional<InputControl> control = InputControl::Parse(path, error);
    if (!control) {
        Log::Warning("On-screen control: {}; ignored", error);
        return nullptr;
    }
    if (control->DeviceName() == "Mouse" || !control->IsSingleControl()) {
        Log::Warning(
            "On-screen control: \"{}\" is not a single keyboard or gamepad control; ignored", path);
        return nullptr;
    }
    // A refused path returns before the map is touched, so a stick set with a float, or a button
    // with a vector, leaves no entry behind.
    if ((control->Type() == InputControlType::Vector2) != wantVector) {
        Log::Warning("On-screen control: \"{}\" takes a {} value; ignored", path,
                     wantVector ? "single" : "two-axis");
        return nullptr;
    }
    // The key is the path text exactly as given, so readers must spell it the same way. Entries
    // are never erased and map nodes do not move, so the returned pointer stays valid while the
    // device lives.
    auto found = controls_.find(path);
    if (found == controls_.end()) found = controls_.emplace(std::string(path), Control{}).first;
    return &found->second;
}

void VirtualControls::SetValue(std::string_view path, const glm::vec2& value) {
    Control* control = Writable(path, true);
    if (!control) return;
    control->live = glm::clamp(value, glm::vec2(-1.0f), glm::vec2(1.0f));
    if (InputPhaseOpen()) control->value = control->live;
}

void VirtualControls::SetValue(std::string_view path, float value) {
    Control* control = Writable(path, false);
    if (!control) return;
    control->live = {std::clamp(value, 0.0f, 1.0f), 0.0f};
    if (InputPhaseOpen()) control->value = control->live;
    // The button sees the unclamped value, which changes nothing because 0.5 lies inside [0, 1]:
    // 0.5 and 3 are down, 0.49 and -1 are up.
    control->button.Set(value >= 0.5f, InputPhaseOpen());
}

glm::vec2 VirtualControls::Value(std::string_view path) const {
    const Control* control = Find(path);
    return control ? control->value : glm::vec2(0.0f);
}

bool VirtualControls::IsDown(std::string_view path) const {
    const Control* control = Find(path);
    return control && control->button.IsDown();
}

bool VirtualControls::WasPressedThisFrame(std::string_view path) const {
    const Control* control = Find(path);
    return control && control->button.WasPressed();
}

bool VirtualControls::WasReleasedThisFrame(std::string_view path) const {
    const Control* control = Find(path);
    return control && control->button.WasReleased();
}

void VirtualControls::BeginFrame() {
    for (auto& [path, control] : controls_) {
        control.value = control.live;
        control.button.BeginFrame();
    }
}

const VirtualControls::Control* VirtualControls::Find(std::string_view path) const {
    const auto found = controls_.find(path);
    return found == controls_.end() ? nullptr : &found->second;
}

}  // namespace engine
