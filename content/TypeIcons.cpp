#include "content/TypeIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>

#include <glm/glm.hpp>

namespace content {
namespace {

using game::ItemType;
using glm::vec2;
using glm::vec3;

constexpr std::array<ItemType, 3> kTypes{ItemType::lootType, ItemType::toolType, ItemType::keyType};

// Whether a point (pixels from the top-left corner) lies inside a shape.
using Shape = std::function<bool(vec2)>;

constexpr vec2 kCentre{32.0f, 32.0f};
constexpr float kBadgeRadius = 30.0f;
constexpr float kRimWidth = 2.5f;
const vec3 kRim{0.08f, 0.08f, 0.1f};
const vec3 kSign{0.97f, 0.97f, 0.94f};

bool InCircle(vec2 p, vec2 centre, float radius) {
    return glm::distance(p, centre) <= radius;
}

// Within half of `width` of the segment from a to b (a stroke with round ends).
bool OnStroke(vec2 p, vec2 a, vec2 b, float width) {
    const vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + ab * t) <= width * 0.5f;
}

bool InRect(vec2 p, vec2 min, vec2 max) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

// A cut gem: a crown widening downwards over a pavilion narrowing to a point.
bool Gem(vec2 p) {
    const float dx = std::abs(p.x - kCentre.x);
    if (p.y >= 18.0f && p.y <= 27.0f) return dx <= 9.0f + (p.y - 18.0f) * 0.6f;
    if (p.y > 27.0f && p.y <= 47.0f) return dx <= 14.4f * (47.0f - p.y) / 20.0f;
    return false;
}

// An open-ended wrench lying from bottom left to top right.
bool Wrench(vec2 p) {
    const vec2 head{40.0f, 24.0f};
    if (OnStroke(p, {19.0f, 45.0f}, head, 7.0f)) return true;
    // The jaw: a disc with its opening bitten out towards the top right.
    return InCircle(p, head, 9.5f) && !InCircle(p, head + vec2(5.5f, -5.5f), 5.0f);
}

// A key with its bow on the left and two teeth under the end of the shaft.
bool Key(vec2 p) {
    const vec2 bow{21.0f, 32.0f};
    if (InCircle(p, bow, 10.0f) && !InCircle(p, bow, 4.5f)) return true;
    return InRect(p, {29.0f, 29.5f}, {50.0f, 34.5f}) || InRect(p, {41.0f, 34.5f}, {44.5f, 41.0f}) ||
           InRect(p, {46.5f, 34.5f}, {50.0f, 39.0f});
}

// The share of a pixel a shape covers, from 4 x 4 samples, so edges come out smooth.
float Coverage(const Shape& shape, int x, int y) {
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            const vec2 sample{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                              static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f};
            inside += shape(sample) ? 1 : 0;
        }
    }
    return static_cast<float>(inside) / 16.0f;
}

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string TypeIconName(ItemType type) {
    switch (type) {
        case ItemType::lootType:
            return "type_loot";
        case ItemType::toolType:
            return "type_tool";
        case ItemType::keyType:
            return "type_key";
    }
    return {};
}

std::vector<std::string> TypeIconNames() {
    std::vector<std::string> names;
    for (const ItemType type : kTypes) names.push_back(TypeIconName(type));
    return names;
}

std::vector<std::uint8_t> DrawTypeIcon(ItemType type) {
    vec3 badge;
    Shape sign;
    switch (type) {
        case ItemType::lootType:
            badge = {0.86f, 0.64f, 0.16f};
            sign = Gem;
            break;
        case ItemType::toolType:
            badge = {0.27f, 0.43f, 0.68f};
            sign = Wrench;
            break;
        case ItemType::keyType:
            badge = {0.22f, 0.58f, 0.31f};
            sign = Key;
            break;
        default:
            return {};
    }
    const Shape disc = [](vec2 p) { return InCircle(p, kCentre, kBadgeRadius); };
    const Shape face = [](vec2 p) { return InCircle(p, kCentre, kBadgeRadius - kRimWidth); };

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kTypeIconSize) * kTypeIconSize * 4);
    for (int y = 0; y < kTypeIconSize; ++y) {
        for (int x = 0; x < kTypeIconSize; ++x) {
            const float alpha = Coverage(disc, x, y);
            vec3 color = glm::mix(kRim, badge, Coverage(face, x, y));
            color = glm::mix(color, kSign, Coverage(sign, x, y));
            std::uint8_t* out = &pixels[(static_cast<std::size_t>(y) * kTypeIconSize +
                                         static_cast<std::size_t>(x)) *
                                        4];
            out[0] = Byte(color.r);
            out[1] = Byte(color.g);
            out[2] = Byte(color.b);
            out[3] = Byte(alpha);
        }
    }
    return pixels;
}

std::vector<engine::GeneratedSprite> DrawTypeIcons() {
    std::vector<engine::GeneratedSprite> icons;
    for (const ItemType type : kTypes)
        icons.push_back({TypeIconName(type), kTypeIconSize, kTypeIconSize, DrawTypeIcon(type)});
    return icons;
}

}  // namespace content
