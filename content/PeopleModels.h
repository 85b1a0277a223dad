#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Template.h"

namespace content {

// The City's people: low-poly figures of boxes, each with its own build, clothes and colours,
// hinged at the hips and shoulders, and an animator whose bools "Walk", "Sit"
// and "Scared" pose them (a walk cycle that swings legs and arms, a seated pose, hands up).
// Models stand on their origin facing +z, and are put on a character as its visual model.
[[nodiscard]] const std::vector<engine::Template>& MaleModelTemplates();
[[nodiscard]] const std::vector<engine::Template>& FemaleModelTemplates();
// Shared by every person model.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> PersonAnimator();

}  // namespace content
