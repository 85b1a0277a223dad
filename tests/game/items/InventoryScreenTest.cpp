/*
 * Exercises the inventory screen from the bag's records through to the saved game. Opening it
 * builds one row per stack; tabs and filters then decide which rows show, and the first visible
 * one is selected. The selection drives the name, the price, the 3D preview and whether the drop
 * and assign buttons work. Dropping runs back through the bag, the world and the save, and may
 * reset the tab and filter. Rows last only for one opening, so a row reference must not be relied
 * on after closing. The final test looks at the preview models without the screen.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/InventoryScreen.h"
#include "engine/core/Layers.h"
#include "engine/ui/DragHandler.h"
#include "game/items/InventoryItemLayer.h"
#include "game/items/PlayerInventoryItemUIHandler.h"
#include "game/items/PlayerInventoryModelHandler.h"
#include "game/items/PlayerInventoryUIHandler.h"
#include "game/ui/CanvasManager.h"
#include "tests/content/TestCanvas.h"
#include "tests/game/items/WorldItemFixture.h"

namespace game {
namespace {

using ItemRef = std::shared_ptr<InventoryItem>;

// The bag flag says where the stack lies: true for the player's bag, false for the boot. The price
// belongs to the whole stack, not to one unit.
ItemRef Stack(const std::string& name, int quantity, float weight, int price, bool bag,
              bool holdable, ItemType type) {
    return std::make_shared<InventoryItem>(name, quantity, weight, price, bag, holdable, type);
}

// The game's inventory screen on a display canvas, over the world item fixture's player, whose
// bag drops items at (1, 0, 3). The display has an inspection camera and lights, and a bag
// gauge; previews are made under a container.
class InventoryScreenTest : public test::WorldItemFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since the registry, items manager and player used below
        // come from it.
        WorldItemFixture::SetUp();
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        display_ = &scene.CreateObject("canvasManager").AddComponent<CanvasManager>();
        // The camera stands two units in front of the container for previews, and both are 500
        // units below the world's origin, away from the dropped items.
        display_->inventoryCam = &Pose({0.0f, -500.0f, -2.0f});
        display_->lightsObj = &Pose({0.0f, -499.0f, 0.0f});
        display_->playerInventoryFillImg =
            &scene.CreateObject("playerInventoryFillImg").AddComponent<engine::Image>();
        // The display is registered before the screen is built, so the screen can find the camera,
        // lights and gauge through it.
        registry_->canvasManager = display_;
        items_->inventoryItemsMeshContainer = &Pose({0.0f, -500.0f, 0.0f});
        engine::SceneObject& canvas = ::test::MakeCanvas(scene, "HUD");
        screen_ = &content::BuildInventoryScreen(scene, canvas);
        Bag().itemIniPos = &Pose({1.0f, 0.0f, 3.0f});
        items_->iniItemsContainer->SetActive(true);
    }

    // Bag and boot stacks enter storage by different calls. The assertion ends only this helper
    // when it fails, so the calling test carries on with the item missing.
    void Store(const ItemRef& item) {
        if (item->IsInventoryItem) {
            ASSERT_TRUE(Bag().StoreItemOnStorage(item));
        } else {
            Bag().StoreItemOnStorageWithoutAddOnPlayerInventory(item);
        }
    }

    // Hands over the bag's records as they are now; anything stored later needs another opening to
    // appear.
    void Open() { screen_->EnablePlayerInventory(Bag().Items()); }

    // Names of the rows shown, top to bottom.
    [[nodiscard]] std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // The list keeps filtered-out rows as inactive objects and may contain dead references, so
        // both are skipped.
        for (const auto& row : screen_->iniItems) {
            if (row && row->Owner().ActiveSelf()) names.push_back(row->mainItem->Name);
        }
        return names;
    }
    [[nodiscard]] std::string Selected() const {
        // An empty string stands for no selection, which lets one comparison cover lists with and
        // without rows.
        return screen_->selectedItem ? screen_->selectedItem->mainItem->Name : "";
    }
    [[nodiscard]] bool CanDrop() const { return screen_->dropBtn->interactable; }
    [[nodiscard]] bool CanAssign() const { return screen_->quickSlotBtn->interactable; }
    [[nodiscard]] float ListHeight() const { return screen_->itemsContainerTrans->Size().y; }
    [[nodiscard]] static float RowHeight(const PlayerInventoryItemUIHandler& row) {
        return row.GetComponent<engine::RectTransform>()->Size().y;
    }
    [[nodiscard]] int ChosenTab() const { return Chosen(screen_->inventorySelectionBtnsTxt); }
    [[nodiscard]] int ChosenFilter() const { return Chosen(screen_->inventoryItemsBtnTxt); }

    PlayerInventoryUIHandler* screen_ = nullptr;
    CanvasManager* display_ = nullptr;

private:
    // The one button with the black caption; -1 when none or several are.
    template <std::size_t N>
    static int Chosen(const std::array<engine::Ref<engine::Text>, N>& captions) {
        // Stays -1 until a black caption is found, and a second one returns -1 at once, so a tab
        // left marked after a switch cannot pass as the chosen one.
        int chosen = -1;
        for (int i = 0; i < static_cast<int>(N); ++i) {
            if (captions[i]->color == glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)) {
                if (chosen != -1) return -1;
                chosen = i;
            } else {
                EXPECT_EQ(captions[i]->color, glm::vec4(1.0f));
            }
        }
        return chosen;
    }
};

TEST_F(InventoryScreenTest, AnEmptyBagOpensWithNothingSelectedAndTheBagsWeights) {
    EXPECT_FALSE(screen_->Owner().ActiveSelf());
    Open();
    EXPECT_TRUE(screen_->Owner().ActiveSelf());
    EXPECT_TRUE(screen_->iniItems.empty());
    EXPECT_FALSE(screen_->selectedItem);
    EXPECT_EQ(screen_->itemNameTxt->text, "");
    EXPECT_FALSE(screen_->itemPriceTxtContainerObj->ActiveSelf());
    EXPECT_FALSE(CanDrop());
    EXPECT_FALSE(CanAssign());
    // An empty bag still shows both figures. The limit of 50 is the same one the bag gauge is
    // measured against further down.
    EXPECT_EQ(screen_->totalWeightTxt->text, "0KG");
    EXPECT_EQ(screen_->maxWeightTxt->text, "50KG");
    EXPECT_EQ(ChosenTab(), 0);
    EXPECT_EQ(ChosenFilter(), 0);
}

TEST_F(InventoryScreenTest, TabsAndFiltersChooseTheRowsAndWhatTheFirstOneAllows) {
    Store(Stack("Radio", 1, 3.0f, 100, true, false, ItemType::lootType));
    Store(Stack("TV", 1, 8.0f, 150, false, false, ItemType::lootType));
    Store(Stack("SimpleLockPick", 1, 0.2f, 37, true, true, ItemType::toolType));
    // A tool stack in the boot that could otherwise be held.
    Store(Stack("Crowbar", 1, 2.0f, 60, false, true, ItemType::toolType));
    Store(Stack("HouseKey", 1, 0.1f, 0, true, true, ItemType::keyType));
    Open();
    ASSERT_EQ(screen_->iniItems.size(), 5u);
    const float rowHeight = RowHeight(*screen_->iniItems[0]);
    ASSERT_GT(rowHeight, 0.0f);

    // Tabs are 0 for both sources, 1 for the bag and 2 for the boot; filters are 0 for everything,
    // 1 for loot, 2 for tools and 3 for keys. The drop and assign flags describe the first row
    // shown, which gets selected.
    struct Case {
        int tab, filter;
        std::vector<std::string> shown;
        bool drop, assign;
    };
    // In the first case Radio leads: it is in the bag, so it can be dropped, but it is not
    // holdable, so it cannot be assigned. With tab 0 and filter 3 HouseKey leads, and it allows
    // both.
    const std::vector<Case> cases{
        {0, 0, {"Radio", "TV", "SimpleLockPick", "Crowbar", "HouseKey"}, true, false},
        {1, 0, {"Radio", "SimpleLockPick", "HouseKey"}, true, false},
        // The boot's stacks are only looked at: nothing to drop or hold.
        {2, 0, {"TV", "Crowbar"}, false, false},
        {0, 2, {"SimpleLockPick", "Crowbar"}, true, true},
        // A boot stack of tool type is no bag tool.
        {1, 2, {"SimpleLockPick"}, true, true},
        {2, 2, {"Crowbar"}, false, false},
        {1, 1, {"Radio"}, true, false},
        {0, 3, {"HouseKey"}, true, true},
        {2, 3, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << ", filter " << c.filter);
        // Tab and filter are both set in each case, so no result depends on what the previous case
        // left chosen.
        screen_->InventorySelectionBtnPressed(c.tab);
        screen_->InventoryItemBtnPressed(c.filter);
        EXPECT_EQ(ChosenTab(), c.tab);
        EXPECT_EQ(ChosenFilter(), c.filter);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Selected(), c.shown.empty() ? "" : c.shown.front());
        // Shown in words: the test's records give no shown name, so names split at capitals.
        const std::map<std::string, std::string> spaced{{"HouseKey", "House Key"},
                                                        {"SimpleLockPick", "Simple Lock Pick"}};
        const auto shown = spaced.find(Selected());
        EXPECT_EQ(screen_->itemNameTxt->text, shown == spaced.end() ? Selected() : shown->second);
        EXPECT_EQ(CanDrop(), c.drop);
        EXPECT_EQ(CanAssign(), c.assign);
        // The list is 10 high plus 17 and one row height per visible row. Three rows give 61 plus
        // three row heights, none gives 10, so hidden rows take up no space.
        EXPECT_FLOAT_EQ(ListHeight(), 10.0f + (17.0f + rowHeight) * c.shown.size());
    }
}

TEST_F(InventoryScreenTest, TappingARowShowsItsValueAndWhatItAllows) {
    Store(Stack("Radio", 1, 3.0f, 100, true, false, ItemType::lootType));
    Store(Stack("TV", 1, 8.0f, 150, false, false, ItemType::lootType));
    Store(Stack("HouseKey", 1, 0.1f, 0, true, true, ItemType::keyType));
    Open();
    const auto& rows = screen_->iniItems;
    // Nothing has been tapped yet: opening the screen selects the first row by itself.
    EXPECT_EQ(rows[0]->slotImg->sprite, screen_->inventorySlotBtnSelectionSP);
    EXPECT_EQ(screen_->itemPriceTxt->text, "$100");
    EXPECT_TRUE(screen_->itemPriceTxtContainerObj->ActiveSelf());

    // A boot stack on the both-sources tab can be selected but not dropped.
    rows[1]->SelectThisItem();
    EXPECT_EQ(Selected(), "TV");
    EXPECT_EQ(screen_->itemPriceTxt->text, "$150");
    EXPECT_FALSE(CanDrop());
    EXPECT_EQ(rows[1]->slotImg->sprite, screen_->inventorySlotBtnSelectionSP);
    // The row selected before has to be given its plain picture again, or two rows would look
    // chosen.
    EXPECT_EQ(rows[0]->slotImg->sprite, screen_->inventorySlotBtnUnSelectionSP);

    // Worth nothing: no price shown.
    rows[2]->SelectThisItem();
    EXPECT_EQ(Selected(), "HouseKey");
    EXPECT_FALSE(screen_->itemPriceTxtContainerObj->ActiveSelf());
    EXPECT_TRUE(CanDrop());
    EXPECT_TRUE(CanAssign());

    EXPECT_EQ(rows[0]->nameTxt->text, "Radio");
    EXPECT_EQ(rows[0]->countTxt->text, "1X");
    EXPECT_EQ(rows[0]->weightTxt->text, "3KG");
    // The type pictures are indexed by item type: loot uses entry 0 and keys entry 2.
    EXPECT_EQ(rows[0]->typeImg->sprite, screen_->itemsTypeSP[0]);
    EXPECT_EQ(rows[2]->typeImg->sprite, screen_->itemsTypeSP[2]);
}

TEST_F(InventoryScreenTest, ThePreviewFollowsTheSelectionAndTurnsByDrag) {
    Store(Stack("Radio", 1, 3.0f, 100, true, false, ItemType::lootType));
    Store(Stack("SimpleLockPick", 1, 0.2f, 37, true, true, ItemType::toolType));
    Open();
    // The bag makes one preview per name and hands out the same one again, so these are the very
    // models the screen switches on and off.
    PlayerInventoryModelHandler* radio = Bag().GetPlayerInventoryModelWithName("Radio");
    PlayerInventoryModelHandler* pick = Bag().GetPlayerInventoryModelWithName("SimpleLockPick");
    ASSERT_TRUE(radio && pick);
    EXPECT_TRUE(radio->Owner().ActiveSelf());
    EXPECT_FALSE(pick->Owner().ActiveSelf());
    EXPECT_EQ(screen_->itemIconImg->sprite, "icon_Radio");

    screen_->iniItems[1]->SelectThisItem();
    EXPECT_FALSE(radio->Owner().ActiveSelf());
    EXPECT_TRUE(pick->Owner().ActiveSelf());
    EXPECT_EQ(screen_->itemIconImg->sprite, "icon_SimpleLockPick");

    // A drag over the preview area orbits the camera around the model.
    const glm::vec3 before = display_->inventoryCam->GetTransform().Position();
    engine::PointerEvent drag;
    // A single sideways movement of 300 units, passed straight to the drag handler without a press
    // before it.
    drag.delta = {300.0f, 0.0f};
    screen_->Owner()
        .GetTransform()
        .Find("inventoryItemDragArea")
        ->Owner()
        .GetComponent<engine::DragHandler>()
        ->OnDrag(drag);
    const glm::vec3 after = display_->inventoryCam->GetTransform().Position();
    EXPECT_GT(glm::length(after - before), 0.5f);
    const glm::vec3 pivot = pick->Owner().GetTransform().Position();
    // The camera has moved, but its distance to the model is the same as before, so it went around
    // the model and did not slide past it.
    EXPECT_NEAR(glm::length(after - pivot), glm::length(before - pivot), 1e-3f);

    // No visible row: the preview and its lights go dark.
    screen_->InventoryItemBtnPressed(3);
    // Filter 3 shows keys and neither stack is one, so the list is empty and there is nothing to
    // preview.
    EXPECT_FALSE(pick->Owner().ActiveSelf());
    EXPECT_FALSE(display_->lightsObj->ActiveSelf());
    EXPECT_FALSE(screen_->itemIconImg->Owner().ActiveSelf());

    screen_->InventoryItemBtnPressed(0);
    // The first visible row is selected afresh, so Radio comes back and not the lock pick that was
    // selected before the list went empty.
    EXPECT_TRUE(radio->Owner().ActiveSelf());
    screen_->ClosePlayerInventory();
    EXPECT_FALSE(radio->Owner().ActiveSelf());
    // Closing updates the display's gauge: 3.0 for the Radio plus 0.2 for the lock pick, out of
    // 50.
    EXPECT_FLOAT_EQ(display_->playerInventoryFillImg->FillAmount(), 3.2f / 50.0f);
}

TEST_F(InventoryScreenTest, RowsAreBuiltOnEveryOpeningAndGoneAfterClosing) {
    Store(Stack("Radio", 1, 3.0f, 100, true, false, ItemType::lootType));
    Open();
    ASSERT_EQ(screen_->iniItems.size(), 1u);
    // This kind of reference becomes empty when its object is destroyed, so it can tell a
    // destroyed row from one merely taken off the list.
    const engine::Ref<PlayerInventoryItemUIHandler> first = screen_->iniItems[0];

    screen_->ClosePlayerInventory();
    // Destruction takes effect as frames run; the checks on the old row and, later, on the
    // container's children depend on this step.
    Run();
    EXPECT_FALSE(screen_->Owner().ActiveSelf());
    EXPECT_TRUE(screen_->iniItems.empty());
    EXPECT_FALSE(screen_->selectedItem);
    EXPECT_FALSE(first);

    Store(Stack("Radio", 1, 3.0f, 100, true, false, ItemType::lootType));
    Store(Stack("HouseKey", 1, 0.1f, 0, true, true, ItemType::keyType));
    Open();
    // An opening over one never closed builds the rows afresh rather than twice.
    Open();
    Run();
    ASSERT_EQ(screen_->iniItems.size(), 2u);
    // Counts the real child objects, since a second set of rows could be left in the container
    // even when the list looks right.
    EXPECT_EQ(screen_->itemsContainerTrans->Owner().GetTransform().Children().size(), 2u);
    EXPECT_EQ(screen_->iniItems[0]->countTxt->text, "2X");
    // The second Radio joined the first stack, so one row shows two units weighing 2 x 3 = 6.
    EXPECT_EQ(screen_->iniItems[0]->weightTxt->text, "6KG");
    EXPECT_EQ(screen_->iniItems[1]->itemNum, 1);
}

TEST_F(InventoryScreenTest, DroppingOneUnitOfAStackKeepsTheRowWithOneUnitLess) {
    Store(Stack("Radio", 1, 3.0f, 100, true, false, ItemType::lootType));
    Store(Stack("Radio", 1, 3.0f, 100, true, false, ItemType::lootType));
    Store(Stack("Radio", 1, 3.0f, 100, true, false, ItemType::lootType));
    Open();
    // Held to show later that the row is updated in place and stays selected, and is not rebuilt.
    const engine::Ref<PlayerInventoryItemUIHandler> row = screen_->iniItems[0];

    screen_->DropSelectedItem();
    ASSERT_EQ(screen_->iniItems.size(), 1u);
    EXPECT_EQ(screen_->selectedItem, row);
    EXPECT_EQ(row->countTxt->text, "2X");
    EXPECT_EQ(row->weightTxt->text, "6KG");
    EXPECT_EQ(screen_->totalWeightTxt->text, "6KG");
    EXPECT_EQ(Bag().Items()[0]->Quantity, 2);
    // The price shrinks with the stack: three units were worth 300, and two are worth 200.
    EXPECT_EQ(Bag().Items()[0]->SalePrice, 200);
    // The unit lies at the drop point and is in the saved game.
    ASSERT_EQ(SavedItems().size(), 1u);
    EXPECT_EQ(SavedItems()[0].itemName, "Radio");
    test::ExpectNear(SavedItems()[0].lastPos, {1.0f, 0.0f, 3.0f});
    ASSERT_EQ(items_->allIniItems.size(), 1u);
    test::ExpectNear(items_->allIniItems[0]->Owner().GetTransform().Position(), {1.0f, 0.0f, 3.0f});
    // The saved bag has to lose the unit at the same time as the world gains it; otherwise a
    // reload would give the player both.
    EXPECT_EQ(Storage().storageDetails.playerInventoryItems[0]->Quantity, 2);
}

TEST_F(InventoryScreenTest, DroppingTheLastUnitTakesTheRowAwayAndReturnsToTheFirstTab) {
    Store(Stack("SimpleLockPick", 1, 0.2f, 37, true, true, ItemType::toolType));
    Store(Stack("Radio", 1, 3.0f, 100, true, false, ItemType::lootType));
    // Assigned to the hand first, so that dropping the last unit must also take it off the hand
    // list.
    ASSERT_TRUE(Bag().AddHandItem("SimpleLockPick"));
    Open();
    // Under this tab and filter the lock pick is the only visible row. Once it is gone the view
    // would be empty, so the screen goes back to tab 0 and filter 0, where Radio shows.
    screen_->InventorySelectionBtnPressed(1);
    screen_->InventoryItemBtnPressed(2);
    ASSERT_EQ(Selected(), "SimpleLockPick");
    const float rowHeight = RowHeight(*screen_->iniItems[0]);

    screen_->DropSelectedItem();
    Run();
    ASSERT_EQ(screen_->iniItems.size(), 1u);
    EXPECT_EQ(screen_->iniItems[0]->mainItem->Name, "Radio");
    // Radio was row 1. Rows behind the removed one move up, and their numbers have to follow.
    EXPECT_EQ(screen_->iniItems[0]->itemNum, 0);
    EXPECT_EQ(screen_->itemsContainerTrans->Owner().GetTransform().Children().size(), 1u);
    EXPECT_EQ(ChosenTab(), 0);
    EXPECT_EQ(ChosenFilter(), 0);
    EXPECT_EQ(Selected(), "Radio");
    EXPECT_FLOAT_EQ(ListHeight(), 10.0f + 17.0f + rowHeight);
    EXPECT_TRUE(Bag().HandItems.empty());
    EXPECT_EQ(Bag().FindItemByName("SimpleLockPick"), nullptr);
    ASSERT_EQ(SavedItems().size(), 1u);
    EXPECT_EQ(SavedItems()[0].itemName, "SimpleLockPick");
    EXPECT_EQ(Storage().storageDetails.playerInventoryItems.size(), 1u);

    // The tapped row of the renumbered list is the stack it shows.
    screen_->iniItems[0]->SelectThisItem();
    // With its old number 1 the row would point past the end of a list that now has one entry.
    EXPECT_EQ(Selected(), "Radio");
}

TEST_F(InventoryScreenTest, WithoutADropPointTheUnitStaysInTheBag) {
    Store(Stack("Radio", 1, 3.0f, 100, true, false, ItemType::lootType));
    // Without a drop point there is nowhere to put the unit, so the drop has to stop before the
    // bag, the row or the save changes.
    Bag().itemIniPos.Reset();
    Open();
    screen_->DropSelectedItem();
    EXPECT_EQ(Bag().Items().size(), 1u);
    EXPECT_EQ(screen_->iniItems.size(), 1u);
    EXPECT_TRUE(SavedItems().empty());
}

using InventoryPreviewModelTest = test::WorldItemFixture;

TEST_F(InventoryPreviewModelTest, IsMadeOnceHiddenOnThePreviewLayerAtItsInventorySize) {
    engine::SceneObject& container = Pose({0.0f, -500.0f, 0.0f});
    // This test uses the plain world fixture, which does not build the screen, so the container
    // for previews is set here.
    items_->inventoryItemsMeshContainer = &container;

    PlayerInventoryModelHandler* model = Bag().GetPlayerInventoryModelWithName("Radio");
    ASSERT_NE(model, nullptr);
    // The second request returns the stored model; a new copy each time would pile up under the
    // container.
    EXPECT_EQ(Bag().GetPlayerInventoryModelWithName("Radio"), model);
    ASSERT_EQ(Bag().playerInventoryModelsData.size(), 1u);
    EXPECT_EQ(Bag().playerInventoryModelsData[0].itemName, "Radio");

    engine::SceneObject& copy = model->Owner();
    EXPECT_EQ(copy.GetTransform().Parent(), &container.GetTransform());
    // Made inactive, because a preview appears only once the screen selects its item.
    EXPECT_FALSE(copy.ActiveSelf());
    test::ExpectNear(copy.GetTransform().LocalScale(), model->defaultSizeOnInventory);
    EXPECT_EQ(engine::Layers::LayerToName(copy.Layer()), "InventoryItem");
    // Without this check a model with no children would pass the loop below without testing
    // anything.
    ASSERT_FALSE(copy.GetTransform().Children().empty());
    for (engine::Transform* child : copy.GetTransform().Children()) {
        // The layer is checked on children and grandchildren too, since setting it on the root
        // alone would leave the nested parts on another layer.
        EXPECT_EQ(child->Owner().Layer(), InventoryItemLayer::Index());
        test::ExpectNear(child->LocalPosition(), glm::vec3(0.0f));
        for (engine::Transform* grandChild : child->Children())
            EXPECT_EQ(grandChild->Owner().Layer(), InventoryItemLayer::Index());
    }

    // No model template, or a model without the preview settings: no preview.
    EXPECT_EQ(Bag().GetPlayerInventoryModelWithName("NoSuchItem"), nullptr);
    EXPECT_EQ(Bag().GetPlayerInventoryModelWithName("Toaster"), nullptr);
    // Failed requests store nothing, so the list still holds just the Radio.
    EXPECT_EQ(Bag().playerInventoryModelsData.size(), 1u);
}

}  // namespace
}  // namespace game
