#include "content/PawnShopPanel.h"

#include <string>

#include "content/InspectionPicture.h"
#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/PawnShopItemUIHandler.h"
#include "game/economy/PawnShopUIHandler.h"
#include "game/items/InventoryItemDragHandler.h"
#include "game/ui/CanvasManager.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

const glm::vec4 kBackdrop(0.07f, 0.06f, 0.05f, 0.95f);
const glm::vec4 kArea(0.16f, 0.14f, 0.12f, 0.9f);
const glm::vec4 kButtonFace(0.22f, 0.2f, 0.18f, 1.0f);
const glm::vec4 kSellFace(0.2f, 0.5f, 0.25f, 1.0f);
constexpr float kRowHeight = 110.0f;
constexpr float kTitleSize = 52.0f;
constexpr float kTextSize = 38.0f;
constexpr float kCaptionSize = 34.0f;
// The bag screen's row faces, chosen and not.
constexpr const char* kRowChosenFace = "inventory_row_chosen";
constexpr const char* kRowPlainFace = "inventory_row_plain";

// One row: background (the tap target), name, count and the whole stack's price.
engine::Template RowTemplate() {
    return engine::Template("pawnShopItemUITemplate", [](engine::SceneObject& root) {
        UiBuilder ui(root.GetScene());
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, kRowHeight});
        auto& row = root.AddComponent<game::PawnShopItemUIHandler>();
        auto& background = root.AddComponent<engine::Image>();
        background.sprite = kRowPlainFace;
        root.AddComponent<engine::Button>().onClick.AddSceneListener(&row, "SelectThisItem");
        row.slotImg = &background;
        auto text = [&](const std::string& name, float anchorX, float width) {
            engine::Text& label = ui.Label(
                name, root, {{anchorX, 0.0f}, {anchorX, 1.0f}, {width / 2.0f, 0.0f}, {width, 0.0f}},
                "", kTextSize);
            label.alignment = engine::TextAlignment::MiddleLeft;
            label.wrap = false;
            return &label;
        };
        row.nameTxt = text("nameTxt", 0.04f, 480.0f);
        row.countTxt = text("countTxt", 0.58f, 150.0f);
        row.priceTxt = text("priceTxt", 0.76f, 200.0f);
        row.priceTxt->color = kAccentColor;
    });
}

// The list of stacks: rows stack from the top of the content, which scrolls inside the mask.
void BuildList(UiBuilder& ui, engine::SceneObject& screen, game::PawnShopUIHandler& handler) {
    handler.itemsContainerTrans = &ui.ScrollingList(
        screen, {{0.0f, 0.0f}, {0.0f, 1.0f}, {560.0f, -50.0f}, {1040.0f, -240.0f}}, kArea,
        game::PawnShopUIHandler::kListBaseHeight, game::PawnShopUIHandler::kRowSpacing);
}

// The chosen stack: the inspection camera's picture of its model with the icon in a corner (the
// icon large where there is no picture), its name and unit price. A drag turns the preview.
void BuildPreview(UiBuilder& ui, engine::Scene& scene, engine::SceneObject& screen,
                  game::PawnShopUIHandler& handler) {
    engine::Image& preview =
        ui.Panel("pawnShopItemDragArea", screen,
                 Layout::At({1.0f, 0.5f}, {-440.0f, 130.0f}, {760.0f, 520.0f}), kArea);
    auto& drag = preview.Owner().AddComponent<game::InventoryItemDragHandler>();
    drag.uiHandler = scene.FindObjectOfType<game::CanvasManager>(true);
    engine::Image& icon = AddInspectionPicture(ui, scene, preview.Owner(), "pawnShopItemPicture",
                                               340.0f, {0.0f, 40.0f});
    icon.Owner().SetActive(false);
    handler.itemIconImg = &icon;
    handler.itemNameTxt = &ui.Label("itemNameTxt", preview.Owner(),
                                    Layout::At({0.5f, 0.0f}, {-90.0f, 60.0f}, {520.0f, 70.0f}), "",
                                    44.0f, engine::FontStyle::Bold);
    handler.itemPriceTxt = &ui.Label("itemPriceTxt", preview.Owner(),
                                     Layout::At({1.0f, 0.0f}, {-110.0f, 60.0f}, {200.0f, 70.0f}),
                                     "", 44.0f, engine::FontStyle::Bold, kAccentColor);
    ui.Label("unitCaption", preview.Owner(),
             Layout::At({1.0f, 1.0f}, {-130.0f, -45.0f}, {240.0f, 50.0f}), "PER UNIT", kCaptionSize,
             engine::FontStyle::Normal, kDimTextColor);
}

}  // namespace

game::PawnShopUIHandler& BuildPawnShopPanel(engine::Scene& scene, engine::SceneObject& hudCanvas) {
    UiBuilder ui(scene);
    engine::Image& backdrop = ui.Panel("pawnShopUIHandler", hudCanvas, Layout::Fill(), kBackdrop);
    engine::SceneObject& screen = backdrop.Owner();
    auto& handler = screen.AddComponent<game::PawnShopUIHandler>();
    handler.pawnShopItemUITemplate = RowTemplate();
    handler.inventorySlotBtnSelectionSP = kRowChosenFace;
    handler.inventorySlotBtnUnSelectionSP = kRowPlainFace;

    ui.Label("Title", screen, Layout::At({0.0f, 1.0f}, {200.0f, -70.0f}, {360.0f, 90.0f}),
             "PAWN SHOP", kTitleSize, engine::FontStyle::Bold, kAccentColor);
    // The screen's own coins, with the spot the sale's coins fly to just left of the figure.
    engine::Text& coins = ui.Label("totalCoinsTxt", screen,
                                   Layout::At({1.0f, 1.0f}, {-420.0f, -70.0f}, {260.0f, 80.0f}),
                                   "$0", 46.0f, engine::FontStyle::Bold, kAccentColor);
    coins.alignment = engine::TextAlignment::MiddleLeft;
    handler.totalCoinsTxt = &coins;
    handler.coinsPos = &ui.Element("coinsPos", screen,
                                   Layout::At({1.0f, 1.0f}, {-580.0f, -70.0f}, {40.0f, 40.0f}));

    BuildList(ui, screen, handler);
    BuildPreview(ui, scene, screen, handler);

    const engine::Ref<engine::Component> target(&handler);
    // The sell button's caption says whether there is anything to sell.
    engine::Image& sellFace =
        ui.Panel("sellBtn", screen, Layout::At({1.0f, 0.0f}, {-440.0f, 150.0f}, {560.0f, 170.0f}),
                 kSellFace);
    auto& sell = sellFace.Owner().AddComponent<engine::Button>();
    sell.onClick.AddSceneListener(target, "SellSelectedItem");
    handler.sellBtn = &sell;
    handler.sellBtnRect = sellFace.Rect();
    handler.saleBtnTxt = &ui.Label("saleBtnTxt", sellFace.Owner(), Layout::Fill(), "", 56.0f,
                                   engine::FontStyle::Bold);
    // What the last press sold, and for how much, between the preview and the sell button.
    handler.saleStatusTxt = &ui.Label("saleStatusTxt", screen,
                                      Layout::At({1.0f, 0.0f}, {-440.0f, 280.0f}, {760.0f, 60.0f}),
                                      "", kCaptionSize, engine::FontStyle::Normal, kAccentColor);
    ui.ButtonTo("backBtn", screen, Layout::At({1.0f, 1.0f}, {-110.0f, -75.0f}, {160.0f, 110.0f}),
                "BACK", kCaptionSize, kButtonFace, target, "ClosePlayerInventory");

    screen.SetActive(false);
    return handler;
}

}  // namespace content
