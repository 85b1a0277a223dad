/*
 * Checks which object the player's aim focuses and the exact calls that object gets in return.
 * Tests place boxes carrying a Probe, turn the camera with Aim, call IntractingHandle themselves
 * and then compare the focus, hoverOnObject and the shared call log. The focus is held by the game
 * manager, so the use button acts on whatever the last handling left there. The trigger tests
 * switch the manager from the ray to volumes, which WalkTo makes the player enter and leave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "game/world/IInteractableDetails.h"
#include "tests/game/world/InteractionFixture.h"

namespace game::test {
namespace {

using Calls = std::vector<std::string>;

// An interactable that writes every call the aim makes on it, as "<name> <call>", into a log
// shared by all probes, so the order across objects shows.
class Probe : public ProwlmereZo::InteractableZo, public IInteractableDetails {
public:
    Probe(Calls& log, float reach, bool hover)
        : intrectionDistance(reach), isHover(hover), log_(log) {}

    float intrectionDistance;
    bool isHover;
    bool isUseTrigger = false;

    float IntrectionDistance() const override { return intrectionDistance; }
    void SetIntrectionDistance(float distance) override { intrectionDistance = distance; }
    bool IsUseTrigger() const override { return isUseTrigger; }
    void SetIsUseTrigger(bool useTrigger) override { isUseTrigger = useTrigger; }
    bool IsHover() const override { return isHover; }
    void SetIsHover(bool hover) override { isHover = hover; }

    void OnIntraction() override { Write("use"); }
    void OnHovering(bool isHovering) override { Write(isHovering ? "hover on" : "hover off"); }
    std::shared_ptr<const ItemDataScriptable> ItemData() const override { return nullptr; }
    void ShowDetails() override { Write("show"); }
    void HideDetails() override { Write("hide"); }

private:
    void Write(const std::string& call) { log_.push_back(Owner().Name() + " " + call); }

    Calls& log_;
};

class InteractableManagerTest : public InteractionFixture {
protected:
    // The distance is measured to the near face of the box, not its centre: Target puts a box for
    // 2.0 at z 2.5, which is why the tests aim at points with z 2.5.
    Probe& Interactable(const std::string& name, float distance, float reach, bool hover = true,
                        float sideways = 0.0f) {
        return Target(name, distance, sideways).AddComponent<Probe>(calls, reach, hover);
    }

    Calls calls;
};

TEST_F(InteractableManagerTest, FocusesOnlyWithinTheObjectsOwnReach) {
    struct Case {
        float distance;
        float reach;
        bool focused;
    };
    // Reach is inclusive, as 3.0 m against 3.0 shows. The last two cases have a reach of 20 and
    // still differ, 9.5 focused and 10.5 not, so a second limit between those distances ends the
    // aim regardless of the object's reach.
    for (const Case& c : {Case{3.0f, 3.0f, true}, Case{2.5f, 3.0f, true}, Case{4.0f, 3.0f, false},
                          Case{9.5f, 20.0f, true}, Case{10.5f, 20.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "hit at " << c.distance << " m, reach " << c.reach);
        Probe& probe = Interactable("box", c.distance, c.reach);
        manager->IntractingHandle();
        EXPECT_EQ(Focus(), c.focused ? &probe : nullptr);
        EXPECT_EQ(calls, c.focused ? (Calls{"box hover on", "box show"}) : Calls{});
        EXPECT_EQ(manager->hoverOnObject, c.focused);
        // Out of the way for the next case.
        manager->ResetIntractable();
        // The box must be gone before the next case, which stands on the same line of sight, and
        // the log is cleared after the frame so that nothing written during it counts.
        engine.Destroy(probe.Owner());
        Frame();
        calls.clear();
    }
}

TEST_F(InteractableManagerTest, AnObjectBeyondItsReachReleasesThePreviousFocus) {
    Probe& near = Interactable("near", 2.0f, 3.0f, true, -1.0f);
    Interactable("far", 4.0f, 3.0f, true, 1.0f);
    Aim({-1.0f, kEyeHeight, 2.5f});
    manager->IntractingHandle();
    ASSERT_EQ(Focus(), &near);

    Aim({1.0f, kEyeHeight, 4.5f});
    manager->IntractingHandle();
    EXPECT_EQ(Focus(), nullptr);
    EXPECT_FALSE(manager->hoverOnObject);
    EXPECT_EQ(calls, (Calls{"near hover on", "near show", "near hide", "near hover off"}));
}

TEST_F(InteractableManagerTest, HoverFeedbackComesOnOncePerFocus) {
    Probe& box = Interactable("box", 2.0f, 3.0f);
    for (int frame = 0; frame < 3; ++frame) manager->IntractingHandle();
    EXPECT_EQ(Focus(), &box);
    EXPECT_EQ(calls, (Calls{"box hover on", "box show"}));
}

TEST_F(InteractableManagerTest, AColliderWithoutAnInteractableChangesNothing) {
    Probe& box = Interactable("box", 2.0f, 3.0f, true, -1.0f);
    // Target puts the wall on the interaction layer but adds no Probe, so the aim meets something
    // it cannot focus. The old focus stays, unlike with the wall on the default layer in the next
    // test.
    Target("wall", 2.0f, 1.0f);
    Aim({-1.0f, kEyeHeight, 2.5f});
    manager->IntractingHandle();
    calls.clear();

    Aim({1.0f, kEyeHeight, 2.5f});
    manager->IntractingHandle();
    EXPECT_EQ(Focus(), &box);
    EXPECT_TRUE(manager->hoverOnObject);
    EXPECT_TRUE(calls.empty());
}

// Walls and cars stop the aim as well: turning from a window to a wall, or to a car's body out of
// reach, must not leave the window in focus for the next press of the use button.
TEST_F(InteractableManagerTest, AWallInTheWayLetsGoOfTheFocus) {
    manager->intrectionLayer |= 1u << engine::Layers::kDefault;
    Probe& window = Interactable("window", 2.0f, 3.0f, true, -1.0f);
    Target("wall", 2.0f, 1.0f).SetLayer(engine::Layers::kDefault);
    Aim({-1.0f, kEyeHeight, 2.5f});
    manager->IntractingHandle();
    ASSERT_EQ(Focus(), &window);

    Aim({1.0f, kEyeHeight, 2.5f});
    manager->IntractingHandle();
    EXPECT_EQ(Focus(), nullptr);
    EXPECT_FALSE(manager->hoverOnObject);
    EXPECT_EQ(calls, (Calls{"window hover on", "window show", "window hide", "window hover off"}));
    gameManager->OnIntrectionBtnPress();
    EXPECT_EQ(calls.back(), "window hover off") << "the use button reaches nothing";
}

TEST_F(InteractableManagerTest, MovingTheAimFromAToBSwitchesFeedbackInOneFrameOldFirst) {
    Interactable("A", 2.0f, 3.0f, true, -1.0f);
    Probe& b = Interactable("B", 2.0f, 3.0f, true, 1.0f);
    Aim({-1.0f, kEyeHeight, 2.5f});
    manager->IntractingHandle();

    Aim({1.0f, kEyeHeight, 2.5f});
    manager->IntractingHandle();
    EXPECT_EQ(Focus(), &b);
    EXPECT_TRUE(manager->hoverOnObject);
    // Switching writes hover off before hide, whereas losing the focus to nothing writes hide
    // before hover off, as in the tests above. Both orders are fixed by the expected logs.
    EXPECT_EQ(calls,
              (Calls{"A hover on", "A show", "A hover off", "A hide", "B hover on", "B show"}));
}

TEST_F(InteractableManagerTest, AnObjectWithoutHoverIsFocusedAndUsedButNeverHighlighted) {
    engine::LogCapture log;
    Probe& plain = Interactable("plain", 2.0f, 3.0f, false);
    manager->IntractingHandle();
    ASSERT_EQ(Focus(), &plain);
    EXPECT_FALSE(manager->hoverOnObject);

    gameManager->OnIntrectionBtnPress();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ButtonPress"));

    // Looks over the box: its top is at 2.1 m, and this aim is already at 5.6 m where the front
    // face stands, 2 m ahead.
    Aim({0.0f, kEyeHeight + 5.0f, 2.5f});
    manager->IntractingHandle();
    EXPECT_EQ(Focus(), nullptr);
    EXPECT_EQ(calls, (Calls{"plain use"}));

    gameManager->OnIntrectionBtnPress();
    EXPECT_EQ(calls, (Calls{"plain use"})) << "nothing in focus, nothing used";
}

// The focused object goes away while hoverOnObject is still true. The next object must get its
// feedback all the same, and the log shows no hide or hover off for the destroyed one.
TEST_F(InteractableManagerTest, ADestroyedFocusDoesNotKeepTheNextOneFromLightingUp) {
    Probe& first = Interactable("first", 2.0f, 3.0f);
    manager->IntractingHandle();
    ASSERT_TRUE(manager->hoverOnObject);
    engine.Destroy(first.Owner());
    Frame();

    Interactable("second", 2.0f, 3.0f);
    manager->IntractingHandle();
    EXPECT_EQ(calls, (Calls{"first hover on", "first show", "second hover on", "second show"}));
}

// The reset clears the focus and the hover flag without calling the object, so whoever resets has
// no hide or hover off to count on.
TEST_F(InteractableManagerTest, ResetForgetsTheFocusAndLeavesItsCardAlone) {
    Probe& box = Interactable("box", 2.0f, 3.0f);
    manager->IntractingHandle();
    manager->ResetIntractable();
    EXPECT_EQ(Focus(), nullptr);
    EXPECT_FALSE(manager->hoverOnObject);
    EXPECT_EQ(calls, (Calls{"box hover on", "box show"}));

    // Still aimed at: it is focused afresh and gets its feedback again.
    manager->IntractingHandle();
    EXPECT_EQ(Focus(), &box);
    EXPECT_EQ(calls, (Calls{"box hover on", "box show", "box hover on", "box show"}));
}

// A "TriggerUsable" volume two metres wide, ten metres to the player's left.
class TriggerModeTest : public InteractableManagerTest {
protected:
    void SetUp() override {
        InteractableManagerTest::SetUp();
        engine::SceneObject& volume = engine.Scenes().ActiveScene().CreateObject("bed");
        volume.SetTag("TriggerUsable");
        volume.GetTransform().SetPosition({-10.0f, 0.0f, 0.0f});
        auto& zone = volume.AddComponent<engine::BoxCollider>();
        zone.SetIsTrigger(true);
        zone.SetSize(glm::vec3(2.0f));
        bed = &volume.AddComponent<Probe>(calls, 3.0f, true);
    }

    // Sets the position directly and runs one frame, in which entering or leaving a volume is
    // noticed. Moving from x 0 to -10 lands in the middle of the volume, which spans x -11 to -9.
    void WalkTo(const glm::vec3& position) {
        player->GetTransform().SetPosition(position);
        Frame();
    }

    Probe* bed = nullptr;
};

// Focusing an object that uses triggers puts the manager in trigger mode. Leaving the volume ends
// the mode and drops the focus together, even though the focus here is not the volume's own
// object.
TEST_F(TriggerModeTest, AFocusThatUsesTriggersStopsTheRayUntilTheVolumeIsLeft) {
    Probe& sleep = Interactable("sleep", 2.0f, 3.0f, false);
    sleep.isUseTrigger = true;
    manager->IntractingHandle();
    ASSERT_EQ(Focus(), &sleep);
    EXPECT_TRUE(manager->isUseTrigger);

    // No ray: looking away keeps the focus.
    Aim({0.0f, kEyeHeight + 5.0f, 2.5f});
    manager->IntractingHandle();
    EXPECT_EQ(Focus(), &sleep);

    // Entering a volume keeps a focus that is there.
    WalkTo({-10.0f, 0.0f, 0.0f});
    EXPECT_EQ(Focus(), &sleep);

    WalkTo({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Focus(), nullptr);
    EXPECT_FALSE(manager->isUseTrigger);
    EXPECT_TRUE(calls.empty()) << "trigger handling never touches hover";

    Aim({0.0f, kEyeHeight, 2.5f});
    manager->IntractingHandle();
    EXPECT_EQ(Focus(), &sleep) << "the ray is cast again";
}

// The bed has hover on, yet the log holds just its use: a focus from a volume gives no highlight
// and no card.
TEST_F(TriggerModeTest, EnteringAVolumeWithNoFocusFocusesItsInteractable) {
    manager->isUseTrigger = true;
    WalkTo({-10.0f, 0.0f, 0.0f});
    EXPECT_EQ(Focus(), bed);
    gameManager->OnIntrectionBtnPress();
    EXPECT_EQ(calls, (Calls{"bed use"}));
}

TEST_F(TriggerModeTest, VolumesDoNothingInRayMode) {
    Probe& box = Interactable("box", 2.0f, 3.0f);
    manager->IntractingHandle();
    WalkTo({-10.0f, 0.0f, 0.0f});
    WalkTo({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Focus(), &box);
    EXPECT_FALSE(manager->isUseTrigger);
}

TEST_F(TriggerModeTest, OnlyVolumesTaggedTriggerUsableCount) {
    bed->Owner().SetTag("Untagged");
    manager->isUseTrigger = true;
    WalkTo({-10.0f, 0.0f, 0.0f});
    EXPECT_EQ(Focus(), nullptr);
    WalkTo({0.0f, 0.0f, 0.0f});
    // Leaving a tagged volume would have set this to false, so the tag counts on the way out as
    // well as on the way in.
    EXPECT_TRUE(manager->isUseTrigger);
}

}  // namespace
}  // namespace game::test
