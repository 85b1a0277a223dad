#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Something drawn in an element's rectangle (an image or a text). It fills the rectangle of
// its object's RectTransform and, when it receives touches, is what the event system hits.
class Graphic : public Component {
public:
    // Linear RGBA, 0 to 1.
    glm::vec4 color{1.0f};
    // Whether touches stop at this graphic (and reach the handlers above it).
    bool receivesTouches = true;

    [[nodiscard]] RectTransform* Rect() const;
    // The colour's alpha times the transparency groups above: what the renderer blends with.
    [[nodiscard]] float DrawAlpha() const;
};

}  // namespace engine
