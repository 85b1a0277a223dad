/*
 * Plays the lock-picking mini-game through a simulated pointer and keyboard and checks the angles,
 * the win, the use of picks and the closing of the panel. SetUp builds the panel, puts a stack of
 * two picks in the bag, starts an attempt and then fixes the sweet spot. The tests aim or hold the
 * key, step frames, and read the outcome from the transforms and the stack's quantity. Time is
 * counted in stepped frames, so turning speeds and the closing delay can be checked closely.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/frame/InventoryItem.h"
#include "game/items/PlayerInventory.h"
#include "game/minigames/LPLockpicking.h"
#include "tests/game/world/WorldFixture.h"

namespace game::test {
namespace {

// The mini-game on a bare panel (cylinder, pick and the pick's drawing; no animator, no sounds,
// no display), the mouse and the keyboard on a screen 1800 pixels wide, and two lock picks in the
// bag. An attempt is running with its sweet spot at 90 degrees.
class LPLockpickingTest : public WorldFixture {
protected:
    // The pick sweeps 180 degrees over the width, so ten pixels make one degree.
    static constexpr float kWidth = 1800.0f;

    void SetUp() override {
        WorldFixture::SetUp();
        screen.SetSize(static_cast<int>(kWidth), 1000);
        engine.Systems().Add(screen);
        pointer.Attach(engine);
        keyboard.Attach(engine);

        engine::Scene& scene = engine.Scenes().ActiveScene();
        panel = &scene.CreateObject("lpLockpicking");
        panel->AddComponent<engine::RectTransform>();
        lock = &panel->AddComponent<LPLockpicking>();
        lock->cylinder = &Child("cylinder").AddComponent<engine::RectTransform>();
        engine::SceneObject& pick = Child("lockpick");
        lock->lockpick = &pick.AddComponent<engine::RectTransform>();
        engine::SceneObject& model = scene.CreateObject("lockpickOrignalObj", &pick.GetTransform());
        lock->lockpickOrignalObj = &model;

        // Two picks, so that one can be used up while the record stays in the bag. The bag keeps
        // this same record, which lets the tests read the remaining number from it.
        lockPick = std::make_shared<InventoryItem>("SimpleLockPick", 2, 0.4f, 20, true, true,
                                                   ItemType::toolType);
        ASSERT_TRUE(Bag().AddItem(lockPick));
        // The pointer is centred first, so the pick stands at 90 degrees when the attempt begins.
        Aim(kWidth / 2.0f);
        lock->Activate(lockPick);
        // Set after Activate, so the tests do not depend on the spot the attempt started with.
        lock->sweetspotAngle = 90.0f;
    }

    void TearDown() override {
        // The devices are members of this class and are destroyed before the base class's members,
        // so they let go of the engine first. In the test without a keyboard this is the second
        // Detach.
        keyboard.Detach();
        pointer.Detach();
        WorldFixture::TearDown();
    }

    engine::SceneObject& Child(const char* name) {
        return engine.Scenes().ActiveScene().CreateObject(name, &panel->GetTransform());
    }
    void Aim(float x) { pointer.SetPosition(x, 500.0f); }
    void HoldKey(bool down) { keyboard.SetKey("a", down); }
    // Rounds because the quotient of two floats can land just below a whole number, and truncating
    // would then lose a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kDelta))); }

    // Signed, so a cylinder shaking just below rest reads as a small negative angle.
    [[nodiscard]] float CylinderAngle() const {
        // Euler angles read from 0 to 360, so 359 becomes -1. An angle past 180 also turns
        // negative: 330 reads as -30.
        const float angle = lock->cylinder->GetTransform().LocalEulerAngles().z;
        return angle > 180.0f ? angle - 360.0f : angle;
    }
    [[nodiscard]] float PickAngle() const {
        return lock->lockpick->GetTransform().LocalEulerAngles().z;
    }
    [[nodiscard]] glm::vec3 ModelOffset() const {
        return lock->lockpickOrignalObj->GetTransform().LocalPosition();
    }
    [[nodiscard]] bool PanelShown() const { return panel->ActiveSelf(); }

    engine::Screen screen;
    engine::Pointer pointer;
    engine::Keyboard keyboard;
    engine::SceneObject* panel = nullptr;
    LPLockpicking* lock = nullptr;
    std::shared_ptr<InventoryItem> lockPick;
};

TEST_F(LPLockpickingTest, ThePointerSweepsThePickShortOfBothEnds) {
    // The angle is clamped, not rescaled: 0 gives 1.8 and the full width 178.2, yet 450 of 1800
    // pixels still gives exactly 45. Positions off the screen stop at the same ends.
    const struct {
        float x;
        float angle;
    } cases[] = {{0.0f, 1.8f},     {-300.0f, 1.8f},           {kWidth / 2.0f, 90.0f},
                 {kWidth, 178.2f}, {kWidth + 500.0f, 178.2f}, {kWidth / 4.0f, 45.0f}};
    for (const auto& c : cases) {
        Aim(c.x);
        Frames(1);
        EXPECT_NEAR(PickAngle(), c.angle, 1e-3f) << "pointer at " << c.x;
    }
}

TEST_F(LPLockpickingTest, TheSweetSpotEdgeIsStrict) {
    // The pick stays at 90 degrees; the spot moves around it.
    const struct {
        // The spot reaches 20 degrees to each side without including the edge: 70 and 110 lie
        // exactly 20 from the pick and miss, 71 and 109 lie 19 away and hit.
        float spot;
        bool inside;
    } cases[] = {{70.0f, false}, {71.0f, true},   {90.0f, true},
                 {109.0f, true}, {110.0f, false}, {0.0f, false}};
    for (const auto& c : cases) {
        lock->sweetspotAngle = c.spot;
        Frames(1);
        EXPECT_EQ(lock->inSweetspot, c.inside) << "spot at " << c.spot;
    }
}

TEST_F(LPLockpickingTest, ForcingTheLockOutsideTheSpotNeverOpensIt) {
    Aim(kWidth / 4.0f);  // 45 degrees, well away from the spot
    HoldKey(true);
    bool shook = false;
    // Forty seconds is longer than the 33 a full turn to the win angle takes, so a lock that did
    // turn would have opened by then.
    for (int frame = 0; frame < static_cast<int>(40.0f / kDelta); ++frame) {
        Frames(1);
        ASSERT_LT(std::abs(CylinderAngle()), 2.0f) << "frame " << frame;
        const glm::vec3 offset = ModelOffset();
        ASSERT_TRUE(offset.x >= -3.0f && offset.x <= 2.0f && offset.y >= -3.0f &&
                    offset.y <= 2.0f && offset.z == 0.0f);
        // The shake moves in whole units. A frame may also draw a zero offset, so the movement is
        // gathered over the whole run instead of being asked of each frame.
        ASSERT_EQ(offset.x, std::round(offset.x));
        shook = shook || offset != glm::vec3(0.0f);
    }
    EXPECT_TRUE(shook) << "the pick's drawing never moved";
    EXPECT_FALSE(lock->isUnlocked);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(lockPick->Quantity, 2);

    HoldKey(false);
    Frames(1);
    EXPECT_EQ(ModelOffset(), glm::vec3(0.0f));
}

TEST_F(LPLockpickingTest, TurningInTheSpotOpensPastTheWinAngleAndUsesUpOnePick) {
    HoldKey(true);
    int frames = 0;
    // The frame limit makes a lock that never opens fail the assert below instead of looping
    // forever.
    while (!lock->isUnlocked && frames < static_cast<int>(40.0f / kDelta)) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(lock->isUnlocked);
    // 330 degrees at 10 a second.
    EXPECT_NEAR(static_cast<float>(frames) * kDelta, 33.0f, 2.0f * kDelta);
    // Reads the raw angle, because CylinderAngle would fold anything past 330 to about -30.
    EXPECT_GT(lock->cylinder->GetTransform().LocalEulerAngles().z, 330.0f);

    // With no display to open a door the attempt still ends: one pick used, the panel closes.
    EXPECT_EQ(lockPick->Quantity, 1);
    const float opened = CylinderAngle();
    // The checks at 0.4 and 0.6 seconds bracket the half second before the panel closes. The key
    // is still held throughout, so the cylinder must ignore it once open.
    Seconds(0.4f);
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(CylinderAngle(), opened) << "the lock stays open while the panel closes";
    Seconds(0.2f);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(lock->currentItem);
    EXPECT_EQ(lockPick->Quantity, 1);
}

TEST_F(LPLockpickingTest, TheKeyAloneTurnsTheCylinderWhereThereIsAKeyboard) {
    // While a keyboard is attached, the key's state overrides the on-screen control, so this call
    // alone turns nothing.
    lock->StartRotate();
    Seconds(2.0f);
    EXPECT_FALSE(lock->isRotating);
    EXPECT_NEAR(CylinderAngle(), 0.0f, 1e-3f);

    HoldKey(true);
    Seconds(2.0f);
    // Two seconds at 10 degrees a second.
    EXPECT_NEAR(CylinderAngle(), 20.0f, 0.5f);
    lock->StartRotate();
    HoldKey(false);
    Seconds(1.0f);
    EXPECT_FALSE(lock->isRotating);
    EXPECT_NEAR(CylinderAngle(), 0.0f, 0.01f) << "let go, the cylinder springs back";
}

TEST_F(LPLockpickingTest, WithoutAKeyboardTheControlTurnsTheCylinder) {
    // With the keyboard gone, the control's start and stop calls decide, at the same speed as the
    // key.
    keyboard.Detach();
    lock->StartRotate();
    Seconds(2.0f);
    EXPECT_NEAR(CylinderAngle(), 20.0f, 0.5f);
    lock->StopRotate();
    Seconds(1.0f);
    EXPECT_NEAR(CylinderAngle(), 0.0f, 0.01f);
}

TEST_F(LPLockpickingTest, EndingAnAttemptUsesUpOnePickHoweverOftenItIsEnded) {
    lock->Deactivate();
    EXPECT_EQ(lockPick->Quantity, 1);
    Seconds(0.25f);
    lock->Deactivate();  // a second tap while the panel closes
    EXPECT_EQ(Bag().FindItemByName("SimpleLockPick"), lockPick);
    EXPECT_EQ(lockPick->Quantity, 1);
    // The attempt holds on to its item until the panel has closed, not just until it is ended.
    EXPECT_EQ(lock->currentItem, lockPick);
    // Now 0.65 seconds after the first end but only 0.4 after the second, so a panel still shown
    // proves the delay was restarted.
    Seconds(0.4f);
    EXPECT_TRUE(PanelShown()) << "the second end starts the half second again";
    Seconds(0.2f);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(lock->currentItem);

    // The next attempt uses up the last pick, and the bag lets go of the empty stack.
    panel->SetActive(true);
    // The stack goes from 1 to 0 here. The fixture's own pointer keeps the record alive after the
    // bag drops it.
    lock->Activate(lockPick);
    lock->Deactivate();
    EXPECT_FALSE(Bag().FindItemByName("SimpleLockPick"));
}

TEST_F(LPLockpickingTest, AnAttemptBegunWhileTheLastClosesIsNotCutShort) {
    lock->Deactivate();
    Seconds(0.25f);
    // Starting again has to cancel the pending close, which would otherwise hide the panel a
    // quarter of a second into this attempt.
    lock->Activate(lockPick);
    lock->sweetspotAngle = 90.0f;
    Seconds(1.0f);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(lock->currentItem, lockPick);
    HoldKey(true);
    Seconds(1.0f);
    // One second at 10 degrees a second, so the new attempt responds to the key as a fresh one
    // does.
    EXPECT_NEAR(CylinderAngle(), 10.0f, 0.5f) << "the new attempt's lock still runs";
}

}  // namespace
}  // namespace game::test
