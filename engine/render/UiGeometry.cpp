/*
 * Computes triangles for images and glyph quads without touching GL. Image first fits the
 * rectangle to the sprite's aspect, then either cuts it at a straight fill line and emits one
 * quad, or builds a fan for a partial radial fill. Positions are worked out in the element's own
 * space and pass through toWorld last, while uv comes from the place within the full rectangle, so
 * a partial fill crops the picture without squeezing it.
 */
#include "engine/render/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// The uv of a point of `rect`, mapping the rectangle onto the sprite's uv corners.
glm::vec2 UvAt(const UiRect& rect, const glm::vec4& uv, const glm::vec2& point) {
    // uv holds left, top, right, bottom. A side of zero length gives 0 instead of dividing by
    // zero.
    const glm::vec2 size = rect.Size();
    const glm::vec2 t{size.x != 0.0f ? (point.x - rect.min.x) / size.x : 0.0f,
                      size.y != 0.0f ? (point.y - rect.min.y) / size.y : 0.0f};
    // uv's top (v of the picture's first row) is at the rectangle's top.
    return {uv.x + (uv.z - uv.x) * t.x, uv.w + (uv.y - uv.w) * t.y};
}

UiVertex Vertex(const UiRect& rect, const glm::vec4& uv, const glm::vec2& point,
                const glm::vec4& color, const glm::mat4& toWorld) {
    return {glm::vec3(toWorld * glm::vec4(point, 0.0f, 1.0f)), UvAt(rect, uv, point), color};
}

}  // namespace

UiRect UiGeometry::FitAspect(const UiRect& rect, const glm::vec2& spriteSize) {
    const glm::vec2 size = rect.Size();
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || size.x <= 0.0f || size.y <= 0.0f)
        return rect;
    // The smaller ratio is the one that fits both ways: a 50x50 sprite in 200x100 gets min(4, 2) =
    // 2 and covers 100x100 about the centre.
    const float scale = std::min(size.x / spriteSize.x, size.y / spriteSize.y);
    const glm::vec2 half = spriteSize * scale * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

void UiGeometry::AddQuad(std::vector<UiVertex>& out, const UiRect& rect, const glm::vec4& uv,
                         const glm::vec4& color, const glm::mat4& toWorld) {
    const UiVertex bl = Vertex(rect, uv, rect.min, color, toWorld);
    const UiVertex tl = Vertex(rect, uv, {rect.min.x, rect.max.y}, color, toWorld);
    const UiVertex tr = Vertex(rect, uv, rect.max, color, toWorld);
    const UiVertex br = Vertex(rect, uv, {rect.max.x, rect.min.y}, color, toWorld);
    // Both triangles share the diagonal from bottom-left to top-right and run clockwise with y up.
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

std::vector<UiVertex> UiGeometry::Image(const ImageShape& shape) {
    std::vector<UiVertex> out;
    const UiRect full = shape.preserveAspect ? FitAspect(shape.rect, shape.spriteSize) : shape.rect;
    // fillAmount counts for the Filled type alone; others are full whatever it holds.
    const float fill =
        shape.type == ImageType::Filled ? std::clamp(shape.fillAmount, 0.0f, 1.0f) : 1.0f;
    if (fill <= 0.0f) return out;
    // A full radial fill is the whole rectangle, so it takes the quad path too.
    if (fill >= 1.0f || shape.fillMethod != FillMethod::Radial360) {
        // Horizontal and vertical fills cut the rectangle (and its uv) at the fill line.
        UiRect part = full;
        if (shape.fillMethod == FillMethod::Horizontal)
            part.max.x = full.min.x + full.Size().x * fill;
        else if (shape.fillMethod == FillMethod::Vertical)
            part.max.y = full.min.y + full.Size().y * fill;
        // The uv is cut in step with the rectangle: a horizontal fill of 0.25 on uv 0 to 1 ends at
        // u = 0.25. The top v comes from part.max because y points up.
        const glm::vec2 uvMin = UvAt(full, shape.uv, part.min);
        const glm::vec2 uvMax = UvAt(full, shape.uv, part.max);
        AddQuad(out, part, {uvMin.x, uvMax.y, uvMax.x, uvMin.y}, shape.color, shape.toWorld);
        return out;
    }
    // Radial: a fan from the centre, clockwise from straight up, through the corners it passes.
    const glm::vec2 center = full.Center();
    const glm::vec2 half = full.Size() * 0.5f;
    // Follows a ray from the centre, its angle measured clockwise from up, to the nearer of the
    // two sides it heads for. The 1e30 stands in for a side the ray runs parallel to, so min picks
    // the other one.
    const auto boundary = [&](float angle) {
        const glm::vec2 d{std::sin(angle), std::cos(angle)};
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return center + d * std::min(tx, ty);
    };
    // The arguments are x first because the angle starts at the vertical. A square gives 45
    // degrees, which puts the corners at 45, 135, 225 and 315.
    const float corner = std::atan2(half.x, half.y);
    const float end = fill * glm::two_pi<float>();
    std::vector<float> angles{0.0f};
    for (float a : {corner, glm::pi<float>() - corner, glm::pi<float>() + corner,
                    glm::two_pi<float>() - corner}) {
        // Corners inside the sweep become fan points, or the edge would cut straight across them.
        // Half a square has the angles 0, 45, 135 and 180, so three triangles.
        if (a < end) angles.push_back(a);
    }
    angles.push_back(end);
    const UiVertex middle = Vertex(full, shape.uv, center, shape.color, shape.toWorld);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        out.push_back(middle);
        out.push_back(Vertex(full, shape.uv, boundary(angles[i]), shape.color, shape.toWorld));
        out.push_back(Vertex(full, shape.uv, boundary(angles[i + 1]), shape.color, shape.toWorld));
    }
    return out;
}

}  // namespace engine
