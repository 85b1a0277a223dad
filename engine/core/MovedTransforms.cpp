/*
 * Lists moved transforms, each keeping its own index in movedSlot_, so Remove can null one entry
 * without shifting the others.
 */
#include "engine/core/MovedTransforms.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void MovedTransforms::Add(Transform& transform) {
    transform.movedSlot_ = static_cast<int>(list_.size());
    list_.push_back(&transform);
    ++waiting_;
}

void MovedTransforms::Remove(Transform& transform) {
    // The transform must be listed: a slot of -1 would become a huge index.
    list_[static_cast<std::size_t>(transform.movedSlot_)] = nullptr;
    transform.movedSlot_ = -1;
    --waiting_;
}

const std::vector<Transform*>& MovedTransforms::Take() {
    taken_.clear();
    taken_.swap(list_);
    waiting_ = 0;
    // Dropping nulls shifts entries, harmless once slots are reset.
    std::erase(taken_, nullptr);
    for (Transform* transform : taken_) {
        transform->movedSlot_ = -1;
        static_cast<void>(transform->LocalToWorldMatrix());
    }
    return taken_;
}

}  // namespace engine
