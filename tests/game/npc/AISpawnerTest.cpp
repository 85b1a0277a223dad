/*
 * Checks how AISpawner fills its pools, where it puts pedestrians, how its ring behaves from tick
 * to tick and how it answers a police report. The helpers lay a sidewalk and switch on a
 * configured spawner; the tests then step the engine or call the spawner directly and read its
 * pools. Characters move between activePools, where they walk, and inactivePools, where they wait
 * switched off. The sidewalk has to exist before the spawner is asked for a position on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "tests/game/npc/NpcFixture.h"

namespace game::test {
namespace {

// A square of sidewalk 90 m across round the spawner at the origin.
class AISpawnerTest : public NpcFixture {
protected:
    explicit AISpawnerTest(std::uint64_t seed = 7) : NpcFixture(seed) {}

    // The configuration goes in while the object is off, and switching it on lets the spawner
    // build its pools from that. Changing poolConfigs on the returned spawner comes after that
    // point.
    AISpawner& Spawner(int minCount, int maxCount, int maxActive) {
        engine::SceneObject& object = ActiveScene().CreateObject("aiSpawner");
        object.SetActive(false);  // created once its pools are configured
        auto& spawner = object.AddComponent<AISpawner>();
        spawner.poolConfigs.push_back({.type = AIType::Road,
                                       .template_ = Pedestrian(),
                                       .minCount = minCount,
                                       .maxCount = maxCount,
                                       .maxActive = maxActive});
        object.SetActive(true);
        return spawner;
    }
    void Square() {
        Walk("Square", {0.0f, 0.0f}, {90.0f, 90.0f});
        BuildMesh();
    }
    // Returns the spawner's own list, not a copy, so a test can add walkers to it or clear it.
    std::vector<engine::Ref<engine::SceneObject>>& Walking(AISpawner& spawner) {
        return spawner.activePools[AIType::Road];
    }
};

TEST(AISpawnerPools, APoolHoldsBetweenItsFewestAndMostCharacters) {
    std::set<std::size_t> seen;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        // A plain TEST with a local fixture, because the seed has to differ from one pass to the
        // next. Each pass gets its own engine, torn down at the end of the loop body. TestBody is
        // pure virtual in googletest, hence the empty override.
        struct Run : AISpawnerTest {
            explicit Run(std::uint64_t s) : AISpawnerTest(s) {}
            void TestBody() override {}
            std::size_t Count() {
                AISpawner& spawner = Spawner(2, 4, 0);
                EXPECT_EQ(spawner.Roster().size(), spawner.inactivePools[AIType::Road].size());
                for (const auto& [type, character] : spawner.Roster()) {
                    EXPECT_FALSE(character->ActiveSelf());
                }
                return spawner.Roster().size();
            }
        } run(seed);
        seen.insert(run.Count());
    }
    // Equality checks both sides: no seed gave a count outside 2 to 4, and both limits were
    // reached.
    EXPECT_EQ(seen, (std::set<std::size_t>{2, 3, 4}));
}

TEST_F(AISpawnerTest, PedestriansAppearInTheRingOnSidewalkAndApartFromEachOther) {
    Square();
    AISpawner& spawner = Spawner(12, 12, 0);
    int placed = 0;
    for (int draw = 0; draw < 200; ++draw) {
        const glm::vec3 at = spawner.GetRandomRoadPosition();
        // The zero vector is the answer for "no place found", so such a draw is skipped and does
        // not count as placed.
        if (at == glm::vec3(0.0f)) continue;
        const float distance = glm::length(glm::vec2(at.x, at.z));
        EXPECT_GE(distance, spawner.roadAIMinSpawnDistance);
        EXPECT_LE(distance, spawner.roadAIActivationRange + 5.0f);
        EXPECT_NEAR(at.y, kWalkTop, 0.05f);
        for (const auto& other : Walking(spawner)) {
            EXPECT_GE(glm::distance(other->GetTransform().Position(), at),
                      spawner.minDistanceBetweenAIs);
        }
        // Keep it there, as if it walked, so later draws must keep clear of it.
        if (Walking(spawner).size() < 8) {
            // The number kept so far is the index of the next character: with three kept,
            // Roster()[3] is used. So no character is kept twice, and at most 8 of the 12 are
            // taken.
            engine::SceneObject& keep = *spawner.Roster()[Walking(spawner).size()].second;
            keep.GetTransform().SetPosition(at);
            Walking(spawner).emplace_back(&keep);
        }
        ++placed;
    }
    // The first eight successes are kept, so a ninth is needed for a draw to be measured against
    // all eight.
    EXPECT_GT(placed, 8);
    Walking(spawner).clear();

    // Without any sidewalk nearby nobody can be placed.
    spawner.GetTransform().SetPosition({500.0f, 0.0f, 500.0f});
    // The square ends 45 m from the origin, far from a spawner at 500, 500.
    EXPECT_EQ(spawner.GetRandomRoadPosition(), glm::vec3(0.0f));
}

TEST_F(AISpawnerTest, APedestrianOutOfTheRingIsPooledAndReplacedOnTheSameTick) {
    Square();
    AISpawner& spawner = Spawner(7, 7, 5);
    Seconds(1.05f);
    ASSERT_EQ(Walking(spawner).size(), 5u);
    EXPECT_EQ(spawner.inactivePools[AIType::Road].size(), 2u);
    // Full: the next ticks place nobody more.
    Seconds(2.0f);
    ASSERT_EQ(Walking(spawner).size(), 5u);

    // Wait until just before a tick, then take one beyond the ring.
    while (std::fmod(engine.GetTime().ScaledTime(), 1.0) < 0.95) Frames(1);
    // Bound to the object itself, since the front of the list may be someone else after the tick.
    engine::SceneObject& strayed = *Walking(spawner).front();
    auto* agent = strayed.GetComponent<engine::NavAgent>();
    // At z = 40 it is still on the square, whose edge is at 45, so the warp finds mesh while the
    // character leaves the ring.
    ASSERT_TRUE(agent->Warp({0.0f, kWalkTop, 40.0f}));
    // From at least 0.95 into the second, 0.1 s more carries the clock over the next tick.
    Seconds(0.1f);
    EXPECT_FALSE(strayed.ActiveSelf());
    const auto& queue = spawner.inactivePools[AIType::Road];
    EXPECT_NE(std::find(queue.begin(), queue.end(), engine::Ref<engine::SceneObject>(&strayed)),
              queue.end());
    EXPECT_EQ(Walking(spawner).size(), 5u) << "replaced on the same tick";
}

TEST_F(AISpawnerTest, DeactivatingEverythingPoolsTheWalkersAndStopsTheRing) {
    Square();
    AISpawner& spawner = Spawner(5, 5, 3);
    Seconds(1.05f);
    ASSERT_EQ(Walking(spawner).size(), 3u);
    spawner.AllAIDeactivation();
    EXPECT_TRUE(Walking(spawner).empty());
    // The three walkers join the two that were still waiting.
    EXPECT_EQ(spawner.inactivePools[AIType::Road].size(), 5u);
    Seconds(3.0f);
    EXPECT_TRUE(Walking(spawner).empty());
    // Arriving again starts the ring.
    spawner.AllAIActivation();
    Seconds(1.05f);
    EXPECT_EQ(Walking(spawner).size(), 3u);
}

TEST_F(AISpawnerTest, AReportWithNoPoliceAtAllIsLoggedAndAListedTwicePoolIsLeftOut) {
    // Capturing starts before the spawner is switched on, so that the complaint about the doubled
    // pool is caught too.
    engine::LogCapture log;
    engine::SceneObject& object = ActiveScene().CreateObject("aiSpawner");
    object.SetActive(false);
    auto& spawner = object.AddComponent<AISpawner>();
    AIPoolConfig police;
    police.type = AIType::Police;
    spawner.poolConfigs = {police, police};
    object.SetActive(true);
    EXPECT_EQ(spawner.configLookup.size(), 1u);
    PoliceAI::ReportSuspiciousActivity({1.0f, 0.0f, 1.0f});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "No police available to chase and no active police found."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lists the Police pool twice"));
    engine.Destroy(object);
    Frames(1);
    // Without this the warning from the first report would still be found below.
    log.Clear();
    PoliceAI::ReportSuspiciousActivity({1.0f, 0.0f, 1.0f});
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "No police"))
        << "the destroyed spawner no longer listens";
}

}  // namespace
}  // namespace game::test
