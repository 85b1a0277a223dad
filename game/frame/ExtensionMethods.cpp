/*
 * Sets the position in world space but the rotation in local space, so a rotated parent still
 * turns `t` further.
 */
#include "game/frame/ExtensionMethods.h"

#include "engine/core/Transform.h"

namespace game {

void ExtensionMethods::TeleportTo(engine::Transform& t, const engine::Transform& target) {
    t.SetPosition(target.Position());
    t.SetLocalRotation(target.Rotation());
}

}  // namespace game
