/*
 * Keeps one process-wide table of layer names, in which an empty string marks an unnamed layer.
 * Define writes to it, and the lookups and Mask read it through Names.
 */
#include "engine/core/Layers.h"

#include "engine/core/Log.h"

namespace engine {

// Built on first call, so it is ready even for callers that run during static initialisation.
std::array<std::string, Layers::kCount>& Layers::Names() {
    static std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> initial;
        initial[0] = "Default";
        initial[1] = "TransparentFX";
        initial[2] = "Ignore Raycast";
        initial[3] = "FirstPerson";
        initial[4] = "Water";
        initial[5] = "UI";
        return initial;
    }();
    return names;
}

// Giving a layer its own name again succeeds, and a new name replaces the old one. A name held by
// another index is refused, which keeps names unique.
bool Layers::Define(int index, std::string_view name) {
    if (index < 0 || index >= kCount || name.empty()) {
        Log::Error("Layer {} '{}' cannot be defined", index, name);
        return false;
    }
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != index) {
        Log::Error("Layer name '{}' is already layer {}", name, existing);
        return false;
    }
    Names()[static_cast<std::size_t>(index)] = std::string(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        // Without the empty test, looking up "" would return the first unnamed layer.
        if (!names[static_cast<std::size_t>(i)].empty() &&
            names[static_cast<std::size_t>(i)] == name)
            return i;
    }
    return -1;
}

std::string Layers::LayerToName(int index) {
    if (index < 0 || index >= kCount) return {};
    return Names()[static_cast<std::size_t>(index)];
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("Unknown layer '{}' left out of a mask", name);
            continue;
        }
        // With the initial names, "Default" and "UI" give bits 0 and 5, a mask of 33.
        mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
