#pragma once

#include "engine/core/Component.h"

namespace game {

// Holds the characters' place in the registry; it has no state and no behaviour of its own.
class AIManager : public engine::Component {};

}  // namespace game
