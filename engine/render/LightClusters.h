#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Engine;

// A point or spot light as the renderer draws it.
struct ClusterLight {
    glm::vec3 position{0.0f};
    // Metres; nothing beyond is lit.
    float range = 0.0f;
    // Colour times intensity.
    glm::vec3 color{0.0f};
    // Spot: the way it shines, unit length.
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    // Spot: cosines of half the outer and of half the inner cone; -1 (all round) for a point
    // light.
    float cosOuter = -1.0f;
    float cosInner = -1.0f;
};

// The lights of one view sorted into clusters: the view's screen is cut into tiles and its
// depth into slices that grow with distance, and each cluster lists the lights whose reach
// touches it, so a pixel is lit only by the few lights of its own cluster however many the
// world holds. Built on the main thread every frame for every camera; holds no GL objects.
class LightClusters {
public:
    static constexpr int kTilesX = 16;
    static constexpr int kTilesY = 9;
    static constexpr int kSlices = 16;
    static constexpr int kClusters = kTilesX * kTilesY * kSlices;
    // Of more lights in one view, the nearest are drawn.
    static constexpr int kMaxLights = 64;
    // Each light as the shader reads it: three vec4s (see Packed()).
    static constexpr int kLightRows = 3;
    // Of more lights reaching one cluster, the nearest light it.
    static constexpr int kMaxLightsPerCluster = 16;
    // Metres; farther pixels share the last slice, and lights wholly beyond it are left out.
    static constexpr float kMaxDepth = 300.0f;

    // Where a cluster's lights lie in Indices().
    struct Range {
        std::uint16_t offset = 0;
        std::uint16_t count = 0;
    };

    // The enabled point and spot lights of `engine`, in no particular order.
    [[nodiscard]] static std::vector<ClusterLight> Gather(Engine& engine);

    // Sorts `lights` for the view of `view` (world to camera space: z forward) and
    // `projection`, whose frustum runs from `nearPlane` to `farPlane` metres. Lights that reach
    // nothing in the frustum are dropped; the others are kept nearest first.
    void Build(std::vector<ClusterLight> lights, const glm::mat4& view, const glm::mat4& projection,
               float nearPlane, float farPlane);

    [[nodiscard]] const std::vector<ClusterLight>& Lights() const { return lights_; }
    // Lights() for the shader, kLightRows vec4s a light: position and range, colour and the
    // outer cone's cosine, direction and the inner cone's cosine.
    [[nodiscard]] std::vector<glm::vec4> Packed() const;
    // One per cluster, at Cluster(x, y, slice).
    [[nodiscard]] const std::vector<Range>& Ranges() const { return ranges_; }
    // Indices into Lights().
    [[nodiscard]] const std::vector<std::uint16_t>& Indices() const { return indices_; }

    [[nodiscard]] static constexpr int Cluster(int tileX, int tileY, int slice) {
        return (slice * kTilesY + tileY) * kTilesX + tileX;
    }
    // The slice of a depth in metres in front of the eye, as the shader finds it: slice =
    // log(depth / Near()) * SliceScale(), within the slices.
    [[nodiscard]] int SliceOf(float depth) const;
    [[nodiscard]] float Near() const { return near_; }
    [[nodiscard]] float SliceScale() const { return sliceScale_; }
    // The lights (indices into Lights()) of the cluster holding the point at `viewportPoint`
    // (fractions of the viewport from its bottom-left corner) and `depth` metres.
    [[nodiscard]] std::span<const std::uint16_t> LightsAt(glm::vec2 viewportPoint,
                                                          float depth) const;

    // A ball round everything the light reaches: its range, or for a spot the smallest ball
    // round its cone.
    struct Ball {
        glm::vec3 centre;
        float radius;
    };
    [[nodiscard]] static Ball Reach(const ClusterLight& light);

private:
    // The clusters a light's reach may touch: tiles and slices from low to high, inclusive.
    struct Box {
        glm::ivec3 low;
        glm::ivec3 high;
    };
    [[nodiscard]] bool Touches(const Ball& reach, Box& box) const;
    // The view-space box round every cluster, for the test of a light's ball against each
    // cluster its screen box covers.
    void MeasureClusters();

    struct ClusterBounds {
        glm::vec3 low;
        glm::vec3 high;
    };

    glm::mat4 view_{1.0f};
    glm::mat4 projection_{1.0f};
    float near_ = 0.3f;
    float far_ = kMaxDepth;
    float sliceScale_ = 1.0f;
    std::vector<ClusterLight> lights_;
    std::vector<Range> ranges_ = std::vector<Range>(kClusters);
    std::vector<ClusterBounds> bounds_ = std::vector<ClusterBounds>(kClusters);
    std::vector<std::uint16_t> indices_;
};

}  // namespace engine
