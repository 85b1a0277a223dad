#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

namespace engine {

// Builds an InputActionAsset from its JSON, refusing the whole asset at the first fault with a
// message that names the asset and the record. Used by InputActionAsset::FromJson.
class InputActionAssetReader {
public:
    // The asset, or why it cannot be used.
    [[nodiscard]] static Result<std::unique_ptr<InputActionAsset>> Read(
        std::string_view json, std::string_view sourceName);

private:
    using Json = nlohmann::ordered_json;

    // Where the map's composite parts go: the latest composite and its action.
    struct Composite {
        bool open = false;
        InputAction* action = nullptr;
    };

    explicit InputActionAssetReader(std::string_view sourceName);

    bool ReadAsset(const Json& root);
    bool ReadMap(const Json& record, std::size_t index);
    bool ReadAction(InputActionMap& map, const Json& record, std::size_t index);
    bool ReadBinding(InputActionMap& map, const Json& record, std::size_t index,
                     Composite& composite);
    bool ReadPart(const InputBinding& binding, const std::string& where, Composite& composite);
    bool ReadControlScheme(const Json& record, std::size_t index);
    // Fixes the value type of an action whose asset does not name one, or checks it.
    bool TakeValueType(InputAction& action, InputControlType type, const std::string& where);
    bool Fail(std::string_view where, std::string_view problem);

    std::unique_ptr<InputActionAsset> asset_;
    std::string label_;
    std::string error_;
    // Actions whose value type comes from their first binding, not yet seen.
    std::vector<InputAction*> untyped_;
};

}  // namespace engine
