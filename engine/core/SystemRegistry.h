#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// The engine-wide systems a component may reach (preferences, input devices, physics world,
// renderer...), found by type. The host that creates a system registers it and keeps it alive
// longer than the engine uses it. An unregistered system reads as null, so callers test for
// presence. Main thread only.
class SystemRegistry {
public:
    SystemRegistry() = default;
    // Destroys the systems it made, the last made first.
    ~SystemRegistry() {
        while (!owned_.empty()) owned_.pop_back();
    }
    SystemRegistry(const SystemRegistry&) = delete;
    SystemRegistry& operator=(const SystemRegistry&) = delete;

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
    // The registered system of that type, else a new one that the registry owns from then on.
    // For what belongs to one engine and is shared by its scenes (fonts, interface pictures):
    // it lives exactly as long as the engine, so two engines never see each other's.
    template <class T>
    T& GetOrCreate() {
        if (T* found = Get<T>()) return *found;
        auto made = std::make_shared<T>();
        T& system = *made;
        owned_.push_back(std::move(made));
        Add(system);
        return system;
    }

private:
    std::unordered_map<std::type_index, void*> systems_;
    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace engine
