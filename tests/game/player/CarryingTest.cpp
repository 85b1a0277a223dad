/*
 * Tests the life of a carried item: aiming at it, picking it up, how it hangs in the player's
 * hands, and letting it go on the ground or into a car. The tests pick an item up with PickItem or
 * by using it, run frames, and then compare transforms, physics flags, hand targets and the saved
 * records. A second fixture runs the hands' animator alone to check the layer weight around the
 * grab animation.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ControllerReader.h"
#include "game/items/ItemPickAnimationHandler.h"
#include "game/world/InteractableManager.h"
#include "tests/game/items/WorldItemFixture.h"

namespace game::test {
namespace {

class CarryingTest : public WorldItemFixture {
protected:
    [[nodiscard]] FPSAnimatorHandler& Hands() const { return *Controller().anim; }
    [[nodiscard]] engine::Transform& Holder() const {
        return Controller().pickedItemHolder->GetTransform();
    }
    // A TV lying 1.5 m ahead of the player, settled on the floor.
    Item& GroundTV() {
        Item& tv = Dropped(HouseItemType::TV, {0.0f, 0.2f, 1.5f});
        Run(30);
        return tv;
    }
};

TEST_F(CarryingTest, AimingAtALooseItemAndUsingItPicksItUp) {
    Item& tv = GroundTV();
    Controller().LookTowards(tv.GetTransform().Position() + glm::vec3(0.0f, 0.3f, 0.0f));
    // The main camera shows the player's view.
    const engine::Transform& view = Controller().virtualCam->GetTransform();
    gameManager_->mainCamObj->GetTransform().SetPositionAndRotation(view.Position(),
                                                                    view.Rotation());
    // The two calls go in this order because IntractingHandle finds what the main camera looks at
    // and stores it as the game manager's intractable, and HandleInteractionInput then picks up
    // the item aimed at.
    Player().interactableManager->IntractingHandle();
    ASSERT_EQ(gameManager_->intractable.Get(), &tv) << "the world item can be aimed at";
    EXPECT_TRUE(tv.outline->Enabled());
    EXPECT_TRUE(Card().Owner().ActiveSelf());

    Controller().HandleInteractionInput();
    EXPECT_EQ(Controller().pickedItem.Get(), &tv);
}

TEST_F(CarryingTest, PickingUpHangsTheItemInTheHandsAndStopsTheSprint) {
    Item& tv = GroundTV();
    Controller().isSprinting = true;
    Controller().PickItem(tv);

    ASSERT_TRUE(tv.modelHandler);
    EXPECT_EQ(Controller().pickedItem.Get(), &tv);
    EXPECT_EQ(tv.GetTransform().Parent(), &Holder());
    ExpectNear(tv.GetTransform().LocalPosition(), tv.modelHandler->onPickedPos);
    // A quaternion and its negative stand for the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(glm::abs(glm::dot(tv.GetTransform().LocalRotation(), tv.modelHandler->onPickedRot)),
                1.0f, 1e-5f);
    // The hands reach for the model's grips.
    ExpectNear(Hands().leftHandTarget->GetTransform().Position(),
               tv.modelHandler->handGripPoses[0]->GetTransform().Position());
    ExpectNear(Hands().rightHandTarget->GetTransform().Position(),
               tv.modelHandler->handGripPoses[1]->GetTransform().Position());
    EXPECT_TRUE(Hands().isItemPicked);
    // While the item is held its collider is off and its body is kinematic without gravity, so it
    // follows its parent, the holder, instead of the physics.
    EXPECT_FALSE(tv.objCollider->Enabled());
    EXPECT_TRUE(tv.rigi->IsKinematic());
    EXPECT_FALSE(tv.rigi->UseGravity());
    EXPECT_FALSE(Controller().isSprinting);

    // It goes where the view goes.
    Run(10);
    ExpectNear(tv.GetTransform().Position(), Holder().TransformPoint(tv.modelHandler->onPickedPos),
               1e-3f);
}

TEST_F(CarryingTest, ACarriedItemIsHeldLowInFrontTipsWithPartOfTheLookAndDrawsWithTheArms) {
    Item& tv = GroundTV();
    // Noted before the pick-up, because PickItem moves these objects to the first-person layer and
    // the drop must give each its own layer back. The root is added apart, as it need not carry a
    // renderer itself.
    std::vector<std::pair<engine::SceneObject*, int>> own;
    for (auto* renderer : tv.Owner().GetComponentsInChildren<engine::MeshRenderer>())
        own.emplace_back(&renderer->Owner(), renderer->Owner().Layer());
    own.emplace_back(&tv.Owner(), tv.Owner().Layer());
    Controller().PickItem(tv);
    Run(1);
    for (const auto& [object, layer] : own)
        EXPECT_EQ(object->Layer(), engine::Layers::kFirstPerson);

    // Looking ahead, the item is in front of the body and below the eye, not in the view's
    // middle.
    const engine::Transform& body = Player().GetTransform();
    const engine::Transform& eye = Controller().virtualCam->GetTransform();
    // Gives how far the item is ahead of the eye, measured along the body's facing, and how far
    // below it; the sign of y is turned so that lower means larger.
    const auto lowAhead = [&] {
        const glm::vec3 offset = tv.GetTransform().Position() - eye.Position();
        return glm::vec2(glm::dot(offset, body.Forward()), -offset.y);
    };
    Controller().LookTowards(eye.Position() + body.Forward() * 5.0f);
    EXPECT_GT(lowAhead().x, 0.5f);
    EXPECT_GT(lowAhead().y, 0.5f);
    // Looking down, it tips by half as much as the view.
    Controller().LookTowards(eye.Position() + body.Forward() * 1.0f - glm::vec3(0, 1.0f, 0));
    // The view aims at a point 1 m ahead and 1 m down, which is 45 degrees of pitch, and the
    // holder takes half, 22.5. The minus sign makes looking down positive.
    const float viewPitch = glm::degrees(std::asin(-eye.Forward().y));
    const float carriedPitch = glm::degrees(std::asin(-Holder().Forward().y));
    EXPECT_NEAR(viewPitch, 45.0f, 0.5f);
    EXPECT_NEAR(carriedPitch, 22.5f, 0.5f);

    Controller().DropItem(false);
    for (const auto& [object, layer] : own) EXPECT_EQ(object->Layer(), layer);
}

TEST_F(CarryingTest, WithoutGripsTheHandsTakeTheSidesOfTheMesh) {
    Item& toaster = Dropped(HouseItemType::Toaster, {0.0f, 0.2f, 1.5f});
    Run();
    Controller().PickItem(toaster);
    // The mesh is read where it hangs after the pick-up, so the expected points are its two ends
    // along x in the carried pose.
    const engine::Transform& mesh = toaster.meshFilter->GetTransform();
    // The mesh spans x from -0.1 to 0.2 in its own space, around y 0.1 and z 0.
    ExpectNear(Hands().leftHandTarget->GetTransform().Position(),
               mesh.TransformPoint({-0.1f, 0.1f, 0.0f}));
    ExpectNear(Hands().rightHandTarget->GetTransform().Position(),
               mesh.TransformPoint({0.2f, 0.1f, 0.0f}));
    EXPECT_EQ(toaster.GetTransform().Parent(), &Holder());
    // Unlike the TV with its onPickedPos, the toaster sits at the holder's own origin.
    ExpectNear(toaster.GetTransform().LocalPosition(), glm::vec3(0.0f));
}

TEST_F(CarryingTest, ACrouchedPlayerCannotPickUpAndTheItemStaysWhereItIs) {
    Item& tv = GroundTV();
    int picked = 0;
    tv.AssignOnPickedItemAction([&] { ++picked; });
    Controller().HandleCrouch();
    Run(30);
    ASSERT_TRUE(Controller().isCrouching);

    tv.OnIntraction();
    EXPECT_TRUE(Hands().anim->GetBool("Grab")) << "the grab still plays";
    EXPECT_FALSE(Controller().pickedItem);
    EXPECT_FALSE(Hands().isItemPicked);
    EXPECT_NE(tv.GetTransform().Parent(), &Holder());
    EXPECT_EQ(picked, 0) << "not taken, so not reported";
}

TEST_F(CarryingTest, DroppingLetsTheItemFallAndSavesItAtThePlayersPose) {
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save);
        Item& tv = GroundTV();
        Controller().PickItem(tv);
        // Counted after GroundTV, so the record made by placing this TV is included and the drop
        // must leave the number unchanged.
        const std::size_t before = SavedItems().size();
        // The player is moved away from the spot where the TV was placed, so the saved pose cannot
        // be mistaken for the old one.
        Player().GetTransform().SetPosition({2.0f, 1.0f, -1.0f});
        Run();
        const glm::vec3 playerPos = Player().GetTransform().Position();
        const glm::quat playerRot = Player().GetTransform().Rotation();

        Controller().DropItem(save);
        EXPECT_EQ(tv.GetTransform().Parent(), nullptr);
        EXPECT_TRUE(tv.objCollider->Enabled());
        EXPECT_FALSE(tv.rigi->IsKinematic());
        EXPECT_TRUE(tv.rigi->UseGravity());
        EXPECT_FALSE(Controller().pickedItem);
        EXPECT_FALSE(Hands().isItemPicked);
        EXPECT_EQ(Hands().leftHandTarget->GetTransform().Position(), glm::vec3(0.0f));
        EXPECT_EQ(Hands().rightHandTarget->GetTransform().Position(), glm::vec3(0.0f));

        const float heldAt = tv.GetTransform().Position().y;
        Run(60);
        EXPECT_LT(tv.GetTransform().Position().y, heldAt) << "it falls";
        // The dropped item's earlier record (made by the drop that placed it) is replaced, not
        // added to; the record holds the player's pose, not where the item came to rest.
        ASSERT_EQ(SavedItems().size(), before);
        const EnvironmentIniItems& record = SavedItems().back();
        EXPECT_EQ(record.uniqueID, tv.itemUniqueID);
        if (save) {
            EXPECT_EQ(record.itemName, "TV");
            ExpectNear(record.lastPos, playerPos);
            EXPECT_NEAR(glm::abs(glm::dot(record.lastRot, playerRot)), 1.0f, 1e-5f);
        } else {
            // A drop without saving leaves the earlier record as it was, with the place that
            // GroundTV gave to Dropped.
            ExpectNear(record.lastPos, {0.0f, 0.2f, 1.5f});
        }
    }
}

// Let go where it hangs inside something solid (a car's body, a wall), the item would be thrown
// out of it and lift it: it is pulled back towards the player until it is clear.
TEST_F(CarryingTest, ADropInsideSomethingSolidIsPulledBackClearOfIt) {
    Item& tv = GroundTV();
    Controller().PickItem(tv);
    Run();
    // A heavy block filling the space in front of the player where the TV hangs.
    const glm::vec3 held = tv.GetTransform().Position();
    engine::SceneObject& block = engine_.Scenes().ActiveScene().CreateObject("CarBody");
    // The block is 1.6 m deep and centred 0.5 m beyond the TV, so it reaches from 0.3 m on the
    // player's side of the TV's position to 1.3 m beyond it and encloses that position.
    block.GetTransform().SetPosition(held + glm::vec3(0.0f, 0.0f, 0.5f));
    block.AddComponent<engine::BoxCollider>().SetSize({3.0f, 3.0f, 1.6f});
    block.AddComponent<engine::RigidBody>().SetMass(1200.0f);
    Run(60);  // settled on the floor
    // Taken after the block has settled, so that a change in height at the end points to the drop.
    const glm::vec3 blockAt = block.GetTransform().Position();

    Controller().DropItem(true);
    const engine::Transform& dropped = tv.GetTransform();
    // The overlap query works with half extents in world units, hence half the collider's size
    // times the item's scale.
    const glm::vec3 halfExtents = 0.5f * tv.objCollider->Size() * dropped.LossyScale();
    const auto touching =
        physics_.OverlapBox(dropped.TransformPoint(tv.objCollider->Centre()), halfExtents,
                            dropped.Rotation(), engine::Layers::kAll, engine::TriggerQuery::Ignore);
    for (const auto& collider : touching) {
        EXPECT_NE(&collider->Owner(), &block) << "still inside the block";
    }
    Run(60);
    EXPECT_NEAR(block.GetTransform().Position().y, blockAt.y, 0.05f) << "the block was lifted";
}

TEST_F(CarryingTest, LettingGoOfNothingChangesNothing) {
    // The whole save file is compared as text, so an added, changed or removed record would show.
    const std::string before = SavedFile().dump();
    Controller().DropItem(true);
    Controller().DropItemOnCar();
    EXPECT_EQ(SavedFile().dump(), before);
    EXPECT_FALSE(Hands().isItemPicked);
}

TEST_F(CarryingTest, DroppingIntoTheCarKeepsTheBootsPlacement) {
    engine::SceneObject& boot = Pose({5.0f, 1.0f, 5.0f});
    for (const bool inBoot : {true, false}) {
        SCOPED_TRACE(inBoot);
        Item& tv = GroundTV();
        Controller().PickItem(tv);
        if (inBoot) {
            // What the boot does when it takes the item.
            tv.GetTransform().SetParent(&boot.GetTransform(), true);
            tv.itemStoreOnCar = true;
        }
        // A boot that takes the item has already made itself the parent, and DropItemOnCar must
        // keep that. In the other pass itemStoreOnCar is not set here, and the item is released
        // from the hands and left without a parent.
        Controller().DropItemOnCar();
        EXPECT_EQ(tv.GetTransform().Parent(), inBoot ? &boot.GetTransform() : nullptr);
        EXPECT_TRUE(tv.objCollider->Enabled());
        EXPECT_TRUE(tv.rigi->UseGravity());
        EXPECT_FALSE(Controller().pickedItem);
        EXPECT_FALSE(Hands().isItemPicked);
        EXPECT_EQ(Hands().leftHandTarget->GetTransform().Position(), glm::vec3(0.0f));
    }
}

// The hands' animator with the pick-up watcher on its grab state.
class ItemPickAnimationHandlerTest : public testing::Test {
protected:
    ItemPickAnimationHandlerTest() {
        // The animator and the handler's anim are both set inside the batch, so the handler is
        // complete when EndBatch closes it.
        engine_.GetLifecycle().BeginBatch();
        engine::SceneObject& hands = engine_.Scenes().ActiveScene().CreateObject("Hands");
        const auto controller = engine::ControllerReader::Read("anim/Hands.json");
        // A constructor cannot use gtest's ASSERT macros, which return from the function, so a
        // failed read is reported here and the animator is then given a null controller.
        EXPECT_TRUE(controller) << controller.Error();
        animator_ = &hands.AddComponent<engine::Animator>(controller ? *controller : nullptr);
        hands.AddComponent<ItemPickAnimationHandler>().anim = animator_;
        engine_.GetLifecycle().EndBatch();
    }
    ~ItemPickAnimationHandlerTest() override { engine_.Shutdown(); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine_.RunFrame(1.0f / 60.0f);
    }

    engine::Engine engine_;
    engine::Animator* animator_ = nullptr;
};

// The grab raises layer 1 to full weight. When it ends the weight falls to 0, unless Call is set,
// which keeps it at 1. Each pass first resets the weight to 0, so the 1 seen during the grab comes
// from the grab itself.
TEST_F(ItemPickAnimationHandlerTest, TheGrabHoldsLayerOneUnlessACallNeedsItAfterwards) {
    for (const bool calling : {false, true}) {
        SCOPED_TRACE(calling);
        animator_->SetBool("Call", calling);
        animator_->SetLayerWeight(1, 0.0f);
        animator_->SetTrigger("Grab");
        Run(2);
        ASSERT_TRUE(animator_->IsInState("Grab"));
        EXPECT_FLOAT_EQ(animator_->GetLayerWeight(1), 1.0f);
        Run(120);
        ASSERT_FALSE(animator_->IsInState("Grab"));
        EXPECT_FLOAT_EQ(animator_->GetLayerWeight(1), calling ? 1.0f : 0.0f);
    }
}

}  // namespace
}  // namespace game::test
