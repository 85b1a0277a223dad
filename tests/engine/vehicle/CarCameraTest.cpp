#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/vehicle/CarCamera.h"
#include "tests/engine/vehicle/CarFixture.h"

namespace engine {
namespace {

class CarCameraTest : public CarFixture {
protected:
    // A parked car facing +X, held by its Transform so the test can move it.
    CarController& Parked() {
        CarController& car = Car({0.0f, 0.6f, 0.0f}, 90.0f);
        car.Owner().GetComponent<RigidBody>()->SetKinematic(true);
        return car;
    }

    // Where the camera belongs for a car at `position` facing +X.
    static glm::vec3 Behind(const CarCamera& rig, const glm::vec3& position) {
        return position + glm::vec3(-rig.distance, rig.height, 0.0f);
    }
};

TEST_F(CarCameraTest, SitsBehindAndAboveTheCarLookingDownItsHeadingAndEasesAfterIt) {
    CarController& car = Parked();
    SceneObject& mainCamera = Make("mainCam", {0.0f, 10.0f, -50.0f});
    CarCamera& rig = Make("vehicleCam", glm::vec3(0.0f)).AddComponent<CarCamera>();
    rig.actualCamera = &mainCamera;
    rig.SetTarget(&car);
    Frames(1);
    const Transform& view = mainCamera.GetTransform();
    EXPECT_LT(glm::distance(view.Position(), Behind(rig, {0.0f, 0.6f, 0.0f})), 1e-4f);
    EXPECT_NEAR(view.Forward().x, std::cos(glm::radians(rig.pitchAngle)), 1e-4f);
    EXPECT_NEAR(view.Forward().y, -std::sin(glm::radians(rig.pitchAngle)), 1e-4f);

    // A short move is followed smoothly: part of the way at first, all of it in the end.
    car.GetTransform().SetPosition({3.0f, 0.6f, 0.0f});
    Frames(1);
    const float gap = glm::distance(view.Position(), Behind(rig, {3.0f, 0.6f, 0.0f}));
    EXPECT_GT(gap, 1.0f);
    EXPECT_LT(gap, 3.0f);
    Frames(120);
    EXPECT_LT(glm::distance(view.Position(), Behind(rig, {3.0f, 0.6f, 0.0f})), 1e-2f);

    // A teleport is followed at once.
    car.GetTransform().SetPosition({200.0f, 0.6f, 0.0f});
    Frames(1);
    EXPECT_LT(glm::distance(view.Position(), Behind(rig, {200.0f, 0.6f, 0.0f})), 1e-3f);
}

TEST_F(CarCameraTest, WithAVirtualCameraItMovesItselfForTheBrain) {
    CarController& car = Parked();
    SceneObject& mainCamera = Make("mainCam", {0.0f, 10.0f, -50.0f});
    SceneObject& rigObject = Make("vehicleCam", glm::vec3(0.0f));
    rigObject.AddComponent<VirtualCamera>();
    CarCamera& rig = rigObject.AddComponent<CarCamera>();
    rig.actualCamera = &mainCamera;
    rig.SetTarget(&car);
    Frames(1);
    EXPECT_LT(glm::distance(rigObject.GetTransform().Position(), Behind(rig, {0.0f, 0.6f, 0.0f})),
              1e-4f);
    EXPECT_EQ(mainCamera.GetTransform().Position(), glm::vec3(0.0f, 10.0f, -50.0f));
}

TEST_F(CarCameraTest, StopsShortOfWhatStandsBetweenItAndTheCarAndEasesBackOut) {
    CarController& car = Parked();
    SceneObject& mainCamera = Make("mainCam", {0.0f, 10.0f, -50.0f});
    CarCamera& rig = Make("vehicleCam", glm::vec3(0.0f)).AddComponent<CarCamera>();
    rig.actualCamera = &mainCamera;
    // A lamp post 3 m behind the car, right where the view would look past it.
    BoxCollider& post = Box("post", {-3.0f, 2.0f, 0.0f}, {0.2f, 4.0f, 0.2f});
    rig.SetTarget(&car);
    Frames(1);
    const Transform& view = mainCamera.GetTransform();
    const glm::vec3 pivot(0.0f, 0.6f + rig.height * 0.5f, 0.0f);
    const glm::vec3 wanted = Behind(rig, {0.0f, 0.6f, 0.0f});
    // On the line from above the car to its place, on the car's side of the post, clear of it
    // by the ball's radius. The car's own chassis does not pull it in.
    const glm::vec3 along = glm::normalize(wanted - pivot);
    EXPECT_LT(glm::length(glm::cross(view.Position() - pivot, along)), 1e-3f);
    EXPECT_GT(view.Position().x, -3.0f + 0.1f + rig.collisionRadius - 0.02f);
    EXPECT_LT(view.Position().x, -2.0f);

    // With the post gone the view eases back to its place.
    engine.Destroy(post.Owner());
    Frames(1);
    EXPECT_GT(glm::distance(view.Position(), wanted), 0.3f);
    Frames(120);
    EXPECT_LT(glm::distance(view.Position(), wanted), 1e-2f);
}

}  // namespace
}  // namespace engine
