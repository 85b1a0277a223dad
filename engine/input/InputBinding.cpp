/*
 * Tests a binding against a mask: the four text fields must all agree, then one shared group
 * suffices. Both group lists are cut at ';' as views, without copying.
 */
#include "engine/input/InputBinding.h"

#include <string_view>

namespace engine {

namespace {

// Compares whole items, so "Pad" is not found in "Gamepad;Touch". The last item has no ';' after
// it and ends the loop.
bool HasGroup(std::string_view groups, std::string_view group) {
    while (!groups.empty()) {
        const std::size_t end = groups.find(';');
        if (groups.substr(0, end) == group) return true;
        if (end == std::string_view::npos) break;
        groups.remove_prefix(end + 1);
    }
    return false;
}

bool FieldMatches(const std::string& field, const std::string& mask) {
    return mask.empty() || field == mask;
}

}  // namespace

bool InputBinding::Matches(const InputBinding& mask) const {
    if (!FieldMatches(name, mask.name) || !FieldMatches(id, mask.id) ||
        !FieldMatches(path, mask.path) || !FieldMatches(action, mask.action)) {
        return false;
    }
    if (mask.groups.empty()) return true;
    std::string_view wanted = mask.groups;
    while (!wanted.empty()) {
        const std::size_t end = wanted.find(';');
        const std::string_view group = wanted.substr(0, end);
        // Empty items are skipped, so a mask whose groups are just ";" matches no binding.
        if (!group.empty() && HasGroup(groups, group)) return true;
        if (end == std::string_view::npos) break;
        wanted.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace engine
