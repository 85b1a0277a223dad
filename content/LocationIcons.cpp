/*
 * Paints the three location pictures pixel by pixel. Home, City and PawnShop each return a list of
 * layers, a coverage test paired with a flat colour, and Draw runs that list over a backdrop of
 * sky and grass. List order is depth order: a later layer hides an earlier one. DrawLocationIcons
 * joins the finished pixels with the sprite names and the shared size.
 */
#include "content/LocationIcons.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace content {
namespace {

using glm::vec2;
using glm::vec3;

constexpr int kWidth = 160;
constexpr int kHeight = 100;
// The y axis points down, so rows 0 to 69 are sky and rows 70 to 99 are grass. House walls and
// doors end on this line.
constexpr float kHorizon = 70.0f;
const vec3 kSkyTop{0.42f, 0.66f, 0.92f};
const vec3 kSkyLow{0.72f, 0.85f, 0.97f};
const vec3 kGrass{0.4f, 0.62f, 0.36f};
const vec3 kRoad{0.24f, 0.25f, 0.28f};
const vec3 kCream{0.93f, 0.87f, 0.72f};
const vec3 kRoof{0.78f, 0.3f, 0.22f};
const vec3 kWindow{0.55f, 0.72f, 0.85f};
const vec3 kDoor{0.22f, 0.45f, 0.32f};
const vec3 kBrick{0.62f, 0.3f, 0.24f};
const vec3 kGold{0.95f, 0.76f, 0.2f};

// One layer of a picture: where it covers (pixels from the top-left) and its colour.
struct Layer {
    std::function<bool(vec2)> covers;
    vec3 color;
};

bool InRect(vec2 p, vec2 min, vec2 max) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

// A gable roof: a triangle standing on the segment from `left` to `right`, `rise` high.
bool UnderGable(vec2 p, vec2 left, float right, float rise) {
    // The roof's height falls evenly from `rise` at the middle to 0 at both ends. For Home the
    // base runs from 46 to 114, so half is 34 and rise is 27; 17 pixels off the middle the roof is
    // 13.5 high. `right` must be greater than `left.x`, or the division by half breaks down.
    const float half = (right - left.x) * 0.5f;
    const float dx = std::abs(p.x - (left.x + half));
    return p.y <= left.y && p.y >= left.y - rise * (1.0f - dx / half) && dx <= half;
}

// A house whose walls span x0..x1 up from the horizon to `top`.
std::vector<Layer> House(float x0, float x1, float top, const vec3& wall, const vec3& roof) {
    const float middle = (x0 + x1) * 0.5f;
    // The tests capture by value because Draw calls them after this function has returned. Walls
    // come first so that the door and windows show on top of them.
    return {
        {[=](vec2 p) {
             return InRect(p, {x0, top}, {x1, kHorizon});
         },
         wall},
        {[=](vec2 p) {
             return UnderGable(p, {x0 - 4.0f, top}, x1 + 4.0f, (x1 - x0) * 0.45f);
         },
         roof},
        {[=](vec2 p) {
             return InRect(p, {middle - 4.0f, kHorizon - 14.0f}, {middle + 4.0f, kHorizon});
         },
         kDoor},
        {[=](vec2 p) {
             return InRect(p, {x0 + 4.0f, top + 6.0f}, {x0 + 12.0f, top + 13.0f});
         },
         kWindow},
        {[=](vec2 p) {
             return InRect(p, {x1 - 12.0f, top + 6.0f}, {x1 - 4.0f, top + 13.0f});
         },
         kWindow},
    };
}

std::vector<std::uint8_t> Draw(const std::vector<Layer>& layers) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth * kHeight * 4));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Samples the centre of the pixel, hence the half-pixel shift.
            const vec2 p{x + 0.5f, y + 0.5f};
            vec3 color = p.y < kHorizon ? glm::mix(kSkyTop, kSkyLow, p.y / kHorizon) : kGrass;
            for (const Layer& layer : layers) {
                // No early exit: the last layer that covers the point must win.
                if (layer.covers(p)) color = layer.color;
            }
            // Rows are stored from the top, four bytes to a pixel: x = 3, y = 2 starts at byte (2
            // * 160 + 3) * 4 = 1292.
            std::uint8_t* pixel = &rgba[static_cast<std::size_t>((y * kWidth + x) * 4)];
            // The cast drops the fraction, so 0.93 becomes 237. Colours have to stay within 0 to 1
            // to fit a byte.
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(color[c] * 255.0f);
            pixel[3] = 255;
        }
    }
    return rgba;
}

std::vector<Layer> Home() {
    return House(50.0f, 110.0f, 40.0f, kCream, kRoof);
}

std::vector<Layer> City() {
    std::vector<Layer> layers{{[](vec2 p) {
                                   return InRect(p, {0.0f, 78.0f}, {160.0f, 92.0f});
                               },
                               kRoad}};
    const vec3 walls[] = {{0.62f, 0.7f, 0.82f}, kCream, {0.86f, 0.74f, 0.6f}};
    const vec3 roofs[] = {{0.3f, 0.33f, 0.4f}, kRoof, {0.45f, 0.3f, 0.25f}};
    for (int i = 0; i < 3; ++i) {
        // The walls start at x = 10, 60 and 110. With roofs jutting out 4 pixels on each side,
        // neighbours keep a 2-pixel gap (54 to 56). The middle house is 6 pixels lower.
        const float x0 = 10.0f + i * 50.0f;
        for (Layer& layer : House(x0, x0 + 40.0f, 46.0f + (i % 2) * 6.0f, walls[i], roofs[i]))
            layers.push_back(std::move(layer));
    }
    return layers;
}

std::vector<Layer> PawnShop() {
    return {
        {[](vec2 p) {
             return InRect(p, {30.0f, 30.0f}, {130.0f, kHorizon});
         },
         kBrick},
        {[](vec2 p) {
             return InRect(p, {38.0f, 44.0f}, {66.0f, 62.0f});
         },
         kWindow},
        {[](vec2 p) {
             return InRect(p, {94.0f, 44.0f}, {122.0f, 62.0f});
         },
         kWindow},
        {[](vec2 p) {
             return InRect(p, {72.0f, 46.0f}, {88.0f, kHorizon});
         },
         kDoor},
        {[](vec2 p) {
             // The lowest ball reaches y = 35, past the top of the brick front at 30, so this
             // layer has to come after the bricks.
             return glm::distance(p, {70.0f, 16.0f}) <= 7.0f ||
                    glm::distance(p, {90.0f, 16.0f}) <= 7.0f ||
                    glm::distance(p, {80.0f, 28.0f}) <= 7.0f;
         },
         kGold},
    };
}

}  // namespace

std::vector<engine::GeneratedSprite> DrawLocationIcons() {
    return {{kHomeLocationSprite, kWidth, kHeight, Draw(Home())},
            {kCityLocationSprite, kWidth, kHeight, Draw(City())},
            {kPawnShopLocationSprite, kWidth, kHeight, Draw(PawnShop())}};
}

}  // namespace content
