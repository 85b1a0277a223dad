/*
 * Uses a drawer and checks its IsOpen flag together with the animator trigger fired. Each use
 * flips the flag and fires \"open\" or \"close\" to match, unless the player's hands are full, in
 * which case neither changes.
 */
#include <gtest/gtest.h>

#include "engine/render/Outline.h"
#include "game/player/FPSAnimatorHandler.h"
#include "game/world/InOutInteractable.h"
#include "tests/game/world/WorldFixture.h"

namespace game::test {
namespace {

class InOutInteractableTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::SceneObject& object = engine.Scenes().ActiveScene().CreateObject("Drawer");
        anim = &TriggerAnimator(object, {"open", "close"});
        drawer = &object.AddComponent<InOutInteractable>();
        drawer->anim = anim;
    }

    engine::Animator* anim = nullptr;
    InOutInteractable* drawer = nullptr;
};

TEST_F(InOutInteractableTest, EachUseOpensOrClosesTheDrawer) {
    drawer->OnIntraction();
    EXPECT_TRUE(drawer->IsOpen);
    EXPECT_TRUE(anim->GetBool("open"));
    EXPECT_FALSE(anim->GetBool("close"));

    // The first use left \"open\" set; clearing it lets the last check prove that closing does not
    // fire it again.
    anim->ResetTrigger("open");
    drawer->OnIntraction();
    EXPECT_FALSE(drawer->IsOpen);
    EXPECT_TRUE(anim->GetBool("close"));
    EXPECT_FALSE(anim->GetBool("open"));
}

TEST_F(InOutInteractableTest, NothingHappensWhileBothHandsCarrySomething) {
    ASSERT_TRUE(Controller().anim);
    // The flag is set directly on the player's animator handler, so no real item has to be picked
    // up.
    Controller().anim->isItemPicked = true;
    drawer->OnIntraction();
    EXPECT_FALSE(drawer->IsOpen);
    EXPECT_FALSE(anim->GetBool("open"));
}

}  // namespace
}  // namespace game::test
