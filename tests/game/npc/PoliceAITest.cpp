/*
 * Tests how police officers are sent to reported incidents, look for the player and go back to
 * their pool, and how a police car's two lights alternate. The fixture builds a road, a game
 * manager with a cut-scene, and a siren. Each police test then calls Spawner, which also enters
 * the spawner in the registry, before it reports an incident. From there the officer's phase, the
 * siren and the spawner's pools and free points change as frames run, and the assertions read them
 * between runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/TimelineDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/npc/PoliceAI.h"
#include "game/npc/PoliceCarLightsHandler.h"
#include "tests/game/npc/NpcFixture.h"

namespace game::test {
namespace {

// A straight road along x with a sidewalk beside it, two police spawn points at its ends, a
// spawner with `officers` officers, the game manager's arrest cut-scene and the siren.
class PoliceTest : public NpcFixture {
protected:
    static constexpr float kSpawnX = 40.0f;

    void SetUp() override {
        Walk("Road", {0.0f, 0.0f}, {100.0f, 8.0f}, kWalkTop, engine::NavAreas::kRoad);
        Walk("SideWalk", {0.0f, 7.0f}, {100.0f, 6.0f}, kWalkTop, engine::NavAreas::kSideWalk);
        // Both strips are laid down before the mesh is built from them. The road covers z from -4
        // to 4 and the sidewalk z from 4 to 10, so z = 4 is the border the tests use to tell them
        // apart.
        BuildMesh();
        eye = &Eye();
        engine::Scene& scene = ActiveScene();
        registry = &scene.CreateObject("SingletonManager").AddComponent<SingletonManager>();

        engine::SceneObject& managerObject = scene.CreateObject("gameManager");
        managerObject.SetActive(false);  // it would spawn a player
        auto& manager = managerObject.AddComponent<GameManager>();
        engine::SceneObject& cutsceneObject = scene.CreateObject("PoliceCutScene");
        cutscene = &cutsceneObject.AddComponent<engine::TimelineDirector>();
        cutscene->SetDuration(4.0f);
        cutsceneObject.SetActive(false);
        manager.policeCutScene = cutscene;
        manager.mainCamObj = eye->GetComponent<engine::Camera>();
        registry->gameManager = &manager;

        auto& sounds = scene.CreateObject("SoundCollection").AddComponent<SoundCollection>();
        engine::SceneObject& sirenObject = scene.CreateObject("siren");
        auto& source = sirenObject.AddComponent<engine::AudioSource>();
        source.SetClip(engine::AudioClip::FromSamples(
            "siren", std::vector<std::int16_t>(100000, 1000), 1, 1000));
        // A looping clip does not end by itself, so when SirenOn turns false something has stopped
        // it.
        source.SetLoop(true);
        siren = &sirenObject.AddComponent<PlaySfx>();
        siren->source = &source;
        siren->playOnAwake = false;
        sounds.collection.push_back({SoundId::PoliceSciren, {siren}});
    }

    static engine::Template Officer() {
        return engine::Template("Officer", [](engine::SceneObject& root) {
            root.AddComponent<engine::NavAgent>().radius = 0.8f;
            auto& officer = root.AddComponent<PoliceAI>();
            officer.boysModelTemplates = {Model()};
            officer.girlsModelTemplates = {Model()};
        });
    }

    AISpawner& Spawner(int officers) {
        engine::SceneObject& object = ActiveScene().CreateObject("aiSpawner");
        // The object stays inactive until its pool and spawn points are filled in, because
        // activation is what makes the spawner act on them. Equal minCount and maxCount give a
        // test exactly the number of officers it asked for.
        object.SetActive(false);
        auto& spawner = object.AddComponent<AISpawner>();
        spawner.poolConfigs.push_back({.type = AIType::Police,
                                       .template_ = Officer(),
                                       .minCount = officers,
                                       .maxCount = officers});
        // The point at -40 is listed first. The order matters when an incident is equally far from
        // both points, as in the test with the incident at x = 0.
        for (const float x : {-kSpawnX, kSpawnX}) {
            engine::SceneObject& point =
                ActiveScene().CreateObject("PoliceSpawnPoint" + std::to_string(x > 0 ? 2 : 1));
            point.GetTransform().SetPosition({x, kWalkTop, 0.0f});
            spawner.policeSpawnPoints.emplace_back(&point);
        }
        object.SetActive(true);
        registry->aiSpawner = &spawner;
        return spawner;
    }

    PoliceAI& OnlyOfficer(AISpawner& spawner) {
        return *spawner.Roster().front().second->GetComponent<PoliceAI>();
    }

    // Runs until the officer is back in its pool, at most `seconds`.
    void UntilPooled(const PoliceAI& officer, float seconds) {
        // One frame is run for each kDelta counted, and the loop ends as soon as the officer's
        // object goes inactive. Running out of time is not reported here, so callers check
        // ActiveSelf afterwards.
        for (float t = 0.0f; t < seconds && officer.Owner().ActiveSelf(); t += kDelta) Frames(1);
    }

    bool SirenOn() const { return siren->source->IsPlaying(); }

    engine::AudioDevice audio{engine, {engine::AudioDevice::Output::Silent, "", 8}};
    SingletonManager* registry = nullptr;
    engine::SceneObject* eye = nullptr;
    engine::TimelineDirector* cutscene = nullptr;
    PlaySfx* siren = nullptr;
};

// The officer drives from the spawn point nearest the incident and, arrived, looks round. The
// player's eye, in three dimensions, 29 m off at a check is caught; 31 m for the whole five
// seconds, or 30.2 m with most of it straight up, is not, and the officer drives back.
TEST_F(PoliceTest, APlayerWithinThirtyMetresIsCaughtAndOneFartherIsLeftAndTheOfficerReturns) {
    // The third case tells a distance in space from one along the ground: 25 m along is inside the
    // 30 m limit, but with 17 m of height the distance is the root of 625 + 289, about 30.2 m,
    // which is outside.
    const struct {
        const char* what;
        glm::vec3 offset;  // from the incident's road point to the eye
        bool caught;
    } cases[] = {
        {"29 m away", {0.0f, 0.0f, 29.0f}, true},
        {"31 m away", {0.0f, 0.0f, 31.0f}, false},
        {"25 m along and 17 m up", {-25.0f, 17.0f, 0.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        AISpawner& spawner = Spawner(1);
        PoliceAI& officer = OnlyOfficer(spawner);
        const glm::vec3 incident{10.0f, kWalkTop, 7.0f};  // on the sidewalk
        PoliceAI::ReportSuspiciousActivity(incident);
        ASSERT_TRUE(officer.Owner().ActiveSelf());
        EXPECT_TRUE(SirenOn());
        // The incident at x = 10 is 30 m along the road from the point at 40 and 50 m from the one
        // at -40.
        EXPECT_LT(glm::distance(officer.GetTransform().Position(), glm::vec3(kSpawnX, kWalkTop, 0)),
                  0.5f)
            << "from the nearer spawn point";
        // The incident lies at z = 7 and the road ends at z = 4, so the target is pulled to the
        // road's edge; 0.1 is slack.
        EXPECT_LT(officer.targetPosition.z, 4.1f) << "the incident's point on the road";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Distance: "));
        EXPECT_EQ(spawner.availablePolicePoints.size(), 1u);
        // The eye is placed only after the report, because the offsets count from targetPosition,
        // which the dispatch sets.
        eye->GetTransform().SetPosition(officer.targetPosition + c.offset);

        for (float t = 0.0f; t < 8.0f && !officer.reachedIncidentPoint; t += kDelta) Frames(1);
        ASSERT_TRUE(officer.reachedIncidentPoint);
        EXPECT_NEAR(officer.agent->speed, 10.0f, 1e-4f);
        // In the 29 m case a check must fall within this time. In the other two the officer must
        // still be looking round after it.
        Seconds(0.6f);
        if (c.caught) {
            EXPECT_FALSE(officer.Owner().ActiveSelf()) << "pooled at once";
            EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                                     "Police: Player caught in investigation range!"));
            EXPECT_TRUE(cutscene->IsPlaying());
            EXPECT_TRUE(cutscene->Owner().ActiveSelf());
            EXPECT_FALSE(SirenOn());
        } else {
            EXPECT_EQ(officer.Phase(), PoliceAI::ChasePhase::Investigating);
            Seconds(PoliceAI::InvestigationSeconds + PoliceAI::CheckInterval);
            EXPECT_EQ(officer.Phase(), PoliceAI::ChasePhase::Returning);
            EXPECT_TRUE(SirenOn());
            UntilPooled(officer, 10.0f);
            EXPECT_FALSE(officer.Owner().ActiveSelf());
            EXPECT_LT(
                glm::distance(officer.GetTransform().Position(), glm::vec3(kSpawnX, kWalkTop, 0)),
                officer.stoppingDistance + 0.1f);
            EXPECT_FALSE(cutscene->IsPlaying());
            EXPECT_FALSE(SirenOn());
        }
        EXPECT_EQ(spawner.availablePolicePoints.size(), 2u) << "its spawn point is free again";
        EXPECT_EQ(spawner.inactivePools[AIType::Police].size(), 1u);
        // Afresh for the next case.
        cutscene->Stop();
        cutscene->Owner().SetActive(false);
        engine.Destroy(spawner.Owner());
        for (const auto& [type, character] : spawner.Roster()) engine.Destroy(*character);
        for (const auto& point : spawner.policeSpawnPoints) engine.Destroy(*point);
        Frames(1);
    }
}

// With its only officer out, a second report sends that officer on; a fruitless look round
// brings it back to where it was redirected, not to its spawn point.
TEST_F(PoliceTest, TheOnlyOfficerIsRedirectedAndReturnsToWhereItWasRedirected) {
    AISpawner& spawner = Spawner(1);
    PoliceAI& officer = OnlyOfficer(spawner);
    PoliceAI::ReportSuspiciousActivity({30.0f, kWalkTop, 7.0f});
    // By now the officer must have left its spawn point but still be driving, so that the place of
    // the redirection differs clearly from x = 40. The assertion on more than 3 m guards this.
    Seconds(1.2f);
    ASSERT_TRUE(officer.Owner().ActiveSelf());
    const glm::vec3 redirectedAt = officer.GetTransform().Position();
    ASSERT_GT(glm::distance(redirectedAt, glm::vec3(kSpawnX, kWalkTop, 0)), 3.0f) << "on its way";
    // The siren already sounds from the first dispatch; silencing it by hand makes sure that the
    // check below sees the second one start it.
    siren->Stop();
    PoliceAI::ReportSuspiciousActivity({-20.0f, kWalkTop, 7.0f});
    EXPECT_TRUE(SirenOn()) << "every dispatch sounds the siren";
    EXPECT_EQ(officer.Phase(), PoliceAI::ChasePhase::Dispatched);
    EXPECT_NEAR(officer.targetPosition.x, -20.0f, 0.5f);
    EXPECT_EQ(spawner.activePools[AIType::Police].size(), 1u);

    for (float t = 0.0f; t < 10.0f && !officer.reachedIncidentPoint; t += kDelta) Frames(1);
    ASSERT_TRUE(officer.reachedIncidentPoint);
    Seconds(PoliceAI::InvestigationSeconds + 0.6f);
    ASSERT_EQ(officer.Phase(), PoliceAI::ChasePhase::Returning);
    ASSERT_TRUE(officer.agent->HasDestination());
    EXPECT_LT(glm::distance(officer.agent->Destination(), redirectedAt), 0.5f);
    UntilPooled(officer, 10.0f);
    EXPECT_FALSE(officer.Owner().ActiveSelf());
    EXPECT_LT(glm::distance(officer.GetTransform().Position(), redirectedAt),
              officer.stoppingDistance + 0.1f);
    EXPECT_FALSE(SirenOn());
    // The spawn point is freed although the officer ended its trip somewhere else.
    EXPECT_EQ(spawner.availablePolicePoints.size(), 2u);
}

// The incidents at x = 30 and x = -30 are each 10 m along the road from a different spawn point,
// so the two reports take both officers and both points. AllAIDeactivation must then undo the
// whole dispatch at once, as no frame is run before the checks.
TEST_F(PoliceTest, DeactivatingEverythingPoolsTheOfficerFreesItsPointAndSilencesTheSiren) {
    AISpawner& spawner = Spawner(2);
    PoliceAI::ReportSuspiciousActivity({30.0f, kWalkTop, 7.0f});
    PoliceAI::ReportSuspiciousActivity({-30.0f, kWalkTop, 7.0f});
    Seconds(0.5f);
    ASSERT_EQ(spawner.activePools[AIType::Police].size(), 2u);
    EXPECT_TRUE(spawner.availablePolicePoints.empty());
    // No free point: a third report is dropped.
    PoliceAI::ReportSuspiciousActivity({0.0f, kWalkTop, 7.0f});
    EXPECT_EQ(spawner.activePools[AIType::Police].size(), 2u);
    EXPECT_TRUE(SirenOn());

    spawner.AllAIDeactivation();
    EXPECT_TRUE(spawner.activePools[AIType::Police].empty());
    EXPECT_EQ(spawner.inactivePools[AIType::Police].size(), 2u);
    EXPECT_EQ(spawner.availablePolicePoints.size(), 2u);
    EXPECT_FALSE(SirenOn());
}

// Far from any road the officer is sent out but has nowhere to drive: it stands at its point.
TEST_F(PoliceTest, AnIncidentFarFromTheRoadLeavesTheOfficerStandingAtItsPoint) {
    AISpawner& spawner = Spawner(1);
    PoliceAI& officer = OnlyOfficer(spawner);
    // At z = 80 the incident is 76 m from the edge of the road. Its x of 0 is as far from one
    // spawn point as from the other, which sets up the tie checked below.
    PoliceAI::ReportSuspiciousActivity({0.0f, kWalkTop, 80.0f});
    Seconds(2.0f);
    EXPECT_TRUE(officer.Owner().ActiveSelf());
    EXPECT_FALSE(officer.chaseCoro);
    EXPECT_FALSE(SirenOn());
    // Both points are as near: the first listed wins.
    EXPECT_LT(glm::distance(officer.GetTransform().Position(), glm::vec3(-kSpawnX, kWalkTop, 0)),
              0.5f);
    EXPECT_EQ(spawner.activePools[AIType::Police].size(), 1u);
}

TEST_F(NpcFixture, PoliceCarLightsTakeTurnsFromTheFirstEveryTenthOfASecond) {
    engine::SceneObject& car = ActiveScene().CreateObject("PoliceCar");
    // The lights are assigned while the car is inactive, so the handler has both when activation
    // starts it.
    car.SetActive(false);
    engine::SceneObject& first = ActiveScene().CreateObject("light01", &car.GetTransform());
    engine::SceneObject& second = ActiveScene().CreateObject("light02", &car.GetTransform());
    auto& lights = car.AddComponent<PoliceCarLightsHandler>();
    lights.light01 = &first;
    lights.light02 = &second;
    car.SetActive(true);
    std::vector<std::pair<bool, bool>> seen;
    for (int step = 0; step < 4; ++step) {
        // Each state is noted before the wait, so the first entry shows the lights as activation
        // left them and each later one follows a further switchTime.
        seen.emplace_back(first.ActiveSelf(), second.ActiveSelf());
        Seconds(lights.switchTime);
    }
    const std::vector<std::pair<bool, bool>> expected{
        {true, false}, {false, true}, {true, false}, {false, true}};
    EXPECT_EQ(seen, expected);
    lights.SetEnabled(false);
    const bool firstOn = first.ActiveSelf();
    // Half a second would be enough for about five swaps if the handler were still running.
    Seconds(0.5f);
    EXPECT_EQ(first.ActiveSelf(), firstOn) << "stopped with the component";
}

}  // namespace
}  // namespace game::test
