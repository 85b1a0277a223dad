/*
 * Drives a set of input actions from an engine's frames and answers lookups by name, id or
 * binding. Attach adds a frame hook, and on each frame that hook reads the input devices once and
 * passes the result to every action of every map. The binding mask and device list decide which
 * bindings count, and changing either makes all actions update theirs. Actions and maps are handed
 * out as raw pointers into maps_.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/input/InputActionAssetReader.h"

namespace engine {

Result<std::unique_ptr<InputActionAsset>> InputActionAsset::FromJson(std::string_view json,
                                                                     std::string_view sourceName) {
    Result<std::unique_ptr<InputActionAsset>> read = InputActionAssetReader::Read(json, sourceName);
    if (!read) Log::Error("{}", read.Error());
    return read;
}

InputActionAsset::~InputActionAsset() {
    Detach();
}

void InputActionAsset::Attach(Engine& engine) {
    // Dropping the old hook first keeps a second Attach from evaluating the actions twice a frame.
    // The hook captures this, which is why the destructor detaches too.
    Detach();
    engine_ = &engine;
    // The physics phase starts after every input hook of the frame, whatever order they were
    // added in, so every device has taken this frame's changes.
    hook_ = engine.AddFrameHook(FramePhase::Physics, [this] { Evaluate(); });
    const InputSources sources = InputSources::From(engine.Systems());
    // Actions enabled before attaching take the controls' present state on this engine as their
    // starting point.
    for (InputAction* action : Actions()) {
        if (action->Enabled()) action->Rebaseline(&sources);
    }
}

void InputActionAsset::Detach() {
    if (!engine_) return;
    engine_->RemoveFrameHook(hook_);
    engine_ = nullptr;
}

std::vector<InputAction*> InputActionAsset::Actions() const {
    std::vector<InputAction*> actions;
    for (const auto& map : maps_) {
        for (const auto& action : map->Actions()) actions.push_back(action.get());
    }
    return actions;
}

bool InputActionAsset::Contains(const InputAction& action) const {
    return &action.ActionMap().Asset() == this;
}

bool InputActionAsset::IsId(const std::string& id, std::string_view text) {
    // An action or map without an id must not match here, or an empty text and "{}" would both
    // find it.
    if (id.empty()) return false;
    // The id may be given in braces: for the id "ab12", the six characters of "{ab12}" are cut to
    // the four from index 1.
    if (text.size() == id.size() + 2 && text.front() == '{' && text.back() == '}') {
        text = text.substr(1, id.size());
    }
    return text == id;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId,
                                                bool throwIfNotFound) const {
    for (const auto& map : maps_) {
        if (map->Name() == nameOrId || IsId(map->Id(), nameOrId)) return map.get();
    }
    if (throwIfNotFound) {
        throw std::invalid_argument(
            fmt::format("Cannot find action map \"{}\" in input actions "
                        "\"{}\"",
                        nameOrId, name_));
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    // "Player/Jump" looks for "Jump" in the map "Player". When that finds nothing, the whole text
    // is still tried in each map below, where the first map with a match wins.
    if (const std::size_t slash = nameOrId.find('/'); slash != std::string_view::npos) {
        if (const InputActionMap* map = FindActionMap(nameOrId.substr(0, slash))) {
            if (InputAction* action = map->FindAction(nameOrId.substr(slash + 1))) return action;
        }
    }
    for (const auto& map : maps_) {
        if (InputAction* action = map->FindAction(nameOrId)) return action;
    }
    if (throwIfNotFound) {
        throw std::invalid_argument(
            fmt::format("Cannot find action \"{}\" in input actions \"{}\"", nameOrId, name_));
    }
    return nullptr;
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    // bindingActions_ runs parallel to bindings_, so one index serves both. The first match wins;
    // without one the result is -1 and action is null.
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].Matches(mask)) {
            action = bindingActions_[i];
            return static_cast<int>(i);
        }
    }
    action = nullptr;
    return -1;
}

void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
    bindingMask_ = std::move(mask);
    UpdateActiveBindings();
}

void InputActionAsset::SetDevices(std::optional<std::vector<std::string>> devices) {
    devices_ = std::move(devices);
    UpdateActiveBindings();
}

bool InputActionAsset::UsesBinding(std::size_t binding, std::string_view deviceName) const {
    if (bindingMask_ && !bindings_[binding].Matches(*bindingMask_)) return false;
    // No device list admits every device, while an empty list admits none.
    return !devices_ ||
           std::find(devices_->begin(), devices_->end(), deviceName) != devices_->end();
}

void InputActionAsset::UpdateActiveBindings() {
    // While detached there are no devices to read, so the actions get a null pointer. Otherwise it
    // points to this local, which lasts only for the call.
    const std::optional<InputSources> sources = AttachedSources();
    for (InputAction* action : Actions())
        action->UpdateActiveBindings(sources ? &*sources : nullptr);
}

void InputActionAsset::Enable() {
    for (const auto& map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : maps_) map->Disable();
}

bool InputActionAsset::Enabled() const {
    // One enabled map is enough; an asset without maps counts as disabled.
    return std::any_of(maps_.begin(), maps_.end(), [](const auto& map) { return map->Enabled(); });
}

std::optional<InputSources> InputActionAsset::AttachedSources() const {
    if (!engine_) return std::nullopt;
    return InputSources::From(engine_->Systems());
}

std::uint64_t InputActionAsset::CurrentFrame() const {
    return engine_ ? engine_->GetTime().FrameCount() : 0;
}

void InputActionAsset::Evaluate() {
    // engine_ is set here because the hook exists only between Attach and Detach. Sources and
    // frame number are taken once, so all actions share them.
    const InputSources sources = InputSources::From(engine_->Systems());
    const std::uint64_t frame = CurrentFrame();
    for (InputAction* action : Actions()) action->Evaluate(sources, frame);
}

}  // namespace engine
