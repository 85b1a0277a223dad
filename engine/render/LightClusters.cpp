/*
 * Sorts a view's point and spot lights into a grid of screen tiles and depth slices. Gather copies
 * the lights out of their components; Build culls and orders them, measures the clusters and
 * writes one shared index list with a range for each cluster, which LightsAt reads back. Build
 * stores the matrices, depth limits and slice scale first, because Touches, MeasureClusters and
 * SliceOf read them. The tile and slice arithmetic must stay in step with the lit shader, which
 * repeats the lookup for its pixels.
 */
#include "engine/render/LightClusters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "engine/core/ComponentRoster.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace engine {
namespace {

// Whether a sphere reaches inside all six planes of a view-projection's frustum.
bool SphereInFrustum(const glm::mat4& m, const glm::vec3& centre, float radius) {
    // glm indexes by column first, so a row is gathered across the four columns.
    const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // A point is inside when x, y and z all lie between -w and w in clip space; each plane is one
    // of those six conditions, positive on the inside.
    const std::array<glm::vec4, 6> planes{row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                          row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (const glm::vec4& plane : planes) {
        const float length = glm::length(glm::vec3(plane));
        // A plane without a normal has no distance to measure and cannot cull; skipping it avoids
        // a division by zero.
        if (length <= 0.0f) continue;
        // The planes are not unit length, hence the division. Only a ball wholly outside one plane
        // is dropped, so one near a corner of the frustum may pass without touching it.
        if ((glm::dot(glm::vec3(plane), centre) + plane.w) / length < -radius) return false;
    }
    return true;
}

// With 16 tiles, -1 gives tile 0 and 0 gives tile 8; 1 would give 16 and is clamped to 15.
int TileOf(float ndc, int tiles) {
    return std::clamp(static_cast<int>(std::floor((ndc * 0.5f + 0.5f) * static_cast<float>(tiles))),
                      0, tiles - 1);
}

// The cap at 179 degrees keeps the cosine above zero (about 0.009), because Reach and the cone
// test take zero or less to mean a point light.
float HalfAngleCosine(float degrees) {
    return std::cos(glm::radians(std::clamp(degrees, 0.0f, 179.0f) * 0.5f));
}

}  // namespace

std::vector<ClusterLight> LightClusters::Gather(Engine& engine) {
    std::vector<ClusterLight> lights;
    for (const Light* light : ComponentRoster<Light>::All()) {
        if (&light->GetEngine() != &engine || light->type == LightType::Directional) continue;
        // A range of zero must not get through: the shader divides by its square.
        if (light->range <= 0.0f || light->intensity <= 0.0f) continue;
        ClusterLight drawn;
        drawn.position = light->GetTransform().Position();
        drawn.range = light->range;
        drawn.color = glm::vec3(light->color) * light->intensity;
        // Point lights keep the default cosines of -1, which mark them as shining all round.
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
    // Both limits keep the logarithm below defined and above zero, even for a near plane of zero
    // or a far plane in front of it.
    near_ = std::max(nearPlane, 1e-3f);
    far_ = std::max(std::min(farPlane, kMaxDepth), near_ * 1.001f);
    // Slices per unit of log depth. From 0.3 to 300 metres the log is 6.91 and the scale 2.32, so
    // a depth of 3 metres falls in slice floor(2.30 * 2.32) = 5.
    sliceScale_ = static_cast<float>(kSlices) / std::log(far_ / near_);

    const glm::mat4 viewProjection = projection * view;
    const glm::vec3 eye = glm::vec3(glm::inverse(view)[3]);
    // Culled before the sort and the cut to kMaxLights, so lights out of view take no places from
    // visible ones.
    std::erase_if(lights, [&](const ClusterLight& light) {
        const Ball reach = Reach(light);
        return !SphereInFrustum(viewProjection, reach.centre, reach.radius);
    });
    // Distance from the eye to the edge of the ball, zero inside it. Lights round the eye
    // therefore tie, and the stable sort leaves them in the order they came.
    const auto gap = [&eye](const ClusterLight& light) {
        const Ball reach = Reach(light);
        return std::max(glm::distance(reach.centre, eye) - reach.radius, 0.0f);
    };
    std::stable_sort(lights.begin(), lights.end(),
                     [&](const ClusterLight& a, const ClusterLight& b) { return gap(a) < gap(b); });
    if (lights.size() > static_cast<std::size_t>(kMaxLights)) lights.resize(kMaxLights);

    MeasureClusters();
    // In camera space: each light's ball, and a spot's tip, axis and half-angle.
    struct Shape {
        Ball ball;
        glm::vec3 tip;
        glm::vec3 axis;
        float range;
        float cosHalf;  // -1 for a point light
        float sinHalf;
    };
    std::vector<Box> boxes;
    std::vector<Shape> shapes;
    std::vector<ClusterLight> kept;
    // Touches can still refuse a light, for instance one beyond far_. The three vectors grow
    // together, so one index means the same light in boxes, shapes and lights_.
    for (const ClusterLight& light : lights) {
        Box box{};
        const Ball reach = Reach(light);
        if (!Touches(reach, box)) continue;
        boxes.push_back(box);
        shapes.push_back({{glm::vec3(view_ * glm::vec4(reach.centre, 1.0f)), reach.radius},
                          glm::vec3(view_ * glm::vec4(light.position, 1.0f)),
                          glm::normalize(glm::mat3(view_) * light.direction),
                          light.range,
                          light.cosOuter,
                          std::sqrt(std::max(1.0f - light.cosOuter * light.cosOuter, 0.0f))});
        kept.push_back(light);
    }
    lights_ = std::move(kept);

    // Of the clusters in the light's screen box, those its ball reaches into. Counted first,
    // then written in place: nearest lights first in every cluster.
    std::vector<int> counts(kClusters, 0);
    // Clamping the ball's centre to the box gives the box's nearest point, so the gap is zero when
    // the centre lies inside.
    const auto reaches = [](const Shape& shape, const ClusterBounds& bounds) {
        const glm::vec3 nearest = glm::clamp(shape.ball.centre, bounds.low, bounds.high);
        const glm::vec3 gap = nearest - shape.ball.centre;
        if (glm::dot(gap, gap) > shape.ball.radius * shape.ball.radius) return false;
        if (shape.cosHalf <= 0.0f) return true;
        // A spot also needs the ball round the cluster to reach into its cone: not wholly
        // beside it, behind its tip or past its range.
        const glm::vec3 middle = (bounds.low + bounds.high) * 0.5f;
        const float around = glm::length(bounds.high - middle);
        const glm::vec3 fromTip = middle - shape.tip;
        const float along = glm::dot(fromTip, shape.axis);
        // Rounding can take the difference just below zero, which the square root must not see.
        const float aside = std::sqrt(std::max(glm::dot(fromTip, fromTip) - along * along, 0.0f));
        // Signed distance from the cluster's middle to the cone's side, negative inside. For a
        // half-angle of 30 degrees, 10 along and 8 aside give 0.866 * 8 - 10 * 0.5 = 1.93, so a
        // cluster ball of radius 2 still reaches in.
        const float outside = shape.cosHalf * aside - along * shape.sinHalf;
        return outside <= around && along >= -around && along <= shape.range + around;
    };
    // Shared by the counting and the writing pass, so both visit the same clusters and the counted
    // space fits what is written.
    const auto forEachCluster = [this, &boxes, &shapes, &reaches](std::size_t light, auto&& visit) {
        const Box& box = boxes[light];
        const Shape& shape = shapes[light];
        for (int slice = box.low.z; slice <= box.high.z; ++slice) {
            for (int y = box.low.y; y <= box.high.y; ++y) {
                for (int x = box.low.x; x <= box.high.x; ++x) {
                    const int cluster = Cluster(x, y, slice);
                    if (reaches(shape, bounds_[static_cast<std::size_t>(cluster)])) visit(cluster);
                }
            }
        }
    };
    for (std::size_t light = 0; light < boxes.size(); ++light) {
        forEachCluster(light, [&counts](int cluster) {
            // This cap must equal the one in the writing pass, or a full cluster would run into
            // the next one's indices.
            counts[static_cast<std::size_t>(cluster)] =
                std::min(counts[static_cast<std::size_t>(cluster)] + 1, kMaxLightsPerCluster);
        });
    }
    int total = 0;
    for (int cluster = 0; cluster < kClusters; ++cluster) {
        // Offsets must fit 16 bits: 2304 clusters of 16 lights make at most 36864 entries, but 32
        // lights each could pass 65535. The count starts at zero and serves as the write position
        // below.
        ranges_[static_cast<std::size_t>(cluster)] = {static_cast<std::uint16_t>(total), 0};
        total += counts[static_cast<std::size_t>(cluster)];
    }
    indices_.assign(static_cast<std::size_t>(total), 0);
    for (std::size_t light = 0; light < boxes.size(); ++light) {
        forEachCluster(light, [&](int cluster) {
            Range& range = ranges_[static_cast<std::size_t>(cluster)];
            // Lights come nearest first, so those turned away here are the farther ones.
            if (range.count >= kMaxLightsPerCluster) return;
            indices_[static_cast<std::size_t>(range.offset + range.count)] =
                static_cast<std::uint16_t>(light);
            ++range.count;
        });
    }
}

LightClusters::Ball LightClusters::Reach(const ClusterLight& light) {
    const float c = light.cosOuter;
    if (c <= 0.0f) return {light.position, light.range};
    // A wide cone's ball is round the circle its range ends in; a narrow one's also takes in
    // the tip.
    if (c <= glm::one_over_root_two<float>()) {
        // A range of 10 and a half-angle of 60 degrees put the centre 5 along the axis with radius
        // 8.66; the tip, 5 away, lies well inside.
        return {light.position + light.direction * (light.range * c),
                light.range * std::sqrt(1.0f - c * c)};
    }
    // The ball passes through both the tip and the rim. With range 10 and cosine 0.8 the radius is
    // 6.25, and the rim, 8 along and 6 aside, is exactly that far from the centre.
    const float radius = light.range / (2.0f * c);
    return {light.position + light.direction * radius, radius};
}

// The order of the rows and what sits in each w must match LocalLight in the lit shader, which
// finds a light at its index times three.
std::vector<glm::vec4> LightClusters::Packed() const {
    std::vector<glm::vec4> packed;
    packed.reserve(lights_.size() * kLightRows);
    for (const ClusterLight& light : lights_) {
        packed.emplace_back(light.position, light.range);
        packed.emplace_back(light.color, light.cosOuter);
        packed.emplace_back(light.direction, light.cosInner);
    }
    return packed;
}

bool LightClusters::Touches(const Ball& reach, Box& box) const {
    const glm::vec3 centre = glm::vec3(view_ * glm::vec4(reach.centre, 1.0f));
    const float r = reach.radius;
    // Cutting the ball at near_ keeps w positive under a perspective projection; corners at or
    // behind the eye would otherwise divide by zero or come out flipped.
    const float zLow = std::max(centre.z - r, near_);
    const float zHigh = std::min(centre.z + r, far_);
    // Behind the eye, or wholly beyond the last slice, where it would light no more than a few
    // distant pixels.
    if (zLow > zHigh) return false;
    // The box round the reach within those depths projects inside its corners' projections.
    glm::vec2 low(1.0f), high(-1.0f);
    // Both depths count: under perspective the near face spreads wider, but for a ball off to one
    // side the far face can reach closer to the middle of the screen.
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

void LightClusters::MeasureClusters() {
    const glm::mat4& p = projection_;
    // Camera space from a point's normalised screen coordinate at a depth, for perspective and
    // orthographic projections alike.
    const auto across = [&p](float ndc, float depth, int axis) {
        const float w = p[2][3] * depth + p[3][3];
        return (ndc * w - p[2][axis] * depth - p[3][axis]) / p[axis][axis];
    };
    const auto ndcOf = [](int tile, int tiles) {
        return static_cast<float>(tile) / static_cast<float>(tiles) * 2.0f - 1.0f;
    };
    for (int slice = 0; slice < kSlices; ++slice) {
        // The inverse of SliceOf: from 0.3 to 300 metres, slice 8 starts at 0.3 * exp(3.45), about
        // 9.5 metres.
        const float front = near_ * std::exp(static_cast<float>(slice) / sliceScale_);
        // The last slice ends at far_ itself, so rounding in the exponential leaves no gap there.
        const float back = slice == kSlices - 1
                               ? far_
                               : near_ * std::exp(static_cast<float>(slice + 1) / sliceScale_);
        for (int y = 0; y < kTilesY; ++y) {
            for (int x = 0; x < kTilesX; ++x) {
                glm::vec3 low(std::numeric_limits<float>::max());
                glm::vec3 high(std::numeric_limits<float>::lowest());
                // A tile widens with depth under perspective, so the box takes in corners at both
                // ends. It is looser than the cluster itself, which can only list a light too
                // many.
                for (const float depth : {front, back}) {
                    for (const int dx : {0, 1}) {
                        for (const int dy : {0, 1}) {
                            const glm::vec3 corner{across(ndcOf(x + dx, kTilesX), depth, 0),
                                                   across(ndcOf(y + dy, kTilesY), depth, 1), depth};
                            low = glm::min(low, corner);
                            high = glm::max(high, corner);
                        }
                    }
                }
                // The first slice reaches back to the eye, where the shader puts nearer pixels.
                if (slice == 0) low.z = 0.0f;
                bounds_[static_cast<std::size_t>(Cluster(x, y, slice))] = {low, high};
            }
        }
    }
}

int LightClusters::SliceOf(float depth) const {
    // Also takes zero and negative depths, for which the logarithm is undefined.
    if (depth <= near_) return 0;
    const int slice = static_cast<int>(std::floor(std::log(depth / near_) * sliceScale_));
    return std::clamp(slice, 0, kSlices - 1);
}

// Points outside the viewport take the nearest edge tile. The span points into indices_, so it
// holds only until the next Build.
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
