/*
 * Tests house residents on two levels. ResidentTest puts single residents on a small indoor floor
 * and moves the player about, to see when they are scared, what they report and how they walk.
 * HouseResidentsTest adds a registry, a house manager and a spawner, so that residents are made
 * from a house's data and are shown or hidden by house number. Sightings arrive in the fixture's
 * `reports` through the police event. Kind, place and template are set while the object concerned
 * is off; it is then switched on, and a resident needs about a second more to activate itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/frame/SingletonManager.h"
#include "game/missions/MissionManager.h"
#include "game/npc/HouseResidentAI.h"
#include "game/world/HouseHandler.h"
#include "game/world/HouseManager.h"
#include "tests/game/npc/NpcFixture.h"

namespace game::test {
namespace {

constexpr glm::vec3 kNorth{0.0f, 0.0f, 1.0f};

// A room's floor, 20 m square round the origin, on the residents' own navigation area; the
// player's capsule and eye far away until moved.
class ResidentTest : public NpcFixture {
protected:
    // The floor must be laid before the mesh is built, and both must exist before a resident with
    // a NavAgent is started on them.
    ResidentTest() {
        Walk("Floor", {0.0f, 0.0f}, {20.0f, 20.0f}, kWalkTop, engine::NavAreas::kHouseAI);
        BuildMesh();
        player = &Player();
        eye = &Eye();
    }

    static engine::Template ResidentTemplate() {
        return engine::Template("Resident", [](engine::SceneObject& root) {
            // A centre at 0.9, half the height of 1.8, puts the bottom of the capsule at the
            // object's origin, so a resident's position is where its feet are.
            auto& body = root.AddComponent<engine::CapsuleCollider>();
            body.SetRadius(0.3f);
            body.SetHeight(1.8f);
            body.SetCentre({0.0f, 0.9f, 0.0f});
            root.AddComponent<engine::RigidBody>().SetKinematic(true);
            root.AddComponent<engine::NavAgent>().radius = 0.3f;
            auto& resident = root.AddComponent<HouseResidentAI>();
            // Both lists get the same model, so the animator has the parameters read by Bool
            // whichever gender is picked.
            resident.boysModelTemplates = {Model()};
            resident.girlsModelTemplates = {Model()};
        });
    }

    engine::SceneObject& Point(const std::string& name, const glm::vec3& at,
                               const glm::vec3& facing = kNorth) {
        engine::SceneObject& point = ActiveScene().CreateObject(name);
        point.GetTransform().SetPosition(at);
        // LookAt takes a point to look at, not a direction, so `facing` is added to the position.
        // It must not be zero.
        point.GetTransform().LookAt(at + facing);
        return point;
    }

    // A resident of the kind standing at `at`, facing `facing`, activated by its own delay.
    HouseResidentAI& Resident(HouseResidentType type, const glm::vec3& at,
                              const glm::vec3& facing = kNorth) {
        engine::SceneObject& object = engine.Instantiate(ResidentTemplate(), nullptr);
        // Switched off again at once, so that kind, range and place are in before the resident
        // starts.
        object.SetActive(false);
        auto& resident = *object.GetComponent<HouseResidentAI>();
        resident.residentType = type;
        resident.scareRange = 8.0f;
        // The facing is carried by this point; the object itself is given just the position.
        resident.fixedPoint = &Point("Place", at, facing);
        object.GetTransform().SetPosition(at);
        object.SetActive(true);
        // Long enough for the resident's own activation delay to run out, so callers get one that
        // is already active. A player in view during this time can already scare it.
        Seconds(1.2f);
        return resident;
    }

    // The player standing at `feet`, looking from 1.6 m above them.
    void StandPlayer(const glm::vec3& feet) {
        // Body and eye move together. Distances to the player are measured to the camera, so
        // moving the body alone would leave the player as far away as before.
        player->GetTransform().SetPosition(feet + glm::vec3(0.0f, 1.0f, 0.0f));
        eye->GetTransform().SetPosition(feet + glm::vec3(0.0f, 1.6f, 0.0f));
    }

    // Gives false when there is no animator too, so an expected false says nothing about the model
    // being there; an expected true does.
    static bool Bool(const HouseResidentAI& resident, const char* name) {
        return resident.anim && resident.anim->GetBool(name);
    }

    engine::SceneObject* player = nullptr;
    engine::SceneObject* eye = nullptr;
};

// The sight ray runs along the way the resident faces and is not stopped by walls.
TEST_F(ResidentTest, SeesAlongItsForwardLineThroughWallsButNotBesideIt) {
    // With a scare range of 8 m, 4 m ahead is inside and 9 m is outside. The middle case is about
    // 1 m away, well in range, but to the side of the forward line.
    const struct {
        const char* what;
        glm::vec3 player;
        bool seen;
    } cases[] = {
        {"behind a wall on the line", {0.0f, kWalkTop, 4.0f}, true},
        {"right beside it", {1.0f, kWalkTop, 0.2f}, false},
        {"on the line beyond the range", {0.0f, kWalkTop, 9.0f}, false},
    };
    // Stands at z = 2, halfway between the resident and the player at z = 4, and is 3 m high, so
    // it covers the line between them.
    Box("Wall", {0.0f, 1.5f, 2.0f}, {4.0f, 3.0f, 0.2f});
    HouseResidentAI& resident = Resident(HouseResidentType::FixedPointStand, {0, kWalkTop, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The report from the first case would otherwise be counted in the later ones.
        reports.clear();
        StandPlayer(c.player);
        Seconds(0.7f);
        EXPECT_EQ(resident.isScared, c.seen);
        // Must stop the test on a mismatch, because front() on an empty vector below is undefined.
        ASSERT_EQ(reports.size(), c.seen ? 1u : 0u);
        if (c.seen) {
            EXPECT_LT(glm::distance(reports.front(), glm::vec3(0.0f, kWalkTop, 0.0f)), 0.1f)
                << "reported from where it stood";
            // The player leaves before the pose runs out; staying in view would scare the resident
            // again and isScared would not clear.
            StandPlayer({0.0f, kWalkTop, -100.0f});
            Seconds(HouseResidentAI::ScaredSeconds + 1.0f);
            ASSERT_FALSE(resident.isScared);
            // Back to its place for the next case.
            resident.GetTransform().SetPosition({0.0f, kWalkTop, 0.0f});
        }
    }
}

TEST_F(ResidentTest, ReportsOncePerScareAndAgainOnlyAfterThePoseHasEnded) {
    HouseResidentAI& resident = Resident(HouseResidentType::FixedPointStand, {0, kWalkTop, 0});
    // At 5 m the player stays in range after the scare: the resident jumps back a metre, which
    // makes it 6 m of the allowed 8.
    StandPlayer({0.0f, kWalkTop, 5.0f});
    Seconds(0.5f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(Bool(resident, "Scared"));
    // The scare began somewhere in the first 0.5 s. This check comes ScaredSeconds - 0.5 after the
    // player appeared, so the pose cannot have ended yet.
    Seconds(HouseResidentAI::ScaredSeconds - 1.0f);
    EXPECT_EQ(reports.size(), 1u) << "still in view, but scared residents do not look";
    EXPECT_TRUE(resident.isScared);
    // Now ScaredSeconds + 1 after the player appeared, at least half a second past the latest end
    // of the first pose, which leaves time for one more look.
    Seconds(1.5f);
    EXPECT_EQ(reports.size(), 2u) << "seen again once the pose has ended";
}

// Sitting residents get up half a metre forward; the others jump a metre away from the player.
TEST_F(ResidentTest, AScaredResidentStepsOffItsSeatOrAwayFromThePlayer) {
    // The player is 4 m ahead in all three cases, so the direction of the step tells the kinds
    // apart: the sitter goes towards the player to z = 0.5, the others away to z = -1.
    const struct {
        HouseResidentType type;
        glm::vec3 player;
        glm::vec3 to;
    } cases[] = {
        {HouseResidentType::FixedPointSit, {0.0f, kWalkTop, 4.0f}, {0.0f, kWalkTop, 0.5f}},
        {HouseResidentType::FixedPointStand, {0.0f, kWalkTop, 4.0f}, {0.0f, kWalkTop, -1.0f}},
        {HouseResidentType::MoveInsideHouse, {0.0f, kWalkTop, 4.0f}, {0.0f, kWalkTop, -1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Sent away before the next resident is made, or it would be scared during its activation
        // and the check for the sitting pose would come too late.
        StandPlayer({0.0f, kWalkTop, -100.0f});
        HouseResidentAI& resident = Resident(c.type, {0.0f, kWalkTop, 0.0f});
        EXPECT_EQ(Bool(resident, "Sit"), c.type == HouseResidentType::FixedPointSit);
        StandPlayer(c.player);
        // A walker first pauses where it starts.
        Seconds(resident.stopTimeAtWindow + 0.5f);
        ASSERT_TRUE(resident.isScared);
        EXPECT_LT(glm::distance(resident.GetTransform().Position(), c.to), 0.1f);
        // The pose it had before must be switched off, not just have Scared set beside it.
        EXPECT_FALSE(Bool(resident, "Sit"));
        EXPECT_FALSE(Bool(resident, "Walk"));
        EXPECT_TRUE(Bool(resident, "Scared"));
        // The next case puts its resident on the same spot, so this one has to go first.
        // `resident` must not be used after this.
        engine.Destroy(resident.Owner());
        Frames(1);
    }
}

// Between two points 8 m apart: it pauses at each point it reaches, and picks its next point no
// sooner than moveInterval after the last.
TEST_F(ResidentTest, AWalkingResidentPausesAtEachPointAndKeepsItsMoveInterval) {
    engine::SceneObject& east = Point("East", {4.0f, kWalkTop, 0.0f});
    engine::SceneObject& west = Point("West", {-4.0f, kWalkTop, 0.0f});
    engine::SceneObject& object = engine.Instantiate(ResidentTemplate(), nullptr);
    // Set up by hand rather than through Resident(), because the task points have to be known
    // before it starts too.
    object.SetActive(false);
    auto& resident = *object.GetComponent<HouseResidentAI>();
    resident.residentType = HouseResidentType::MoveInsideHouse;
    resident.fixedPoint = &west;
    resident.taskPoints = {&east, &west};
    object.SetActive(true);

    std::vector<float> chosen;  // when a new destination was set
    // Negative while it is under way, so the sign also tells whether an arrival is waiting for its
    // next choice.
    float arrived = -1.0f;      // when it last got to its destination
    // Far off the floor, so the first real destination differs from it and is recorded.
    glm::vec3 destination(1000.0f);
    // Forty seconds at 60 frames a second, about 2400 frames, looked at one by one.
    for (int frame = 0; frame < static_cast<int>(40.0f / kDelta); ++frame) {
        Frames(1);
        const float now = engine.GetTime().ScaledTime();
        const engine::NavAgent& agent = *resident.agent;
        // A choice is noticed by the destination changing from the one last seen.
        if (agent.HasDestination() && agent.Destination() != destination) {
            destination = agent.Destination();
            // The first choice has no arrival before it, so there is no pause to measure.
            if (arrived >= 0.0f) {
                // Times are read once a frame, so a pause may seem up to one frame shorter than it
                // was.
                EXPECT_GE(now - arrived, resident.stopTimeAtWindow - kDelta) << "pauses first";
            }
            chosen.push_back(now);
            arrived = -1.0f;
        } else if (arrived < 0.0f && !chosen.empty() && !agent.PathPending() &&
                   agent.RemainingDistance() <= 0.5f) {
            // Arrival is taken from half a metre out, and only once the path is ready, as the
            // remaining distance means little before that.
            arrived = now;
        }
        // Half a second of grace, since the last half metre may still be walked after the arrival
        // is noted.
        if (arrived >= 0.0f && now - arrived > 0.5f) {
            EXPECT_FALSE(Bool(resident, "Walk"));
        }
    }
    // Three choices give at least two intervals to compare below; with fewer the loop would prove
    // little or nothing.
    ASSERT_GE(chosen.size(), 3u);
    for (std::size_t i = 1; i < chosen.size(); ++i)
        EXPECT_GE(chosen[i] - chosen[i - 1], resident.moveInterval - kDelta);
}

TEST_F(ResidentTest, AWalkingResidentOffTheMeshSaysSoAndStartsWhereItStands) {
    // Made before the resident, because the message comes while it starts. The resident stands at
    // x = 40 and the floor ends at x = 10.
    engine::LogCapture log;
    HouseResidentAI& resident =
        Resident(HouseResidentType::MoveInsideHouse, {40.0f, kWalkTop, 0.0f});
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     resident.Owner().Name() + " not on NavMesh at MoveInsideHouse start."));
}

// The spawner makes the residents of a house from its data, and shows and hides them with it.
class HouseResidentsTest : public ResidentTest {
protected:
    HouseResidentsTest() {
        engine::Scene& scene = ActiveScene();
        registry = &scene.CreateObject("SingletonManager").AddComponent<SingletonManager>();
        registry->houseManager = &scene.CreateObject("houseManager").AddComponent<HouseManager>();
        engine::SceneObject& spawnerObject = scene.CreateObject("aiSpawner");
        // Kept off until the resident template is in place, as with the pool settings of the
        // outdoor spawner.
        spawnerObject.SetActive(false);
        spawner = &spawnerObject.AddComponent<AISpawner>();
        spawner->houseAITemplate = ResidentTemplate();
        spawnerObject.SetActive(true);
        registry->aiSpawner = spawner;
    }

    // House `number` with a sitting resident whose entry also says it stands, and a walker.
    HouseHandler& House(int number) {
        engine::SceneObject& object = ActiveScene().CreateObject("House" + std::to_string(number));
        auto& house = object.AddComponent<HouseHandler>();
        house.houseNum = number;
        house.houseOutPos = &Point("Out", {0.0f, kWalkTop, -8.0f});
        HouseAIActivationData both;
        // Both flags are set on purpose, with two different places, so a test can see which one
        // decides.
        both.isSitOnPlace = both.isStandOnPlace = true;
        both.sitingPlaceTrans = &Point("Seat", {2.0f, kWalkTop, 0.0f});
        both.standingPlaceTras = &Point("Stand", {-2.0f, kWalkTop, 0.0f});
        HouseAIActivationData walker;
        walker.isMoveOnHouse = true;
        walker.standingPlaceTras = &Point("WalkStart", {0.0f, kWalkTop, 3.0f});
        // The starting place is also the first walking point, so it has to be assigned before this
        // list is written.
        walker.allStandingPoses = {walker.standingPlaceTras,
                                   &Point("Walk1", {3.0f, kWalkTop, 3.0f})};
        // Tests rely on this order: index 0 is the sitter and index 1 the walker.
        house.houseAIActivationData = {both, walker};
        // Entered with the manager so that calls giving a house number can reach this house.
        registry->houseManager->houses.emplace_back(&house);
        return house;
    }

    // Residents of one house in the order of its pool; empty when the house has no pool. An entry
    // that is not a HouseResidentAI comes back as null, so callers check before using it.
    [[nodiscard]] std::vector<HouseResidentAI*> Residents(int number) const {
        std::vector<HouseResidentAI*> residents;
        for (const HouseAIPool& pool : spawner->houseAIPool) {
            if (pool.houseNum != number) continue;
            for (const engine::Ref<AIBase>& resident : pool.houseAI)
                residents.push_back(dynamic_cast<HouseResidentAI*>(resident.Get()));
        }
        return residents;
    }

    SingletonManager* registry = nullptr;
    AISpawner* spawner = nullptr;
};

TEST_F(HouseResidentsTest, EachEntryMakesOneResidentOfItsKindAtItsPlace) {
    HouseHandler& house = House(3);
    registry->houseManager->InstantiateHouseAIWithoutTriger(3);
    const std::vector<HouseResidentAI*> residents = Residents(3);
    // Stops here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(residents.size(), 2u);
    ASSERT_TRUE(residents[0] && residents[1]);
    EXPECT_EQ(residents[0]->residentType, HouseResidentType::FixedPointSit) << "sitting wins";
    EXPECT_EQ(residents[0]->fixedPoint, house.houseAIActivationData[0].sitingPlaceTrans);
    EXPECT_EQ(residents[1]->residentType, HouseResidentType::MoveInsideHouse);
    EXPECT_EQ(residents[1]->taskPoints, house.houseAIActivationData[1].allStandingPoses);
    for (const HouseResidentAI* resident : residents) {
        EXPECT_EQ(resident->outsideTarget, house.houseOutPos);
        // Neither the template nor House() sets a range, so this value comes from the game code.
        EXPECT_FLOAT_EQ(resident->scareRange, 8.0f);
        EXPECT_TRUE(resident->Owner().ActiveSelf());
    }
    // Checked before any frame has run: the resident is put on its seat when made, not walked
    // there.
    EXPECT_LT(glm::distance(residents[0]->GetTransform().Position(), glm::vec3(2, kWalkTop, 0)),
              1e-3f);
    Seconds(1.2f);
    EXPECT_TRUE(Bool(*residents[0], "Sit")) << "activated by its own delay";
}

TEST_F(HouseResidentsTest, AHiddenHouseStopsItsResidentsWatchingAndShowingItRestoresTheirPoses) {
    House(3);
    registry->houseManager->InstantiateHouseAIWithoutTriger(3);
    Seconds(1.2f);
    HouseResidentAI& sitter = *Residents(3)[0];
    // Moved off its seat while the house is away.
    spawner->DeActivateHouseAI(3);
    EXPECT_FALSE(sitter.Owner().ActiveSelf());
    // Place and pose are both spoiled, so the checks after showing the house can pass only if both
    // are put back.
    sitter.GetTransform().SetPosition({5.0f, kWalkTop, 5.0f});
    sitter.anim->SetBool("Sit", false);
    // Straight ahead of the seat at 2, 0 and 4 m from it, so the sitter sees the player once it is
    // back there.
    StandPlayer({2.0f, kWalkTop, 4.0f});  // on the sitter's line
    Seconds(1.0f);
    EXPECT_TRUE(reports.empty());

    spawner->ActivateHouseAI(3);
    EXPECT_TRUE(sitter.Owner().ActiveSelf());
    EXPECT_LT(glm::distance(sitter.GetTransform().Position(), glm::vec3(2, kWalkTop, 0)), 1e-3f);
    EXPECT_TRUE(Bool(sitter, "Sit"));
    Seconds(0.5f);
    // `reports` collects from both residents of the house, so exactly one also means that the
    // walker sent none.
    EXPECT_EQ(reports.size(), 1u) << "watching again";
}

// Houses first entered while the story ran have no residents; in free play the spawner has the
// first one activated make its residents, and no later one.
TEST_F(HouseResidentsTest, OnlyTheFirstHouseActivatedInFreePlayGetsItsResidentsThroughTheSpawner) {
    // The manager is not asked to make residents here, so both houses start with none.
    House(5);
    House(6);
    auto& missions = ActiveScene().CreateObject("missionManager").AddComponent<MissionManager>();
    missions.SetEnabled(false);
    // One blank mission stands for a story still running; an empty list, further down, stands for
    // free play.
    missions.missions.resize(1);
    registry->missionManager = &missions;
    spawner->ActivateHouseAI(5);
    EXPECT_TRUE(spawner->houseAIPool.empty()) << "while a mission remains";

    missions.missions.clear();
    spawner->ActivateHouseAI(5);
    // No frame is run in this test, so the residents have to be made within the call itself.
    EXPECT_EQ(Residents(5).size(), 2u);
    spawner->ActivateHouseAI(6);
    EXPECT_TRUE(Residents(6).empty());
    // Still just the pool of house 5; activating house 6 added none, not even an empty one.
    EXPECT_EQ(spawner->houseAIPool.size(), 1u);
}

}  // namespace
}  // namespace game::test
