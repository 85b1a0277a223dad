/*
 * Tests the pawn shop from both sides: the sell screen with its rows, selection, sale and coin
 * burst, and the shopkeeper and door around it. The fixture wires the screen, display, sounds and
 * shopkeeper together by hand; the last test loads the real shop template instead. A sale starts
 * from a chosen row, takes one unit out of the bag, adds its price to the coins, saves, and starts
 * a burst that updates the screen's own counter when it lands. The screen remembers whether
 * anything was sold, and closing it uses that to pick the shopkeeper's parting line. Sounds and
 * speech outlast a single call, so helpers silence or wait for them between steps.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/ContentTypes.h"
#include "content/PawnShopPanel.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Outline.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/economy/PawnShopDoorHandler.h"
#include "game/economy/PawnShopInteractionHandler.h"
#include "game/economy/PawnShopItemUIHandler.h"
#include "game/economy/PawnShopManager.h"
#include "game/economy/PawnShopUIHandler.h"
#include "game/frame/LoadingController.h"
#include "game/frame/StorageManager.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/items/PlayerInventoryModelHandler.h"
#include "game/ui/CanvasManager.h"
#include "game/world/InteractableManager.h"
#include "tests/content/TestCanvas.h"
#include "tests/game/items/WorldItemFixture.h"

namespace game {
namespace {

using ItemRef = std::shared_ptr<InventoryItem>;

// Makes a mono clip at 1000 frames a second, so the length is exact and cheap to build: 1.0 s is
// 1000 samples.
std::shared_ptr<const engine::AudioClip> Clip(double seconds) {
    return engine::AudioClip::FromSamples(
        "line", std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000.0), 1000), 1,
        1000);
}

// The world item fixture's player with the game's sell screen on a HUD canvas, the display
// (inspection camera, bag gauge, HUD coin counter and coin burst), a sound catalogue with the
// screen's three effects, and a shopkeeper with one line a set (greeting "G", after a sale "S",
// after none "N"), each clip 1 s long, and his speech bubble on the game manager.
class PawnShopTest : public test::WorldItemFixture {
protected:
    void SetUp() override {
        WorldItemFixture::SetUp();
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        display_ = &scene.CreateObject("canvasManager").AddComponent<CanvasManager>();
        display_->inventoryCam = &Pose({0.0f, -500.0f, -2.0f});
        display_->lightsObj = &Pose({0.0f, -499.0f, 0.0f});
        display_->playerInventoryFillImg =
            &scene.CreateObject("playerInventoryFillImg").AddComponent<engine::Image>();
        registry_->canvasManager = display_;
        items_->inventoryItemsMeshContainer = &Pose({0.0f, -500.0f, 0.0f});

        engine::SceneObject& canvas = ::test::MakeCanvas(scene, "HUD");
        display_->totalCoinsTxt =
            &::test::FillingElement(canvas, "totalCoinsTxt").AddComponent<engine::Text>();
        engine::SceneObject& burst = scene.CreateObject("coinsPartilce", &canvas.GetTransform());
        burst.AddComponent<engine::RectTransform>().SetSizeDelta({10.0f, 10.0f});
        display_->coinsPartilce = &burst.AddComponent<engine::ParticleBurst>();
        display_->coinsPartilceRect = burst.GetComponent<engine::RectTransform>();
        // An inactive burst means that no coins are in flight; LandCoins relies on this flag to
        // know when to stop.
        burst.SetActive(false);
        screen_ = &content::BuildPawnShopPanel(scene, canvas);
        display_->pawnShopUIHandler = screen_;

        auto& sounds = scene.CreateObject("SoundCollection").AddComponent<SoundCollection>();
        // The order matters: Played finds an effect by its position here, 0 for Click, 1 for
        // errorSound and 2 for itemSell.
        for (const SoundId id : {SoundId::Click, SoundId::errorSound, SoundId::itemSell}) {
            engine::SceneObject& object = scene.CreateObject("sound");
            auto& source = object.AddComponent<engine::AudioSource>();
            // Long enough that an effect started by a press is still playing when the test asks
            // about it.
            source.SetClip(Clip(10.0));
            auto& sfx = object.AddComponent<PlaySfx>();
            sfx.source = &source;
            sfx.playOnAwake = false;
            sounds.collection.push_back({id, {&sfx}});
            effects_.push_back(&sfx);
        }

        engine::SceneObject& keeperObject = scene.CreateObject("ShopKeeper");
        keeper_ = &keeperObject.AddComponent<PawnShopInteractionHandler>();
        keeper_->source = &keeperObject.AddComponent<engine::AudioSource>();
        // With a single line in each set, whatever way a line is picked, the bubble's letter tells
        // which set it came from.
        keeper_->LookPawnShopSaler = {{"G", Clip(1.0)}};
        keeper_->SaleAnyting = {{"S", Clip(1.0)}};
        keeper_->NotSaleAnything = {{"N", Clip(1.0)}};
        gameManager_->pawnShopInteractionHandler = keeper_;
        engine::SceneObject& bubble = scene.CreateObject("pawnShopManDialougeCanvasObj");
        gameManager_->pawnShopManDialougeTxt = &bubble.AddComponent<engine::Text>();
        // Hidden while nobody speaks. Bubble treats a hidden bubble as no text, whatever the text
        // field still holds.
        bubble.SetActive(false);
        gameManager_->pawnShopManDialougeCanvasObj = &bubble;
        registry_->pawnShopManager =
            &scene.CreateObject("pawnShopManager").AddComponent<PawnShopManager>();
        Run();
    }

    // `count` units of one bag item worth `price` coins together.
    ItemRef StoreUnits(const std::string& name, int count, int price,
                       ItemType type = ItemType::lootType) {
        // Units go in one at a time and the bag merges them by name. The first takes the remainder
        // of the division: 32 coins over 3 units are stored as 12, 10 and 10, so the stack is
        // worth exactly 32.
        for (int i = 0; i < count; ++i) {
            const int unit = price / count + (i == 0 ? price % count : 0);
            EXPECT_TRUE(Bag().StoreItemOnStorage(std::make_shared<InventoryItem>(
                name, 1, 1.0f, unit, true, type == ItemType::toolType, type)));
        }
        // Looks the stack up again, because the items made above are separate units and the bag's
        // entry is the merged one.
        return Bag().FindItemByName(name);
    }

    void Open() { screen_->EnablePlayerInventory(Bag().Items()); }
    // The player's tap on row `index`.
    void Choose(std::size_t index) { screen_->iniItems.at(index)->SelectThisItem(); }
    void Sell() {
        // The effects run for 10 s, so one left from an earlier press would still count as played.
        // Stopping them all first makes Played speak for this press alone.
        for (PlaySfx* effect : effects_) effect->InstantStop();
        screen_->SellSelectedItem();
    }
    // Lets the coin burst land.
    void LandCoins() {
        // The limit keeps a burst that never lands from hanging the test; the checks after it fail
        // instead.
        for (int i = 0; i < 300 && display_->coinsPartilce->Owner().ActiveSelf(); ++i) Run();
    }
    [[nodiscard]] bool Played(SoundId id) const {
        // Any id other than Click and errorSound is taken as itemSell, so another effect needs its
        // own branch here as well as a place in the set-up list.
        const auto index = id == SoundId::Click ? 0 : id == SoundId::errorSound ? 1 : 2;
        return effects_[index]->source->IsPlaying();
    }
    [[nodiscard]] std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : screen_->iniItems) {
            rows.push_back(row->nameTxt->text + " " + row->countTxt->text + " " +
                           row->priceTxt->text);
        }
        return rows;
    }
    [[nodiscard]] std::string Details() const {
        // The parts are joined by single spaces, so an empty price leaves two in a row, as in "Tap
        // an item to sell it  Choose".
        return screen_->itemNameTxt->text + " " + screen_->itemPriceTxt->text + " " +
               screen_->saleBtnTxt->text;
    }
    [[nodiscard]] bool PreviewShown() const {
        // The display has no model until one has been previewed, so the pointer is tested before
        // its owner is asked.
        return display_->selectedItemModel && display_->selectedItemModel->Owner().ActiveSelf();
    }
    [[nodiscard]] int Coins() const { return Storage().storageDetails.totalCoins; }
    [[nodiscard]] std::string Bubble() const {
        return gameManager_->pawnShopManDialougeCanvasObj->ActiveSelf()
                   ? gameManager_->pawnShopManDialougeTxt->text
                   : "";
    }

    PawnShopUIHandler* screen_ = nullptr;
    CanvasManager* display_ = nullptr;
    PawnShopInteractionHandler* keeper_ = nullptr;
    // Filled in the order of the set-up's sound list, which Played depends on.
    std::vector<PlaySfx*> effects_;
};

TEST_F(PawnShopTest, AnEmptyBagOpensWithNothingToSellAndASellPressChangesNothing) {
    // A total other than zero shows that the screen's counter reads the real coins on opening.
    Storage().UpdateCoins(5);
    EXPECT_FALSE(screen_->Owner().ActiveSelf());
    Open();
    EXPECT_TRUE(screen_->Owner().ActiveSelf());
    EXPECT_TRUE(screen_->iniItems.empty());
    EXPECT_FALSE(screen_->selectedItem);
    EXPECT_EQ(Details(), "No Item Available $0 No Item");
    EXPECT_EQ(screen_->totalCoinsTxt->text, "$5");
    EXPECT_FALSE(PreviewShown());
    EXPECT_FALSE(screen_->itemIconImg->Owner().ActiveSelf());

    Sell();
    // A refused press is heard as the error sound, and the sale flag below stays off, so closing
    // now would still count as a visit without a sale.
    EXPECT_TRUE(Played(SoundId::errorSound));
    EXPECT_FALSE(Played(SoundId::itemSell));
    EXPECT_EQ(Coins(), 5);
    EXPECT_FALSE(screen_->isSaleAnything);
}

// Nothing is sold before the player has chosen what: the screen opens without a selection and
// a press then only says no.
TEST_F(PawnShopTest, AStackIsSoldOneUnitAPressOnceChosenUntilItsRowGoes) {
    StoreUnits("Radio", 3, 30);
    Open();
    ASSERT_EQ(screen_->iniItems.size(), 1u);
    // A row shows the price of the whole stack, while the details show what the next unit pays: 30
    // here against 10 once the row is chosen.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Radio 3X $30"}));
    EXPECT_FALSE(screen_->selectedItem);
    EXPECT_EQ(Details(), "Tap an item to sell it  Choose");
    EXPECT_FALSE(PreviewShown());
    EXPECT_EQ(screen_->iniItems[0]->slotImg->sprite, screen_->inventorySlotBtnUnSelectionSP);
    Sell();
    EXPECT_TRUE(Played(SoundId::errorSound));
    EXPECT_FALSE(Played(SoundId::itemSell));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Radio 3X $30"}));

    Choose(0);
    EXPECT_EQ(Details(), "Radio $10 Sell");
    EXPECT_TRUE(PreviewShown());
    EXPECT_EQ(screen_->iniItems[0]->slotImg->sprite, screen_->inventorySlotBtnSelectionSP);
    // Taken while the single row exists, to be compared with the height after that row has gone.
    const float oneRow = screen_->itemsContainerTrans->Size().y;

    const std::vector<std::vector<std::string>> rowsAfter{{"Radio 2X $20"}, {"Radio 1X $10"}, {}};
    for (int sale = 1; sale <= 3; ++sale) {
        SCOPED_TRACE(sale);
        // The row was chosen once, before the loop: the selection holds from sale to sale as long
        // as units remain.
        Sell();
        EXPECT_TRUE(Played(SoundId::itemSell));
        EXPECT_EQ(screen_->saleStatusTxt->text, "Sold Radio for $10");
        EXPECT_TRUE(screen_->isSaleAnything);
        EXPECT_EQ(Rows(), rowsAfter[sale - 1]);
        EXPECT_EQ(Coins(), 10 * sale);
        // The new total must have reached the storage, the preferences and the save file as soon
        // as the press returns, with no frame in between.
        EXPECT_EQ(prefs_.GetInt("Coins"), 10 * sale);
        EXPECT_EQ(SavedFile()["totalCoins"], 10 * sale);
        // Lets each burst finish before the next sale; overlapping bursts have a test of their
        // own.
        LandCoins();
    }
    EXPECT_TRUE(Bag().Items().empty());
    // The last unit takes the row and the selection with it. The details then read as for an empty
    // bag, not as for a bag with nothing chosen.
    EXPECT_FALSE(screen_->selectedItem);
    EXPECT_EQ(Details(), "No Item Available $0 No Item");
    EXPECT_FALSE(PreviewShown());
    // Removing the row takes back its spacing and its own height of 110.
    EXPECT_FLOAT_EQ(screen_->itemsContainerTrans->Size().y,
                    oneRow - (PawnShopUIHandler::kRowSpacing + 110.0f));

    // Nothing left: a further press is refused and pays nothing.
    Sell();
    EXPECT_TRUE(Played(SoundId::errorSound));
    EXPECT_FALSE(Played(SoundId::itemSell));
    EXPECT_EQ(Coins(), 30);
}

// Whole coins per unit: the last unit carries the remainder, and the units together pay what the
// stack was worth, never more.
TEST_F(PawnShopTest, UnitsOfAStackWhosePriceDoesNotShareEvenlyPayTheStacksPrice) {
    // Each sale pays the stack's remaining price divided by the remaining units, rounded down: 32
    // / 3 gives 10, then 22 / 2 gives 11, then 11 / 1 gives 11. How the units were priced when
    // stored no longer matters.
    StoreUnits("Radio", 3, 32);
    Open();
    Choose(0);
    std::vector<int> paid;
    std::vector<std::string> shown;
    for (int sale = 0; sale < 3; ++sale) {
        // Read before the press, because the sale already moves the details on to the next unit.
        // The price shown must be the price paid.
        shown.push_back(screen_->itemPriceTxt->text);
        const int before = Coins();
        Sell();
        paid.push_back(Coins() - before);
    }
    EXPECT_EQ(paid, (std::vector<int>{10, 11, 11}));
    EXPECT_EQ(shown, (std::vector<std::string>{"$10", "$11", "$11"}));
    EXPECT_EQ(Coins(), 32);
}

TEST_F(PawnShopTest, SellingTheLastUnitOfARowLeavesTheNextChoiceToThePlayer) {
    // Three kinds of item, with the sold one last, so that rows remain which the screen could have
    // selected by itself.
    StoreUnits("Radio", 1, 100);
    StoreUnits("Toaster", 2, 40);
    StoreUnits("TV", 1, 150);
    Open();
    Choose(1);
    // Gives one flag per row, true where the slot has the selection sprite. Comparing the whole
    // list also catches a second row left highlighted.
    const auto faces = [this] {
        std::vector<bool> chosen;
        for (const auto& row : screen_->iniItems)
            chosen.push_back(row->slotImg->sprite == screen_->inventorySlotBtnSelectionSP);
        return chosen;
    };
    EXPECT_EQ(faces(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Details(), "Toaster $20 Sell");

    Choose(2);
    Sell();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Radio 1X $100", "Toaster 2X $40"}));
    EXPECT_EQ(screen_->saleStatusTxt->text, "Sold TV for $150");
    // No neighbour moves into the selection, so another press cannot sell an item the player never
    // picked.
    EXPECT_FALSE(screen_->selectedItem);
    // A row selects itself by its itemNum, so the numbers must match the positions in the list
    // after a row has gone.
    EXPECT_EQ(screen_->iniItems[0]->itemNum, 0);
    EXPECT_EQ(screen_->iniItems[1]->itemNum, 1);
    EXPECT_EQ(faces(), (std::vector<bool>{false, false}));
    EXPECT_EQ(Details(), "Tap an item to sell it  Choose");
    EXPECT_EQ(Coins(), 150);

    // The renumbered row still selects itself.
    Choose(1);
    EXPECT_EQ(Details(), "Toaster $20 Sell");
}

TEST_F(PawnShopTest, SellingTheToolInTheHandEmptiesTheHand) {
    StoreUnits("SimpleLockPick", 1, 37, ItemType::toolType);
    // The tool has to be among the hand items before it is shown in the hand, and both must be
    // undone by the sale.
    ASSERT_TRUE(Bag().AddHandItem("SimpleLockPick"));
    Bag().ShowItemInHand("SimpleLockPick");
    ASSERT_EQ(Bag().selectedHandItemName, "SimpleLockPick");
    Open();
    Choose(0);
    Sell();
    EXPECT_EQ(Bag().selectedHandItemName, "");
    // Checks the list of carried tools as well as the selected name: clearing just the name would
    // leave a sold tool there.
    EXPECT_TRUE(Bag().HandItems.empty());
    EXPECT_EQ(Coins(), 37);
}

TEST_F(PawnShopTest, ASaleIsOneSaveAndASoldToolLeavesItsSlotInTheSaveToo) {
    auto& slots = engine_.Scenes()
                      .ActiveScene()
                      .CreateObject("slots")
                      .AddComponent<InHandInventoryHandlerNew>();
    // Three empty slots. The names and the sprites are parallel lists, so they are given the same
    // length.
    slots.slotsItemName = {"", "", ""};
    slots.slotsItemSP = {"", "", ""};
    display_->inHandInventoryHandler = &slots;
    StoreUnits("Radio", 2, 20);
    StoreUnits("SimpleLockPick", 1, 37, ItemType::toolType);
    ASSERT_TRUE(Bag().AddHandItem("SimpleLockPick"));
    // The slots are written to the save by hand, and the check two lines down makes sure the file
    // really holds the tool; otherwise its absence at the end would prove nothing.
    Storage().SetHandInventoryItemsData(slots.slotsItemName);
    Bag().ShowItemInHand("SimpleLockPick");
    ASSERT_EQ(SavedFile()["handInventoryItems"], nlohmann::json({"SimpleLockPick", "", ""}));

    const std::string save = folder_.File(StorageManager::FileName);
    // Row 0 is the radio stack and row 1 the lock pick. One of the two radios is left after the
    // first sale, so the lock pick is still row 1 when its turn comes.
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row);
        Open();
        screen_->ShowSelectedItemDetails(row);
        // Read just before the sale, since the backup is compared with this exact text. A sale
        // that saved twice would leave its own first save in the backup.
        const std::optional<std::string> before = engine::Files::ReadText(save);
        // Captures from here on, so a warning found below can only have come from this sale.
        engine::LogCapture log;
        Sell();
        // Written once: the backup is the file as it was before the sale, never a half-way
        // state with the unit gone and its price not yet paid.
        EXPECT_EQ(engine::Files::ReadText(save + ".bak"), before);
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Item not found in any slot"));
    }
    const nlohmann::json saved = SavedFile();
    EXPECT_EQ(saved["totalCoins"], 10 + 37);
    EXPECT_EQ(prefs_.GetInt("Coins"), 10 + 37);
    ASSERT_EQ(saved["playerInventoryItems"].size(), 1u);
    EXPECT_EQ(saved["playerInventoryItems"][0]["Name"], "Radio");
    // The freed slot keeps its place as an empty name, so the list stays three long both in the
    // file and in the live handler.
    EXPECT_EQ(saved["handInventoryItems"], nlohmann::json({"", "", ""}));
    EXPECT_EQ(slots.slotsItemName, (std::vector<std::string>{"", "", ""}));
}

// The HUD counter shows the sale at once; the screen's counter when the coins have flown to it.
TEST_F(PawnShopTest, TheCoinBurstFliesFromTheSellButtonAndThenTheScreensCounterCatchesUp) {
    // Two units at 10 coins each, one for the plain sale and one for the sale made while coins are
    // flying.
    StoreUnits("Radio", 2, 20);
    Open();
    Choose(0);
    EXPECT_EQ(screen_->totalCoinsTxt->text, "$0");
    Sell();
    engine::ParticleBurst& burst = *display_->coinsPartilce;
    EXPECT_EQ(display_->totalCoinsTxt->text, "$10");
    EXPECT_EQ(screen_->totalCoinsTxt->text, "$0");
    EXPECT_TRUE(burst.Owner().ActiveSelf());
    // The coins are drawn to the screen's own marker and start at the sell button, so both ends of
    // the flight are checked.
    EXPECT_EQ(burst.attractorTarget.Get(), screen_->coinsPos.Get());
    test::ExpectNear(burst.GetTransform().Position(),
                     screen_->sellBtnRect->GetTransform().Position());

    LandCoins();
    EXPECT_FALSE(burst.Owner().ActiveSelf());
    EXPECT_EQ(screen_->totalCoinsTxt->text, "$10");
    // The listener that updates the counter must be gone after it has run; otherwise every sale
    // would add one more to the same shared burst.
    EXPECT_TRUE(burst.onAllArrived.RuntimeListeners().empty());

    // A second sale while the first one's coins still fly ends on the newest total.
    Sell();
    Run(5);
    Sell();
    LandCoins();
    // Both sales are in the total, and the screen's counter must end on 20 even though the second
    // burst began before the first had landed.
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(screen_->totalCoinsTxt->text, "$20");
    EXPECT_TRUE(burst.onAllArrived.RuntimeListeners().empty());
}

TEST_F(PawnShopTest, ClosingGetsALineThatDependsOnTheVisitUnlessHeIsSpeaking) {
    struct Case {
        const char* name;
        bool greetFirst;
        bool sell;
        std::string bubble;
    };
    for (const Case& c : {Case{"no sale", false, false, "N"}, Case{"a sale", false, true, "S"},
                          Case{"still greeting", true, true, "G"}}) {
        SCOPED_TRACE(c.name);
        StoreUnits("Toaster", 1, 40);
        // Starts the one-second greeting. No frame runs before the screen closes, so he is still
        // speaking then, and "G" must stay even though something was sold.
        if (c.greetFirst) keeper_->OnHovering(true);
        Open();
        if (c.sell) {
            Choose(0);
            Sell();
        }
        screen_->ClosePlayerInventory();
        EXPECT_FALSE(screen_->Owner().ActiveSelf());
        EXPECT_TRUE(screen_->iniItems.empty());
        EXPECT_FALSE(screen_->selectedItem);
        EXPECT_FALSE(PreviewShown());
        // The flag is cleared on closing, so the next visit starts as one without a sale.
        EXPECT_FALSE(screen_->isSaleAnything);
        EXPECT_EQ(Bubble(), c.bubble);
        EXPECT_TRUE(keeper_->IsSoundPlay);
        // The line's clip and a tenth of a second more.
        for (int i = 0; i < 72 && keeper_->IsSoundPlay; ++i) Run();
        EXPECT_FALSE(keeper_->IsSoundPlay);
        EXPECT_EQ(Bubble(), "");
        // The case without a sale leaves its toaster in the bag. It is taken out so that each case
        // begins with just the one it stores.
        if (Bag().FindItemByName("Toaster"))
            Bag().RemoveSingleItemOnStorage(Bag().FindItemByName("Toaster"));
    }
}

TEST_F(PawnShopTest, TheShopkeeperGreetsWhenAimedAtAndOpensTheScreenWhenUsed) {
    // Set before the first line starts, because the volume is checked on the source as he speaks.
    prefs_.SetFloat("Voices", 0.4f);
    // Aim moving away must not make him greet; just the call with true does.
    keeper_->OnHovering(false);
    EXPECT_FALSE(keeper_->IsSoundPlay);
    keeper_->OnHovering(true);
    EXPECT_EQ(Bubble(), "G");
    EXPECT_TRUE(keeper_->source->IsPlaying());
    EXPECT_FLOAT_EQ(keeper_->source->Volume(), 0.4f);

    // No second line over the first.
    keeper_->LookPawnShopSaler = {{"G2", Clip(1.0)}};
    keeper_->OnHovering(true);
    EXPECT_EQ(Bubble(), "G");

    // Leaving the shop mid-line ends it: he speaks again on the next visit.
    keeper_->Owner().SetActive(false);
    // Switching him off must clear the flag as well as the bubble. He starts no new line while it
    // is set, so a flag left on would keep him silent after his return.
    EXPECT_FALSE(keeper_->IsSoundPlay);
    EXPECT_EQ(Bubble(), "");
    keeper_->Owner().SetActive(true);
    // A line without a clip stays up two seconds.
    keeper_->LookPawnShopSaler = {{"Silent", nullptr}};
    keeper_->OnHovering(true);
    EXPECT_EQ(Bubble(), "Silent");
    // After 115 frames the two seconds are not yet over; the 15 more that follow take him past
    // them.
    Run(115);
    EXPECT_TRUE(keeper_->IsSoundPlay);
    Run(15);
    EXPECT_FALSE(keeper_->IsSoundPlay);

    StoreUnits("Radio", 1, 100);
    // The interaction reads the player's bag itself, so the radio stored just above must appear as
    // a row without a call to Open.
    keeper_->OnIntraction();
    EXPECT_TRUE(screen_->Owner().ActiveSelf());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Radio 1X $100"}));
}

// A journey that ends facing him: aimed at under the loading bar, he waits for the bar to go and
// then greets, if he is still the one aimed at.
TEST_F(PawnShopTest, UnderTheLoadingBarTheGreetingWaitsForItToGo) {
    engine::Scene& scene = engine_.Scenes().ActiveScene();
    auto& loading = scene.CreateObject("LoadingController").AddComponent<LoadingController>();
    engine::SceneObject& bar = scene.CreateObject("loadingPnl");
    loading.loadingPnl = &bar;
    // The instance is shared by the whole program, so it is cleared at the end of the test to keep
    // later tests from finding a controller that is gone.
    LoadingController::Instance = &loading;
    // The player's own aim holds still (trigger mode casts no ray): the test says what is aimed at.
    registry_->mainPlayer->interactableManager->isUseTrigger = true;
    for (const bool stillAimed : {true, false}) {
        SCOPED_TRACE(stillAimed ? "still aimed at" : "aimed elsewhere");
        bar.SetActive(true);
        // The shopkeeper is made the aimed-at object before the hover, because he compares himself
        // with it once the bar has gone.
        gameManager_->intractable = keeper_;
        keeper_->OnHovering(true);
        Run(5);
        EXPECT_EQ(Bubble(), "") << "not under the bar";
        EXPECT_FALSE(keeper_->IsSoundPlay);
        // The aim moves off while the bar is still up. The pending greeting must then be dropped,
        // not spoken late.
        if (!stillAimed) gameManager_->intractable.Reset();
        bar.SetActive(false);
        Run(2);
        EXPECT_EQ(Bubble(), stillAimed ? "G" : "");
        EXPECT_EQ(keeper_->IsSoundPlay, stillAimed);
        // Waits until the greeting has ended, so the next case starts with a silent shopkeeper.
        for (int i = 0; i < 120 && keeper_->IsSoundPlay; ++i) Run();
    }
    LoadingController::Instance.Reset();
}

// The game's pawn shop: the shopkeeper speaks for himself, and the door swings away from the
// main camera.
TEST_F(PawnShopTest, TheShopsDoorSwingsAwayFromTheCameraAndItsKeeperHasHisLines) {
    const engine::Result<engine::Template> file =
        engine::SceneReader::TemplateFile(engine_, "templates/places/PawnShop.json");
    ASSERT_TRUE(file) << file.Error();
    engine::SceneObject& shop =
        engine_.Instantiate(*file, nullptr, {0.0f, 0.0f, 40.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Run();
    const auto* keeper =
        shop.GetTransform().Find("ShopKeeper")->Owner().GetComponent<PawnShopInteractionHandler>();
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->source);
    // Lower limits, so lines can be added to the template without touching the test, while an
    // empty or shortened set still fails.
    EXPECT_GE(keeper->LookPawnShopSaler.size(), 3u);
    EXPECT_GE(keeper->SaleAnyting.size(), 2u);
    EXPECT_GE(keeper->NotSaleAnything.size(), 2u);
    EXPECT_NE(shop.GetTransform().Find("pawnShopManager")->Owner().GetComponent<PawnShopManager>(),
              nullptr);

    engine::SceneObject& doorObject = shop.GetTransform().Find("PawnShopDoor")->Owner();
    auto* door = doorObject.GetComponent<PawnShopDoorHandler>();
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(door->anim);
    door->OnHovering(true);
    EXPECT_TRUE(door->outline->Enabled());
    door->OnHovering(false);
    EXPECT_FALSE(door->outline->Enabled());

    engine::Transform& camera = gameManager_->mainCamObj->GetTransform();
    // Both camera spots are measured from the shop, which stands at z = 40, and lie 1.6 above its
    // origin: the inside one at z = 40, the outside one at z = 30.
    const glm::vec3 inside = shop.GetTransform().Position() + glm::vec3(0.0f, 1.6f, 0.0f);
    const glm::vec3 outside = shop.GetTransform().Position() + glm::vec3(0.0f, 1.6f, -10.0f);
    struct Case {
        glm::vec3 camera;
        const char* opens;
    };
    // Each case uses the door twice, once to open and once to close, so the next one starts from a
    // closed door. The camera is moved before the first use because the door picks its direction
    // when it opens.
    for (const Case& c : {Case{inside, "in"}, Case{outside, "out"}}) {
        SCOPED_TRACE(c.opens);
        camera.SetPosition(c.camera);
        door->OnIntraction();
        // The animator is given frames to enter the new state before it is asked which one it is
        // in.
        Run();
        EXPECT_TRUE(door->isOpened);
        EXPECT_TRUE(door->anim->IsInState(c.opens));
        door->OnIntraction();
        Run();
        EXPECT_FALSE(door->isOpened);
        EXPECT_TRUE(door->anim->IsInState("defaultAnim"));
    }
    // Opens the door once more, so that the reset has something to swing shut.
    door->OnIntraction();
    Run();
    door->DoorDataReset();
    Run();
    EXPECT_TRUE(door->isOpened) << "a reset only swings it shut";
    EXPECT_TRUE(door->anim->IsInState("defaultAnim"));
}

}  // namespace
}  // namespace game
