#pragma once

#include <memory>

#include "engine/core/Template.h"
#include "game/items/HouseItemType.h"

namespace engine {
class AnimatorController;
}

namespace content {

// The player: a capsule character with the first-person controller and its view, arms and body
// models, the hands' animator, the carried-item holder, the phone and the footsteps.
[[nodiscard]] engine::Template PlayerTemplate();

// The model of an item as it is held in the hand: the item's model, and for the tools with an
// action their component too — the crowbar's ToolCrowbar with its striking end "colliderTrans",
// the flashlight's ToolFlashLight with its beam "lightObj" (dark until equipped), the simple lock
// pick's ToolLockPick. Other items get their plain model. The catalogue gives these to the tool
// records.
[[nodiscard]] engine::Template HandToolModel(game::HouseItemType type);

// The hands' animator description: parameters "Walk", "Crouch", "Grab", "Crowbar", "Call" and
// "CrowbarAttack"; the base layer (idle, walk, crouched, grab), layer 1 for the phone call and
// layer 2 for the crowbar (held ready, and the swing). Moves "Arms", "Arms/LeftArm" and
// "Arms/RightArm" under the animator's object.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> HandsAnimatorController();

}  // namespace content
