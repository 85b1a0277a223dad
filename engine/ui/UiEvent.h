#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/ui/SceneListener.h"

namespace engine {

// A widget event (a click, a value change, a burst's end) with two kinds of listeners: those
// bound in the scene and those added by code at run time. Invoke runs the scene-bound ones
// first, then the run-time ones, each in the order added. Listeners added or removed while the
// event runs take effect from the next Invoke. RemoveAllListeners removes only the run-time
// listeners, so scene wiring survives code that resets a button. Main thread only.
template <class... Args>
class UiEvent {
    static_assert(sizeof...(Args) <= 1, "an event carries at most one value");

public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;
    // Whether a listener method that takes a parameter is handed the event's value.
    static constexpr bool CarriesValue = sizeof...(Args) == 1;

    void AddSceneListener(Ref<Component> target, std::string method, MethodArg argument = {}) {
        scene_.push_back({std::move(target), std::move(method), std::move(argument)});
    }
    [[nodiscard]] const std::vector<SceneListener>& SceneListeners() const { return scene_; }

    // Returns an id for RemoveListener.
    ListenerId AddListener(Listener listener) {
        runtime_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(runtime_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { runtime_.clear(); }
    [[nodiscard]] std::vector<Listener> RuntimeListeners() const {
        std::vector<Listener> listeners;
        listeners.reserve(runtime_.size());
        for (const auto& entry : runtime_) listeners.push_back(entry.second);
        return listeners;
    }

    void Invoke(Args... args) {
        const std::vector<SceneListener> scene = scene_;
        const auto runtime = runtime_;
        for (const SceneListener& listener : scene) {
            // A destroyed target counts as absent.
            if (Component* target = listener.target.Get())
                CallSceneListener(*target, listener, args...);
        }
        for (const auto& entry : runtime) {
            if (entry.second) entry.second(args...);
        }
    }

private:
    static void CallSceneListener(Component& target, const SceneListener& listener, Args... args) {
        if constexpr (sizeof...(Args) == 1) {
            if (std::holds_alternative<std::monostate>(listener.argument)) {
                const MethodTable::Method* method = MethodTable::Find(target, listener.method);
                if (method && method->ParameterCount() == 1) {
                    MethodTable::Call(target, listener.method, MethodArg(args...));
                    return;
                }
            }
        }
        MethodTable::Call(target, listener.method, listener.argument);
    }

    std::vector<SceneListener> scene_;
    std::vector<std::pair<ListenerId, Listener>> runtime_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
