#pragma once

#include <memory>

#include "engine/core/Template.h"

namespace engine {
class AnimatorController;
}

namespace content {

// The player: a capsule character with the first-person controller and its view, arms and body
// models, the hands' animator, the carried-item holder, the phone and the footsteps.
[[nodiscard]] engine::Template PlayerTemplate();

// The hands' animator description: parameters "Walk", "Crouch", "Grab", "Crowbar" and "Call";
// the base layer (idle, walk, crouched, grab), layer 1 for the phone call and layer 2 for the
// crowbar. Moves "Arms", "Arms/LeftArm" and "Arms/RightArm" under the animator's object.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> HandsAnimatorController();

}  // namespace content
