/*
 * Answers queries and passes switches on by walking the actions this map owns, while its bindings
 * stay in the asset's list and are only viewed here. No enabled flag is kept, so the map's state
 * is whatever its actions report when asked.
 */
#include "engine/input/InputActionMap.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/input/InputActionAsset.h"

namespace engine {

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : asset_(&asset), name_(std::move(name)), id_(std::move(id)) {}

std::span<const InputBinding> InputActionMap::Bindings() const {
    // The start and count must lie within the asset's list, and the view holds only while that
    // list keeps its storage.
    return std::span<const InputBinding>(asset_->Bindings()).subspan(firstBinding_, bindingCount_);
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& action : actions_) {
        if (action->Name() == nameOrId || InputActionAsset::IsId(action->Id(), nameOrId)) {
            return action.get();
        }
    }
    if (throwIfNotFound) {
        throw std::invalid_argument(
            fmt::format("Cannot find action \"{}\" in action map \"{}\"", nameOrId, name_));
    }
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& action : actions_) action->Enable();
}

void InputActionMap::Disable() {
    for (const auto& action : actions_) action->Disable();
}

bool InputActionMap::Enabled() const {
    for (const auto& action : actions_) {
        // One enabled action is enough; a map without actions reports false.
        if (action->Enabled()) return true;
    }
    return false;
}

}  // namespace engine
