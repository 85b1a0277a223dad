/*
 * Drives the in-game computer's panel the way a player would, by pressing tabs, rows and the buy
 * button, then reads back widget texts, coins and the bag. The fixture builds the panel from the
 * content code, links it to the display and registry and fills the tool catalogue before the panel
 * opens, because rows are made on opening. A purchase runs from the selected row through BuyNow to
 * the bag, and coins are taken only for a tool the bag accepted. Coins, level and saved items are
 * read from the storage details, so each check compares what the screen says with what the game
 * holds. The last test goes through the buttons' own click events and the computer in the home
 * template.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ComputerPanel.h"
#include "content/ContentTypes.h"
#include "content/ItemModels.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Outline.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ComputerBlackBayPanelHandler.h"
#include "game/economy/ComputerInteractionHandler.h"
#include "game/economy/ComputerPanelHandler.h"
#include "game/economy/ComputerThiefToolItemUIHandler.h"
#include "game/economy/ComputerThiefToolPanelHandler.h"
#include "game/economy/RentAThugPnl.h"
#include "game/items/PlayerInventoryModelHandler.h"
#include "game/ui/CanvasManager.h"
#include "tests/content/TestCanvas.h"
#include "tests/game/items/WorldItemFixture.h"

namespace game {
namespace {

using ItemRef = std::shared_ptr<InventoryItem>;

// Builds one catalogue entry. The level is the stored number, which the shop shows one higher, and
// the price is for a single unit. The last argument marks a tool of which the bag may hold one
// copy at a time.
std::shared_ptr<ToolItemDataScriptable> Tool(HouseItemType type, int level, int price, float weight,
                                             bool single) {
    auto tool = std::make_shared<ToolItemDataScriptable>();
    tool->houseItemType = type;
    tool->itemBuyLvlNum = level;
    tool->buyPrice = price;
    tool->weight = weight;
    tool->canBeInHand = true;
    tool->isSingleItemOnInventoryOnly = single;
    tool->itemModelObj = content::ItemModel(type);
    // Derives the icon name from the type, so a test can tell which tool is on display:
    // SimpleLockPick gives "icon_SimpleLockPick".
    tool->itemIcon = "icon_" + std::string(HouseItemTypeName(type));
    return tool;
}

// Counts how often an object is shown and hidden.
class Visibility : public engine::Component {
public:
    // Tests compare these counts before and after a step, so whatever attaching the component
    // itself counted does not matter.
    int shown = 0;
    int hidden = 0;

protected:
    void OnEnable() override { ++shown; }
    void OnDisable() override { ++hidden; }
};

// The game's computer panel on a display canvas over the world item fixture's player (a bag of
// 20 units and 50 kg). The display has an inspection camera and lights. The tool catalogue, in
// order: SimpleLockPick (one copy, 50), MicroCamera (stacks, 40, 0.1 kg), LockPick (one copy,
// from level 2, 300) and SafecrackingTools (stacks, 10, heavier than the bag can carry).
class ComputerTest : public test::WorldItemFixture {
protected:
    // The base set-up has to run first, since the registry and item lists filled in below come
    // from it.
    void SetUp() override {
        WorldItemFixture::SetUp();
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        display_ = &scene.CreateObject("canvasManager").AddComponent<CanvasManager>();
        // Camera, lights and mesh container are posed around one spot 500 units below the origin:
        // the models at the spot, the camera 2 units back along z and the lights 1 unit above.
        display_->inventoryCam = &Pose({0.0f, -500.0f, -2.0f});
        display_->lightsObj = &Pose({0.0f, -499.0f, 0.0f});
        display_->playerInventoryFillImg =
            &scene.CreateObject("playerInventoryFillImg").AddComponent<engine::Image>();
        registry_->canvasManager = display_;
        items_->inventoryItemsMeshContainer = &Pose({0.0f, -500.0f, 0.0f});
        // Row numbers used in the tests are positions in this list: Buy(1) is MicroCamera and
        // Buy(3) is SafecrackingTools. A tool inserted in the middle shifts those calls and the
        // expected row texts.
        items_->allToolItemsData = {Tool(HouseItemType::SimpleLockPick, 0, 50, 0.2f, true),
                                    Tool(HouseItemType::MicroCamera, 0, 40, 0.1f, false),
                                    Tool(HouseItemType::LockPick, 2, 300, 0.15f, true),
                                    Tool(HouseItemType::SafecrackingTools, 0, 10, 60.0f, false)};
        engine::SceneObject& canvas = ::test::MakeCanvas(scene, "HUD");
        panel_ = &content::BuildComputerPanel(scene, canvas);
        display_->computerPanelHandler = panel_;
        shop_ = panel_->computerThiefToolPanelHandler.Get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use shop_
        // without checking it again.
        ASSERT_NE(shop_, nullptr);
    }

    // UpdateCoins takes a change, not a total, so the difference is passed: with 200 coins held,
    // SetCoins(75) passes -125.
    void SetCoins(int coins) { Storage().UpdateCoins(coins - Storage().storageDetails.totalCoins); }
    [[nodiscard]] int Coins() const { return Storage().storageDetails.totalCoins; }
    void Open() { panel_->OpenComputerPanel(ComputerPanelType::thiefToolPanel); }
    // Selects the row of that tool and presses BUY NOW.
    void Buy(int row) {
        // Selecting first also refreshes the status line, so a message read after Buy comes from
        // this press and not from an earlier one.
        shop_->ShowSelectedItemDetails(row);
        shop_->BuyNow();
    }
    [[nodiscard]] std::string Status() const { return shop_->itemStatusTxt->text; }
    [[nodiscard]] bool CanBuy() const { return shop_->buyNowBtn->interactable; }
    // Counts units, not bag entries: three cameras bought one by one are a single stack with
    // Quantity 3. A tool that is not in the bag counts as 0.
    [[nodiscard]] int Owned(const std::string& name) const {
        const ItemRef stack = Bag().FindItemByName(name);
        return stack ? stack->Quantity : 0;
    }
    [[nodiscard]] engine::SceneObject& ComingSoon() const { return *panel_->comingSoonPnl; }
    // The one tab styled as open; -1 when none or several are.
    [[nodiscard]] int OpenTab() const {
        int open = -1;
        for (int i = 0; i < ComputerPanelHandler::kTabCount; ++i) {
            const auto* face = panel_->computerPanelBtns[i]->GetComponent<engine::Image>();
            const glm::vec4 label = panel_->computerPanelBtnsTxt[i]->color;
            // The sprite alone decides whether a tab counts as open; the colours are then checked
            // against that. An open tab has a white face and a black label, a closed one no
            // sprite, a black face and a white label. A wrong colour fails the test but does not
            // change the returned index.
            if (face->sprite == panel_->computerPanelBtnSelectionSP) {
                EXPECT_EQ(face->color, glm::vec4(1.0f));
                EXPECT_EQ(label, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
                // A second open tab ends the search with -1, so a test expecting a certain tab
                // also fails when two look open.
                if (open != -1) return -1;
                open = i;
            } else {
                EXPECT_EQ(face->sprite, "");
                EXPECT_EQ(face->color, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
                EXPECT_EQ(label, glm::vec4(1.0f));
            }
        }
        return open;
    }

    // These point at components on objects of the active scene. The fixture only borrows them and
    // never deletes them.
    CanvasManager* display_ = nullptr;
    ComputerPanelHandler* panel_ = nullptr;
    ComputerThiefToolPanelHandler* shop_ = nullptr;
};

TEST_F(ComputerTest, UsingTheComputerOpensTheToolShopOnTheFirstToolAndClosingTakesItAway) {
    SetCoins(75);
    auto& computer = engine_.Scenes()
                         .ActiveScene()
                         .CreateObject("Computer")
                         .AddComponent<ComputerInteractionHandler>();
    // The panel is built hidden, so its being active after the next line is the work of the
    // interaction.
    EXPECT_FALSE(panel_->Owner().ActiveSelf());
    computer.OnIntraction();

    EXPECT_TRUE(panel_->Owner().ActiveSelf());
    EXPECT_TRUE(shop_->Owner().ActiveSelf());
    EXPECT_FALSE(ComingSoon().ActiveSelf());
    EXPECT_EQ(OpenTab(), 0);
    // Fatal on a wrong count, because the loop below indexes iniItems for each of the four
    // expected rows.
    ASSERT_EQ(shop_->iniItems.size(), 4u);
    // Rows follow the catalogue order, with the type name split into words and the unit price
    // behind a dollar sign. Tools the player cannot buy yet, for their level or weight, are listed
    // like the others.
    const std::vector<std::pair<std::string, std::string>> rows{{"Simple Lock Pick", "$50"},
                                                                {"Micro Camera", "$40"},
                                                                {"Lock Pick", "$300"},
                                                                {"Safecracking Tools", "$10"}};
    // The container grows from its base height by one spacing plus the row's own height for each
    // row, so four rows add four spacings, not three.
    float height = ComputerThiefToolPanelHandler::kListBaseHeight;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ComputerThiefToolItemUIHandler& row = *shop_->iniItems[i];
        EXPECT_EQ(row.itemNum, static_cast<int>(i));
        EXPECT_EQ(row.nameTxt->text, rows[i].first);
        EXPECT_EQ(row.priceTxt->text, rows[i].second);
        height += ComputerThiefToolPanelHandler::kRowSpacing +
                  row.GetComponent<engine::RectTransform>()->Size().y;
    }
    EXPECT_FLOAT_EQ(shop_->itemsContainerTrans->Size().y, height);

    ASSERT_EQ(shop_->selectedItem.Get(), shop_->iniItems[0].Get());
    EXPECT_EQ(shop_->itemNameTxt->text, "Simple Lock Pick");
    EXPECT_EQ(shop_->itemPriceTxt->text, "$50");
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(CanBuy());
    EXPECT_EQ(shop_->totalCoinsTxt->text, "$75");
    EXPECT_EQ(shop_->itemIconImg->sprite, "icon_SimpleLockPick");
    ASSERT_TRUE(display_->selectedItemModel);
    EXPECT_TRUE(display_->selectedItemModel->Owner().ActiveSelf());
    EXPECT_TRUE(display_->lightsObj->ActiveSelf());

    // A tapped row becomes the selection.
    shop_->iniItems[2]->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(shop_->selectedItem.Get(), shop_->iniItems[2].Get());
    EXPECT_EQ(shop_->itemNameTxt->text, "Lock Pick");
    EXPECT_EQ(shop_->itemPriceTxt->text, "$300");

    panel_->CloseComputerPanel();
    // No frame runs between the close call and these checks, so closing must hide the panels, drop
    // the rows and clear the selection within the call itself.
    EXPECT_FALSE(panel_->Owner().ActiveSelf());
    EXPECT_FALSE(shop_->Owner().ActiveSelf());
    EXPECT_TRUE(shop_->iniItems.empty());
    EXPECT_FALSE(shop_->selectedItem);
    // The preview model is switched off rather than removed: the display still points to it after
    // closing.
    EXPECT_FALSE(display_->selectedItemModel->Owner().ActiveSelf());
    EXPECT_FALSE(display_->lightsObj->ActiveSelf());
    Run();
    // Every opening builds the rows afresh, on the first tool again.
    computer.OnIntraction();
    EXPECT_EQ(shop_->iniItems.size(), 4u);
    EXPECT_EQ(shop_->selectedItem.Get(), shop_->iniItems[0].Get());
}

TEST_F(ComputerTest, TheJobBoardHasItsOwnTabAndTheOtherTabsShareTheComingSoonPanel) {
    Open();
    // The active flag alone cannot tell a panel that was hidden and shown again from one that
    // simply stayed up, so the counter watches the shared panel.
    auto& seen = ComingSoon().AddComponent<Visibility>();
    for (const int tab : {1, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "tab " << tab);
        const int shownBefore = seen.shown;
        const int hiddenBefore = seen.hidden;
        panel_->ClickOnPanelBtn(tab);
        EXPECT_EQ(OpenTab(), tab);
        EXPECT_EQ(panel_->computerPanelType, static_cast<ComputerPanelType>(tab));
        EXPECT_TRUE(ComingSoon().ActiveSelf());
        EXPECT_FALSE(shop_->Owner().ActiveSelf());
        EXPECT_TRUE(shop_->iniItems.empty());
        // Each press shows the panel exactly once. Going from the shop to tab 1 it was already
        // hidden, so no hide is counted; 1 to 2 and 2 to 4 each count one hide.
        EXPECT_EQ(seen.shown, shownBefore + 1);
        // Coming from another coming-soon tab, the panel was hidden first.
        EXPECT_EQ(seen.hidden, hiddenBefore + (tab == 1 ? 0 : 1));
    }
    // The job board's tab has its own panel.
    panel_->ClickOnPanelBtn(3);
    EXPECT_FALSE(ComingSoon().ActiveSelf());
    EXPECT_TRUE(panel_->rentAThugPnl->Owner().ActiveSelf());
    // kTabCount is one past the last valid tab. The press must change nothing, so the job board's
    // tab stays open.
    panel_->ClickOnPanelBtn(ComputerPanelHandler::kTabCount);
    EXPECT_EQ(OpenTab(), 3);

    panel_->ClickOnPanelBtn(0);
    EXPECT_FALSE(ComingSoon().ActiveSelf());
    EXPECT_FALSE(panel_->rentAThugPnl->Owner().ActiveSelf());
    EXPECT_TRUE(shop_->Owner().ActiveSelf());
    // Leaving the shop emptied its rows, so coming back has to build all four again.
    EXPECT_EQ(shop_->iniItems.size(), 4u);
    // Closes from a coming-soon tab this time, so the close has to hide that panel too and not
    // just the shop.
    panel_->ClickOnPanelBtn(2);
    panel_->CloseComputerPanel();
    EXPECT_FALSE(ComingSoon().ActiveSelf());
    EXPECT_FALSE(panel_->Owner().ActiveSelf());
    // The black-bay panel has no tab of its own.
    EXPECT_FALSE(panel_->computerBlackBayPanelHandler->Owner().ActiveSelf());
}

TEST_F(ComputerTest, ASingleCopyToolSellsOutWhileOwnedAndCanBeBoughtAgainOnceSold) {
    SetCoins(200);
    Open();
    // No row is chosen here: opening has already selected the first one, SimpleLockPick at 50
    // coins.
    shop_->BuyNow();
    EXPECT_EQ(Owned("SimpleLockPick"), 1);
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(shop_->totalCoinsTxt->text, "$150");
    EXPECT_EQ(Status(), "Sold Out");
    EXPECT_FALSE(CanBuy());
    // Even called directly, a second copy is not sold.
    shop_->BuyNow();
    EXPECT_EQ(Owned("SimpleLockPick"), 1);
    EXPECT_EQ(Coins(), 150);

    // The bag knows the tool by its type name, without the spaces shown in the shop row.
    const ItemRef bought = Bag().FindItemByName("SimpleLockPick");
    EXPECT_EQ(bought->Type, ItemType::toolType);
    EXPECT_EQ(bought->SalePrice, 50);
    EXPECT_FLOAT_EQ(bought->Weight, 0.2f);
    EXPECT_TRUE(bought->IsInventoryItem);
    EXPECT_TRUE(bought->CanBeInHand);

    // A new opening finds it sold out too.
    panel_->CloseComputerPanel();
    Open();
    EXPECT_EQ(Status(), "Sold Out");
    EXPECT_FALSE(CanBuy());

    // Sold at the pawn shop, it is on offer again.
    ASSERT_TRUE(Bag().RemoveSingleItemOnStorage(bought));
    // Selecting the row again works out its status from the bag as it is now, so being sold out
    // depends on owning a copy and not on having bought one before.
    shop_->ShowSelectedItemDetails(0);
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(CanBuy());
    shop_->BuyNow();
    EXPECT_EQ(Owned("SimpleLockPick"), 1);
    // 200 less two purchases of 50. Taking the tool out of the bag paid nothing by itself.
    EXPECT_EQ(Coins(), 100);
}

TEST_F(ComputerTest, AToolThatStacksIsBoughtWhileTheCoinsLastToTheLastCoin) {
    // At 40 each the coins go 120, 80, 40, 0. The third purchase spends exactly what is left, so
    // having just the price must be enough.
    SetCoins(120);
    Open();
    for (int i = 0; i < 4; ++i) Buy(1);
    // The fourth press found no coins left and changed nothing.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(shop_->totalCoinsTxt->text, "$0");
    const ItemRef stack = Bag().FindItemByName("MicroCamera");
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->Quantity, 3);
    // A stack carries totals, not unit values: 3 x 40 coins and 3 x 0.1 kg. The weight is compared
    // with a tolerance because it is a sum of floats.
    EXPECT_EQ(stack->SalePrice, 120);
    EXPECT_NEAR(stack->Weight, 0.3f, 1e-5f);
    EXPECT_EQ(Bag().Items().size(), 1u);
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(CanBuy());
    // What was bought is in the saved game.
    const auto& saved = Storage().storageDetails.playerInventoryItems;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->Quantity, 3);
}

TEST_F(ComputerTest, ToolsAboveThePlayersLevelSayWhichLevelTheyNeedAndCannotBeBought) {
    SetCoins(1000);
    Open();
    // The cases share one bag and one purse, so the one that buys comes last: it leaves 700 coins
    // and a copy that would sell the tool out.
    struct Case {
        int level;
        std::string status;
        bool bought;
    };
    // LockPick needs level 2 as stored, which the player reads as level 3.
    for (const Case& c : std::vector<Case>{
             {0, "Required Level: 3", false}, {1, "Required Level: 3", false}, {2, "", true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        // The level changes while the shop is open; selecting the row again is what makes the
        // status follow it.
        Storage().storageDetails.totalLevels = c.level;
        shop_->ShowSelectedItemDetails(2);
        EXPECT_EQ(Status(), c.status);
        // Unlike a sold-out tool, one above the player's level keeps its button pressable. The
        // refusal happens inside BuyNow, which is why the test presses it in every case.
        EXPECT_TRUE(CanBuy());
        shop_->BuyNow();
        EXPECT_EQ(Owned("LockPick"), c.bought ? 1 : 0);
        EXPECT_EQ(Coins(), c.bought ? 700 : 1000);
    }
}

TEST_F(ComputerTest, NotEnoughCoinsChangesNothing) {
    // One coin short of the 50 that the selected SimpleLockPick costs.
    SetCoins(49);
    Open();
    shop_->BuyNow();
    EXPECT_EQ(Owned("SimpleLockPick"), 0);
    EXPECT_EQ(Coins(), 49);
    // Lack of coins gets no status text and does not disable the button, so the coins and the bag
    // are what show the refusal.
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(CanBuy());
}

TEST_F(ComputerTest, AToolTheBagRefusesIsNotPaidForAndTheStatusLineSaysWhy) {
    // Enough for either tool, so a refusal below can only come from the bag.
    SetCoins(500);
    Open();
    // Too heavy: the tool alone weighs more than the bag carries.
    Buy(3);
    EXPECT_EQ(Owned("SafecrackingTools"), 0);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Status(), "Too heavy for your bag");
    EXPECT_EQ(shop_->totalCoinsTxt->text, "$500");

    // Full: 19 units leave no room for a twentieth.
    ASSERT_TRUE(Bag().StoreItemOnStorage(
        std::make_shared<InventoryItem>("Radio", 19, 1.0f, 0, true, false, ItemType::lootType)));
    // A camera adds only 0.1 kg, so here the count of units stops the sale and not the weight.
    Buy(1);
    EXPECT_EQ(Owned("MicroCamera"), 0);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Status(), "Your bag is full");
    // Choosing the tool again shows its own status.
    shop_->ShowSelectedItemDetails(1);
    EXPECT_EQ(Status(), "");
}

TEST_F(ComputerTest, AnEmptyCatalogueOpensWithNothingToBuy) {
    // Emptied after the set-up but before opening, as the rows are made from the catalogue at that
    // moment.
    items_->allToolItemsData.clear();
    SetCoins(100);
    Open();
    EXPECT_TRUE(shop_->Owner().ActiveSelf());
    EXPECT_TRUE(shop_->iniItems.empty());
    EXPECT_FALSE(shop_->selectedItem);
    EXPECT_EQ(shop_->itemNameTxt->text, "");
    EXPECT_FLOAT_EQ(shop_->itemsContainerTrans->Size().y,
                    ComputerThiefToolPanelHandler::kListBaseHeight);
    // With no row there is no selection, and a press must then return without touching coins or
    // bag.
    shop_->BuyNow();
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(Bag().Items().empty());
}

TEST_F(ComputerTest, TheBlackBayPanelOpensOnItsFirstMenuButton) {
    ComputerBlackBayPanelHandler& blackBay = *panel_->computerBlackBayPanelHandler;
    ASSERT_GE(blackBay.blackBayMenuBtnsImg.size(), 2u);
    // Puts the highlight on the second button beforehand, so the check below proves that
    // EnablePanel moves it back and did not just find it as built.
    blackBay.blackBayMenuBtnsImg[0]->sprite = blackBay.blackBayMenuBtnUnSelectionSP;
    blackBay.blackBayMenuBtnsImg[1]->sprite = blackBay.blackBayMenuBtnSelectionSP;
    blackBay.EnablePanel();
    EXPECT_TRUE(blackBay.Owner().ActiveSelf());
    for (std::size_t i = 0; i < blackBay.blackBayMenuBtnsImg.size(); ++i) {
        EXPECT_EQ(
            blackBay.blackBayMenuBtnsImg[i]->sprite,
            i == 0 ? blackBay.blackBayMenuBtnSelectionSP : blackBay.blackBayMenuBtnUnSelectionSP)
            << i;
    }
    // Were both sprites the same, the loop above would pass whichever button was highlighted.
    EXPECT_NE(blackBay.blackBayMenuBtnSelectionSP, blackBay.blackBayMenuBtnUnSelectionSP);
    blackBay.ClosePanel();
    EXPECT_FALSE(blackBay.Owner().ActiveSelf());
}

// The built panel's buttons reach the handlers, the tab labels fit their buttons on one line,
// and the home's computer opens the panel and lights up while aimed at.
TEST_F(ComputerTest, ThePanelsButtonsAndTheHomesComputerAreWired) {
    SetCoins(100);
    // Runs from the last tab down to 0 so that the shop is the open panel when the buy button is
    // pressed below.
    for (int tab = ComputerPanelHandler::kTabCount - 1; tab >= 0; --tab) {
        SCOPED_TRACE(testing::Message() << "tab " << tab);
        engine::Button& button = *panel_->computerPanelBtns[tab];
        button.onClick.Invoke();
        EXPECT_EQ(OpenTab(), tab);
        const engine::Text& label = *panel_->computerPanelBtnsTxt[tab];
        // The label is measured with its own font, size and style, and the width that gives must
        // not exceed its button's.
        engine::TextSettings settings;
        settings.font = label.font;
        settings.fontSize = label.fontSize;
        settings.style = label.style;
        EXPECT_GE(label.fontSize, 34.0f);
        EXPECT_LE(engine::TextLayout::Measure(engine_.Systems().GetOrCreate<engine::FontLibrary>(),
                                              label.text, settings)
                      .x,
                  button.GetComponent<engine::RectTransform>()->Size().x);
        EXPECT_GE(button.GetComponent<engine::RectTransform>()->Size().y, 110.0f);
    }
    EXPECT_TRUE(shop_->Owner().ActiveSelf());
    shop_->buyNowBtn->onClick.Invoke();
    EXPECT_EQ(Owned("SimpleLockPick"), 1);
    const engine::Transform* close = panel_->Owner().GetTransform().Find("closeBtn");
    ASSERT_NE(close, nullptr);
    close->Owner().GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(panel_->Owner().ActiveSelf());

    const engine::Result<engine::Template> file =
        engine::SceneReader::TemplateFile(engine_, "templates/places/Home.json");
    ASSERT_TRUE(file) << file.Error();
    engine::SceneObject& home = engine_.Instantiate(*file, nullptr, {0.0f, -300.0f, 0.0f},
                                                    glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine::SceneObject& desk = home.GetTransform().Find("Computer")->Owner();
    auto* computer = desk.GetComponent<ComputerInteractionHandler>();
    ASSERT_NE(computer, nullptr);
    ASSERT_TRUE(computer->outline);
    EXPECT_EQ(computer->outline->Owner().Name(), "Computer");
    EXPECT_FALSE(computer->outline->Enabled());
    computer->OnHovering(true);
    EXPECT_TRUE(computer->outline->Enabled());
    computer->OnHovering(false);
    EXPECT_FALSE(computer->outline->Enabled());
    // The test never hands the panel to this component, which comes from the home template, yet
    // using it must open the same panel, closed again just above.
    computer->OnIntraction();
    EXPECT_TRUE(panel_->Owner().ActiveSelf());
    EXPECT_EQ(OpenTab(), 0);
}

}  // namespace
}  // namespace game
