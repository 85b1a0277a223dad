#pragma once

#include "engine/core/Component.h"

namespace game::Qelt {

// An empty component: the common base of the SingletonPro family.
class ROL : public engine::Component {};

}  // namespace game::Qelt
