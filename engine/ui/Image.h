#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;

enum class ImageType {
    Simple,
    // Only `FillAmount` of the sprite is drawn, along `fillMethod` (gauges).
    Filled,
};

enum class FillMethod {
    Horizontal,  // from the left edge
    Vertical,    // from the bottom edge
    Radial360,   // clockwise from the top
};

// A sprite, named as the content's sprite table names it, drawn tinted by `color`.
class Image : public Graphic {
public:
    std::string sprite;
    // When set, the picture a camera draws into it is shown instead of the sprite.
    std::shared_ptr<RenderTexture> texture;
    // Keeps the sprite's own aspect ratio inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    [[nodiscard]] float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
