/*
 * Exercises the Animator on a small door model: parameters, triggers, transitions, blended poses,
 * notices, layer weights, rebinding and hand goals. DoorController describes the states and
 * motions, the fixture puts an Animator using it on a door with a leaf and a handle, and the tests
 * set parameters, run frames and then read transforms, state names or the journal. A parameter
 * change moves the state machine when a frame evaluates it, so the frame counts matter: a
 * triggered state is entered at its start in one frame and its motion advances from the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// At 60 frames a second a one-second swing takes 60 frames and the half-second close 30; tests
// often add one frame to enter the state and a spare one for rounding.
constexpr float kDelta = 1.0f / 60.0f;

// A door: "in" and "out" swing the leaf one way or the other over a second, "defaultAnim"
// swings it back from wherever it is. A second layer pulses the handle's scale.
std::shared_ptr<AnimatorController> DoorController() {
    auto controller = std::make_shared<AnimatorController>("Door");
    controller->AddParameter("in", AnimatorParameterType::Trigger);
    controller->AddParameter("out", AnimatorParameterType::Trigger);
    controller->AddParameter("defaultAnim", AnimatorParameterType::Trigger);
    controller->AddParameter("Walk", AnimatorParameterType::Bool);
    controller->AddParameter("Speed", AnimatorParameterType::Float, 0.5);
    controller->AddParameter("Level", AnimatorParameterType::Int, 2);
    const auto swing = [](float yaw) {
        return AnimatorMotion{.target = "Leaf", .to = {0.0f, yaw, 0.0f}};
    };
    const int base = controller->AddLayer("Base");
    controller->AddState(base, {.name = "Closed"});
    controller->AddState(base, {.name = "OpenIn", .motions = {swing(90.0f)}});
    controller->AddState(base, {.name = "OpenOut", .motions = {swing(-90.0f)}});
    // Starting from the current angle lets one state close the door from 90 as well as from -90,
    // and also when a swing is cut short.
    controller->AddState(
        base,
        {.name = "Closing",
         .motions = {
             {.target = "Leaf", .fromCurrent = true, .duration = 0.5f, .ease = Ease::InOut}}});
    const auto trigger = [](const char* name) {
        return std::vector{AnimatorCondition::Trigger(name)};
    };
    // Added ahead of the "out" transition, so this one wins when both triggers are set for the
    // same frame.
    controller->AddTransition(base,
                              {.from = "Closed", .to = "OpenIn", .conditions = trigger("in")});
    controller->AddTransition(base,
                              {.from = "Closed", .to = "OpenOut", .conditions = trigger("out")});
    // With no source state given, this can be taken out of OpenIn, OpenOut or Closed alike.
    controller->AddTransition(base, {.to = "Closing", .conditions = trigger("defaultAnim")});
    // No trigger is involved: once Closing has played to its end, normalized time 1, the layer
    // returns to Closed.
    controller->AddTransition(base, {.from = "Closing", .to = "Closed", .exitTime = 1.0f});
    const int pulse = controller->AddLayer("Pulse", 0.0f);
    // The motion starts at the handle's rest position (0, 1, 0) and shifts x to 2, so the layer's
    // weight can be read off x.
    controller->AddState(pulse, {.name = "Pulse",
                                 .motions = {{.target = "Handle",
                                              .property = MotionProperty::Position,
                                              .from = {0.0f, 1.0f, 0.0f},
                                              .to = {2.0f, 1.0f, 0.0f}}}});
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        door = &engine.Scenes().ActiveScene().CreateObject("Door");
        Scene& scene = engine.Scenes().ActiveScene();
        leaf = &scene.CreateObject("Leaf", &door->GetTransform());
        handle = &scene.CreateObject("Handle", &door->GetTransform());
        // Set before the Animator is added, so this is the rest pose that Rebind has to bring
        // back.
        handle->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        animator = &door->AddComponent<Animator>(controller);
        animator->stateEntered.Add(
            [this](int layer, const std::string& state) { Note("enter", layer, state); });
        animator->stateLeft.Add(
            [this](int layer, const std::string& state) { Note("leave", layer, state); });
    }

    void Note(const char* what, int layer, const std::string& state) {
        journal.push_back(std::string(what) + " " + std::to_string(layer) + ":" + state);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kDelta);
    }
    // Euler angles read back in the range 0 to 360, so a leaf turned to -90 arrives as 270 and
    // becomes 270 - 360 = -90, while 90 passes unchanged.
    float LeafYaw() const {
        float yaw = leaf->GetTransform().LocalEulerAngles().y;
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    }

    // Members are destroyed in reverse order, so the engine goes before the journal that the
    // animator's listeners write to. Keep the journal declared above the engine.
    std::shared_ptr<AnimatorController> controller = DoorController();
    std::vector<std::string> journal;
    Engine engine;
    SceneObject* door = nullptr;
    SceneObject* leaf = nullptr;
    SceneObject* handle = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersKeepTheirKindAndRefuseOthers) {
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
    EXPECT_EQ(animator->GetInteger("Level"), 2);
    animator->SetBool("Walk", true);
    animator->SetFloat("Speed", 1.25f);
    animator->SetInteger("Level", 7);
    EXPECT_TRUE(animator->GetBool("Walk"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.25f);
    EXPECT_EQ(animator->GetInteger("Level"), 7);

    LogCapture log;
    // A zero that got through would turn Walk off, so Walk still being true below shows that the
    // call had no effect.
    animator->SetFloat("Walk", 0.0f);    // wrong kind
    animator->SetBool("Missing", true);  // unknown
    EXPECT_TRUE(animator->GetBool("Walk"));
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Walk' is a bool, not a float"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no parameter 'Missing'"));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
    Frames(1);
    // "defaultAnim" leads out of every state but Closing; from Closed it fires at once.
    animator->SetTrigger("in");
    // Only the trigger of the transition that is taken gets cleared, so "out" is still pending
    // after the frame.
    animator->SetTrigger("out");
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "OpenIn");
    EXPECT_FALSE(animator->GetBool("in"));
    // "out" has no way out of OpenIn, so it waits.
    Frames(3);
    EXPECT_TRUE(animator->GetBool("out"));
    animator->ResetTrigger("out");
    EXPECT_FALSE(animator->GetBool("out"));

    animator->SetTrigger("defaultAnim");
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Closing");
    EXPECT_FALSE(animator->GetBool("defaultAnim"));
}

TEST_F(AnimatorTest, TransitionsFollowConditions) {
    struct Case {
        AnimatorCondition condition;
        void (*set)(Animator&);
        bool fires;
    };
    // Speed starts at 0.5 and Level at 2, so the rows with an empty setter test those defaults.
    // Greater is strict: 1.5 against 1.0 fires, 1.0 against 1.0 does not.
    const Case cases[] = {
        {AnimatorCondition::IsTrue("Walk"), [](Animator& a) { a.SetBool("Walk", true); }, true},
        {AnimatorCondition::IsTrue("Walk"), [](Animator&) {}, false},
        {AnimatorCondition::IsFalse("Walk"), [](Animator&) {}, true},
        {AnimatorCondition::Greater("Speed", 1.0), [](Animator& a) { a.SetFloat("Speed", 1.5f); },
         true},
        {AnimatorCondition::Greater("Speed", 1.0), [](Animator& a) { a.SetFloat("Speed", 1.0f); },
         false},
        {AnimatorCondition::Less("Speed", 0.1), [](Animator& a) { a.SetFloat("Speed", 0.0f); },
         true},
        {AnimatorCondition::Equals("Level", 3), [](Animator& a) { a.SetInteger("Level", 3); },
         true},
        {AnimatorCondition::Equals("Level", 3), [](Animator& a) { a.SetInteger("Level", 4); },
         false},
        {AnimatorCondition::NotEquals("Level", 2), [](Animator&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition.parameter + " mode " +
                     std::to_string(static_cast<int>(c.condition.mode)));
        auto local = std::make_shared<AnimatorController>();
        local->AddParameter("Walk", AnimatorParameterType::Bool);
        local->AddParameter("Speed", AnimatorParameterType::Float, 0.5);
        local->AddParameter("Level", AnimatorParameterType::Int, 2);
        local->AddLayer("Base");
        local->AddState(0, {.name = "Idle"});
        local->AddState(0, {.name = "Moved"});
        ASSERT_TRUE(
            local->AddTransition(0, {.from = "Idle", .to = "Moved", .conditions = {c.condition}}));
        // The setter has to follow SetController, since the parameters it changes are those of the
        // new controller, starting from their defaults. The single frame then has to be enough to
        // start in Idle and take the transition.
        animator->SetController(local);
        c.set(*animator);
        Frames(1);
        EXPECT_EQ(animator->IsInState("Moved"), c.fires);
    }
}

TEST_F(AnimatorTest, FaultyDescriptionsAreRefused) {
    LogCapture log;
    AnimatorController faulty("Faulty");
    faulty.AddParameter("Walk", AnimatorParameterType::Bool);
    EXPECT_FALSE(faulty.AddParameter("Walk", AnimatorParameterType::Float));
    const int base = faulty.AddLayer("Base");
    EXPECT_TRUE(faulty.AddState(base, {.name = "Idle"}));
    EXPECT_FALSE(faulty.AddState(base, {.name = "Idle"}));
    EXPECT_FALSE(faulty.AddState(3, {.name = "Other"}));
    EXPECT_FALSE(faulty.AddState(base, {.name = "Bad", .motions = {{.duration = -1.0f}}}));
    // Each row breaks one rule: a target state that does not exist, a trigger condition on a bool,
    // an undeclared parameter, and neither a condition nor an exit time.
    const AnimatorTransition refused[] = {
        {.from = "Idle", .to = "Nowhere", .conditions = {AnimatorCondition::IsTrue("Walk")}},
        {.from = "Idle", .to = "Idle", .conditions = {AnimatorCondition::Trigger("Walk")}},
        {.from = "Idle", .to = "Idle", .conditions = {AnimatorCondition::IsTrue("Run")}},
        {.from = "Idle", .to = "Idle"},
    };
    for (const AnimatorTransition& transition : refused) {
        SCOPED_TRACE(transition.to);
        EXPECT_FALSE(faulty.AddTransition(base, transition));
    }
    EXPECT_TRUE(faulty.Layers()[0].transitions.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no condition and no exit time"));
}

TEST_F(AnimatorTest, DoorSwingsToItsPoseOverItsDurationAndBackFromEitherSide) {
    Frames(1);
    animator->SetTrigger("in");
    Frames(1);  // enters OpenIn at its start
    EXPECT_NEAR(LeafYaw(), 0.0f, 1e-3f);
    // 30 frames are half of the one-second swing, hence half of 90 degrees.
    Frames(30);
    EXPECT_NEAR(LeafYaw(), 45.0f, 0.5f);
    Frames(31);
    EXPECT_NEAR(LeafYaw(), 90.0f, 1e-3f);
    Frames(10);  // holds the end pose
    EXPECT_NEAR(LeafYaw(), 90.0f, 1e-3f);

    // Closing starts from the open pose and reaches the closed one after its half second.
    animator->SetTrigger("defaultAnim");
    Frames(1);
    EXPECT_NEAR(LeafYaw(), 90.0f, 1e-3f);
    // 30 frames play the half second, and the extra one lets the exit-time transition reach
    // Closed.
    Frames(31);
    EXPECT_NEAR(LeafYaw(), 0.0f, 1e-3f);
    EXPECT_EQ(animator->CurrentState(), "Closed");

    animator->SetTrigger("out");
    Frames(62);
    EXPECT_NEAR(LeafYaw(), -90.0f, 1e-3f);
    animator->SetTrigger("defaultAnim");
    // One frame enters Closing and 15 more make a quarter of a second, half its duration. The open
    // leaf reads back as 270, and blending that number straight down to 0 would pass 135 here
    // instead of 315.
    Frames(16);  // halfway through the close: the short way, not round through 180
    EXPECT_NEAR(LeafYaw(), -45.0f, 1.0f);
    Frames(16);
    EXPECT_NEAR(LeafYaw(), 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, AnimatorsSharingAControllerMoveOnTheirOwn) {
    SceneObject& other = engine.Scenes().ActiveScene().CreateObject("Door2");
    // A second object named Leaf: each animator must move the one below its own door, although
    // both use the same controller.
    SceneObject& otherLeaf =
        engine.Scenes().ActiveScene().CreateObject("Leaf", &other.GetTransform());
    Animator& second = other.AddComponent<Animator>(controller);
    Frames(1);
    second.SetTrigger("out");
    Frames(62);
    EXPECT_EQ(animator->CurrentState(), "Closed");
    EXPECT_NEAR(LeafYaw(), 0.0f, 1e-3f);
    EXPECT_EQ(second.CurrentState(), "OpenOut");
    EXPECT_NEAR(otherLeaf.GetTransform().LocalEulerAngles().y, 270.0f, 1e-2f);
}

TEST_F(AnimatorTest, EnterAndLeaveNoticesComeInOrder) {
    Frames(1);
    animator->SetTrigger("in");
    Frames(1);
    animator->Play("Closed");
    animator->Play("Closed");  // again: restarts it
    animator->SetTrigger("defaultAnim");
    Frames(1);  // from any state; Closing lasts half a second, so it stays
    animator->Rebind();
    Frames(1);
    // The number is the layer index. Pulse is entered although its weight is 0, and Rebind leaves
    // both layers before the next frame enters them again.
    const std::vector<std::string> expected = {
        "enter 0:Closed",  "enter 1:Pulse",    // first evaluation
        "leave 0:Closed",  "enter 0:OpenIn",   // trigger
        "leave 0:OpenIn",  "enter 0:Closed",   // Play
        "leave 0:Closed",  "enter 0:Closed",   // Play again
        "leave 0:Closed",  "enter 0:Closing",  // any-state trigger
        "leave 0:Closing", "leave 1:Pulse",    // Rebind
        "enter 0:Closed",  "enter 1:Pulse"};   // next evaluation
    EXPECT_EQ(journal, expected);
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStateToPlayOut) {
    Frames(1);
    animator->Play("Closing");
    // 29 frames fall just short of the 30 that Closing lasts. Two more pass the end without
    // resting on the exact boundary, where rounding in the summed steps would decide.
    Frames(29);
    EXPECT_EQ(animator->CurrentState(), "Closing");
    EXPECT_LT(animator->NormalizedTime(), 1.0f);
    Frames(2);
    EXPECT_EQ(animator->CurrentState(), "Closed");
}

TEST_F(AnimatorTest, LayerWeightBlendsOverTheRestPose) {
    const int pulse = animator->GetLayerIndex("Pulse");
    ASSERT_EQ(pulse, 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(pulse), 0.0f);
    // Long enough for Pulse to reach its end: a layer's time runs on at weight 0, which is why one
    // frame after a weight change can show the end position scaled by that weight.
    Frames(61);
    // Weight 0: the handle is not touched.
    EXPECT_EQ(handle->GetTransform().LocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f));

    animator->SetLayerWeight(pulse, 0.5f);
    Frames(1);
    // Rest x of 0 blended halfway towards the motion's 2 gives 1.
    EXPECT_NEAR(handle->GetTransform().LocalPosition().x, 1.0f, 1e-4f);
    animator->SetLayerWeight(pulse, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(pulse), 1.0f);
    Frames(1);
    EXPECT_NEAR(handle->GetTransform().LocalPosition().x, 2.0f, 1e-4f);
    // Other targets are left to the base layer.
    EXPECT_NEAR(LeafYaw(), 0.0f, 1e-3f);

    LogCapture log;
    animator->SetLayerWeight(5, 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no layer 5"));
}

TEST_F(AnimatorTest, RebindRestoresTheRestPoseAndDefaults) {
    animator->SetLayerWeight(1, 1.0f);
    animator->SetBool("Walk", true);
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
    Frames(1);
    animator->SetTrigger("in");
    Frames(40);
    ASSERT_GT(LeafYaw(), 30.0f);
    animator->Rebind();
    // No frame runs after Rebind, so the call itself must restore the pose, the values and the
    // state name.
    EXPECT_NEAR(LeafYaw(), 0.0f, 1e-3f);
    EXPECT_EQ(handle->GetTransform().LocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(animator->GetBool("Walk"));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_FLOAT_EQ(animator->IKGoal(AvatarIKGoal::LeftHand).positionWeight, 0.0f);
    EXPECT_EQ(animator->CurrentState(), "Closed");
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsStill) {
    Frames(1);
    animator->SetTrigger("in");
    // The trigger is set before the animator stops evaluating. It stays pending through the 30
    // frames and is acted on in the first frame after enabling.
    animator->SetEnabled(false);
    Frames(30);
    EXPECT_EQ(animator->CurrentState(), "Closed");
    EXPECT_TRUE(animator->GetBool("in"));
    animator->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "OpenIn");
}

TEST_F(AnimatorTest, IkPassSetsHandGoalsEachEvaluation) {
    SceneObject& target = engine.Scenes().ActiveScene().CreateObject("Target");
    target.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    int passes = 0;
    // The listener refers to this test's locals, so frames may run only while the test body is
    // active.
    animator->ikPass.Add([&] {
        ++passes;
        animator->SetIKPosition(AvatarIKGoal::RightHand, target.GetTransform().Position());
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 2.0f);
    });
    Frames(2);
    EXPECT_EQ(passes, 2);
    const IKGoalState& goal = animator->IKGoal(AvatarIKGoal::RightHand);
    EXPECT_EQ(goal.position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(goal.positionWeight, 1.0f);
    EXPECT_FLOAT_EQ(animator->IKGoal(AvatarIKGoal::LeftHand).positionWeight, 0.0f);
}

}  // namespace
}  // namespace engine
