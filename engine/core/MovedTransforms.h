#pragma once

#include <vector>

namespace engine {

class Transform;

// The watched transforms (Transform::Watch) whose world pose changed since the list was last
// taken: a system that mirrors poses elsewhere looks at these and at nothing else. One per
// engine; the physics world takes it at each step. Main thread only.
class MovedTransforms {
public:
    MovedTransforms() = default;
    MovedTransforms(const MovedTransforms&) = delete;
    MovedTransforms& operator=(const MovedTransforms&) = delete;

    // The transforms that moved, each once, in the order they first moved; valid until the next
    // Take. Their world matrices are brought up to date here, so that their next move puts them
    // on the list again.
    [[nodiscard]] const std::vector<Transform*>& Take();
    [[nodiscard]] bool Empty() const { return waiting_ == 0; }

private:
    friend class Transform;

    void Add(Transform& transform);
    void Remove(Transform& transform);

    std::vector<Transform*> list_;  // a transform that stopped being watched leaves a null
    std::vector<Transform*> taken_;
    std::size_t waiting_ = 0;
};

}  // namespace engine
