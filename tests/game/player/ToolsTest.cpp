/*
 * Tests the crowbar and the flashlight from the bag to their effect in the world. Showing an item
 * by name puts its model in the player's hand and makes its tool the display's current action, and
 * pressing the display's tool button then swings or toggles it. The crowbar tests place targets at
 * the attack point and step time in fractions of a second to find when a blow lands; the
 * flashlight tests compare its state flag, its light object and its direction with the player's
 * view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/HandToolModel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/InventoryItem.h"
#include "game/items/ItemsManager.h"
#include "game/player/PlayerAttack.h"
#include "game/player/ToolCrowbar.h"
#include "game/player/ToolFlashLight.h"
#include "game/ui/CanvasManager.h"
#include "game/world/IHitable.h"
#include "game/world/WindowHandler.h"
#include "tests/game/world/WorldFixture.h"

namespace game::test {
namespace {

// Counts the blows it takes.
class CountingHitable : public engine::Component, public IHitable {
public:
    // Counts instead of latching, so a swing that struck the same target twice would show as 2. It
    // is the only state here: IsBreaked derives from it and SetIsBreaked is ignored.
    int hits = 0;

    [[nodiscard]] bool IsBreaked() const override { return hits > 0; }
    void SetIsBreaked(bool /*breaked*/) override {}
    void OnHit() override { ++hits; }
};

// The game's player with the display, and an items manager whose Crowbar and FlashLight carry
// the game's hand models; both tools are in the bag.
class ToolsTest : public WorldFixture {
protected:
    // The base set-up comes first because the active scene, the registry and the bag used below
    // come from it.
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Scene& scene = engine.Scenes().ActiveScene();
        display = &scene.CreateObject("canvasManager").AddComponent<CanvasManager>();
        registry->canvasManager = display;
        auto& items = scene.CreateObject("itemsManager").AddComponent<ItemsManager>();
        for (HouseItemType type : {HouseItemType::Crowbar, HouseItemType::FlashLight}) {
            // Each tool is entered twice: here as item data with its hand model, and further down
            // as an inventory item in the bag.
            auto tool = std::make_shared<ToolItemDataScriptable>();
            tool->houseItemType = type;
            tool->canBeInHand = true;
            tool->itemModelObj = content::HandToolModel(type);
            items.allToolItemsData.push_back(tool);
        }
        registry->itemsManager = &items;
        for (const char* name : {"Crowbar", "FlashLight"}) {
            Bag().StoreItemOnStorage(
                std::make_shared<InventoryItem>(name, 1, 1.0f, 50, true, true, ItemType::toolType));
        }
        // Added after the bag is filled, so `equips` starts at 0 and counts only what a test does.
        Bag().onEquipToolAction.Add([this] { ++equips; });
        Frames(1);
    }

    [[nodiscard]] PlayerAttack& Attack() const { return *Player().playerAttack; }
    [[nodiscard]] engine::Animator& Hands() const { return *Controller().anim->anim; }
    // Needs a crowbar in the hand, since the attack point is unset without one. The result is a
    // fixed world position, so a target placed there does not follow the hand.
    [[nodiscard]] glm::vec3 Tip() const { return Attack().attackPoint->GetTransform().Position(); }

    template <class T>
    T& Target(const std::string& name, const glm::vec3& at) {
        // Puts a thin box collider and the component under test on the same object, so a blow that
        // finds the collider can reach the component.
        engine::SceneObject& object = engine.Scenes().ActiveScene().CreateObject(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.05f});
        return object.AddComponent<T>();
    }

    // Adding 0.5 rounds to the nearest frame, because a plain cast could lose one to
    // floating-point error. With frames of 1/60 s, 0.05 s becomes 3 frames and 0.15 s becomes 9.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDelta + 0.5f)); }

    CanvasManager* display = nullptr;
    int equips = 0;
};

TEST_F(ToolsTest, TheCrowbarInTheHandIsTheDisplaysToolAndLeavingItClearsEverything) {
    // Nothing equipped: the tool button does nothing.
    display->OnToolBtnPress();
    EXPECT_FALSE(display->currentToolAction);
    EXPECT_FALSE(Attack().isAttacking);

    Bag().ShowItemInHand("Crowbar");
    ASSERT_TRUE(display->currentToolAction);
    // The cast tells a crowbar from any other tool that might have become the current action.
    EXPECT_NE(dynamic_cast<ToolCrowbar*>(display->currentToolAction.Get()), nullptr);
    ASSERT_TRUE(Attack().attackPoint);
    EXPECT_EQ(Attack().attackPoint->Name(), "colliderTrans");
    EXPECT_TRUE(Hands().GetBool("Crowbar"));
    EXPECT_FLOAT_EQ(Hands().GetLayerWeight(2), 1.0f);
    EXPECT_EQ(equips, 1);
    EXPECT_EQ(Bag().selectedHandItemName, "Crowbar");
    EXPECT_EQ(Bag().handTransform->GetTransform().Children().size(), 1u);

    // "Hand" stands for the empty hand. Everything the equip set must be undone, but `equips`
    // stays at 1 because putting a tool away does not raise the equip action.
    Bag().ShowItemInHand("Hand");
    Frames(1);
    EXPECT_FALSE(display->currentToolAction);
    EXPECT_FALSE(Attack().attackPoint);
    EXPECT_FALSE(Hands().GetBool("Crowbar"));
    EXPECT_FLOAT_EQ(Hands().GetLayerWeight(2), 0.0f);
    EXPECT_TRUE(Bag().handTransform->GetTransform().Children().empty());
    EXPECT_EQ(equips, 1);
    // Pressing again shows that the display kept no link to the tool that was put away.
    display->OnToolBtnPress();
    EXPECT_FALSE(Attack().isAttacking);
}

TEST_F(ToolsTest, PressesDuringASwingAreDroppedSoThreeQuickPressesHitOnce) {
    Bag().ShowItemInHand("Crowbar");
    // Created after the crowbar is shown, because Tip reads the attack point that comes with it.
    auto& target = Target<CountingHitable>("target", Tip());

    display->OnToolBtnPress();
    EXPECT_TRUE(Attack().isAttacking);
    Seconds(0.05f);
    EXPECT_EQ(target.hits, 0);  // still winding up
    Seconds(0.15f);
    EXPECT_EQ(target.hits, 1);
    display->OnToolBtnPress();
    Seconds(0.3f);
    display->OnToolBtnPress();  // 0.5 s after the first
    Seconds(0.15f);
    EXPECT_EQ(target.hits, 1);
    EXPECT_FALSE(Attack().isAttacking);

    // Once the swing is over the next press swings again.
    display->OnToolBtnPress();
    Seconds(0.2f);
    EXPECT_EQ(target.hits, 2);
}

// The switch is made at 0.05 s, a moment at which the previous test shows the blow has not yet
// landed.
TEST_F(ToolsTest, PuttingTheCrowbarAwayDuringTheWindUpCancelsTheBlow) {
    Bag().ShowItemInHand("Crowbar");
    auto& target = Target<CountingHitable>("target", Tip());
    display->OnToolBtnPress();
    Seconds(0.05f);

    Bag().ShowItemInHand("Hand");
    EXPECT_FALSE(Attack().isAttacking);
    // Taken out again at once: the cancelled swing does not land with the new crowbar either.
    Bag().ShowItemInHand("Crowbar");
    // Longer than a whole swing, so a blow left pending by the first crowbar would have landed by
    // now.
    Seconds(1.0f);
    EXPECT_EQ(target.hits, 0);
    EXPECT_FALSE(Attack().isAttacking);
}

TEST_F(ToolsTest, OneSwingBreaksBothWindowsInTheBoxButNothingBeyondItOrThePlayer) {
    Bag().ShowItemInHand("Crowbar");
    // Offsets of 0.3 to each side with targets 0.2 wide leave a gap between the windows, so
    // neither covers the attack point itself and one swing has to find two separate colliders.
    const glm::vec3 side = Player().GetTransform().Right() * 0.3f;
    auto& left = Target<WindowHandler>("WindowLeft", Tip() - side);
    auto& right = Target<WindowHandler>("WindowRight", Tip() + side);
    auto& far =
        Target<WindowHandler>("WindowFar", Tip() + Player().GetTransform().Forward() * 3.0f);
    // Sits on the player's own object, so it would count a blow that failed to leave out the
    // attacker.
    auto& self = Player().Owner().AddComponent<CountingHitable>();
    Frames(1);
    // Confirms that the windows start locked; without this the unlocked checks below could pass
    // with no blow at all.
    ASSERT_TRUE(left.isLocked && right.isLocked && far.isLocked);
    // Large enough to take in the player's own capsule too.
    Attack().boxSize = glm::vec3(2.5f);

    display->OnToolBtnPress();
    Seconds(0.2f);
    EXPECT_TRUE(left.IsBreaked());
    EXPECT_FALSE(left.isLocked);
    EXPECT_TRUE(right.IsBreaked());
    EXPECT_FALSE(right.isLocked);
    // This window stands 3 units ahead of the tip, outside the enlarged box of 2.5.
    EXPECT_FALSE(far.IsBreaked());
    EXPECT_EQ(self.hits, 0);
}

TEST_F(ToolsTest, TheFlashLightIsLitOnEveryEquipAndTogglesWithTheToolButton) {
    Bag().ShowItemInHand("FlashLight");
    auto* torch = dynamic_cast<ToolFlashLight*>(display->currentToolAction.Get());
    ASSERT_NE(torch, nullptr);
    ASSERT_TRUE(torch->lightObj);
    // Both the flag and the light object must agree. `dark` is not simply the opposite of `lit`:
    // if the two disagree, both are false and either check fails.
    const auto lit = [&] { return torch->isLightOn && torch->lightObj->ActiveSelf(); };
    const auto dark = [&] { return !torch->isLightOn && !torch->lightObj->ActiveSelf(); };
    EXPECT_TRUE(lit());
    // The flashlight is held with the same animator flag as the crowbar.
    EXPECT_TRUE(Hands().GetBool("Crowbar"));
    display->OnToolBtnPress();
    EXPECT_TRUE(dark());
    display->OnToolBtnPress();
    EXPECT_TRUE(lit());
    display->OnToolBtnPress();
    EXPECT_TRUE(dark());

    // Put away while off: hidden, and ready to start lit.
    display->OnUnequipeTool();
    // Hidden while the flag is already back to true, which is neither `lit` nor `dark`. Resetting
    // the flag on the way out is what lets the next equip start lit after being switched off.
    EXPECT_FALSE(torch->lightObj->ActiveSelf());
    EXPECT_TRUE(torch->isLightOn);
    EXPECT_FALSE(Hands().GetBool("Crowbar"));
    // The same tool object is equipped again, so unequipping through the display must leave the
    // model alive, unlike a change of item in the bag.
    torch->OnEquip();
    EXPECT_TRUE(lit());

    // A fresh model from the hand path starts lit too.
    Bag().ShowItemInHand("FlashLight");
    auto* again = dynamic_cast<ToolFlashLight*>(display->currentToolAction.Get());
    ASSERT_NE(again, nullptr);
    // Showing the item again builds another model, so the lit state comes from a new object and
    // not from the one reset above. The old pointer is only compared here.
    EXPECT_NE(again, torch);
    EXPECT_TRUE(again->isLightOn && again->lightObj->ActiveSelf());
}

TEST_F(ToolsTest, TheFlashLightShinesWhereThePlayerLooks) {
    Bag().ShowItemInHand("FlashLight");
    auto* torch = dynamic_cast<ToolFlashLight*>(display->currentToolAction.Get());
    ASSERT_NE(torch, nullptr);
    const engine::Light* light = torch->lightObj->GetComponent<engine::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->type, engine::LightType::Spot);
    // Offsets from the player, not world positions: one low and to one side, one high and to the
    // other, so both turning and tilting are covered.
    const glm::vec3 targets[] = {{3.0f, 0.5f, 6.0f}, {-4.0f, 2.5f, 2.0f}};
    for (const glm::vec3& target : targets) {
        Controller().LookTowards(Player().GetTransform().Position() + target);
        Frames(2);
        const glm::vec3 view = Controller().virtualCam->GetTransform().Forward();
        // For unit vectors a dot product of 0.999 allows an angle of about 2.6 degrees between the
        // beam and the view.
        EXPECT_GT(glm::dot(light->Direction(), view), 0.999f);
    }
}

TEST_F(ToolsTest, AHeldToolSitsInTheFistAndIsDrawnWithTheArms) {
    for (const char* name : {"Crowbar", "FlashLight"}) {
        SCOPED_TRACE(name);
        Bag().ShowItemInHand(name);
        Frames(2);
        const engine::Transform& hand = Bag().handTransform->GetTransform();
        // The loop goes straight from one tool to the other, so a single child also proves that
        // the previous model was removed.
        ASSERT_EQ(hand.Children().size(), 1u);
        engine::SceneObject& held = hand.Children().front()->Owner();
        // The fist closes round the tool: the hand's middle lies on the tool's shaft.
        const auto* mesh = held.GetComponentInChildren<engine::MeshRenderer>();
        ASSERT_NE(mesh, nullptr);
        engine::Bounds around = mesh->WorldBounds();
        // Widens the box by 0.02 along each axis, so a hand resting just outside a thin shaft
        // still counts as closed round it.
        around.extents += glm::vec3(0.02f);
        EXPECT_TRUE(around.Contains(hand.Position()));
        // Drawn over the world like the arms.
        EXPECT_EQ(mesh->Owner().Layer(), engine::Layers::kFirstPerson);
        EXPECT_EQ(Controller().fpsModel->Layer(), engine::Layers::kFirstPerson);
    }
}

}  // namespace
}  // namespace game::test
