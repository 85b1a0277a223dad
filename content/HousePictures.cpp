#include "content/HousePictures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "game/world/HouseHandler.h"

namespace content {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// Drawn at twice the size and averaged down, so the edges are smooth.
constexpr int kSupersample = 2;
constexpr int kWidth = kHousePictureWidth * kSupersample;
constexpr int kHeight = kHousePictureHeight * kSupersample;
// Seen from a little to the left of the street and a little from above.
constexpr float kYawDegrees = -25.0f;
constexpr float kPitchDegrees = 18.0f;
// Of the picture the house fills at most, across and up.
constexpr float kFillWidth = 0.92f;
constexpr float kFillHeight = 0.86f;
const vec3 kSkyTop{0.42f, 0.66f, 0.92f};
const vec3 kSkyLow{0.78f, 0.88f, 0.97f};
// Towards the light from a surface, in the house's own space: over the street, from the left.
const vec3 kToLight = glm::normalize(vec3(-0.5f, 0.85f, -0.6f));
constexpr float kAmbient = 0.5f;

struct Triangle {
    vec3 a, b, c;  // x, y in picture pixels (y down), z the depth (smaller is nearer)
    vec3 color;
};

// House space to the view: turned by the yaw, then tilted by the pitch; the view looks along +z.
vec3 ToView(const vec3& p) {
    const float yaw = glm::radians(kYawDegrees);
    const float pitch = glm::radians(kPitchDegrees);
    const vec3 turned{p.x * std::cos(yaw) + p.z * std::sin(yaw), p.y,
                      -p.x * std::sin(yaw) + p.z * std::cos(yaw)};
    return {turned.x, turned.y * std::cos(pitch) + turned.z * std::sin(pitch),
            turned.z * std::cos(pitch) - turned.y * std::sin(pitch)};
}

// The view's direction in house space: what faces it is lit from its seen side.
vec3 ViewForward() {
    const float yaw = glm::radians(kYawDegrees);
    const float pitch = glm::radians(kPitchDegrees);
    // Undoes ToView for (0, 0, 1): tilt back, then turn back.
    const vec3 untilted{0.0f, -std::sin(pitch), std::cos(pitch)};
    return {-untilted.z * std::sin(yaw), untilted.y, untilted.z * std::cos(yaw)};
}

// Every showing triangle of the house, in house space, with its lit colour.
std::vector<Triangle> Triangles(const game::HouseHandler& house) {
    std::vector<Triangle> triangles;
    const glm::mat4 toHouse = house.GetTransform().WorldToLocalMatrix();
    const vec3 forward = ViewForward();
    for (const engine::MeshRenderer* renderer :
         house.Owner().GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Enabled()) continue;
        const engine::Mesh& mesh = *renderer->mesh;
        const glm::mat4 toLocal = toHouse * renderer->GetTransform().LocalToWorldMatrix();
        // A mirroring transform turns the corners' winding round, as the renderer knows.
        const bool mirrored = glm::determinant(glm::mat3(toLocal)) < 0.0f;
        const vec4 tint = renderer->material ? renderer->material->color : vec4(1.0f);
        const auto& vertices = mesh.Vertices();
        const auto& colors = mesh.Colors();
        const auto& indices = mesh.Triangles();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            vec3 corner[3];
            vec3 color(0.0f);
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t index = indices[i + k];
                corner[k] = vec3(toLocal * vec4(vertices[index], 1.0f));
                color += index < colors.size() ? vec3(colors[index]) : vec3(1.0f);
            }
            vec3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
            if (glm::dot(normal, normal) < 1e-12f) continue;
            // Fronts wind to their outside normal; what faces away from the view is hidden, as
            // the game draws it, and is left out.
            normal = glm::normalize(mirrored ? -normal : normal);
            if (glm::dot(normal, forward) >= 0.0f) continue;
            const float light =
                kAmbient + (1.0f - kAmbient) * std::max(0.0f, glm::dot(normal, kToLight));
            triangles.push_back({ToView(corner[0]), ToView(corner[1]), ToView(corner[2]),
                                 glm::clamp(color / 3.0f * vec3(tint) * light, 0.0f, 1.0f)});
        }
    }
    return triangles;
}

// Scales and moves the view's x and y so everything fits the picture, centred, y down.
void FitToPicture(std::vector<Triangle>& triangles) {
    vec2 low(std::numeric_limits<float>::max());
    vec2 high(std::numeric_limits<float>::lowest());
    for (const Triangle& t : triangles) {
        for (const vec3* p : {&t.a, &t.b, &t.c}) {
            low = glm::min(low, vec2(*p));
            high = glm::max(high, vec2(*p));
        }
    }
    const vec2 size = glm::max(high - low, vec2(1e-3f));
    const float scale = std::min(kWidth * kFillWidth / size.x, kHeight * kFillHeight / size.y);
    const vec2 middle = (low + high) * 0.5f;
    for (Triangle& t : triangles) {
        for (vec3* p : {&t.a, &t.b, &t.c}) {
            p->x = kWidth * 0.5f + (p->x - middle.x) * scale;
            p->y = kHeight * 0.5f - (p->y - middle.y) * scale;
        }
    }
}

float Edge(const vec2& a, const vec2& b, const vec2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Fills the triangle's pixels where it is nearer than what is drawn there. Each corner's weight
// is linear along a row, so a row's pixels inside the triangle are one span, found from the
// weights at its start; only those pixels are visited, the weights stepped from one to the next.
void Raster(const Triangle& t, std::vector<vec3>& pixels, std::vector<float>& depth) {
    const vec2 a(t.a), b(t.b), c(t.c);
    const float area = Edge(a, b, c);
    if (std::abs(area) < 1e-6f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(kWidth - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(kHeight - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    if (x0 > x1) return;
    // How much the weights of a and b grow from one pixel to the next along a row.
    const float stepA = (b.y - c.y) / area;
    const float stepB = (c.y - a.y) / area;
    const float stepC = -stepA - stepB;
    for (int y = y0; y <= y1; ++y) {
        const vec2 start(static_cast<float>(x0) + 0.5f, static_cast<float>(y) + 0.5f);
        const float startA = Edge(b, c, start) / area;
        const float startB = Edge(c, a, start) / area;
        const float startC = 1.0f - startA - startB;
        // The span where every weight is at least zero, widened by a pixel against rounding;
        // each pixel is still tested.
        float from = 0.0f;
        float to = static_cast<float>(x1 - x0);
        for (const auto& [weight, step] :
             {std::pair{startA, stepA}, std::pair{startB, stepB}, std::pair{startC, stepC}}) {
            if (step > 0.0f) {
                from = std::max(from, -weight / step - 1.0f);
            } else if (step < 0.0f) {
                to = std::min(to, -weight / step + 1.0f);
            } else if (weight < 0.0f) {
                to = -1.0f;
            }
        }
        if (from > to) continue;
        const int first = x0 + static_cast<int>(from);
        const int last = std::min(x1, x0 + static_cast<int>(to));
        const vec2 p(static_cast<float>(first) + 0.5f, start.y);
        float wa = Edge(b, c, p) / area;
        float wb = Edge(c, a, p) / area;
        const std::size_t row = static_cast<std::size_t>(y) * kWidth;
        for (int x = first; x <= last; ++x, wa += stepA, wb += stepB) {
            const float wc = 1.0f - wa - wb;
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
            const float z = wa * t.a.z + wb * t.b.z + wc * t.c.z;
            const std::size_t at = row + static_cast<std::size_t>(x);
            if (z >= depth[at]) continue;
            depth[at] = z;
            pixels[at] = t.color;
        }
    }
}

}  // namespace

std::string HousePictureName(int houseNum) {
    return "house" + std::to_string(houseNum);
}

std::vector<std::uint8_t> DrawHousePicture(const game::HouseHandler& house) {
    std::vector<vec3> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const vec3 sky = glm::mix(kSkyTop, kSkyLow, static_cast<float>(y) / kHeight);
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * kWidth, kWidth, sky);
    }
    std::vector<float> depth(pixels.size(), std::numeric_limits<float>::max());
    std::vector<Triangle> triangles = Triangles(house);
    FitToPicture(triangles);
    for (const Triangle& triangle : triangles) Raster(triangle, pixels, depth);

    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kHousePictureWidth) *
                                   kHousePictureHeight * 4);
    for (int y = 0; y < kHousePictureHeight; ++y) {
        for (int x = 0; x < kHousePictureWidth; ++x) {
            vec3 sum(0.0f);
            for (int dy = 0; dy < kSupersample; ++dy) {
                for (int dx = 0; dx < kSupersample; ++dx) {
                    sum += pixels[static_cast<std::size_t>(y * kSupersample + dy) * kWidth +
                                  x * kSupersample + dx];
                }
            }
            const vec3 color = sum / static_cast<float>(kSupersample * kSupersample);
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * kHousePictureWidth + x) * 4];
            for (int k = 0; k < 3; ++k)
                pixel[k] = static_cast<std::uint8_t>(std::lround(color[k] * 255.0f));
            pixel[3] = 255;
        }
    }
    return rgba;
}

void ProvideHousePictures(engine::Engine& engine, const engine::Scene& scene) {
    engine::SpriteAtlas* atlas = engine.Systems().Get<engine::SpriteAtlas>();
    if (!atlas) return;
    bool added = false;
    for (const game::HouseHandler* house : scene.FindObjectsOfType<game::HouseHandler>(true)) {
        const std::string name = HousePictureName(house->houseNum);
        if (atlas->Find(name)) continue;
        added |=
            atlas->Add(name, kHousePictureWidth, kHousePictureHeight, DrawHousePicture(*house));
    }
    if (added) atlas->Pack();
}

}  // namespace content
