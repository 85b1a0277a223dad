#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CharacterCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

// Writes "enter <other>" / "leave <other>" for every notice its object receives.
class NoticeLog : public Component {
public:
    // Kept in order of arrival, so comparing the whole list also catches repeated or swapped
    // notices.
    std::vector<std::string> lines;

    void OnTriggerEnter(Collider& other) override {
        lines.push_back("enter " + other.Owner().Name());
    }
    void OnTriggerLeave(Collider& other) override {
        lines.push_back("leave " + other.Owner().Name());
    }
};

using Lines = std::vector<std::string>;

// A trigger zone two metres wide at the origin, and a kinematic crate that moves through it.
class TriggerTest : public PhysicsFixture {
protected:
    void SetUp() override { Build(); }

    // Separate from SetUp so that a test which destroys the objects can make a new pair with empty
    // logs.
    void Build() {
        zone = &Box("zone", {0, 0, 0}, glm::vec3(2.0f));
        zone->SetIsTrigger(true);
        zoneLog = &zone->Owner().AddComponent<NoticeLog>();
        crate = &Box("crate", {-5, 0, 0}, glm::vec3(0.5f));
        // The body matters: colliders without one overlap the zone in a later test and cause no
        // notices.
        crate->Owner().AddComponent<RigidBody>().SetKinematic(true);
        crateLog = &crate->Owner().AddComponent<NoticeLog>();
    }

    void MoveCrateTo(const glm::vec3& position) {
        crate->GetTransform().SetPosition(position);
        Frames(1);
    }

    BoxCollider* zone = nullptr;
    BoxCollider* crate = nullptr;
    NoticeLog* zoneLog = nullptr;
    NoticeLog* crateLog = nullptr;
};

TEST_F(TriggerTest, EnterAndLeaveOnceEachWhilePassingThrough) {
    std::vector<float> noticeAt;
    for (int i = 0; i <= 40; ++i) {
        // Runs from -5.1 to 4.9. The odd start keeps the crate from landing exactly on the edges
        // at -1.25 and 1.25, where touching would be a matter of rounding.
        const float x = -5.1f + 0.25f * static_cast<float>(i);
        MoveCrateTo({x, 0, 0});
        // Adds at most one position per step, so an enter and a leave in the same frame would not
        // pass as two separate moments.
        if (zoneLog->lines.size() > noticeAt.size()) noticeAt.push_back(x);
    }
    EXPECT_EQ(zoneLog->lines, (Lines{"enter crate", "leave crate"}));
    EXPECT_EQ(crateLog->lines, (Lines{"enter zone", "leave zone"}));
    // Each in the frame of the first step with the shapes apart or overlapping (edges meet at
    // 1.25 from the centre).
    ASSERT_EQ(noticeAt.size(), 2u);
    // At -1.35 the shapes are still apart and at -1.1 they overlap; on the way out 1.15 still
    // overlaps and 1.4 is the first step apart.
    EXPECT_NEAR(noticeAt[0], -1.1f, 1e-4f);
    EXPECT_NEAR(noticeAt[1], 1.4f, 1e-4f);
}

TEST_F(TriggerTest, OverlappingBoundingBoxesAreNoTouch) {
    // A plank turned 45 degrees near the zone's corner: its bounding box reaches into the zone
    // long before the plank does.
    crate->GetTransform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    // Scales the 0.5 crate to a plank of 2 by 0.5 by 0.02.
    crate->GetTransform().SetLocalScale({4.0f, 1.0f, 0.04f});
    // The plank lies across the diagonal, about 1.84 from the origin, while the zone's corner is
    // at about 1.41. Its bounding box still reaches in to about x = 0.59. At 0.9 the distance is
    // about 1.27, so the plank itself cuts the corner.
    MoveCrateTo({1.3f, 0.0f, 1.3f});
    EXPECT_TRUE(zoneLog->lines.empty());
    MoveCrateTo({0.9f, 0.0f, 0.9f});
    EXPECT_EQ(zoneLog->lines, (Lines{"enter crate"}));
}

TEST_F(TriggerTest, LeaveIsSentWhenASideGoesAwayWhileTouching) {
    enum class Away { DisableCrateCollider, DeactivateCrate, DestroyCrate, DisableZoneCollider };
    struct Case {
        Away away;
        Lines zone;
        Lines crate;
    };
    const Lines both = {"enter crate", "leave crate"};
    // The zone's object stays active in all four cases, so its log is the same each time; only the
    // crate's differs. Disabling a collider leaves its object, and so its log, active.
    const std::vector<Case> cases = {
        // The side whose object stays active hears the leave; an object going away does not.
        {Away::DisableCrateCollider, both, {"enter zone", "leave zone"}},
        {Away::DeactivateCrate, both, {"enter zone"}},
        {Away::DestroyCrate, both, {"enter zone"}},
        {Away::DisableZoneCollider, both, {"enter zone", "leave zone"}},
    };
    for (const Case& c : cases) {
        // Start each case in contact, so that the enter is logged before one side goes away.
        MoveCrateTo({0, 0, 0});
        switch (c.away) {
            case Away::DisableCrateCollider:
                crate->SetEnabled(false);
                break;
            case Away::DeactivateCrate:
                crate->Owner().SetActive(false);
                break;
            case Away::DestroyCrate:
                engine.Destroy(crate->Owner());
                break;
            case Away::DisableZoneCollider:
                zone->SetEnabled(false);
                break;
        }
        // More than one frame, so that a leave sent again later would show up as an extra line.
        Frames(3);
        EXPECT_EQ(zoneLog->lines, c.zone) << static_cast<int>(c.away);
        // After DestroyCrate the crate and its log are gone, so neither may be read here or
        // destroyed again below.
        if (c.away != Away::DestroyCrate) {
            EXPECT_EQ(crateLog->lines, c.crate) << static_cast<int>(c.away);
        }
        engine.Destroy(zone->Owner());
        if (c.away != Away::DestroyCrate) engine.Destroy(crate->Owner());
        // Let the old pair go before Build puts a new one under the same names.
        Frames(1);
        Build();
    }
}

TEST_F(TriggerTest, CollidersThatOnlyFollowTheirTransformsMakeNoNotices) {
    // The wall covers x from 0 to 1, fully inside the zone's width, but neither of the two has a
    // body.
    Box("wall", {0.5f, 0, 0}, glm::vec3(1.0f));
    Frames(3);
    EXPECT_TRUE(zoneLog->lines.empty());
}

TEST_F(TriggerTest, ATriggerIgnoresItsOwnHierarchy) {
    zone->GetTransform().SetParent(&crate->GetTransform(), false);  // the crate carries it
    MoveCrateTo({0, 0, 0});
    Frames(2);
    EXPECT_TRUE(zoneLog->lines.empty());
    EXPECT_TRUE(crateLog->lines.empty());
}

TEST_F(TriggerTest, ABodyAsleepInAZoneStaysInItUntilTheZoneMovesAway) {
    Floor();
    zone->GetTransform().SetPosition({0, 1, 0});
    BoxCollider& ball = Box("ball", {0, 6, 0}, glm::vec3(0.5f));
    RigidBody& body = ball.Owner().AddComponent<RigidBody>();
    Frames(30);
    EXPECT_TRUE(zoneLog->lines.empty());
    Frames(40);  // falling through the zone's top
    EXPECT_EQ(zoneLog->lines, (Lines{"enter ball"}));
    Frames(300);  // on the floor inside the zone, asleep
    ASSERT_TRUE(body.IsSleeping());
    EXPECT_EQ(zoneLog->lines, (Lines{"enter ball"}));
    // The zone moves, the ball does not: the zone's own move ends and starts the touch.
    zone->GetTransform().SetPosition({10, 1, 0});
    Frames(1);
    EXPECT_EQ(zoneLog->lines, (Lines{"enter ball", "leave ball"}));
    zone->GetTransform().SetPosition({0, 1, 0});
    Frames(1);
    EXPECT_EQ(zoneLog->lines, (Lines{"enter ball", "leave ball", "enter ball"}));
}

TEST_F(TriggerTest, ATriggerABodyCarriesMeetsSolidCollidersEitherWayRound) {
    // The crate's zone of its own goes with it; a wall stands where the crate stops.
    BoxCollider& sensor = crate->Owner().AddComponent<BoxCollider>();
    sensor.SetIsTrigger(true);
    sensor.SetSize(glm::vec3(1.5f));
    BoxCollider& wall = Box("wall", {-5, 0, 2}, glm::vec3(1.0f));
    NoticeLog& wallLog = wall.Owner().AddComponent<NoticeLog>();
    Frames(2);
    EXPECT_TRUE(wallLog.lines.empty());
    MoveCrateTo({-5, 0, 0.9f});
    EXPECT_EQ(wallLog.lines, (Lines{"enter crate"}));
    // The wall moves by hand while the crate stands still.
    wall.GetTransform().SetPosition({-5, 0, 4});
    Frames(1);
    EXPECT_EQ(wallLog.lines, (Lines{"enter crate", "leave crate"}));
    wall.GetTransform().SetPosition({-5, 0, 2});
    Frames(1);
    EXPECT_EQ(wallLog.lines, (Lines{"enter crate", "leave crate", "enter crate"}));
}

// Moves its character once, in its first frame.
class Runner : public Component {
public:
    glm::vec3 motion{0.0f};

protected:
    void OnFrame() override {
        if (motion == glm::vec3(0.0f)) return;
        GetComponent<CharacterCollider>()->Move(motion);
        // Zero marks the move as done, so later frames leave the character where it is.
        motion = glm::vec3(0.0f);
    }
};

TEST_F(TriggerTest, ACharacterRunningThroughInOneMoveCounts) {
    // Makes the zone 0.1 m thick along x. The 6 m move starts at -3 and ends at 3, clear of it
    // both times, so comparing only the two end positions would find no contact.
    zone->GetTransform().SetLocalScale({0.05f, 1.0f, 1.0f});
    SceneObject& player = Make("player", {-3, 0, 0});
    player.AddComponent<CharacterCollider>();
    NoticeLog& playerLog = player.AddComponent<NoticeLog>();
    player.AddComponent<Runner>().motion = {6, 0, 0};
    Frames(3);
    // The full distance is covered, so the trigger reports the character without blocking it.
    EXPECT_NEAR(player.GetTransform().Position().x, 3.0f, 1e-4f);
    EXPECT_EQ(zoneLog->lines, (Lines{"enter player", "leave player"}));
    EXPECT_EQ(playerLog.lines, (Lines{"enter zone", "leave zone"}));
}

}  // namespace
}  // namespace engine
