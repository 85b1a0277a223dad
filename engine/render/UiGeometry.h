#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {

struct UiVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

// What an image covers of its rectangle, as triangles (three vertices each) in the space
// `toWorld` maps to. Pure geometry: no GL.
struct ImageShape {
    UiRect rect;  // the element's rectangle in its own space
    glm::mat4 toWorld{1.0f};
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // left, top, right, bottom of the sprite
    glm::vec2 spriteSize{0.0f};            // for preserveAspect; 0 when there is no sprite
    bool preserveAspect = false;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    glm::vec4 color{1.0f};
};

class UiGeometry {
public:
    [[nodiscard]] static std::vector<UiVertex> Image(const ImageShape& shape);
    // The rectangle a sprite of `spriteSize` takes inside `rect` when it keeps its aspect
    // ratio: as large as fits, centred.
    [[nodiscard]] static UiRect FitAspect(const UiRect& rect, const glm::vec2& spriteSize);
    // Two triangles over `rect` with the given uv corners.
    static void AddQuad(std::vector<UiVertex>& out, const UiRect& rect, const glm::vec4& uv,
                        const glm::vec4& color, const glm::mat4& toWorld);
};

}  // namespace engine
