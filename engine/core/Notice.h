#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A notification that code subscribes to at run time (a state entered, a camera activated, a
// cut-scene stopped). Listeners run in the order added. One added while the notice runs waits
// for the next Invoke; one removed while it runs is not called again, even within this Invoke.
// Main thread only.
template <class... Args>
class Notice {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    // Returns an id for Remove.
    ListenerId Add(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void Remove(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }

    void Invoke(Args... args) {
        const auto snapshot = listeners_;
        for (const auto& [id, listener] : snapshot) {
            if (!listener || !Contains(id)) continue;
            listener(args...);
        }
    }

private:
    [[nodiscard]] bool Contains(ListenerId id) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [id](const auto& entry) { return entry.first == id; });
    }

    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
