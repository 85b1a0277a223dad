#include "content/InventoryScreen.h"

#include <array>
#include <string>

#include "content/InspectionPicture.h"
#include "content/PlainFaces.h"
#include "content/TypeIcons.h"
#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/InventoryItemDragHandler.h"
#include "game/items/PlayerInventoryItemUIHandler.h"
#include "game/items/PlayerInventoryUIHandler.h"
#include "game/ui/CanvasManager.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

const glm::vec4 kBackdrop(0.05f, 0.06f, 0.08f, 0.94f);
const glm::vec4 kArea(0.12f, 0.14f, 0.18f, 0.9f);
const glm::vec4 kButtonFace(0.18f, 0.2f, 0.26f, 1.0f);
constexpr float kRowHeight = 110.0f;
constexpr float kTitleSize = 52.0f;
constexpr float kTextSize = 38.0f;
constexpr float kCaptionSize = 34.0f;

// Faces of the tab and filter buttons and of the rows, chosen and not; plain squares tinted by
// nothing, so the chosen button reads at once.
constexpr std::array<PlainFace, 4> kFaces{{
    {"inventory_btn_chosen", {242, 179, 51, 255}},
    {"inventory_btn_plain", {46, 51, 66, 255}},
    {"inventory_row_chosen", {120, 92, 30, 255}},
    {"inventory_row_plain", {31, 36, 46, 255}},
}};

// A button whose click calls `method` of `target` with `argument`; its caption is returned.
engine::Text& ChoiceButton(UiBuilder& ui, const std::string& name, engine::SceneObject& parent,
                           const Layout& layout, const std::string& caption,
                           game::PlayerInventoryUIHandler& target, const std::string& method,
                           int argument, engine::Image*& face) {
    face = &ui.Panel(name, parent, layout, glm::vec4(1.0f));
    face->sprite = kFaces[1].name;
    auto& button = face->Owner().AddComponent<engine::Button>();
    button.onClick.AddSceneListener(&target, method, argument);
    return ui.Label("Caption", face->Owner(), Layout::Fill(), caption, kCaptionSize,
                    engine::FontStyle::Bold);
}

// One row: background (the tap target), type icon, name, count, weight and value.
engine::Template RowTemplate() {
    return engine::Template("playerItemUITemplate", [](engine::SceneObject& root) {
        UiBuilder ui(root.GetScene());
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, kRowHeight});
        auto& row = root.AddComponent<game::PlayerInventoryItemUIHandler>();
        auto& background = root.AddComponent<engine::Image>();
        background.sprite = kFaces[3].name;
        root.AddComponent<engine::Button>().onClick.AddSceneListener(&row, "SelectThisItem");
        row.slotImg = &background;

        engine::Image& icon =
            ui.Panel("typeImg", root, Layout::At({0.0f, 0.5f}, {65.0f, 0.0f}, {80.0f, 80.0f}),
                     glm::vec4(1.0f));
        icon.receivesTouches = false;
        icon.preserveAspect = true;
        row.typeImg = &icon;
        auto text = [&](const std::string& name, float anchorX, float width) {
            engine::Text& label = ui.Label(
                name, root, {{anchorX, 0.0f}, {anchorX, 1.0f}, {width / 2.0f, 0.0f}, {width, 0.0f}},
                "", kTextSize);
            label.alignment = engine::TextAlignment::MiddleLeft;
            label.wrap = false;
            return &label;
        };
        row.nameTxt = text("nameTxt", 0.13f, 380.0f);
        row.countTxt = text("countTxt", 0.5f, 130.0f);
        row.weightTxt = text("weightTxt", 0.63f, 170.0f);
        row.priceTxt = text("priceTxt", 0.81f, 170.0f);
        row.priceTxt->color = kAccentColor;
    });
}

}  // namespace

game::PlayerInventoryUIHandler& BuildInventoryScreen(engine::Scene& scene,
                                                     engine::SceneObject& hudCanvas) {
    ProvidePlainFaces(scene.GetEngine(), kFaces);
    UiBuilder ui(scene);
    engine::Image& backdrop =
        ui.Panel("playerInventoryUIHandler", hudCanvas, Layout::Fill(), kBackdrop);
    engine::SceneObject& screen = backdrop.Owner();
    auto& handler = screen.AddComponent<game::PlayerInventoryUIHandler>();
    handler.playerItemUITemplate = RowTemplate();
    handler.inventoryItemBtnSelectionSP = kFaces[0].name;
    handler.inventoryItemBtnUnSelectionSP = kFaces[1].name;
    handler.inventorySelectionBtnSelectionSP = kFaces[0].name;
    handler.inventorySelectionBtnUnSelectionSP = kFaces[1].name;
    handler.inventorySlotBtnSelectionSP = kFaces[2].name;
    handler.inventorySlotBtnUnSelectionSP = kFaces[3].name;
    for (int type = 0; type < 3; ++type) {
        handler.itemsTypeSP[type] = TypeIconName(static_cast<game::ItemType>(type));
    }

    ui.Label("Title", screen, Layout::At({0.0f, 1.0f}, {190.0f, -60.0f}, {340.0f, 80.0f}),
             "INVENTORY", kTitleSize, engine::FontStyle::Bold, kAccentColor);

    // Tabs: both sources, the bag, the car's boot.
    const std::array<const char*, 3> tabs{"ALL", "BAG", "CAR"};
    for (int i = 0; i < 3; ++i) {
        engine::Image* face = nullptr;
        engine::Text& caption =
            ChoiceButton(ui, "inventorySelectionBtn" + std::to_string(i), screen,
                         Layout::At({0.0f, 1.0f}, {500.0f + 250.0f * i, -60.0f}, {230.0f, 90.0f}),
                         tabs[i], handler, "InventorySelectionBtnPressed", i, face);
        handler.inventorySelectionBtnsImg[i] = face;
        handler.inventorySelectionBtnsTxt[i] = &caption;
    }
    // Filters: every type, loot, tools, keys.
    const std::array<const char*, 4> filters{"ALL", "LOOT", "TOOLS", "KEYS"};
    for (int i = 0; i < 4; ++i) {
        engine::Image* face = nullptr;
        engine::Text& caption =
            ChoiceButton(ui, "inventoryItemsBtn" + std::to_string(i), screen,
                         Layout::At({0.0f, 1.0f}, {150.0f + 230.0f * i, -175.0f}, {210.0f, 80.0f}),
                         filters[i], handler, "InventoryItemBtnPressed", i, face);
        handler.inventoryItemsBtnImg[i] = face;
        handler.inventoryItemsBtnTxt[i] = &caption;
    }

    // The list: rows stack from the top of the content, which scrolls inside the masked area.
    handler.itemsContainerTrans = &ui.ScrollingList(
        screen, {{0.0f, 0.0f}, {0.0f, 1.0f}, {560.0f, -60.0f}, {1040.0f, -420.0f}}, kArea,
        game::PlayerInventoryUIHandler::kListBaseHeight,
        game::PlayerInventoryUIHandler::kRowSpacing);

    // The selection: the inspection camera's picture of its model with the item's icon in a
    // corner (the icon large where there is no such camera), name and value. A drag over it
    // turns the preview.
    engine::Image& preview =
        ui.Panel("inventoryItemDragArea", screen,
                 Layout::At({1.0f, 0.5f}, {-440.0f, 90.0f}, {760.0f, 560.0f}), kArea);
    auto& drag = preview.Owner().AddComponent<game::InventoryItemDragHandler>();
    drag.uiHandler = scene.FindObjectOfType<game::CanvasManager>(true);
    engine::Image& icon = AddInspectionPicture(ui, scene, preview.Owner(), "inventoryItemPicture",
                                               360.0f, {0.0f, 40.0f});
    handler.itemIconImg = &icon;
    handler.itemNameTxt = &ui.Label("itemNameTxt", preview.Owner(),
                                    Layout::At({0.5f, 0.0f}, {0.0f, 70.0f}, {700.0f, 70.0f}), "",
                                    44.0f, engine::FontStyle::Bold);
    engine::SceneObject& price =
        ui.Element("itemPriceTxtContainerObj", preview.Owner(),
                   Layout::At({1.0f, 1.0f}, {-120.0f, -50.0f}, {200.0f, 70.0f}));
    handler.itemPriceTxtContainerObj = &price;
    handler.itemPriceTxt = &ui.Label("itemPriceTxt", price, Layout::Fill(), "", 44.0f,
                                     engine::FontStyle::Bold, kAccentColor);

    // The bag's weight, "<current>KG / <max>KG".
    ui.Label("weightCaption", screen, Layout::At({0.0f, 0.0f}, {180.0f, 70.0f}, {280.0f, 60.0f}),
             "BAG WEIGHT", kTextSize, engine::FontStyle::Normal, kDimTextColor);
    handler.totalWeightTxt = &ui.Label("totalWeightTxt", screen,
                                       Layout::At({0.0f, 0.0f}, {420.0f, 70.0f}, {180.0f, 60.0f}),
                                       "", kTextSize, engine::FontStyle::Bold);
    ui.Label("weightSeparator", screen, Layout::At({0.0f, 0.0f}, {530.0f, 70.0f}, {40.0f, 60.0f}),
             "/", kTextSize);
    handler.maxWeightTxt =
        &ui.Label("maxWeightTxt", screen,
                  Layout::At({0.0f, 0.0f}, {640.0f, 70.0f}, {180.0f, 60.0f}), "", kTextSize);

    // Where the selected stack sits among the hand slots, over the two action buttons.
    handler.handSlotTxt = &ui.Label("handSlotTxt", screen,
                                    Layout::At({1.0f, 0.0f}, {-440.0f, 250.0f}, {760.0f, 60.0f}),
                                    "", kTextSize, engine::FontStyle::Normal, kDimTextColor);

    const engine::Ref<engine::Component> target(&handler);
    handler.dropBtn = &ui.ButtonTo(
        "dropBtn", screen, Layout::At({1.0f, 0.0f}, {-640.0f, 110.0f}, {340.0f, 130.0f}),
        "DROP ONE", kCaptionSize, kButtonFace, target, "DropSelectedItem");
    handler.quickSlotBtn = &ui.ButtonTo(
        "quickSlotBtn", screen, Layout::At({1.0f, 0.0f}, {-240.0f, 110.0f}, {340.0f, 130.0f}),
        "TO HAND SLOT", kCaptionSize, kButtonFace, target, "QuickSlotBtnPressed");
    ui.ButtonTo("closeBtn", screen, Layout::At({1.0f, 1.0f}, {-110.0f, -70.0f}, {160.0f, 100.0f}),
                "CLOSE", kCaptionSize, kButtonFace, target, "ClosePlayerInventory");

    screen.SetActive(false);
    return handler;
}

}  // namespace content
