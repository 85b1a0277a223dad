/*
 * Checks how a camera maps between world space and screen pixels, and which camera counts as the
 * main one. The fixture gives the engine a screen of 800 by 600, so the expected pixels follow
 * from that size: the centre is (400, 300) and y grows upwards. The projection tests compare
 * WorldToScreenPoint with pixels worked out by hand, and the ray test sends pixels into the world
 * and back again. The main camera test changes one condition at a time, so each expectation there
 * depends on the statements before it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        screen.SetSize(800, 600);
        engine.Systems().Add(screen);
    }

    Camera& MakeCamera(const char* name = "Camera") {
        return engine.Scenes().ActiveScene().CreateObject(name).AddComponent<Camera>();
    }

    // Declared before the engine, so it is built first and destroyed last and outlives the engine
    // it is added to.
    Screen screen;
    Engine engine;
};

TEST_F(CameraTest, ProjectsPointsWithXRightAndYUp) {
    Camera& camera = MakeCamera();
    // Straight ahead is the centre in both projections, and z comes back as the distance in world
    // units, 10, not as a normalized depth.
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera.orthographic = orthographic;
        const glm::vec3 ahead = camera.WorldToScreenPoint({0.0f, 0.0f, 10.0f});
        EXPECT_NEAR(ahead.x, 400.0f, 1e-3f);
        EXPECT_NEAR(ahead.y, 300.0f, 1e-3f);
        EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
        const glm::vec3 right = camera.WorldToScreenPoint({1.0f, 0.0f, 10.0f});
        EXPECT_GT(right.x, 400.0f);
        EXPECT_NEAR(right.y, 300.0f, 1e-3f);
        const glm::vec3 up = camera.WorldToScreenPoint({0.0f, 1.0f, 10.0f});
        EXPECT_GT(up.y, 300.0f);
    }
}

TEST_F(CameraTest, FieldOfViewIsVertical) {
    Camera& camera = MakeCamera();
    camera.fieldOfView = 90.0f;
    // At 90 degrees, a point as high as it is far lies on the top edge.
    EXPECT_NEAR(camera.WorldToScreenPoint({0.0f, 5.0f, 5.0f}).y, 600.0f, 1e-2f);
    camera.orthographic = true;
    // The orthographic size is half the height of the view, so 2 units above the axis is the top
    // edge at any depth.
    camera.orthographicSize = 2.0f;
    EXPECT_NEAR(camera.WorldToScreenPoint({0.0f, 2.0f, 5.0f}).y, 600.0f, 1e-2f);
}

TEST_F(CameraTest, PointsBehindTheCameraHaveNegativeDepth) {
    Camera& camera = MakeCamera();
    camera.GetTransform().SetPosition({3.0f, 1.0f, 2.0f});
    camera.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // looking down +x
    // From x = 3 and facing +x, the point at x = 10 is 7 units ahead and the one at x = -10 is 13
    // units behind.
    EXPECT_GT(camera.WorldToScreenPoint({10.0f, 1.0f, 2.0f}).z, 0.0f);
    EXPECT_LT(camera.WorldToScreenPoint({-10.0f, 1.0f, 2.0f}).z, 0.0f);
    // In the eye's own plane: finite, and not in front.
    const glm::vec3 beside = camera.WorldToScreenPoint({3.0f, 1.0f, 5.0f});
    // A point at depth zero would make a plain perspective divide a division by zero, so finite
    // results are checked by themselves.
    EXPECT_TRUE(std::isfinite(beside.x) && std::isfinite(beside.y));
    EXPECT_LE(beside.z, 1e-5f);
}

TEST_F(CameraTest, ScreenPointToRayRoundTrips) {
    Camera& camera = MakeCamera();
    camera.GetTransform().SetPosition({2.0f, 1.5f, -4.0f});
    camera.GetTransform().SetEulerAngles({20.0f, -35.0f, 0.0f});
    // On 800 by 600 this covers x from 200 to 800 and the full height. The pixels below are its
    // centre and two points 10 pixels in from opposite corners.
    camera.viewport = {0.25f, 0.0f, 0.75f, 1.0f};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        for (const glm::vec2 pixel :
             {glm::vec2(500, 300), glm::vec2(210, 10), glm::vec2(790, 590)}) {
            SCOPED_TRACE(testing::Message()
                         << (orthographic ? "ortho " : "persp ") << pixel.x << "," << pixel.y);
            const Ray ray = camera.ScreenPointToRay(pixel);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // The ray starts on the near plane and every point along it lands on the pixel.
            EXPECT_NEAR(glm::dot(ray.origin - camera.GetTransform().Position(),
                                 camera.GetTransform().Forward()),
                        camera.nearClip, 1e-3f);
            // The direction has length 1, so these are true distances from the near plane.
            for (const float distance : {1.0f, 25.0f}) {
                const glm::vec3 back = camera.WorldToScreenPoint(ray.GetPoint(distance));
                EXPECT_NEAR(back.x, pixel.x, 1e-2f);
                EXPECT_NEAR(back.y, pixel.y, 1e-2f);
            }
            const glm::vec3 world = camera.ScreenToWorldPoint({pixel, 7.0f});
            const glm::vec3 screenAgain = camera.WorldToScreenPoint(world);
            EXPECT_TRUE(glm::all(glm::epsilonEqual(screenAgain, glm::vec3(pixel, 7.0f), 1e-2f)));
        }
    }
}

TEST_F(CameraTest, ViewportPlacesTheCentreInsideIt) {
    Camera& camera = MakeCamera();
    // The viewport starts at x = 400 and is 400 wide, and starts at y = 0 and is 300 high. Its
    // centre is therefore (600, 150), and the aspect comes from the viewport, not from the whole
    // screen.
    camera.viewport = {0.5f, 0.0f, 0.5f, 0.5f};
    const glm::vec3 ahead = camera.WorldToScreenPoint({0.0f, 0.0f, 5.0f});
    EXPECT_NEAR(ahead.x, 600.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 150.0f, 1e-3f);
    EXPECT_NEAR(camera.Aspect(), 400.0f / 300.0f, 1e-5f);
}

TEST_F(CameraTest, MainCameraPrefersTheTagThenTheFirstEnabled) {
    EXPECT_EQ(Camera::Main(engine), nullptr);
    Camera& first = MakeCamera("first");
    Camera& tagged = MakeCamera("tagged");
    EXPECT_EQ(Camera::Main(engine), &first);
    tagged.Owner().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(engine), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), &first);
    // The first camera is still enabled itself; its inactive owner is enough to rule it out.
    first.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(engine), nullptr);
    // Enabled again, so that only its destruction can hide the tagged camera. Destroy takes effect
    // at the end of a frame, hence the frame of zero length.
    tagged.SetEnabled(true);
    engine.Destroy(tagged.Owner());
    engine.RunFrame(0.0f);
    EXPECT_EQ(Camera::Main(engine), nullptr);

    // Another engine's cameras are not this one's.
    Engine other;
    other.Scenes().ActiveScene().CreateObject("elsewhere").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(engine), nullptr);
    EXPECT_EQ(Camera::AllCameras(other).size(), 1u);
}

}  // namespace
}  // namespace engine
