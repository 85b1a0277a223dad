#pragma once

#include <typeindex>
#include <unordered_map>

namespace engine {

// The engine-wide systems a component may reach (preferences, input devices, physics world,
// renderer...), found by type. The host that creates a system registers it and keeps it alive
// longer than the engine uses it. An unregistered system reads as null, so callers test for
// presence. Main thread only.
class SystemRegistry {
public:
    template <class T>
    void Add(T& system) {
        systems_[std::type_index(typeid(T))] = &system;
    }
    template <class T>
    void Remove() {
        systems_.erase(std::type_index(typeid(T)));
    }
    template <class T>
    [[nodiscard]] T* Get() const {
        const auto found = systems_.find(std::type_index(typeid(T)));
        return found == systems_.end() ? nullptr : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<std::type_index, void*> systems_;
};

}  // namespace engine
