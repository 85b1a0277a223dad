#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "tests/game/npc/NpcFixture.h"

namespace game::test {
namespace {

using OutdoorAITest = NpcFixture;

constexpr glm::vec3 kEast{1.0f, 0.0f, 0.0f};

float YawOf(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// A long sidewalk along x; the pedestrian walks it in a straight line without turning.
TEST_F(OutdoorAITest, WalksStraightAlongTheSidewalkWithWalkSet) {
    Walk("Walk", {0.0f, 0.0f}, {60.0f, 3.0f});
    BuildMesh();
    OutdoorAI& walker = Place({-20.0f, kWalkTop, 0.0f}, kEast);
    walker.currentDirection = kEast;
    Seconds(3.0f);
    const glm::vec3 at = walker.GetTransform().Position();
    EXPECT_GT(at.x, -20.0f + 6.0f);
    EXPECT_NEAR(at.z, 0.0f, 0.2f);
    EXPECT_EQ(walker.currentDirection, kEast);
    ASSERT_TRUE(walker.anim);
    EXPECT_TRUE(walker.anim->GetBool("Walk"));
    EXPECT_EQ(walker.agent->areaMask,
              (1u << engine::NavAreas::kSideWalk) | (1u << engine::NavAreas::kWalkAndRoad));
}

// The player steps into the way: an episode with one complaint and, past waitTime, one report;
// leaving ends it, and coming back starts another.
TEST_F(OutdoorAITest, ABlockStopsThePedestrianAndIsReportedOnceAfterItsWaitTime) {
    Walk("Walk", {0.0f, 0.0f}, {60.0f, 3.0f});
    BuildMesh();
    engine::SceneObject& player = Player();
    OutdoorAI& walker = Place({-20.0f, kWalkTop, 0.0f}, kEast);
    walker.currentDirection = kEast;
    Seconds(1.0f);

    const auto stepIn = [&] {
        player.GetTransform().SetPosition(walker.GetTransform().Position() +
                                          walker.GetTransform().Forward() * 0.6f +
                                          glm::vec3(0.0f, 1.0f, 0.0f));
        Frames(1);
    };
    stepIn();
    ASSERT_TRUE(walker.isWaiting);
    EXPECT_FALSE(walker.anim->GetBool("Walk"));
    EXPECT_FALSE(walker.playBlockPathSound);
    const glm::vec3 stoppedAt = walker.GetTransform().Position();
    Seconds(0.9f);
    EXPECT_TRUE(walker.playBlockPathSound) << "complains about half a second later";
    EXPECT_LT(glm::distance(walker.GetTransform().Position(), stoppedAt), 0.05f);
    Seconds(3.5f);
    EXPECT_TRUE(reports.empty());
    Seconds(1.2f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_LT(glm::distance(reports.front(), stoppedAt), 0.05f);
    Seconds(4.0f);
    EXPECT_EQ(reports.size(), 1u) << "one report per block";

    // Gone before the wait is over: a new episode, a new complaint, no report.
    player.GetTransform().SetPosition({0.0f, 1.0f, -100.0f});
    Frames(2);
    EXPECT_FALSE(walker.isWaiting);
    EXPECT_TRUE(walker.anim->GetBool("Walk"));
    Seconds(0.5f);
    EXPECT_GT(glm::distance(walker.GetTransform().Position(), stoppedAt), 0.3f) << "walks on";
    stepIn();
    ASSERT_TRUE(walker.isWaiting);
    EXPECT_FALSE(walker.playBlockPathSound);
    Seconds(1.0f);
    EXPECT_TRUE(walker.playBlockPathSound);
    Seconds(2.0f);
    player.GetTransform().SetPosition({0.0f, 1.0f, -100.0f});
    Seconds(5.0f);
    EXPECT_EQ(reports.size(), 1u);
}

// The way ahead ends; the new direction is the first of +10, -10, +20, ... degrees that leads
// somewhere, or the way back when none does.
TEST_F(OutdoorAITest, AtADeadEndItTriesTurnsAlternatingSidesOrWalksBack) {
    // An L: a walk along x ending at x = 10, and a walk from its end towards +z... and a short
    // isolated strip with nowhere to go but back.
    Walk("Along", {0.0f, 0.0f}, {20.0f, 3.0f});
    Walk("Up", {8.5f, 10.0f}, {3.0f, 17.0f});
    Walk("Stub", {0.0f, 40.0f}, {12.0f, 3.0f});
    BuildMesh();
    {
        OutdoorAI& walker = Place({7.5f, kWalkTop, 0.0f}, kEast);
        Frames(1);
        walker.currentDirection = kEast;
        ASSERT_FALSE(walker.PathCheck(kEast));
        walker.FindNewDirection();
        const float turn = std::remainder(YawOf(walker.currentDirection) - YawOf(kEast), 360.0f);
        EXPECT_TRUE(walker.PathCheck(walker.currentDirection));
        EXPECT_GT(walker.currentDirection.z, 0.3f) << "turned up the other walk";
        // Every smaller turn on either side failed.
        for (float k = 10.0f; k < std::abs(turn) - 1.0f; k += 10.0f) {
            for (const float side : {1.0f, -1.0f}) {
                const glm::vec3 tried =
                    glm::angleAxis(glm::radians(side * k), glm::vec3(0, 1, 0)) * kEast;
                EXPECT_FALSE(walker.PathCheck(tried)) << side * k;
            }
        }
    }
    {
        // In the middle of a 12 m stub with the way ahead pointing off it to the side, nothing
        // 5 m away passes but the way back.
        OutdoorAI& walker = Place({0.0f, kWalkTop, 40.0f}, {0.0f, 0.0f, 1.0f});
        Frames(1);
        const glm::vec3 north{0.0f, 0.0f, 1.0f};
        walker.currentDirection = north;
        walker.pathCheckDistance = 7.0f;
        walker.FindNewDirection();
        EXPECT_LT(glm::distance(walker.currentDirection, -north), 1e-4f);
    }
}

// Two sidewalks meeting at a kerb 0.3 m high, joined by a link across it: the
// pedestrian goes over it on a straight line at its agent's speed, turning to face its way,
// and walks on beyond.
TEST_F(OutdoorAITest, ALinkIsCrossedInAStraightLineAtTheAgentsSpeed) {
    Walk("Low", {-5.0f, 0.0f}, {10.0f, 3.0f});
    Walk("High", {5.0f, 0.0f}, {10.0f, 3.0f}, 0.45f);
    const glm::vec3 start{-0.75f, kWalkTop, 0.0f};
    const glm::vec3 end{0.75f, 0.45f, 0.0f};
    Link(start, end);
    BuildMesh();
    OutdoorAI& walker = Place({-6.0f, kWalkTop, 0.0f}, kEast);
    walker.currentDirection = kEast;
    std::vector<glm::vec3> onLink;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        Frames(1);
        if (walker.agent->IsOnOffMeshLink()) onLink.push_back(walker.GetTransform().Position());
        if (!onLink.empty() && !walker.agent->IsOnOffMeshLink()) break;
    }
    ASSERT_GE(onLink.size(), 10u);
    const glm::vec3 from = onLink.front();
    const glm::vec3 way = glm::normalize(end - from);
    for (std::size_t i = 1; i < onLink.size(); ++i) {
        const glm::vec3 offset = onLink[i] - from;
        EXPECT_LT(glm::length(offset - way * glm::dot(offset, way)), 0.01f) << "on the line";
        const float step = glm::distance(onLink[i], onLink[i - 1]);
        // The last step only reaches the end.
        if (i + 1 < onLink.size()) {
            EXPECT_NEAR(step, walker.moveSpeed * kDelta, 0.01f);
        } else {
            EXPECT_LE(step, walker.moveSpeed * kDelta + 0.01f);
        }
    }
    EXPECT_NEAR(glm::distance(onLink.back(), end), 0.0f, walker.moveSpeed * kDelta + 0.01f);
    EXPECT_GT(walker.GetTransform().Forward().x, 0.9f);
    Seconds(2.0f);
    EXPECT_GT(walker.GetTransform().Position().x, end.x + 2.0f) << "walks on beyond";
    EXPECT_NEAR(walker.GetTransform().Position().y, 0.45f, 0.05f);
}

TEST_F(OutdoorAITest, OnlyTheModelsOfItsGenderAreWornAndThePlayerIsSeenThroughWalls) {
    Walk("Walk", {0.0f, 0.0f}, {60.0f, 3.0f});
    BuildMesh();
    for (const bool boy : {true, false}) {
        engine::SceneObject& object = engine.Instantiate(Pedestrian(), nullptr);
        auto& walker = *object.GetComponent<OutdoorAI>();
        walker.isGenderRendomize = false;
        walker.isBoy = boy;
        walker.boysModelTemplates = {
            engine::Template("Him", [](engine::SceneObject& root) { Model().Build(root); })};
        walker.girlsModelTemplates = {
            engine::Template("Her", [](engine::SceneObject& root) { Model().Build(root); })};
        Frames(1);
        ASSERT_TRUE(walker.anim);
        EXPECT_EQ(walker.anim->Owner().Name(), boy ? "Him" : "Her");
    }
    OutdoorAI& looker = Place({0.0f, kWalkTop, 0.0f}, kEast);
    engine::SceneObject& player = Player();
    player.GetTransform().SetPosition({6.0f, 1.2f, 0.0f});
    Box("Wall", {3.0f, 1.5f, 0.0f}, {0.3f, 3.0f, 3.0f});
    Frames(1);
    EXPECT_TRUE(looker.IsPlayerVisible(8.0f));
    EXPECT_FALSE(looker.IsPlayerVisible(4.0f));
}

}  // namespace
}  // namespace game::test
