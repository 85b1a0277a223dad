#include "engine/render/LightClusters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/ComponentRoster.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace engine {
namespace {

// Whether a sphere reaches inside all six planes of a view-projection's frustum.
bool SphereInFrustum(const glm::mat4& m, const glm::vec3& centre, float radius) {
    const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const std::array<glm::vec4, 6> planes{row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                          row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (const glm::vec4& plane : planes) {
        const float length = glm::length(glm::vec3(plane));
        if (length <= 0.0f) continue;
        if ((glm::dot(glm::vec3(plane), centre) + plane.w) / length < -radius) return false;
    }
    return true;
}

int TileOf(float ndc, int tiles) {
    return std::clamp(static_cast<int>(std::floor((ndc * 0.5f + 0.5f) * static_cast<float>(tiles))),
                      0, tiles - 1);
}

float HalfAngleCosine(float degrees) {
    return std::cos(glm::radians(std::clamp(degrees, 0.0f, 179.0f) * 0.5f));
}

}  // namespace

std::vector<ClusterLight> LightClusters::Gather(Engine& engine) {
    std::vector<ClusterLight> lights;
    for (const Light* light : ComponentRoster<Light>::All()) {
        if (&light->GetEngine() != &engine || light->type == LightType::Directional) continue;
        if (light->range <= 0.0f || light->intensity <= 0.0f) continue;
        ClusterLight drawn;
        drawn.position = light->GetTransform().Position();
        drawn.range = light->range;
        drawn.color = glm::vec3(light->color) * light->intensity;
        if (light->type == LightType::Spot) {
            drawn.direction = light->Direction();
            drawn.cosOuter = HalfAngleCosine(light->spotAngle);
            // The inner cone never reaches past the outer one.
            drawn.cosInner = std::max(
                HalfAngleCosine(std::min(light->innerSpotAngle, light->spotAngle)), drawn.cosOuter);
        }
        lights.push_back(drawn);
    }
    return lights;
}

void LightClusters::Build(std::vector<ClusterLight> lights, const glm::mat4& view,
                          const glm::mat4& projection, float nearPlane, float farPlane) {
    view_ = view;
    projection_ = projection;
    near_ = std::max(nearPlane, 1e-3f);
    far_ = std::max(std::min(farPlane, kMaxDepth), near_ * 1.001f);
    sliceScale_ = static_cast<float>(kSlices) / std::log(far_ / near_);

    const glm::mat4 viewProjection = projection * view;
    const glm::vec3 eye = glm::vec3(glm::inverse(view)[3]);
    std::erase_if(lights, [&](const ClusterLight& light) {
        return !SphereInFrustum(viewProjection, light.position, light.range);
    });
    const auto gap = [&eye](const ClusterLight& light) {
        return std::max(glm::distance(light.position, eye) - light.range, 0.0f);
    };
    std::stable_sort(lights.begin(), lights.end(),
                     [&](const ClusterLight& a, const ClusterLight& b) { return gap(a) < gap(b); });
    if (lights.size() > static_cast<std::size_t>(kMaxLights)) lights.resize(kMaxLights);

    std::vector<Box> boxes;
    std::vector<ClusterLight> kept;
    for (const ClusterLight& light : lights) {
        Box box{};
        if (!Reach(light, box)) continue;
        boxes.push_back(box);
        kept.push_back(light);
    }
    lights_ = std::move(kept);

    // Counted first, then written in place: nearest lights first in every cluster.
    std::vector<int> counts(kClusters, 0);
    const auto forEachCluster = [](const Box& box, auto&& visit) {
        for (int slice = box.low.z; slice <= box.high.z; ++slice)
            for (int y = box.low.y; y <= box.high.y; ++y)
                for (int x = box.low.x; x <= box.high.x; ++x) visit(Cluster(x, y, slice));
    };
    for (const Box& box : boxes) {
        forEachCluster(box, [&counts](int cluster) {
            counts[static_cast<std::size_t>(cluster)] =
                std::min(counts[static_cast<std::size_t>(cluster)] + 1, kMaxLightsPerCluster);
        });
    }
    int total = 0;
    for (int cluster = 0; cluster < kClusters; ++cluster) {
        ranges_[static_cast<std::size_t>(cluster)] = {static_cast<std::uint16_t>(total), 0};
        total += counts[static_cast<std::size_t>(cluster)];
    }
    indices_.assign(static_cast<std::size_t>(total), 0);
    for (std::size_t light = 0; light < boxes.size(); ++light) {
        forEachCluster(boxes[light], [&](int cluster) {
            Range& range = ranges_[static_cast<std::size_t>(cluster)];
            if (range.count >= kMaxLightsPerCluster) return;
            indices_[static_cast<std::size_t>(range.offset + range.count)] =
                static_cast<std::uint16_t>(light);
            ++range.count;
        });
    }
}

bool LightClusters::Reach(const ClusterLight& light, Box& box) const {
    const glm::vec3 centre = glm::vec3(view_ * glm::vec4(light.position, 1.0f));
    const float r = light.range;
    const float zLow = std::max(centre.z - r, near_);
    const float zHigh = std::min(centre.z + r, far_);
    // Behind the eye, or wholly beyond the last slice, where it would light no more than a few
    // distant pixels.
    if (zLow > zHigh) return false;
    // The box round the reach within those depths projects inside its corners' projections.
    glm::vec2 low(1.0f), high(-1.0f);
    for (const float z : {zLow, zHigh}) {
        for (const float x : {centre.x - r, centre.x + r}) {
            for (const float y : {centre.y - r, centre.y + r}) {
                const glm::vec4 clip = projection_ * glm::vec4(x, y, z, 1.0f);
                const glm::vec2 ndc = glm::vec2(clip) / clip.w;
                low = glm::min(low, ndc);
                high = glm::max(high, ndc);
            }
        }
    }
    if (low.x > 1.0f || low.y > 1.0f || high.x < -1.0f || high.y < -1.0f) return false;
    box.low = {TileOf(low.x, kTilesX), TileOf(low.y, kTilesY), SliceOf(zLow)};
    box.high = {TileOf(high.x, kTilesX), TileOf(high.y, kTilesY), SliceOf(zHigh)};
    return true;
}

int LightClusters::SliceOf(float depth) const {
    if (depth <= near_) return 0;
    const int slice = static_cast<int>(std::floor(std::log(depth / near_) * sliceScale_));
    return std::clamp(slice, 0, kSlices - 1);
}

std::span<const std::uint16_t> LightClusters::LightsAt(glm::vec2 viewportPoint, float depth) const {
    const auto tile = [](float fraction, int tiles) {
        return std::clamp(static_cast<int>(std::floor(fraction * static_cast<float>(tiles))), 0,
                          tiles - 1);
    };
    const Range& range = ranges_[static_cast<std::size_t>(
        Cluster(tile(viewportPoint.x, kTilesX), tile(viewportPoint.y, kTilesY), SliceOf(depth)))];
    return {indices_.data() + range.offset, range.count};
}

}  // namespace engine
