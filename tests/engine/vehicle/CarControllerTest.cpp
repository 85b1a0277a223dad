/*
 * Puts a car on a flat road and checks how it moves under pedal, steering, handbrake and boost
 * input. A test usually gets its car from DrivenCar, which settles it for 60 frames, then writes
 * values into touch, runs frames at 60 a second and reads back speed, heading, pose or wheel
 * contact. touch refers to the vehicle system's own inputs, so a value stays held until it is
 * overwritten. Speeds read from the car are in km/h and negative in reverse, while rigid body
 * velocities are in m/s. Tests that loop over cases destroy the car and clear touch before
 * building the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tests/engine/vehicle/CarFixture.h"

namespace engine {
namespace {

class CarControllerTest : public CarFixture {
protected:
    // The road has to exist before a test calls DrivenCar, because the car spends its first 60
    // frames settling and would fall without a surface.
    void SetUp() override { Road(); }
};

TEST_F(CarControllerTest, StandsOnItsWheelsAndAcceleratesToTopSpeedStraightAhead) {
    CarController& car = DrivenCar();
    EXPECT_EQ(car.WheelsOnGround(), 4);
    EXPECT_NEAR(car.GetTransform().Position().y, 0.55f, 0.08f);
    EXPECT_NEAR(car.Speed(), 0.0f, 0.5f);

    touch.throttle = 1.0f;
    Frames(60);
    const float afterOneSecond = car.Speed();
    EXPECT_GT(afterOneSecond, 15.0f);
    // With the first 60 frames this makes 15 seconds of full throttle. The 250 m checked below
    // need an average of about 16.7 m/s, or 60 km/h.
    Frames(14 * 60);
    EXPECT_NEAR(car.Speed(), car.topSpeed, 0.05f * car.topSpeed);
    const glm::vec3 position = car.GetTransform().Position();
    EXPECT_GT(position.z, 250.0f);
    EXPECT_NEAR(position.x, 0.0f, 0.5f);
    EXPECT_NEAR(Heading(car), 0.0f, 1.0f);
    EXPECT_GT(Uprightness(car), 0.99f);
}

TEST_F(CarControllerTest, BrakesToAStopThenTheBrakePedalReverses) {
    CarController& car = DrivenCar();
    touch.throttle = 1.0f;
    FramesUntil([&] { return car.Speed() >= 90.0f; }, 20 * 60);
    touch.throttle = 0.0f;
    touch.brake = 1.0f;
    // FramesUntil returns its limit when the condition never holds, so a car that fails to stop
    // gives 600 and misses the bound of 240. The expected 2.5 seconds are 150 frames, which leaves
    // 90 spare.
    const int stopping = FramesUntil([&] { return car.Speed() < 0.5f; }, 10 * 60);
    // 25 m/s at the brakes' 10 m/s^2 is two and a half seconds.
    EXPECT_LT(stopping, 4 * 60);
    EXPECT_GT(Uprightness(car), 0.99f);

    // Held on at a standstill, the brake backs the car up to its reverse top speed.
    Frames(8 * 60);
    // Speed is signed, so backing up at the reverse top speed reads as its negative.
    EXPECT_NEAR(car.Speed(), -car.reverseTopSpeed, 0.1f * car.reverseTopSpeed);
    // Throttle while rolling back brakes.
    touch.brake = 0.0f;
    touch.throttle = 1.0f;
    // The loop ends as soon as the car has almost stopped rolling back. The check after it fails
    // only if 180 frames were not enough.
    FramesUntil([&] { return car.Speed() > -0.5f; }, 3 * 60);
    EXPECT_GT(car.Speed(), -0.5f);
}

TEST_F(CarControllerTest, SteeringTurnsTheCarTheWaySteered) {
    struct Case {
        float steer;
        int headingSign;
    };
    // Cars start in lanes 20 m apart, at x = -20, 0 and 20, which all lie on a road reaching 30 m
    // to either side.
    float x = -20.0f;
    for (const Case& c : {Case{1.0f, 1}, Case{-1.0f, -1}, Case{0.0f, 0}}) {
        CarController& car = DrivenCar({x, 0.6f, 0.0f});
        x += 20.0f;
        touch.throttle = 0.6f;
        touch.steer = c.steer;
        // Heading wraps at 180 degrees, so the run is kept short: a car that turned through more
        // than half a circle would report the opposite sign.
        Frames(2 * 60);
        const float heading = Heading(car);
        if (c.headingSign == 0) {
            EXPECT_NEAR(heading, 0.0f, 1.0f);
        } else {
            // Multiplying by the sign lets one bound serve both directions: a left turn to -40
            // degrees gives 40 and passes.
            EXPECT_GT(heading * static_cast<float>(c.headingSign), 30.0f) << c.steer;
            // The wide tolerance accepts any angle from 30% of full lock upwards on the steered
            // side, so the test does not depend on how far the wheels have turned at this speed.
            EXPECT_NEAR(car.SteerAngle(), c.steer * car.maxSteerAngle, car.maxSteerAngle * 0.7f);
            EXPECT_GT(car.SteerAngle() * c.steer, 0.0f);
        }
        EXPECT_GT(Uprightness(car), 0.95f) << c.steer;
        // The old car goes and the inputs return to zero before the next case, otherwise the next
        // car would settle with this case's throttle and steering held.
        engine.Destroy(car.Owner());
        touch = {};
        Frames(1);
    }
}

TEST_F(CarControllerTest, ACarThatIsNotDrivenOrNotControlledOrOffDoesNotPull) {
    struct Case {
        std::string what;
        std::function<void(CarController&)> setUp;
    };
    const Case cases[] = {
        {"not driven", [this](CarController&) { vehicles.SetDrivenCar(nullptr); }},
        {"no control", [](CarController& car) { car.canControl = false; }},
        {"engine off", [](CarController& car) { car.KillEngine(); }},
    };
    float x = -20.0f;
    for (const Case& c : cases) {
        CarController& car = DrivenCar({x, 0.6f, 0.0f});
        x += 20.0f;
        // The change comes after DrivenCar, which itself makes the car the driven one and starts
        // its engine and would undo two of these cases.
        c.setUp(car);
        // Taken once the car has settled, so the small drop from the spawn height of 0.6 does not
        // count as movement.
        const glm::vec3 start = car.GetTransform().Position();
        touch.throttle = 1.0f;
        touch.steer = 1.0f;
        Frames(2 * 60);
        EXPECT_NEAR(car.Speed(), 0.0f, 0.5f) << c.what;
        // Distance catches a slow creep that would stay within the speed tolerance.
        EXPECT_LT(glm::length(car.GetTransform().Position() - start), 0.1f) << c.what;
        engine.Destroy(car.Owner());
        touch = {};
        Frames(1);
    }
}

TEST_F(CarControllerTest, LosingControlBrakesAMovingCarToAStopWhateverTheInput) {
    CarController& car = DrivenCar();
    touch.throttle = 1.0f;
    FramesUntil([&] { return car.Speed() >= 60.0f; }, 10 * 60);
    car.canControl = false;
    // Full steering is held while control is off. The heading check below shows that it is ignored
    // and that the car brakes in a straight line.
    touch.steer = 1.0f;
    // The absolute value keeps a car that has started to reverse from counting as stopped. From 60
    // km/h, or 16.7 m/s, braking at 10 m/s^2 takes about 100 frames, against the 180 allowed.
    const int stopping = FramesUntil([&] { return std::abs(car.Speed()) < 0.5f; }, 6 * 60);
    EXPECT_LT(stopping, 3 * 60);
    EXPECT_NEAR(Heading(car), 0.0f, 1.0f);
    // Engine off but in control: the brakes still work, nothing pulls.
    car.canControl = true;
    touch = {};
    touch.throttle = 1.0f;
    FramesUntil([&] { return car.Speed() >= 40.0f; }, 10 * 60);
    car.KillEngine();
    // The throttle is still held during this half second, so a speed below 40 shows that the
    // stopped engine no longer pulls.
    Frames(30);
    const float coasting = car.Speed();
    EXPECT_LT(coasting, 40.0f);
    touch.throttle = 0.0f;
    touch.brake = 1.0f;
    EXPECT_LT(FramesUntil([&] { return car.Speed() < 0.5f; }, 4 * 60), 2 * 60);
    // The brake stays pressed for another second at a standstill, which with a running engine
    // would back the car up.
    Frames(60);
    EXPECT_NEAR(car.Speed(), 0.0f, 0.5f);  // no reversing without the engine
}

TEST_F(CarControllerTest, BoostRaisesTheTopSpeedOnlyForACarThatCanUseIt) {
    struct Case {
        bool canUseNos;
        float expected;
    };
    float x = -20.0f;
    // The boosted limit is 40 * 1.5 = 60. With 5% tolerance the accepted ranges are 57 to 63 and
    // 38 to 42, so the two results cannot be confused.
    for (const Case& c : {Case{true, 60.0f}, Case{false, 40.0f}}) {
        CarController& car = DrivenCar({x, 0.6f, 0.0f});
        x += 20.0f;
        car.topSpeed = 40.0f;
        car.boostMultiplier = 1.5f;
        car.canUseNos = c.canUseNos;
        touch.throttle = 1.0f;
        touch.boost = 1.0f;
        Frames(10 * 60);
        EXPECT_NEAR(car.Speed(), c.expected, 0.05f * c.expected) << c.canUseNos;
        engine.Destroy(car.Owner());
        touch = {};
        Frames(1);
    }
}

TEST_F(CarControllerTest, TheHandbrakeSlidesTheRearOut) {
    // How far the heading and the direction of travel part, in degrees, after a steered second.
    const auto slip = [this](bool handbrake, float x) {
        CarController& car = DrivenCar({x, 0.6f, 0.0f});
        touch.throttle = 1.0f;
        FramesUntil([&] { return car.Speed() >= 60.0f; }, 10 * 60);
        touch.throttle = 0.0f;
        touch.steer = 0.5f;
        touch.handbrake = handbrake ? 1.0f : 0.0f;
        Frames(45);
        const glm::vec3 velocity = car.Owner().GetComponent<RigidBody>()->Velocity();
        const glm::vec3 forward = car.GetTransform().Forward();
        // Both vectors are flattened to the ground plane and normalised, so their dot product is
        // the cosine of the angle between them. The result has no sign, which makes a slide to
        // either side count alike. The car must still be moving, since a zero velocity has no
        // direction to normalise.
        const float angle =
            glm::degrees(std::acos(glm::dot(glm::normalize(glm::vec2(velocity.x, velocity.z)),
                                            glm::normalize(glm::vec2(forward.x, forward.z)))));
        EXPECT_GT(Uprightness(car), 0.95f);
        engine.Destroy(car.Owner());
        touch = {};
        Frames(1);
        return angle;
    };
    const float gripping = slip(false, -20.0f);
    const float sliding = slip(true, 20.0f);
    EXPECT_LT(gripping, 5.0f);
    // The slide is measured against the gripping run, which has the same speed and steering, so
    // the handbrake alone accounts for the difference.
    EXPECT_GT(sliding, gripping + 10.0f);
}

TEST_F(CarControllerTest, DoesNotPassThroughAThinWallAtSpeed) {
    struct Case {
        float yaw;    // degrees: 90 slides sideways into the wall
        float speed;  // km/h
        // Half the chassis size along the direction of travel: 4.2 / 2 = 2.1 nose first, and 1.8 /
        // 2 = 0.9 when turned sideways.
        float reach;  // metres from the car's origin to its side facing the wall
    };
    float x = -20.0f;
    for (const Case& c :
         {Case{0.0f, 120.0f, 2.1f}, Case{0.0f, 180.0f, 2.1f}, Case{90.0f, 300.0f, 0.9f}}) {
        CarController& car = DrivenCar({x, 0.6f, 0.0f}, c.yaw);
        // The wall is only 0.05 m thick. At 300 km/h the car covers about 1.39 m in a frame, so
        // testing for overlap at frame ends alone could miss it.
        BoxCollider& wall = Box("wall", {x, 1.0f, 20.0f}, {10.0f, 2.0f, 0.05f});
        x += 20.0f;
        car.Owner().GetComponent<RigidBody>()->SetVelocity({0.0f, 0.0f, c.speed / 3.6f});
        touch.throttle = 1.0f;
        float deepest = 0.0f;
        // Frames are run one by one to record the furthest reach after each. A car that went deep
        // into the wall and was pushed back would pass a check made only at the end.
        for (int frame = 0; frame < 2 * 60; ++frame) {
            engine.RunFrame(kFrame);
            deepest = std::max(deepest, car.GetTransform().Position().z + c.reach);
        }
        // The wall's faces are at z = 19.975 and 20.025.
        EXPECT_LT(deepest, 20.2f) << c.speed;
        EXPECT_LT(car.GetTransform().Position().z + c.reach, 20.0f) << c.speed;
        EXPECT_LT(car.Owner().GetComponent<RigidBody>()->Velocity().z, 1.0f) << c.speed;
        engine.Destroy(car.Owner());
        engine.Destroy(wall.Owner());
        touch = {};
        Frames(1);
    }
}

TEST_F(CarControllerTest, ATeleportedCarComesToRestAtItsNewPose) {
    CarController& car = DrivenCar();
    touch.throttle = 1.0f;
    FramesUntil([&] { return car.Speed() >= 50.0f; }, 10 * 60);

    car.Owner().SetActive(false);
    EXPECT_FALSE(car.EngineRunning());
    // A quarter turn about +Y points the car along +X, which Heading reports as 90 degrees.
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    car.GetTransform().SetPositionAndRotation({10.0f, 0.6f, 300.0f}, turned);
    car.Owner().SetActive(true);
    touch = {};
    Frames(2 * 60);
    const glm::vec3 position = car.GetTransform().Position();
    // At 50 km/h the car would travel about 14 m in one second, so staying within 5 cm shows that
    // its old velocity did not survive the move.
    EXPECT_NEAR(position.x, 10.0f, 0.05f);
    EXPECT_NEAR(position.z, 300.0f, 0.05f);
    EXPECT_NEAR(position.y, 0.55f, 0.08f);
    EXPECT_NEAR(Heading(car), 90.0f, 0.5f);
    EXPECT_NEAR(car.Speed(), 0.0f, 0.1f);
    EXPECT_EQ(car.WheelsOnGround(), 4);

    // Started again it drives off along its new heading.
    car.StartEngine();
    touch.throttle = 1.0f;
    Frames(60);
    EXPECT_GT(car.GetTransform().Position().x, 12.0f);
}

TEST_F(CarControllerTest, ParkingItsBodyKinematicAndBackKeepsTheCarDriveable) {
    CarController& car = DrivenCar();
    RigidBody& body = *car.Owner().GetComponent<RigidBody>();
    touch.throttle = 1.0f;
    FramesUntil([&] { return car.Speed() >= 40.0f; }, 10 * 60);

    // As getting out of the car does: held still, then let go with the car halted.
    body.SetKinematic(true);
    const glm::vec3 parked = car.GetTransform().Position();
    Frames(30);
    // Exact equality is intended: a kinematic body must not drift at all, even with the throttle
    // still held.
    EXPECT_EQ(car.GetTransform().Position(), parked);
    body.SetKinematic(false);
    car.Stop();
    touch = {};
    Frames(60);
    EXPECT_NEAR(car.Speed(), 0.0f, 0.1f);
    // At 40 km/h one frame alone covers about 0.19 m, so any speed left over from before parking
    // would break this bound.
    EXPECT_LT(glm::length(car.GetTransform().Position() - parked), 0.1f);
    EXPECT_EQ(car.WheelsOnGround(), 4);

    touch.throttle = 1.0f;
    // StartEngine is not called again, so this also shows that Stop leaves the engine running.
    Frames(60);
    EXPECT_GT(car.Speed(), 15.0f);
}

TEST_F(CarControllerTest, WheelModelsFollowTheSuspensionSteeringAndRolling) {
    // Car is used instead of DrivenCar so that the model can be attached before the first frame
    // runs. The driving setup then follows by hand.
    CarController& car = Car({0.0f, 0.6f, 0.0f});
    SceneObject& model = Make("wheelFL", {-0.8f, 0.3f, 1.3f});
    model.GetTransform().SetParent(&car.GetTransform());
    // The fixture adds wheels by x and then by z, so index 1 is the one at x = -0.8, z = 1.3.
    car.wheels[1].visual = &model;  // the front left wheel
    vehicles.SetDrivenCar(&car);
    car.StartEngine();
    Frames(60);
    // The model hangs at the wheel's centre, below where the suspension meets the body.
    const glm::vec3 local =
        car.GetTransform().InverseTransformPoint(model.GetTransform().Position());
    EXPECT_NEAR(local.x, -0.8f, 1e-3f);
    EXPECT_NEAR(local.z, 1.3f, 1e-3f);
    // With the origin about 0.55 above the road and a wheel radius of 0.35, the centre sits near
    // 0.35 - 0.55 = -0.2. The model was created at 0.3, so the controller must have moved it.
    EXPECT_LT(local.y, -0.15f);
    EXPECT_GT(local.y, -0.3f);

    touch.throttle = 0.3f;
    touch.steer = -1.0f;
    Frames(20);
    const glm::quat relative =
        glm::inverse(car.GetTransform().Rotation()) * model.GetTransform().Rotation();
    // Turned left with the steering, about the car's up axis.
    const glm::vec3 axle = relative * glm::vec3(1, 0, 0);
    // Rolling turns the wheel about its axle and leaves the axle's direction alone, so the axle
    // shows the steering by itself. A yaw of a degrees takes +X to (cos a, 0, -sin a), hence the
    // minus sign.
    EXPECT_NEAR(glm::degrees(std::atan2(-axle.z, axle.x)), car.SteerAngle(), 1.0f);
    EXPECT_LT(car.SteerAngle(), -10.0f);
    // Rolling forward turns the top of the wheel forward.
    const glm::vec3 before = relative * glm::vec3(0, 1, 0);
    Frames(1);
    const glm::vec3 after = glm::inverse(car.GetTransform().Rotation()) *
                            model.GetTransform().Rotation() * glm::vec3(0, 1, 0);
    // One frame keeps the roll small, so the difference between the two up vectors approximates
    // the direction in which that point of the wheel moves. It is compared with the way the
    // steered wheel faces.
    EXPECT_GT(glm::dot(after - before, glm::vec3(std::sin(glm::radians(car.SteerAngle())), 0,
                                                 std::cos(glm::radians(car.SteerAngle())))),
              0.0f);
}

}  // namespace
}  // namespace engine
