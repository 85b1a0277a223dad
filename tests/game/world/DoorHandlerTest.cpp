/*
 * Exercises a door together with the shared details card, a camera, the player's bag and level,
 * and an animator whose triggers record which swing was asked for. Hovering lights the outline and
 * shows the card, interaction opens or closes an unlocked door, and both use the side the camera
 * is on: the card stands on that side and the door swings away from it. SetUp wires the door and
 * runs one frame first, because the door takes the shared card during that frame and the tests
 * read it through Card().
 */
#include <gtest/gtest.h>

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Outline.h"
#include "game/frame/InventoryItem.h"
#include "game/world/DoorHandler.h"
#include "tests/game/world/WorldFixture.h"

namespace game::test {
namespace {

const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kRed = HouseItemDetailHandler::UnmetColor;

// Compares each axis on its own, so a failure names the one that is off; the tolerance absorbs
// rounding from rotations and normalising.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A door at (0, 0, 5) turned a quarter to the right, so its front faces +X, after the frame in
// which it took the shared card.
class DoorHandlerTest : public WorldFixture {
protected:
    static constexpr glm::vec3 kDoorAt{0.0f, 0.0f, 5.0f};

    void SetUp() override {
        WorldFixture::SetUp();
        engine::SceneObject& object = engine.Scenes().ActiveScene().CreateObject("Door");
        object.GetTransform().SetPosition(kDoorAt);
        object.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        anim = &TriggerAnimator(object, {"defaultAnim", "in", "out"});
        auto& line = object.AddComponent<engine::Outline>();
        // Starts dark, so that a test finding it lit knows that hovering did it.
        line.SetEnabled(false);
        door = &object.AddComponent<DoorHandler>();
        door->anim = anim;
        door->outline = &line;
        CameraInFront(true);
        Frames(1);
        ASSERT_EQ(door->detailsCanvasObj.Get(), &Card());
    }

    // The camera three metres off the door on one side, looking at it.
    void CameraInFront(bool front) {
        // The door's front faces +X, so the camera stands at (3, 1.6, 5) in front of it and at
        // (-3, 1.6, 5) behind.
        camera->GetTransform().SetPosition(kDoorAt + glm::vec3(front ? 3.0f : -3.0f, 1.6f, 0.0f));
        camera->GetTransform().LookAt(kDoorAt);
    }

    // Keeps its own pointer to the item, so that a test can later take exactly this one out of the
    // bag again.
    void GiveLockPick() {
        lockPick = std::make_shared<InventoryItem>("SimpleLockPick", 1, 0.2f, 10, true, true,
                                                   ItemType::toolType);
        ASSERT_TRUE(Bag().AddItem(lockPick));
    }

    // Clears what earlier interactions set, so that a trigger found set afterwards comes from the
    // step being tested.
    void ResetTriggers() {
        for (const char* trigger : {"defaultAnim", "in", "out"}) anim->ResetTrigger(trigger);
    }

    engine::Animator* anim = nullptr;
    DoorHandler* door = nullptr;
    std::shared_ptr<InventoryItem> lockPick;
};

// A level-one lock reads the same for every player, coloured by their level and their lock pick;
// a harder lock says its level and that no lock pick opens it, in red whatever the bag holds.
TEST_F(DoorHandlerTest, ALockedDoorsCardSaysWhatOpensItColouredByLevelAndLockPick) {
    struct Case {
        int totalLevels;
        bool lockPickInBag;
        int lockLevel;
        const char* levelText;
        const char* toolText;
        glm::vec4 levelColour;
        glm::vec4 toolColour;
    };
    constexpr const char* kPick = "Simple Lock Pick";
    constexpr const char* kTooHard = "No lock pick opens it";
    // For a level 1 lock, a total of 2 leaves the level red and 3 turns it white. For a level 2
    // lock both rows stay red, even in the last case, where the bag holds a lock pick.
    for (const Case& c : {Case{2, false, 1, "LockPicking lvl 1", kPick, kRed, kRed},
                          Case{3, true, 1, "LockPicking lvl 1", kPick, kWhite, kWhite},
                          Case{3, false, 2, "LockPicking lvl 2", kTooHard, kRed, kRed},
                          Case{2, true, 2, "LockPicking lvl 2", kTooHard, kRed, kRed}}) {
        SCOPED_TRACE(testing::Message() << "levels " << c.totalLevels << ", lock pick "
                                        << c.lockPickInBag << ", lock level " << c.lockLevel);
        Level() = c.totalLevels;
        if (c.lockPickInBag) GiveLockPick();
        door->unlockingLvlRequire = c.lockLevel;

        door->ShowDetails();
        ASSERT_TRUE(CardShown());
        EXPECT_EQ(Card().nameTxt->text, "Door - Locked");
        EXPECT_EQ(Card().unlockLvlTxt->text, c.levelText);
        EXPECT_EQ(Card().toolRequireTxt->text, c.toolText);
        EXPECT_TRUE(Card().unlockLvlObj->ActiveSelf());
        EXPECT_TRUE(Card().toolRequireObj->ActiveSelf());
        EXPECT_EQ(Card().unlockLvlTxt->color, c.levelColour);
        EXPECT_EQ(Card().toolRequireTxt->color, c.toolColour);

        door->HideDetails();
        EXPECT_FALSE(CardShown());
        // Takes the pick out again so that the next case starts without one. The first and third
        // cases never add it, hence the check.
        if (lockPick) Bag().RemoveItem(lockPick);
        lockPick.reset();
    }
}

TEST_F(DoorHandlerTest, TheCardStandsOnTheCamerasSideFacingIt) {
    const glm::vec3 front(1.0f, 0.0f, 0.0f);
    const glm::vec3 up(0.0f, 0.5f, 0.0f);
    for (bool inFront : {true, false}) {
        SCOPED_TRACE(inFront ? "camera in front" : "camera behind");
        CameraInFront(inFront);
        // The outward direction flips with the camera: the card belongs near (0.2, 0.5, 5) seen
        // from the front and near (-0.2, 0.5, 5) from behind.
        const glm::vec3 out = inFront ? front : -front;
        // Looking at where the card belongs, a little out from the door and half a metre up it,
        // it is seen there: in the middle of the view that the display leaves free.
        camera->GetTransform().LookAt(kDoorAt + 0.2f * out + up);
        door->ShowDetails();
        const glm::vec3 eye = camera->GetTransform().Position();
        // Directions from the eye are compared, not positions, because the card may be drawn
        // nearer along the line of sight while still appearing at the same spot.
        ExpectNear(glm::normalize(Card().GetTransform().Position() - eye),
                   glm::normalize(kDoorAt + 0.2f * out + up - eye));
        // Opposite forward axes and a shared up axis mean that the card is parallel to the screen
        // and upright in it, even though the camera looks slightly down.
        ExpectNear(Card().GetTransform().Forward(), -camera->GetTransform().Forward());
        ExpectNear(Card().GetTransform().Up(), camera->GetTransform().Up());
        // The test never assigns this field; the door has to find the camera itself.
        EXPECT_EQ(door->playerCamTrans.Get(), &camera->Owner());
    }
}

TEST_F(DoorHandlerTest, AnUnlockedDoorSwingsAwayFromTheCameraAndBackWithTheCardFollowing) {
    door->isLocked = false;
    for (bool inFront : {true, false}) {
        SCOPED_TRACE(inFront ? "camera in front" : "camera behind");
        CameraInFront(inFront);
        ResetTriggers();
        door->OnHovering(true);
        EXPECT_TRUE(door->outline->Enabled());
        ASSERT_TRUE(CardShown());
        EXPECT_EQ(Card().nameTxt->text, "Door - Closed");
        // An unlocked door has no requirements, so it passes empty texts and both rows stay
        // hidden.
        EXPECT_EQ(Card().unlockLvlTxt->text, "");
        EXPECT_EQ(Card().toolRequireTxt->text, "");
        EXPECT_FALSE(Card().unlockLvlObj->ActiveSelf());
        EXPECT_FALSE(Card().toolRequireObj->ActiveSelf());

        door->OnIntraction();
        EXPECT_TRUE(door->isOpened);
        // The trigger depends on the camera's side: "in" when it stands in front and "out" when it
        // stands behind, so the door moves away from the viewer either way.
        EXPECT_EQ(anim->GetBool("in"), inFront);
        EXPECT_EQ(anim->GetBool("out"), !inFront);
        // Opening hides the card although the door is still hovered.
        EXPECT_FALSE(CardShown());

        // Closing brings the card back, reading the new state.
        door->OnIntraction();
        EXPECT_FALSE(door->isOpened);
        EXPECT_TRUE(anim->GetBool("defaultAnim"));
        ASSERT_TRUE(CardShown());
        EXPECT_EQ(Card().nameTxt->text, "Door - Closed");
        door->OnHovering(false);
        EXPECT_FALSE(CardShown());
    }
}

TEST_F(DoorHandlerTest, ALockedDoorIgnoresUseAndAResetLocksAndClosesAnyDoor) {
    // The bag holds a lock pick, so the refusal below is not due to a missing tool.
    GiveLockPick();
    door->unlockingLvlRequire = 2;
    door->OnIntraction();
    Frames(1);
    EXPECT_TRUE(door->isLocked);
    EXPECT_FALSE(door->isOpened);
    // None of the three triggers may be set: a refused use must not start a movement, not even the
    // closing one.
    EXPECT_FALSE(anim->GetBool("in") || anim->GetBool("out") || anim->GetBool("defaultAnim"));

    door->isLocked = false;
    door->OnIntraction();
    ASSERT_TRUE(door->isOpened);
    // Clears the trigger from opening, so that "defaultAnim" below can be credited to the reset.
    ResetTriggers();
    // The door was unlocked and open, so the reset has to change both states and also play the
    // closing movement.
    door->DoorDataReset();
    EXPECT_TRUE(door->isLocked);
    EXPECT_FALSE(door->isOpened);
    EXPECT_TRUE(anim->GetBool("defaultAnim"));
}

TEST_F(DoorHandlerTest, HoverLightsTheOutlineAndShowsTheCardOnlyOnAClosedDoor) {
    door->isLocked = false;
    door->OnIntraction();
    ASSERT_TRUE(door->isOpened);
    door->OnHovering(true);
    EXPECT_TRUE(door->outline->Enabled());
    // An open door still lights up, but its card stays away.
    EXPECT_FALSE(CardShown());
    door->OnHovering(false);
    EXPECT_FALSE(door->outline->Enabled());

    // Without an outline, hovering changes nothing at all.
    door->OnIntraction();
    // The interaction above closed the door and brought its card back, so it is hidden here to
    // give the last step a clean start.
    door->OnHovering(false);
    ASSERT_FALSE(CardShown());
    door->outline.Reset();
    // A closed door would normally show its card when hovered, so the missing outline is what
    // keeps it hidden here.
    door->OnHovering(true);
    EXPECT_FALSE(CardShown());
}

}  // namespace
}  // namespace game::test
