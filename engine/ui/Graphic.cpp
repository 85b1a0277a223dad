/*
 * Finds a graphic's rectangle and effective alpha afresh on each call, caching neither.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TransparencyGroup.h"

namespace engine {

RectTransform* Graphic::Rect() const {
    return GetComponent<RectTransform>();
}

float Graphic::DrawAlpha() const {
    return color.a * TransparencyGroup::Combine(Owner()).alpha;
}

}  // namespace engine
