#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputActionAsset;

// A named group of actions of an action asset, enabled and disabled together. Owned by its
// asset. Main thread only.
class InputActionMap {
public:
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::string& Id() const { return id_; }
    [[nodiscard]] InputActionAsset& Asset() const { return *asset_; }
    [[nodiscard]] const std::vector<std::unique_ptr<InputAction>>& Actions() const {
        return actions_;
    }
    // This map's part of the asset's binding list, in order.
    [[nodiscard]] std::span<const InputBinding> Bindings() const;

    // By name or id ("{id}" too). Null when missing, or with `throwIfNotFound` an
    // std::invalid_argument naming the action and the map: for construction code that cannot
    // work without it, never inside a frame.
    [[nodiscard]] InputAction* FindAction(std::string_view nameOrId,
                                          bool throwIfNotFound = false) const;

    void Enable();
    void Disable();
    // True while any of its actions is enabled.
    [[nodiscard]] bool Enabled() const;

private:
    friend class InputActionAsset;
    friend class InputActionAssetReader;

    InputActionMap(InputActionAsset& asset, std::string name, std::string id);

    InputActionAsset* asset_;
    std::string name_;
    std::string id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::size_t firstBinding_ = 0;
    std::size_t bindingCount_ = 0;
};

}  // namespace engine
