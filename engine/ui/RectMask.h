#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to its object's rectangle: the renderer draws nothing
// outside it and touches outside it do not reach what lies below (the rows of a scrolling list
// that are scrolled out of view). Its object needs a RectTransform.
class RectMask : public Component {};

}  // namespace engine
