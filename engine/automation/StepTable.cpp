/*
 * Keeps the known steps in a map sorted by name, where Find hands out pointers into the map
 * itself.
 */
#include "engine/automation/StepTable.h"

#include "engine/core/Log.h"

namespace engine {

void StepTable::Register(std::string name, StepSchema schema, Handler handler) {
    // An existing entry is assigned in place, so a pointer from an earlier Find stays valid and
    // shows the new schema and handler.
    entries_[std::move(name)] = Entry{std::move(schema), std::move(handler)};
}

void StepTable::ReplaceHandler(std::string_view name, Handler handler) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        Log::Warning("The step \"{}\" is not in the step table; its new handler is not used", name);
        return;
    }
    found->second.handler = std::move(handler);
}

const StepTable::Entry* StepTable::Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

std::vector<std::string> StepTable::Names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    // The map's order makes the names come out sorted.
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

}  // namespace engine
