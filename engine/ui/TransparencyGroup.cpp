/*
 * Walks from an object up through its ancestors and folds the groups it meets into one result.
 * Alphas multiply, so 0.5 under 0.5 gives 0.25, while one group's refusal is enough to clear a
 * flag.
 */
#include "engine/ui/TransparencyGroup.h"

#include "engine/core/SceneObject.h"

namespace engine {

TransparencyGroup::Combined TransparencyGroup::Combine(const SceneObject& object) {
    Combined combined;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (const TransparencyGroup* group : t->Owner().GetComponents<TransparencyGroup>()) {
            // A skipped group cannot stop the walk either.
            if (!group->IsActiveAndEnabled()) continue;
            combined.alpha *= group->alpha_;
            combined.interactable = combined.interactable && group->interactable;
            combined.blocksTouches = combined.blocksTouches && group->blocksTouches;
            stop = stop || group->ignoreParentGroups;
        }
        // Tested after the inner loop, so the other groups on the same object still count.
        if (stop) break;
    }
    return combined;
}

}  // namespace engine
