/*
 * Keeps one ButtonState per key name and turns key changes into per-frame edges. SetKey hands each
 * change to the key's state together with whether the input phase is open, and BeginFrame, run by
 * the InputDevice hook, steps every key into the new frame. The queries only look keys up and
 * never add one.
 */
#include "engine/input/Keyboard.h"

#include "engine/core/Log.h"

namespace engine {

Keyboard::~Keyboard() {
    Detach();
}

void Keyboard::Attach(Engine& engine) {
    Detach();
    AttachHooks(engine);
    engine.Systems().Add(*this);
}

void Keyboard::Detach() {
    Engine* engine = AttachedEngine();
    if (!engine) return;
    // The entry goes only when it is this keyboard, so a different one registered in its place
    // stays.
    if (engine->Systems().Get<Keyboard>() == this) engine->Systems().Remove<Keyboard>();
    DetachHooks();
}

void Keyboard::SetKey(std::string_view name, bool down) {
    if (name.empty()) {
        Log::Warning("Keyboard: a key needs a name; ignored");
        return;
    }
    // std::less<> allows the lookup by string_view; a string is built only when the name is new.
    auto found = keys_.find(name);
    if (found == keys_.end()) found = keys_.emplace(std::string(name), ButtonState{}).first;
    found->second.Set(down, InputPhaseOpen());
}

bool Keyboard::IsDown(std::string_view name) const {
    const ButtonState* key = Find(name);
    return key && key->IsDown();
}

bool Keyboard::WasPressedThisFrame(std::string_view name) const {
    const ButtonState* key = Find(name);
    return key && key->WasPressed();
}

bool Keyboard::WasReleasedThisFrame(std::string_view name) const {
    const ButtonState* key = Find(name);
    return key && key->WasReleased();
}

std::vector<std::string> Keyboard::KeysChangedThisFrame() const {
    std::vector<std::string> changed;
    for (const auto& [name, key] : keys_) {
        if (key.WasPressed() || key.WasReleased()) changed.push_back(name);
    }
    return changed;
}

void Keyboard::BeginFrame() {
    for (auto& [name, key] : keys_) key.BeginFrame();
}

const ButtonState* Keyboard::Find(std::string_view name) const {
    const auto found = keys_.find(name);
    return found == keys_.end() ? nullptr : &found->second;
}

}  // namespace engine
