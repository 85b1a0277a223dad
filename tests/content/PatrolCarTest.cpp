#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/ContentTypes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavModifierVolume.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneReader.h"
#include "game/frame/GameTypes.h"
#include "game/world/InteractableDoor.h"
#include "game/world/InteractionLayer.h"
#include "tests/game/player/PlayerFixture.h"

namespace content::test {
namespace {

using glm::vec3;

// The game's player on a stretch of road with a patrol car from the officer's template parked
// across the way ahead, broadside: its flank faces the player 6 m off. Beyond the car stands
// something usable at the height of a car's roof.
class PatrolCarTest : public game::test::PlayerFixture {
protected:
    static constexpr float kCarZ = 6.0f;

    PatrolCarTest() {
        engine::RegisterEngineTypes(engine_.Types());
        game::RegisterGameTypes(engine_.Types());
        RegisterContentTypes(engine_.Types());
        extras_ = [this](engine::Scene& scene) {
            auto& road = scene.CreateObject("RoadArea").AddComponent<engine::NavModifierVolume>();
            road.size = {60.0f, 0.4f, 60.0f};
            road.area = engine::NavAreas::GetAreaFromName("Road");
            scene.CreateObject("Navigation").AddComponent<engine::NavMeshSurface>();

            engine::Result<engine::Template> officer = engine::SceneReader::TemplateFile(
                engine_, "templates/characters/PoliceOfficer.json");
            ASSERT_TRUE(officer) << officer.Error();
            car_ =
                &engine_.Instantiate(*officer, nullptr, {0.0f, 0.0f, kCarZ},
                                     glm::angleAxis(glm::radians(90.0f), vec3(0.0f, 1.0f, 0.0f)));

            engine::SceneObject& door = scene.CreateObject("DoorBeyond");
            door.SetLayer(game::InteractionLayer::Index());
            door.GetTransform().SetPosition({0.0f, 1.0f, kCarZ + 3.0f});
            door.AddComponent<engine::BoxCollider>().SetSize({1.0f, 2.0f, 0.2f});
            door_ = &door.AddComponent<game::InteractableDoor>();
            door_->intrectionDistance = 8.0f;
        };
        Load();
    }

    // What the aim has in focus once the view looks at the door's middle: the camera takes the
    // view's pose in the late step, the aim follows it in the next frame.
    [[nodiscard]] game::ProwlmereZo::InteractableZo* FocusOnDoor() {
        Controller().LookTowards(door_->GetTransform().Position());
        Run(2);
        return game::SingletonManager::Instance->gameManager->intractable.Get();
    }

    engine::SceneObject* car_ = nullptr;
    game::InteractableDoor* door_ = nullptr;
};

// Walking straight at the car's flank ends against it, still on the road, and the car's body
// stands between the aim and the door beyond it until the car is gone.
TEST_F(PatrolCarTest, AWalkingPlayerStopsAgainstTheCarAndTheAimDoesNotPassThroughIt) {
    keyboard_.SetKey("w", true);
    Run(150);  // 2.5 s at 3 m/s would take the player 7.5 m, past the car
    keyboard_.SetKey("w", false);
    Run(2);
    const float flank = kCarZ - 0.92f;
    EXPECT_LT(Position().z, flank - Capsule().Radius() + 0.02f);
    EXPECT_GT(Position().z, flank - Capsule().Radius() - 0.2f) << "it walked up to the car";
    EXPECT_NEAR(Position().x, 0.0f, 0.05f);
    EXPECT_TRUE(Capsule().IsGrounded()) << "not up on the car";

    EXPECT_EQ(FocusOnDoor(), nullptr);
    car_->SetActive(false);
    Run(1);
    EXPECT_EQ(FocusOnDoor(), door_);
}

// Under its agent the car drives through where a parked body stands: its own body never holds
// it back, it stays upright on the road, and what it meets is shoved aside, not passed through.
TEST_F(PatrolCarTest, TheCarDrivesUnderItsAgentAndShovesAParkedBodyAside) {
    engine::SceneObject& parked = engine_.Scenes().ActiveScene().CreateObject("Parked");
    parked.GetTransform().SetPosition({8.0f, 0.8f, kCarZ});
    parked.AddComponent<engine::BoxCollider>().SetSize({4.2f, 1.2f, 1.8f});
    parked.AddComponent<engine::RigidBody>().SetMass(1200.0f);
    Run(30);  // settles on the road
    const vec3 parkedAt = parked.GetTransform().Position();

    auto* agent = car_->GetComponent<engine::NavAgent>();
    ASSERT_NE(agent, nullptr);
    const vec3 destination{18.0f, 0.0f, kCarZ};
    ASSERT_TRUE(agent->SetDestination(destination));
    float lowest = car_->GetTransform().Position().y;
    float leastUpright = 1.0f;
    for (int frame = 0; frame < 240; ++frame) {
        Run(1);
        lowest = std::min(lowest, car_->GetTransform().Position().y);
        leastUpright = std::min(leastUpright, car_->GetTransform().Up().y);
    }
    const vec3 at = car_->GetTransform().Position();
    EXPECT_LT(glm::distance(vec3(at.x, 0.0f, at.z), destination), 2.5f);
    EXPECT_GT(lowest, -0.05f) << "the body is not pulled down through the road";
    EXPECT_GT(leastUpright, 0.999f);
    // Out of the car's path across the road, one way or the other.
    const vec3 moved = parked.GetTransform().Position() - parkedAt;
    EXPECT_GT(glm::length(vec3(moved.x, 0.0f, moved.z)), 1.0f);
    EXPECT_TRUE(std::abs(parked.GetTransform().Position().z - kCarZ) > 1.8f ||
                parked.GetTransform().Position().x > 18.0f + 2.0f)
        << "the car went through it";
}

// Driven at a player standing in the road, the car pushes him ahead of its bumper and never
// drives through him: his next move undoes the frame's drive into him. Once it has stopped he
// walks off freely.
TEST_F(PatrolCarTest, TheCarPushesAStandingPlayerAheadInsteadOfDrivingThroughHim) {
    Run(10);
    auto* agent = car_->GetComponent<engine::NavAgent>();
    ASSERT_NE(agent, nullptr);
    ASSERT_TRUE(agent->SetDestination({0.0f, 0.0f, -10.0f}));
    // The car's box, from above, grown by all but a little of the capsule's radius.
    const glm::vec2 halfCar = glm::vec2(1.84f, 4.4f) * 0.5f + (Capsule().Radius() - 0.05f);
    float deepest = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        Run(1);
        // The capsule's axis in the car's own frame, seen from above.
        const engine::Transform& car = car_->GetTransform();
        const vec3 local = glm::inverse(car.Rotation()) * (Position() - car.Position());
        const glm::vec2 inside = halfCar - glm::abs(glm::vec2(local.x, local.z));
        if (inside.x > 0.0f && inside.y > 0.0f)
            deepest = std::max(deepest, std::min(inside.x, inside.y));
    }
    EXPECT_GT(deepest, 0.0f) << "the car reached the player";
    EXPECT_LE(deepest, agent->speed * kDelta + 0.01f) << "deeper than a frame's drive";
    EXPECT_LT(Position().z, -8.0f) << "pushed ahead down the road";
    const float pushedTo = Position().z;
    keyboard_.SetKey("s", true);
    Run(60);
    keyboard_.SetKey("s", false);
    EXPECT_LT(Position().z, pushedTo - 2.0f);
}

}  // namespace
}  // namespace content::test
