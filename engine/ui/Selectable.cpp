/*
 * Asks the groups afresh on each call, so a group's change counts at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/TransparencyGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && TransparencyGroup::Combine(Owner()).interactable;
}

}  // namespace engine
