/*
 * Plays the three-slot hand strip through whole game sessions and checks that strip, bag, display
 * and saved game agree on what is assigned and what is held. An item gets a slot either from the
 * bag, which uses the first free one, or from the strip opened for that item, where a tap picks
 * the place. Choosing is separate: open the strip, tap a filled slot, and the tool comes into the
 * hand only on closing. Each test builds a Session over a temporary folder, and a second Session
 * over the same folder acts as a restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "content/HandToolModel.h"
#include "content/PlayerHud.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/InventoryItem.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/player/ToolFlashLight.h"
#include "game/ui/CanvasManager.h"
#include "tests/content/AllTypes.h"
#include "tests/engine/platform/TempFolder.h"

namespace game::test {
namespace {

using Names = std::vector<std::string>;

// The slot icons are told apart by tint alone: white leaves the picture as it is, opaque black
// turns it into a silhouette, and white with zero alpha makes a free slot's image invisible.
const glm::vec4 kChosenIcon(1.0f, 1.0f, 1.0f, 1.0f);
const glm::vec4 kSilhouette(0.0f, 0.0f, 0.0f, 1.0f);
const glm::vec4 kNoIcon(1.0f, 1.0f, 1.0f, 0.0f);

// An empty name gives an empty icon, which keeps the strip's two parallel lists in step at free
// slots.
std::string Icon(const std::string& name) {
    return name.empty() ? "" : "icon_" + name;
}

// One run of the gameplay scene over a saved game in `folder`: the registry, the saved game, a
// catalogue of hand-held tools (with the game's hand models) and the Radio (not hand-held), the
// game's display with its hand-slot strip, and a player that is only its bag and its hand.
class Session {
public:
    // The save folder and the preferences file both lie in the given folder, so whatever one
    // session writes there is found by the next one built on it.
    explicit Session(const engine::test::TempFolder& folder)
        : dataFolder_(engine::DataFolder::Resolve(folder.Path())),
          prefs_(folder.File("prefs.json")) {
        // Both are registered before any component is made, so they can be found by the time
        // components wake and read the saved game.
        engine.Systems().Add(dataFolder_);
        engine.Systems().Add(prefs_);
        ::test::RegisterAllTypes(engine.Types());
        engine::Scene& scene = engine.Scenes().ActiveScene();
        // The low order number puts the registry ahead of components left at the default order,
        // which reach storage, items and display through it.
        engine.GetLifecycle().SetExecutionOrder(typeid(SingletonManager), -1000);
        // Objects are created and wired inside one batch, so components do not start until
        // EndBatch, when the registry's references and the player are in place.
        engine.GetLifecycle().BeginBatch();
        registry = &scene.CreateObject("SingletonManager").AddComponent<SingletonManager>();
        registry->storageManager =
            &scene.CreateObject("storageManager").AddComponent<StorageManager>();
        auto& items = scene.CreateObject("itemsManager").AddComponent<ItemsManager>();
        for (HouseItemType type : {HouseItemType::Crowbar, HouseItemType::FlashLight,
                                   HouseItemType::GlassKnife, HouseItemType::SimpleLockPick}) {
            auto tool = std::make_shared<ToolItemDataScriptable>();
            tool->houseItemType = type;
            tool->canBeInHand = true;
            tool->itemModelObj = content::HandToolModel(type);
            tool->itemIcon = Icon(std::string(HouseItemTypeName(type)));
            items.allToolItemsData.push_back(tool);
        }
        // Loot is described by the plain item record and goes in the other list, without a hand
        // model or the permission to be held.
        auto radio = std::make_shared<ItemDataScriptable>();
        radio->houseItemType = HouseItemType::Radio;
        radio->itemIcon = Icon("Radio");
        items.allItemsData.push_back(radio);
        registry->itemsManager = &items;

        display = &scene.CreateObject("canvasManager").AddComponent<CanvasManager>();
        registry->canvasManager = display;
        content::BuildPlayerHud(scene, nullptr, *display);
        // Can be read only after BuildPlayerHud, which makes the strip and puts it into the
        // display.
        slots = display->inHandInventoryHandler.Get();

        engine::SceneObject& player = scene.CreateObject("Player");
        auto& scripts = player.AddComponent<PlayerScriptsContainer>();
        bag = &player.AddComponent<PlayerInventory>();
        // Tools taken into the hand hang their models under this object; a later test counts its
        // children to see that the hand is empty.
        bag->handTransform = &scene.CreateObject("handTransform", &player.GetTransform());
        scripts.playerInventory = bag;
        registry->mainPlayer = &scripts;
        engine.GetLifecycle().EndBatch();
        engine.RunFrame(1.0f / 60.0f);
    }
    ~Session() { engine.Shutdown(); }

    // One unit of a tool (or, for the Radio, of loot that is not held) into the bag.
    void Own(const std::string& name) {
        // Radio is the one name treated as loot that cannot be held. The other values are the same
        // for each item: one unit, weight 1, price 40, kept in the bag.
        const bool tool = name != "Radio";
        bag->StoreItemOnStorage(std::make_shared<InventoryItem>(
            name, 1, 1.0f, 40, true, tool, tool ? ItemType::toolType : ItemType::lootType));
    }
    // Fires the button's click directly, without a pointer. Slots count from 0 and the number is
    // not checked, so it must be 0 to 2.
    void Tap(int slot) const { slots->slotsBtn[static_cast<std::size_t>(slot)]->onClick.Invoke(); }
    [[nodiscard]] bool StripShown() const { return slots->Owner().ActiveSelf(); }
    // Returns a copy of the names in the storage manager's record in memory. Only a second Session
    // shows what was really written to disk.
    [[nodiscard]] Names Saved() const {
        return registry->storageManager->storageDetails.handInventoryItems;
    }
    // This list has no gaps: it holds the assigned items in order, whereas the strip's list keeps
    // an empty name for each free slot.
    [[nodiscard]] Names HandItemNames() const {
        Names names;
        for (const auto& item : bag->HandItems) names.push_back(item->Name);
        return names;
    }
    // The strip's slots hold `names`, with their icons.
    void Fill(const Names& names) const {
        // Writes the strip's lists directly. The bag's hand list and the saved game are not
        // touched, so afterwards they show only what the step under test did.
        slots->slotsItemName = names;
        slots->slotsItemSP.clear();
        for (const std::string& name : names) slots->slotsItemSP.push_back(Icon(name));
    }

private:
    // These are declared before the engine, so they are built before it and destroyed after it;
    // the engine uses both for as long as it lives.
    engine::DataFolder dataFolder_;
    engine::Preferences prefs_;

public:
    engine::Engine engine;
    // Plain pointers to components owned by the scene, usable until the destructor shuts the
    // engine down.
    SingletonManager* registry = nullptr;
    CanvasManager* display = nullptr;
    InHandInventoryHandlerNew* slots = nullptr;
    PlayerInventory* bag = nullptr;
};

class HandSlotsTest : public testing::Test {
protected:
    // Belongs to the fixture, so it outlives the sessions a test creates in its body and can serve
    // several of them in turn.
    engine::test::TempFolder folder;
};

// The strip's buttons stand apart, its line says what a tap does in each mode, and opened it
// comes in front of whatever screen is open (the inventory screen opens it to assign a slot).
TEST_F(HandSlotsTest, TheStripsButtonsStandApartAndItSaysWhatATapDoes) {
    Session session(folder);
    engine::Transform& strip = session.slots->Owner().GetTransform();
    std::vector<engine::UiRect> buttons;
    for (const auto& button : session.slots->slotsBtn) {
        buttons.push_back(button->GetComponent<engine::RectTransform>()->WorldRect());
    }
    engine::Transform* close = strip.Find("inHandInventoryCloseBtn");
    ASSERT_NE(close, nullptr);
    buttons.push_back(close->Owner().GetComponent<engine::RectTransform>()->WorldRect());
    // Compares each pair once. The close button was added last and is checked against the slots in
    // the same way.
    for (std::size_t a = 0; a < buttons.size(); ++a) {
        for (std::size_t b = a + 1; b < buttons.size(); ++b) {
            // A gap along one axis is enough. The comparisons are strict, so shared edges count as
            // touching: spans 0 to 100 and 100 to 200 fail because 100 < 100 is false.
            const bool apart =
                buttons[a].max.x < buttons[b].min.x || buttons[b].max.x < buttons[a].min.x ||
                buttons[a].max.y < buttons[b].min.y || buttons[b].max.y < buttons[a].min.y;
            EXPECT_TRUE(apart) << "buttons " << a << " and " << b << " touch";
        }
    }

    // The new screen becomes the last child and so would be drawn over the strip; the strip has to
    // move itself behind it in the list when it opens.
    engine::SceneObject& screen = session.engine.Scenes().ActiveScene().CreateObject(
        "playerInventoryUIHandler", strip.Parent());
    session.slots->ShowInventoryForAddItem("SimpleLockPick", Icon("SimpleLockPick"));
    EXPECT_EQ(session.slots->captionTxt->text, "Tap the slot for Simple Lock Pick");
    const auto& siblings = strip.Parent()->Children();
    EXPECT_EQ(siblings.back(), &strip) << "in front of " << screen.Name();
    // Closing ends the assigning mode, so the next opening is an ordinary one with the caption for
    // choosing.
    session.slots->HideInventory();
    session.slots->ShowInventory();
    EXPECT_EQ(session.slots->captionTxt->text, InHandInventoryHandlerNew::ChooseCaption);
}

TEST_F(HandSlotsTest, ChoosingASlotMarksItAndClosingPutsItInTheHand) {
    Session game(folder);
    for (const char* name : {"Crowbar", "FlashLight"}) {
        game.Own(name);
        // The bag must own the item before it can be assigned. Slots fill from the left, which
        // leaves the third one free here.
        ASSERT_TRUE(game.bag->AddHandItem(name));
    }
    EXPECT_EQ(game.slots->slotsItemName, (Names{"Crowbar", "FlashLight", ""}));
    EXPECT_EQ(game.slots->slotsItemSP, (Names{"icon_Crowbar", "icon_FlashLight", ""}));
    int equips = 0;
    game.bag->onEquipToolAction.Add([&] { ++equips; });

    game.display->OpenInHandInventory();
    ASSERT_TRUE(game.StripShown());
    // The bare hand: no frame chosen, both items as silhouettes, the free slot blank.
    for (const auto& frame : game.slots->slotsSelectionImg)
        EXPECT_EQ(frame->sprite, "handslot_plain");
    EXPECT_EQ(game.slots->slotsItemImg[0]->color, kSilhouette);
    EXPECT_EQ(game.slots->slotsItemImg[2]->color, kNoIcon);

    game.Tap(1);
    // A tap changes the strip's choice and the picture on the display straight away, while the
    // bag's own selection waits for the strip to close.
    EXPECT_EQ(game.slots->selectedSlotItemName, "FlashLight");
    EXPECT_EQ(game.display->selectedToolImg->sprite, "icon_FlashLight");
    EXPECT_EQ(game.slots->slotsSelectionImg[1]->sprite, "handslot_chosen");
    EXPECT_EQ(game.slots->slotsSelectionImg[0]->sprite, "handslot_plain");
    EXPECT_EQ(game.slots->slotsItemImg[1]->color, kChosenIcon);
    EXPECT_EQ(game.slots->slotsItemImg[0]->color, kSilhouette);
    // Nothing changes in the hand while the strip is open; an empty slot is ignored.
    EXPECT_EQ(game.bag->selectedHandItemName, "Hand");
    game.Tap(2);
    EXPECT_EQ(game.slots->selectedSlotItemName, "FlashLight");

    game.display->CloseInHandInventory();
    EXPECT_FALSE(game.StripShown());
    EXPECT_EQ(game.bag->selectedHandItemName, "FlashLight");
    // Checks the type of the tool action, since a non-null pointer alone would not show that it is
    // the flashlight that came into the hand.
    EXPECT_NE(dynamic_cast<ToolFlashLight*>(game.display->currentToolAction.Get()), nullptr);
    EXPECT_EQ(game.display->handInventoryImg->sprite, game.display->handInventoryPressSP);
    EXPECT_TRUE(game.display->selectedToolBtnObj->ActiveSelf());
    EXPECT_EQ(equips, 1);

    // Reopened, an empty slot tapped and closed: the item in the hand is taken again.
    game.display->OpenInHandInventory();
    // The mark is set from what the hand holds, so it is there on opening, before anything is
    // tapped.
    EXPECT_EQ(game.slots->slotsSelectionImg[1]->sprite, "handslot_chosen");
    game.Tap(2);
    game.display->CloseInHandInventory();
    EXPECT_EQ(game.bag->selectedHandItemName, "FlashLight");
    EXPECT_TRUE(game.display->currentToolAction);
    // Closing equips again even though the tool is the same, so listeners get one call for each
    // closing with a chosen item.
    EXPECT_EQ(equips, 2);
}

// The strip has three slots and its list of names never holds more: a fourth name would sit on
// no slot, and the save would keep it.
TEST_F(HandSlotsTest, AssigningInsertsIntoAShortListSwapsAnItemAlreadyThereAndElseReplaces) {
    struct Case {
        const char* what;
        Names before;
        std::string item;
        int slot;
        Names after;
    };
    // Three rules decide the result. An item already on the strip trades places: FlashLight goes
    // from 2 to 0 and Crowbar from 0 to 2. A list of three names, empty ones included, has the
    // tapped entry overwritten. A shorter list gets an insertion that pushes the rest right, so
    // two names become three.
    const Case cases[] = {
        {"into the scene's empty slots", {"", "", ""}, "Crowbar", 1, {"", "Crowbar", ""}},
        {"already in slot 2, to slot 0",
         {"Crowbar", "", "FlashLight"},
         "FlashLight",
         0,
         {"FlashLight", "", "Crowbar"}},
        {"three names, into slot 1: in place",
         {"Crowbar", "FlashLight", "GlassKnife"},
         "SimpleLockPick",
         1,
         {"Crowbar", "SimpleLockPick", "GlassKnife"}},
        {"a short list grows",
         {"Crowbar", "FlashLight"},
         "SimpleLockPick",
         0,
         {"SimpleLockPick", "Crowbar", "FlashLight"}},
    };
    Session game(folder);
    for (const char* name : {"Crowbar", "FlashLight", "GlassKnife", "SimpleLockPick"}) {
        game.Own(name);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The session is shared by the cases, so the hand list is emptied each time. The last two
        // cases both assign SimpleLockPick, and a name still listed would be refused.
        game.bag->HandItems.clear();
        game.Fill(c.before);

        game.slots->ShowInventoryForAddItem(c.item, Icon(c.item));
        ASSERT_TRUE(game.StripShown());
        // In this mode the tap assigns instead of choosing: it updates both lists, saves, adds the
        // item to the bag's hand list and closes the strip.
        game.Tap(c.slot);

        EXPECT_EQ(game.slots->slotsItemName, c.after);
        Names icons;
        for (const std::string& name : c.after) icons.push_back(Icon(name));
        EXPECT_EQ(game.slots->slotsItemSP, icons);
        EXPECT_EQ(game.Saved(), c.after);
        // Only the newly assigned item is listed, because Fill put the other names on the strip
        // without going through the bag.
        EXPECT_EQ(game.HandItemNames(), Names{c.item});
        EXPECT_FALSE(game.StripShown());
        // The hand keeps what it held: assigning chooses nothing.
        EXPECT_EQ(game.bag->selectedHandItemName, "Hand");
    }
}

TEST_F(HandSlotsTest, RefusalsChangeNothingAndSayWhy) {
    Session game(folder);
    // The Radio is owned too, so its refusal below comes from not being holdable and not from
    // being absent.
    for (const char* name : {"Crowbar", "FlashLight", "GlassKnife", "SimpleLockPick", "Radio"}) {
        game.Own(name);
    }
    EXPECT_FALSE(game.bag->AddHandItem("Radio"));  // may not be held
    for (const char* name : {"Crowbar", "FlashLight", "GlassKnife"}) {
        ASSERT_TRUE(game.bag->AddHandItem(name));
    }
    EXPECT_FALSE(game.bag->AddHandItem("SimpleLockPick"));  // three assigned already
    EXPECT_FALSE(game.bag->AddHandItem("Crowbar"));         // assigned already
    const Names full{"Crowbar", "FlashLight", "GlassKnife"};
    EXPECT_EQ(game.slots->slotsItemName, full);
    EXPECT_EQ(game.HandItemNames(), full);

    engine::LogCapture log;
    // The overload with a name looks for a free slot by itself. The strip is full, so it warns and
    // leaves the lists as they are.
    game.slots->AddItemToThisInventory("SimpleLockPick", "icon_SimpleLockPick");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "No valid or empty slot found to add item: SimpleLockPick"));
    game.slots->RemoveItemFromThisInventory("Binoculars");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Item not found in any slot: Binoculars"));
    // The overload with an index accepts 0 to 2, so 3 is the first value outside the strip.
    game.slots->AddItemToThisInventory(3);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Invalid index for AddItemToThisInventory"));
    EXPECT_EQ(game.slots->slotsItemName, full);
    EXPECT_EQ(game.slots->slotsItemSP,
              (Names{"icon_Crowbar", "icon_FlashLight", "icon_GlassKnife"}));
}

TEST_F(HandSlotsTest, PlacingTheWaitingItemInASlotShowsItThereOnlyAndTakesItIntoTheHand) {
    Session game(folder);
    game.Own("Crowbar");
    game.slots->ShowInventoryForAddItem("Crowbar", "icon_Crowbar");
    // Joining the hand list offers the name to the strip again; it must not take a second slot.
    game.slots->AddItemToThisInventory(1);
    // A second placement would have gone to the first free slot and given Crowbar in both 0 and 1.
    EXPECT_EQ(game.slots->slotsItemName, (Names{"", "Crowbar", ""}));
    EXPECT_EQ(game.Saved(), (Names{"", "Crowbar", ""}));
    EXPECT_EQ(game.HandItemNames(), Names{"Crowbar"});
    // Unlike a tap in assigning mode, which leaves the hand as it was, this call also takes the
    // item into the hand.
    EXPECT_EQ(game.bag->selectedHandItemName, "Crowbar");
    EXPECT_FALSE(game.StripShown());
}

TEST_F(HandSlotsTest, UsingUpOrUnassigningTheToolInTheHandEmptiesTheHand) {
    Session game(folder);
    for (const char* name : {"Crowbar", "FlashLight"}) {
        game.Own(name);
        ASSERT_TRUE(game.bag->AddHandItem(name));
    }
    // Sold while held: hand, slot, hand button and tool button all let go of it.
    game.display->OpenInHandInventory();
    game.Tap(0);
    game.display->CloseInHandInventory();
    ASSERT_TRUE(game.display->currentToolAction);
    ASSERT_TRUE(game.bag->RemoveSingleItemOnStorage(game.bag->FindItemByName("Crowbar")));
    // A tool that is used up leaves an empty name here, while one that is merely unassigned,
    // further down, leaves "Hand". Code that tests for a bare hand has to know both.
    EXPECT_TRUE(game.bag->selectedHandItemName.empty());
    EXPECT_FALSE(game.display->currentToolAction);
    // The slot is blanked and not removed, so FlashLight keeps its place in slot 1.
    EXPECT_EQ(game.slots->slotsItemName, (Names{"", "FlashLight", ""}));
    EXPECT_EQ(game.HandItemNames(), Names{"FlashLight"});
    EXPECT_EQ(game.display->handInventoryImg->sprite, game.display->handInventoryUnPressSP);
    EXPECT_FALSE(game.display->selectedToolBtnObj->ActiveSelf());

    // Taken off the slots while held: unequipped, the bare hand.
    game.display->OpenInHandInventory();
    game.Tap(1);
    game.display->CloseInHandInventory();
    auto* torch = dynamic_cast<ToolFlashLight*>(game.display->currentToolAction.Get());
    ASSERT_NE(torch, nullptr);
    // Kept separately because the display drops its tool action on unequipping, and the light must
    // still be reachable to check that it went off.
    engine::Ref<engine::SceneObject> beam = torch->lightObj;
    ASSERT_TRUE(game.bag->RemoveHandItem(game.bag->FindItemByName("FlashLight")));
    EXPECT_EQ(game.bag->selectedHandItemName, "Hand");
    EXPECT_FALSE(game.display->currentToolAction);
    EXPECT_FALSE(beam->ActiveSelf());
    EXPECT_EQ(game.slots->slotsItemName, (Names{"", "", ""}));
    // The hand model is gone only after a frame has run, so its parent is checked for children
    // after this step.
    game.engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(game.bag->handTransform->GetTransform().Children().empty());
}

TEST_F(HandSlotsTest, AfterARestartTheSavedSlotNamesFillTheStripFromTheFirstSlot) {
    {
        // The inner block ends this session, with its engine shut down, before the second one
        // opens the same folder.
        Session first(folder);
        first.Own("Crowbar");
        first.slots->ShowInventoryForAddItem("Crowbar", "icon_Crowbar");
        first.Tap(1);
        ASSERT_EQ(first.Saved(), (Names{"", "Crowbar", ""}));
    }
    Session second(folder);
    // Only the names come back, not their places: the save held an empty name, Crowbar and an
    // empty name, yet Crowbar returns in slot 0.
    EXPECT_EQ(second.slots->slotsItemName, (Names{"Crowbar", "", ""}));
    EXPECT_EQ(second.slots->slotsItemSP, (Names{"icon_Crowbar", "", ""}));
    EXPECT_EQ(second.HandItemNames(), Names{"Crowbar"});
    // The saved slot preference is applied before the names are back, so nothing is chosen and
    // the hand stays bare.
    EXPECT_TRUE(second.slots->selectedSlotItemName.empty());
    EXPECT_EQ(second.bag->selectedHandItemName, "Hand");
}

}  // namespace
}  // namespace game::test
