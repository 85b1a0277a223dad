#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Result.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"
#include "engine/input/InputSources.h"

namespace engine {

// A set of action maps read from the JSON of an action asset:
//   {"name", "maps": [{"name", "id", "actions": [{"name", "type", "id", "expectedControlType",
//   "processors", "interactions", "initialStateCheck"}], "bindings": [{"name", "id", "path",
//   "interactions", "processors", "groups", "action", "isComposite", "isPartOfComposite"}]}],
//   "controlSchemes": [{"name", "bindingGroup", "devices": [{"devicePath", "isOptional"}]}]}
// Action types are "PassThrough", "Button" and "Value"; binding paths are those of
// InputControl; composites are "2DVector" (parts pressed or not, normalized), "2DVector(mode=1)"
// (pressed or not) and "2DVector(mode=2)" (analog) with parts up, down, left and right.
//
// Once attached to an engine the asset evaluates its enabled actions once per frame at the
// start of the physics phase: after every input hook, so the devices have taken this frame's
// changes and the window and scripts have fed them, and before any component step. Notices are
// sent then, on the main thread. (Attach before the physics world is made to send them before
// the physics step too; nothing relies on that, since subscribers act in their per-frame steps.)
// Do not destroy an asset from one of its own notices.
class InputActionAsset {
public:
    // Reads an asset; a fault (bad JSON, an unknown action, control or composite, a feature
    // this input system does not run) gives no asset and a logged error naming the asset and the
    // record. `sourceName` names the asset in messages until its own name is read.
    [[nodiscard]] static Result<std::unique_ptr<InputActionAsset>> FromJson(
        std::string_view json, std::string_view sourceName = {});

    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // Joins `engine`'s frames, leaving any engine joined before. Detach (or destroy the asset)
    // before the engine goes.
    void Attach(Engine& engine);
    void Detach();

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const {
        return maps_;
    }
    // Every action of every map, in order.
    [[nodiscard]] std::vector<InputAction*> Actions() const;
    [[nodiscard]] bool Contains(const InputAction& action) const;
    // The bindings of all maps, in order.
    [[nodiscard]] const std::vector<InputBinding>& Bindings() const { return bindings_; }
    [[nodiscard]] const std::vector<InputControlScheme>& ControlSchemes() const {
        return controlSchemes_;
    }

    // By name or id ("{id}" too). Null when missing, or with `throwIfNotFound` an
    // std::invalid_argument naming what is missing: for construction code that cannot work
    // without it, never inside a frame.
    [[nodiscard]] InputActionMap* FindActionMap(std::string_view nameOrId,
                                                bool throwIfNotFound = false) const;
    // "Map/Action", or an action's name or id searched in every map in order.
    [[nodiscard]] InputAction* FindAction(std::string_view nameOrId,
                                          bool throwIfNotFound = false) const;
    // The index in Bindings() of the first binding matching `mask`, and its action (null for a
    // binding bound to none); -1 and null when none matches.
    [[nodiscard]] int FindBinding(const InputBinding& mask, InputAction*& action) const;

    // When set, only bindings (and composite parts) matching the mask are in use.
    [[nodiscard]] const std::optional<InputBinding>& BindingMask() const { return bindingMask_; }
    void SetBindingMask(std::optional<InputBinding> mask);
    // When set, only bindings to these devices ("Keyboard", "Mouse", "Gamepad") are in use.
    [[nodiscard]] const std::optional<std::vector<std::string>>& Devices() const {
        return devices_;
    }
    void SetDevices(std::optional<std::vector<std::string>> devices);

    void Enable();
    void Disable();
    // True while any of its actions is enabled.
    [[nodiscard]] bool Enabled() const;

private:
    friend class InputAction;
    friend class InputActionMap;
    friend class InputActionAssetReader;

    InputActionAsset() = default;

    // True when `text` is `id`, or `id` in braces.
    [[nodiscard]] static bool IsId(const std::string& id, std::string_view text);
    [[nodiscard]] bool UsesBinding(std::size_t binding, std::string_view deviceName) const;
    [[nodiscard]] std::optional<InputSources> AttachedSources() const;
    // The engine's frame number while attached, else 0.
    [[nodiscard]] std::uint64_t CurrentFrame() const;
    void UpdateActiveBindings();
    void Evaluate();

    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputBinding> bindings_;
    // The action of each binding, parallel to bindings_.
    std::vector<InputAction*> bindingActions_;
    std::vector<InputControlScheme> controlSchemes_;
    std::optional<InputBinding> bindingMask_;
    std::optional<std::vector<std::string>> devices_;
    Engine* engine_ = nullptr;
    Engine::HookId hook_ = 0;
};

}  // namespace engine
