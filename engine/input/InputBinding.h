#pragma once

#include <string>

namespace engine {

// One binding record of an action asset, as written there. A composite ("2DVector") is followed
// by its parts; `action` names the bound action of the binding's map (empty: bound to none).
// Also serves as a mask: its empty fields match anything.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    // Binding groups separated by ';'.
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    // True when every non-empty field of `mask` among name, id, path and action equals this
    // binding's, and, when the mask has groups, one of them is among this binding's groups.
    [[nodiscard]] bool Matches(const InputBinding& mask) const;
};

}  // namespace engine
