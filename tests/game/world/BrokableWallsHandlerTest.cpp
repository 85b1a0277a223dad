/*
 * Hits a breakable board and follows it through simulated time until it is whole again. OnHit
 * swaps the intact collider for the loose pieces, gravity pulls these down, and a reset due twenty
 * seconds after the hit returns them to their places. The fixture records each piece's local pose
 * while building the board, and ExpectPiecesInPlace compares against that record. Time passes only
 * through Seconds, so the tests can stop just before and just after a reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/world/BrokableWallsHandler.h"
#include "tests/game/world/WorldFixture.h"

namespace game::test {
namespace {

// A board two metres up, 3 m beside the player: one solid collider for the intact board and two
// loose pieces held in place (kinematic, colliders off) until it is hit. Time runs in steps of
// a twentieth of a second.
class BrokableWallsHandlerTest : public WorldFixture {
protected:
    static constexpr float kStep = 0.05f;

    // The handler is added before its pieces exist, so the batch stays open until both part lists
    // are filled and the board is complete. The two lists run in parallel: index i is the collider
    // and the body of the same piece, which Piece and ExpectBroken rely on.
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Scene& scene = engine.Scenes().ActiveScene();
        engine.GetLifecycle().BeginBatch();
        engine::SceneObject& root = scene.CreateObject("Board");
        root.GetTransform().SetPosition({3.0f, 2.0f, 0.0f});
        auto& whole = root.AddComponent<engine::BoxCollider>();
        whole.SetSize({1.0f, 1.0f, 0.1f});
        board = &root.AddComponent<BrokableWallsHandler>();
        board->mainCollider = &whole;
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& piece =
                scene.CreateObject("piece" + std::to_string(i), &root.GetTransform());
            // Each piece gets its own pose, 0.25 m up turned 10 degrees and 0.25 m down turned 20
            // degrees, so a reset that mixed the pieces up or ignored rotation would be noticed.
            piece.GetTransform().SetLocalPosition({0.0f, i == 0 ? 0.25f : -0.25f, 0.0f});
            piece.GetTransform().SetLocalRotation(
                glm::angleAxis(glm::radians(10.0f * (i + 1)), glm::vec3(0, 0, 1)));
            auto& collider = piece.AddComponent<engine::BoxCollider>();
            collider.SetSize({1.0f, 0.5f, 0.1f});
            collider.SetEnabled(false);
            auto& body = piece.AddComponent<engine::RigidBody>();
            body.SetKinematic(true);
            body.SetUseGravity(false);
            board->breakedPartsCol.emplace_back(&collider);
            board->breakedPartsRigi.emplace_back(&body);
            restPositions.push_back(piece.GetTransform().LocalPosition());
            restRotations.push_back(piece.GetTransform().LocalRotation());
        }
        engine.GetLifecycle().EndBatch();
    }

    // Adding a half before the cast rounds to the nearest frame count. 9.9 / 0.05 may come out
    // just under 198 in floating point, and plain truncation would then lose a frame.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) engine.RunFrame(kStep);
    }

    [[nodiscard]] engine::Transform& Piece(int i) const {
        return board->breakedPartsRigi[i]->GetTransform();
    }

    // Intact and broken are exact opposites in each part: either the main collider is on and the
    // pieces are kinematic without gravity, or the other way round.
    void ExpectBroken(bool broken) {
        EXPECT_EQ(board->IsBreaked(), broken);
        EXPECT_EQ(board->mainCollider->Enabled(), !broken);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(testing::Message() << "piece " << i);
            EXPECT_EQ(board->breakedPartsCol[i]->Enabled(), broken);
            EXPECT_EQ(board->breakedPartsRigi[i]->IsKinematic(), !broken);
            EXPECT_EQ(board->breakedPartsRigi[i]->UseGravity(), broken);
        }
    }

    void ExpectPiecesInPlace() {
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(testing::Message() << "piece " << i);
            EXPECT_LT(glm::distance(Piece(i).LocalPosition(), restPositions[i]), 1e-5f);
            // Same rotation: the quaternions' dot product is ±1.
            EXPECT_NEAR(std::abs(glm::dot(Piece(i).LocalRotation(), restRotations[i])), 1.0f,
                        1e-5f);
        }
    }

    BrokableWallsHandler* board = nullptr;
    std::vector<glm::vec3> restPositions;
    std::vector<glm::quat> restRotations;
};

// Counted from the first hit, the second comes at 10 s. The board is still broken at 19.9 s and
// whole at 20.1 s, so a second hit does not postpone the first reset.
TEST_F(BrokableWallsHandlerTest, EachHitBreaksTheBoardAndPutsItBackTwentySecondsLater) {
    engine::LogCapture log;
    board->OnHit();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Target has been hit!"));
    ExpectBroken(true);
    Seconds(10.0f);
    // The pieces have fallen under gravity.
    EXPECT_LT(Piece(0).Position().y, 1.0f);

    board->OnHit();
    Seconds(9.9f);
    ExpectBroken(true);
    Seconds(0.2f);
    ExpectBroken(false);
    ExpectPiecesInPlace();

    // The second hit's reset still comes, ten seconds on.
    Piece(0).SetLocalPosition({0.5f, 0.0f, 0.0f});
    // This reaches 29.8 s, just short of the second reset at 30 s. The piece is kinematic again,
    // so it stays exactly where it was put and can be compared without a tolerance. The next 0.4 s
    // leads past the reset.
    Seconds(9.7f);
    EXPECT_EQ(Piece(0).LocalPosition(), glm::vec3(0.5f, 0.0f, 0.0f));
    Seconds(0.4f);
    ExpectBroken(false);
    ExpectPiecesInPlace();
}

}  // namespace
}  // namespace game::test
