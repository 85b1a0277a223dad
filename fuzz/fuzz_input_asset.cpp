// The input action asset: refused with a message naming the asset, or an asset whose every
// binding belongs to an action of its own map.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputActionAsset.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = engine::InputActionAsset::FromJson(text, "Fuzzed");
    if (!read) {
        fuzz::Require(read.Error().find("Input actions") == 0, "a refusal names the asset");
        return 0;
    }
    for (engine::InputAction* action : (*read)->Actions()) {
        fuzz::Require((*read)->Contains(*action), "an asset holds its own actions");
        fuzz::Require((*read)->FindAction(action->Name()) != nullptr, "actions are found by name");
    }
    return 0;
}
