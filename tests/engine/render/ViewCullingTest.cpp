/*
 * Checks which renderers a camera's view keeps and in what order they are to be drawn. The first
 * test compares the culling with a slow reference that projects sample points of each box through
 * the same view-projection matrix. The comparison runs one way: a box the reference sees must be
 * kept, while one it misses may be kept or culled. The second test covers the transparent list and
 * the layer mask.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ViewCulling.h"

namespace engine {
namespace {

// Whether any of a grid of points over the box's faces lands in the camera's view volume: what
// the screen could show of it.
bool SeenOnSomeFace(const glm::mat4& viewProjection, const glm::mat4& model, glm::vec3 half) {
    // Twelve steps give 13 points along each edge, so 169 on a face and 1014 on the box.
    constexpr int kSteps = 12;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            for (int i = 0; i <= kSteps; ++i) {
                for (int j = 0; j <= kSteps; ++j) {
                    glm::vec3 local;
                    // One axis is pinned to the face while the other two, found by wrapping round
                    // modulo 3, sweep from -1 to 1. With axis 2, side 1, i = 3 and j = 12, x is
                    // -0.5, y is 1 and z is 1.
                    local[axis] = side;
                    local[(axis + 1) % 3] = -1.0f + 2.0f * static_cast<float>(i) / kSteps;
                    local[(axis + 2) % 3] = -1.0f + 2.0f * static_cast<float>(j) / kSteps;
                    const glm::vec4 clip = viewProjection * model * glm::vec4(local * half, 1.0f);
                    // Comparing with w instead of dividing by it avoids a division by zero; depth
                    // runs from -w to w, as in OpenGL.
                    if (clip.w > 0.0f && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w &&
                        std::abs(clip.z) <= clip.w) {
                        return true;
                    }
                }
            }
        }
    }
    // False means only that no sample landed in view. A box showing just a sliver between samples
    // ends here too, so callers may rely on true but not on false.
    return false;
}

TEST(ViewCullingTest, NothingOnScreenIsEverDropped) {
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPosition({1.0f, 2.0f, -3.0f});
    camera.GetTransform().SetEulerAngles({10.0f, 25.0f, 0.0f});
    camera.farClip = 60.0f;
    const glm::mat4 viewProjection = camera.ProjectionMatrix(16.0f / 9.0f) * camera.ViewMatrix();
    // Boxes of every size and turn strewn around and through the view volume, some carried by a
    // turned, scaled parent; many straddle its sides, its near plane or its far plane.
    SceneObject& carrier = scene.CreateObject("carrier");
    carrier.GetTransform().SetPosition({-4.0f, 0.0f, 20.0f});
    carrier.GetTransform().SetEulerAngles({0.0f, 70.0f, 30.0f});
    // The uneven scale matters: a turned child under it can end up skewed, which bounds worked out
    // from position, rotation and scale alone would get wrong.
    carrier.GetTransform().SetLocalScale({1.5f, 0.5f, 2.0f});
    auto mesh = std::make_shared<Mesh>(Primitives::Box(glm::vec3(2.0f)));  // half size 1
    // Full alpha puts the boxes in the opaque list, the one searched below.
    auto material = std::make_shared<Material>(glm::vec4(1.0f));
    // The fixed seed gives the same boxes on every run, so a failure can be repeated and the count
    // limits below stay meaningful.
    Random random(7);
    std::vector<const MeshRenderer*> boxes;
    for (int i = 0; i < 800; ++i) {
        // Every fifth box, 160 of the 800, hangs under the carrier, so its random position is in
        // the carrier's space and not the world's.
        Transform* parent = i % 5 == 0 ? &carrier.GetTransform() : nullptr;
        SceneObject& box = scene.CreateObject("box", parent);
        box.GetTransform().SetLocalPosition({random.Range(-70.0f, 70.0f),
                                             random.Range(-40.0f, 40.0f),
                                             random.Range(-20.0f, 90.0f)});
        box.GetTransform().SetLocalEulerAngles(
            {random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
        box.GetTransform().SetLocalScale(
            {random.Range(0.1f, 6.0f), random.Range(0.1f, 6.0f), random.Range(0.1f, 6.0f)});
        // The boxes are later recognised by these addresses, so a component must stay where it is
        // while further ones are added.
        boxes.push_back(&box.AddComponent<MeshRenderer>(mesh, material));
    }
    ViewCulling::View view;
    ViewCulling::Collect(engine, camera, viewProjection, view);
    int seen = 0;
    for (const MeshRenderer* box : boxes) {
        // The half size of 1 has to match the mesh built above; scale is already in the matrix.
        if (!SeenOnSomeFace(viewProjection, box->GetTransform().LocalToWorldMatrix(),
                            glm::vec3(1.0f))) {
            continue;
        }
        ++seen;
        const bool kept = std::any_of(view.opaque.begin(), view.opaque.end(),
                                      [&](const DrawItem& draw) { return draw.renderer == box; });
        EXPECT_TRUE(kept) << "a box on screen at " << box->GetTransform().Position().x << ", "
                          << box->GetTransform().Position().y << ", "
                          << box->GetTransform().Position().z;
    }
    // The sample means something: many are seen, and many more are culled.
    EXPECT_GT(seen, 60);
    EXPECT_GT(view.culled, 300);
    // Each box is either culled or drawn once, so 450 culled would leave exactly 350 draws.
    // Nothing else in the scene is given a renderer here.
    EXPECT_EQ(view.culled + static_cast<int>(view.opaque.size()), 800);
    // Nearest first.
    for (std::size_t i = 1; i < view.opaque.size(); ++i)
        EXPECT_LE(view.opaque[i - 1].nearDepth, view.opaque[i].nearDepth);
}

TEST(ViewCullingTest, SeeThroughDrawsComeFarthestFirstAndLayersOutsideTheMaskStayOut) {
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
    // Clears bit 6 alone, so objects on layer 6 are left out and all other layers stay visible.
    camera.cullingMask = ~(1u << 6);
    auto mesh = std::make_shared<Mesh>(Primitives::Box());
    auto glass = std::make_shared<Material>(glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
    // The order is neither rising nor falling, so a list left in creation order, or reversed,
    // would fail.
    for (const float z : {5.0f, 15.0f, 10.0f}) {
        SceneObject& pane = scene.CreateObject("pane");
        pane.GetTransform().SetPosition({0.0f, 0.0f, z});
        pane.AddComponent<MeshRenderer>(mesh, glass);
    }
    SceneObject& hidden = scene.CreateObject("hidden");
    // It stands straight ahead among the panes, so only the mask can keep it out.
    hidden.GetTransform().SetPosition({0.0f, 0.0f, 8.0f});
    hidden.SetLayer(6);
    hidden.AddComponent<MeshRenderer>(mesh, std::make_shared<Material>());
    ViewCulling::View view;
    ViewCulling::Collect(engine, camera, camera.ProjectionMatrix(1.0f) * camera.ViewMatrix(), view);
    EXPECT_TRUE(view.opaque.empty());
    ASSERT_EQ(view.transparent.size(), 3u);
    // Blending needs the farthest surface drawn first. The camera was never moved, so each depth
    // equals the pane's z.
    EXPECT_FLOAT_EQ(view.transparent[0].depth, 15.0f);
    EXPECT_FLOAT_EQ(view.transparent[1].depth, 10.0f);
    EXPECT_FLOAT_EQ(view.transparent[2].depth, 5.0f);
}

}  // namespace
}  // namespace engine
