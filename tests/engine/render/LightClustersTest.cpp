/*
 * Checks the sorting of point and spot lights into clusters, the cells of the camera's view that
 * list the lights reaching them. Build takes the lights with the camera's matrices and clip
 * distances, drops those that reach nothing in view and puts the rest nearest first; LightsAt then
 * gives indices into that list for a point on the screen and its depth. One test compares the
 * lists with a direct calculation for thousands of random points. The last covers Gather, which
 * turns a scene's Light components into the lights that Build takes.
 */
#include "engine/render/LightClusters.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// The direction and cone keep ClusterLight's defaults, so a test that wants a spot sets them
// afterwards.
ClusterLight PointAt(const glm::vec3& position, float range) {
    ClusterLight light;
    light.position = position;
    light.range = range;
    light.color = glm::vec3(1.0f);
    return light;
}

// A camera 2 m up, turned 30 degrees right and tipped 10 degrees down, on a 16:9 screen.
class LightClustersTest : public testing::Test {
protected:
    LightClustersTest() {
        engine_.Systems().Add(screen_);
        engine::SceneObject& object = engine_.Scenes().ActiveScene().CreateObject("camera");
        object.GetTransform().SetPosition({5.0f, 2.0f, -3.0f});
        object.GetTransform().SetEulerAngles({10.0f, 30.0f, 0.0f});
        camera_ = &object.AddComponent<Camera>();
        // Well beyond the 400 m at which a light is later expected to be left out, so that light
        // is dropped although it is nearer than the far plane.
        camera_->farClip = 500.0f;
    }
    ~LightClustersTest() override { engine_.Shutdown(); }

    void Build(std::vector<ClusterLight> lights) {
        clusters_.Build(std::move(lights), camera_->ViewMatrix(), camera_->ProjectionMatrix(),
                        camera_->nearClip, camera_->farClip);
    }
    // The viewport point holds the screen position from 0 to 1 in x and y and the depth in z,
    // which are the two things the lookup needs. The result is copied into a vector so that it can
    // be compared and searched.
    [[nodiscard]] std::vector<std::uint16_t> LightsAt(const glm::vec3& world) const {
        const glm::vec3 point = camera_->WorldToViewportPoint(world);
        const auto lights = clusters_.LightsAt(glm::vec2(point), point.z);
        return {lights.begin(), lights.end()};
    }
    [[nodiscard]] glm::vec3 InFront(float metres) const {
        return camera_->GetTransform().Position() + camera_->GetTransform().Forward() * metres;
    }

    // Declared before the engine and so destroyed after it, because the engine is handed a
    // reference to this member.
    Screen screen_;
    Engine engine_;
    Camera* camera_ = nullptr;
    LightClusters clusters_;
};

TEST_F(LightClustersTest, EveryPointALightReachesFindsItInItsCluster) {
    // Points and spots of every width, with the points of the view they light.
    std::mt19937 random(7);
    // The generator has a fixed seed, so a failure comes back on the next run. Positions reach
    // behind the camera and far to the sides, to try lights that are partly or wholly out of view
    // too.
    std::uniform_real_distribution<float> across(-40.0f, 40.0f), up(-2.0f, 8.0f),
        along(-10.0f, 90.0f), reach(1.0f, 12.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f), cone(10.0f, 170.0f);
    std::vector<ClusterLight> lights;
    for (int i = 0; i < 60; ++i) {
        ClusterLight light = PointAt({across(random), up(random), along(random)}, reach(random));
        // Every other one a spot, narrow or wide, pointing anywhere.
        if (i % 2 == 1) {
            light.direction = glm::normalize(glm::vec3(unit(random), unit(random), unit(random)));
            // The random angle is the width of the whole cone, so the cosine is taken of half of
            // it: a 60 degree cone gives cos 30, about 0.87.
            light.cosOuter = std::cos(glm::radians(cone(random) * 0.5f));
            light.cosInner = light.cosOuter;
        }
        lights.push_back(light);
    }
    Build(lights);

    int checked = 0;
    for (int sample = 0; sample < 20000; ++sample) {
        const glm::vec3 world{across(random), up(random), along(random)};
        const glm::vec3 point = camera_->WorldToViewportPoint(world);
        // Only points in view belong to a cluster, so the others are skipped.
        if (point.x < 0.0f || point.x > 1.0f || point.y < 0.0f || point.y > 1.0f ||
            point.z < camera_->nearClip)
            continue;
        const std::vector<std::uint16_t> listed = LightsAt(world);
        // A full list may have had to leave out farther lights, so a missing one would prove
        // nothing here.
        if (listed.size() >= static_cast<std::size_t>(LightClusters::kMaxLightsPerCluster))
            continue;
        // Goes through the list that Build made, not the one passed in: the order has changed and
        // lights may be gone, and the listed indices refer to this one.
        for (std::size_t i = 0; i < clusters_.Lights().size(); ++i) {
            const ClusterLight& light = clusters_.Lights()[i];
            // The direct calculation: out of range first, then outside the cone. A cosine shrinks
            // as the angle grows, so a smaller one than cosOuter means too far off the axis.
            if (glm::distance(world, light.position) >= light.range) continue;
            if (glm::dot(glm::normalize(world - light.position), light.direction) < light.cosOuter)
                continue;
            ++checked;
            // The check goes one way. A cluster may list a light that misses this very point,
            // since it stands for a whole cell, but it may not lack one that lights it.
            EXPECT_NE(std::find(listed.begin(), listed.end(), i), listed.end())
                << "light " << i << " misses the point " << world.x << ", " << world.y << ", "
                << world.z;
        }
    }
    EXPECT_GT(checked, 1000) << "enough lit points were tried";
}

TEST_F(LightClustersTest, LightsThatReachNothingInViewAreLeftOut) {
    const glm::vec3 eye = camera_->GetTransform().Position();
    const glm::vec3 forward = camera_->GetTransform().Forward();
    const glm::vec3 right = camera_->GetTransform().Right();
    // The last light is also behind the eye, but 2 m away with a range of 4 m, so it reaches 2 m
    // into the view. The first, 20 m behind with a range of 5 m, doesn't get there.
    Build({PointAt(eye - forward * 20.0f, 5.0f),                   // behind
           PointAt(eye + right * 200.0f + forward * 10.0f, 5.0f),  // far to the side
           PointAt(eye + forward * 400.0f, 5.0f),                  // past the clusters
           PointAt(eye + forward * 30.0f, 3.0f),                   // seen
           PointAt(eye - forward * 2.0f, 4.0f)});                  // round the eye
    ASSERT_EQ(clusters_.Lights().size(), 2u);
    EXPECT_EQ(clusters_.Lights()[0].position, eye - forward * 2.0f) << "the nearest first";
    // Index 0 is the light round the eye and 1 the one 30 m ahead, following the order of the
    // built list.
    EXPECT_EQ(LightsAt(InFront(0.5f)), std::vector<std::uint16_t>{0});
    EXPECT_EQ(LightsAt(InFront(30.0f)), std::vector<std::uint16_t>{1});
    EXPECT_TRUE(LightsAt(InFront(60.0f)).empty());
    // Far from both lights: the near one ends about 2 m ahead, and the other begins at 27 m.
    EXPECT_TRUE(LightsAt(InFront(15.0f) + right * 8.0f).empty());
}

TEST_F(LightClustersTest, AClusterReachedByTooManyLightsKeepsTheNearest) {
    std::vector<ClusterLight> lights;
    const glm::vec3 spot = InFront(20.0f);
    // Farther each time, every one reaching the spot.
    for (int i = 0; i < LightClusters::kMaxLightsPerCluster + 6; ++i)
        lights.push_back(PointAt(spot + camera_->GetTransform().Forward() * float(i), 30.0f));
    // Shuffled with a fixed seed, so the nearest can't be kept just because they came first.
    std::shuffle(lights.begin(), lights.end(), std::mt19937(3));
    Build(lights);
    const std::vector<std::uint16_t> listed = LightsAt(spot);
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(LightClusters::kMaxLightsPerCluster));
    for (const std::uint16_t index : listed) {
        const float behindSpot = glm::distance(clusters_.Lights()[index].position, spot);
        // Light i lies i metres behind the spot. With room for N, those at 0 to N - 1 stay and the
        // first one dropped is at N, so a bound of N - 0.5 parts them with room for rounding.
        EXPECT_LT(behindSpot, float(LightClusters::kMaxLightsPerCluster) - 0.5f);
    }
}

TEST(LightClustersGather, TakesTheEnabledPointAndSpotLightsInTheirColours) {
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    // Returns a reference to the component in the scene, so a test can go on setting it after it
    // was added.
    const auto make = [&scene](LightType type, const glm::vec3& at) -> Light& {
        SceneObject& object = scene.CreateObject("light");
        object.GetTransform().SetPosition(at);
        Light& light = object.AddComponent<Light>();
        light.type = type;
        return light;
    };
    // Has no place in the clusters, so it must be missing from the result, like the disabled point
    // light below.
    make(LightType::Directional, {0.0f, 10.0f, 0.0f});
    Light& lamp = make(LightType::Point, {1.0f, 2.0f, 3.0f});
    lamp.color = {1.0f, 0.5f, 0.25f, 1.0f};
    lamp.intensity = 2.0f;
    lamp.range = 7.0f;
    Light& torch = make(LightType::Spot, {0.0f, 1.0f, 0.0f});
    torch.spotAngle = 60.0f;
    torch.innerSpotAngle = 90.0f;  // wider than the cone: held to it
    make(LightType::Point, {9.0f, 9.0f, 9.0f}).SetEnabled(false);

    std::vector<ClusterLight> lights = LightClusters::Gather(engine);
    ASSERT_EQ(lights.size(), 2u);
    // Puts the point light first, as its cosine of -1 is the lowest there is, so the checks don't
    // depend on the order Gather happens to use.
    std::sort(lights.begin(), lights.end(),
              [](const ClusterLight& a, const ClusterLight& b) { return a.cosOuter < b.cosOuter; });
    EXPECT_EQ(lights[0].position, glm::vec3(1.0f, 2.0f, 3.0f));
    // The colour is multiplied by the intensity of 2, and alpha is dropped: 1, 0.5, 0.25 becomes
    // 2, 1, 0.5.
    EXPECT_EQ(lights[0].color, glm::vec3(2.0f, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(lights[0].range, 7.0f);
    EXPECT_FLOAT_EQ(lights[0].cosOuter, -1.0f) << "all round";
    // spotAngle is the whole cone, so 60 degrees gives the cosine of 30.
    EXPECT_NEAR(lights[1].cosOuter, std::cos(glm::radians(30.0f)), 1e-6f);
    EXPECT_FLOAT_EQ(lights[1].cosInner, lights[1].cosOuter);
    EXPECT_NEAR(glm::length(lights[1].direction), 1.0f, 1e-6f);
    engine.Shutdown();
}

}  // namespace
}  // namespace engine
