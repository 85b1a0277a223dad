#include "content/ComputerPanel.h"

#include <array>
#include <string>

#include "content/InspectionPicture.h"
#include "content/PlainFaces.h"
#include "content/RentAThugPanel.h"
#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ComputerBlackBayPanelHandler.h"
#include "game/economy/ComputerPanelHandler.h"
#include "game/economy/ComputerPanelType.h"
#include "game/economy/ComputerThiefToolItemUIHandler.h"
#include "game/economy/ComputerThiefToolPanelHandler.h"
#include "game/economy/RentAThugPnl.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

const glm::vec4 kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const glm::vec4 kDesktop(0.03f, 0.05f, 0.08f, 1.0f);
const glm::vec4 kTitleBar(0.1f, 0.13f, 0.2f, 1.0f);
const glm::vec4 kTabStrip(0.14f, 0.17f, 0.23f, 1.0f);
const glm::vec4 kArea(0.1f, 0.12f, 0.16f, 1.0f);
const glm::vec4 kRowFace(0.16f, 0.19f, 0.25f, 1.0f);
const glm::vec4 kButtonFace(0.18f, 0.2f, 0.26f, 1.0f);
const glm::vec4 kBuyFace(0.16f, 0.5f, 0.25f, 1.0f);
const glm::vec4 kStatusColor(1.0f, 0.45f, 0.4f, 1.0f);
constexpr float kTitleSize = 52.0f;
constexpr float kTextSize = 38.0f;
constexpr float kCaptionSize = 34.0f;
constexpr float kRowHeight = 110.0f;
constexpr float kTabWidth = 350.0f;
constexpr float kTabGap = 20.0f;

// The tab labels, in ComputerPanelType order; the forums tab's full name is too wide for its
// button at the caption size.
constexpr std::array<const char*, game::ComputerPanelHandler::kTabCount> kTabLabels{
    "THIEF TOOLS", "BLACK BAY", "STEAL FORUMS", "RENT A THUG", "HOUSE RIPOFF"};
constexpr std::array<const char*, 4> kBlackBayMenu{"DEALS", "GADGETS", "JEWELRY", "ART"};

// The open tab's face and the black-bay menu's faces: plain squares, so the tint decides.
constexpr std::array<PlainFace, 3> kFaces{{
    {"computer_tab_chosen", {242, 179, 51, 255}},
    {"computer_menu_chosen", {242, 179, 51, 255}},
    {"computer_menu_plain", {46, 51, 66, 255}},
}};

// One tool row: its background is the tap target; the spaced name on the left, the price on
// the right.
engine::Template RowTemplate() {
    return engine::Template("pawnShopItemUITemplate", [](engine::SceneObject& root) {
        UiBuilder ui(root.GetScene());
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, kRowHeight});
        auto& row = root.AddComponent<game::ComputerThiefToolItemUIHandler>();
        root.AddComponent<engine::Image>().color = kRowFace;
        root.AddComponent<engine::Button>().onClick.AddSceneListener(&row, "SelectThisItem");

        engine::Text& name =
            ui.Label("nameTxt", root, {{0.0f, 0.0f}, {0.7f, 1.0f}, {20.0f, 0.0f}, {-40.0f, 0.0f}},
                     "", kTextSize);
        name.alignment = engine::TextAlignment::MiddleLeft;
        name.wrap = false;
        row.nameTxt = &name;
        engine::Text& price =
            ui.Label("priceTxt", root, {{0.7f, 0.0f}, {1.0f, 1.0f}, {-20.0f, 0.0f}, {-40.0f, 0.0f}},
                     "", kTextSize, engine::FontStyle::Bold, kAccentColor);
        price.alignment = engine::TextAlignment::MiddleRight;
        price.wrap = false;
        row.priceTxt = &price;
    });
}

// The list on the left, the chosen tool on the right.
game::ComputerThiefToolPanelHandler& BuildToolShop(UiBuilder& ui, engine::Scene& scene,
                                                   engine::SceneObject& area) {
    engine::SceneObject& shop = ui.Element("computerThiefToolPanelHandler", area, Layout::Fill());
    auto& handler = shop.AddComponent<game::ComputerThiefToolPanelHandler>();
    handler.pawnShopItemUITemplate = RowTemplate();

    handler.itemsContainerTrans =
        &ui.ScrollingList(shop, {{0.0f, 0.0f}, {0.0f, 1.0f}, {450.0f, 0.0f}, {900.0f, 0.0f}}, kArea,
                          game::ComputerThiefToolPanelHandler::kListBaseHeight,
                          game::ComputerThiefToolPanelHandler::kRowSpacing);

    // The inspection camera's picture of the tool, with its icon in a corner; the icon large
    // where there is no such picture.
    engine::Image& preview = ui.Panel(
        "itemPreview", shop, Layout::At({1.0f, 1.0f}, {-450.0f, -195.0f}, {900.0f, 390.0f}), kArea);
    engine::Image& icon =
        AddInspectionPicture(ui, scene, preview.Owner(), "itemPicture", 320.0f, {0.0f, 0.0f});
    handler.itemIconImg = &icon;

    handler.itemNameTxt =
        &ui.Label("itemNameTxt", shop, Layout::At({1.0f, 0.0f}, {-450.0f, 320.0f}, {900.0f, 60.0f}),
                  "", 44.0f, engine::FontStyle::Bold);
    handler.itemPriceTxt = &ui.Label("itemPriceTxt", shop,
                                     Layout::At({1.0f, 0.0f}, {-450.0f, 250.0f}, {900.0f, 60.0f}),
                                     "", 44.0f, engine::FontStyle::Bold, kAccentColor);
    handler.itemStatusTxt = &ui.Label("itemStatusTxt", shop,
                                      Layout::At({1.0f, 0.0f}, {-450.0f, 185.0f}, {900.0f, 56.0f}),
                                      "", kTextSize, engine::FontStyle::Bold, kStatusColor);

    ui.Label("coinsCaption", shop, Layout::At({1.0f, 0.0f}, {-790.0f, 70.0f}, {200.0f, 60.0f}),
             "COINS", kCaptionSize, engine::FontStyle::Normal, kDimTextColor);
    handler.totalCoinsTxt = &ui.Label("totalCoinsTxt", shop,
                                      Layout::At({1.0f, 0.0f}, {-560.0f, 70.0f}, {260.0f, 70.0f}),
                                      "", 44.0f, engine::FontStyle::Bold, kAccentColor);
    handler.buyNowBtn = &ui.ButtonTo(
        "buyNowBtn", shop, Layout::At({1.0f, 0.0f}, {-220.0f, 70.0f}, {400.0f, 120.0f}), "BUY NOW",
        kCaptionSize, kBuyFace, engine::Ref<engine::Component>(&handler), "BuyNow");

    shop.SetActive(false);
    return handler;
}

engine::SceneObject& BuildComingSoon(UiBuilder& ui, engine::SceneObject& area) {
    engine::Image& panel = ui.Panel("comingSoonPnl", area, Layout::Fill(), kArea);
    ui.Label("Title", panel.Owner(), Layout::At({0.5f, 0.5f}, {0.0f, 40.0f}, {900.0f, 100.0f}),
             "COMING SOON", 72.0f, engine::FontStyle::Bold, kAccentColor);
    ui.Label("Note", panel.Owner(), Layout::At({0.5f, 0.5f}, {0.0f, -60.0f}, {1100.0f, 60.0f}),
             "This service is not open yet.", kTextSize, engine::FontStyle::Normal, kDimTextColor);
    panel.Owner().SetActive(false);
    return panel.Owner();
}

game::ComputerBlackBayPanelHandler& BuildBlackBay(UiBuilder& ui, engine::SceneObject& area) {
    engine::Image& panel = ui.Panel("computerBlackBayPanelHandler", area, Layout::Fill(), kArea);
    auto& handler = panel.Owner().AddComponent<game::ComputerBlackBayPanelHandler>();
    handler.blackBayMenuBtnSelectionSP = kFaces[1].name;
    handler.blackBayMenuBtnUnSelectionSP = kFaces[2].name;
    for (std::size_t i = 0; i < kBlackBayMenu.size(); ++i) {
        engine::Image& face =
            ui.Panel("blackBayMenuBtn" + std::to_string(i), panel.Owner(),
                     Layout::At({0.0f, 1.0f}, {220.0f, -90.0f - 140.0f * static_cast<float>(i)},
                                {380.0f, 120.0f}),
                     glm::vec4(1.0f));
        face.sprite = kFaces[2].name;
        ui.Label("Caption", face.Owner(), Layout::Fill(), kBlackBayMenu[i], kCaptionSize,
                 engine::FontStyle::Bold);
        handler.blackBayMenuBtnsImg.emplace_back(&face);
    }
    ui.Label("Title", panel.Owner(), Layout::At({0.5f, 0.5f}, {200.0f, 0.0f}, {900.0f, 100.0f}),
             "BLACK BAY", 72.0f, engine::FontStyle::Bold, kAccentColor);
    panel.Owner().SetActive(false);
    return handler;
}

}  // namespace

game::ComputerPanelHandler& BuildComputerPanel(engine::Scene& scene,
                                               engine::SceneObject& hudCanvas) {
    ProvidePlainFaces(scene.GetEngine(), kFaces);
    UiBuilder ui(scene);
    engine::Image& desktop = ui.Panel("computerPanelHandler", hudCanvas, Layout::Fill(), kDesktop);
    engine::SceneObject& root = desktop.Owner();
    auto& handler = root.AddComponent<game::ComputerPanelHandler>();
    handler.computerPanelBtnSelectionSP = kFaces[0].name;
    const engine::Ref<engine::Component> target(&handler);

    engine::Image& titleBar = ui.Panel(
        "TitleBar", root, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -65.0f}, {0.0f, 130.0f}}, kTitleBar);
    ui.Label("Title", titleBar.Owner(), Layout::At({0.0f, 0.5f}, {330.0f, 0.0f}, {600.0f, 80.0f}),
             "HOME COMPUTER", kTitleSize, engine::FontStyle::Bold, kAccentColor);
    ui.ButtonTo("closeBtn", root, Layout::At({1.0f, 1.0f}, {-120.0f, -65.0f}, {200.0f, 110.0f}),
                "CLOSE", kCaptionSize, kButtonFace, target, "CloseComputerPanel");

    // The tabs, centred across the strip under the title bar.
    engine::Image& strip = ui.Panel(
        "TabStrip", root, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -210.0f}, {0.0f, 150.0f}}, kTabStrip);
    constexpr float kRowWidth =
        game::ComputerPanelHandler::kTabCount * (kTabWidth + kTabGap) - kTabGap;
    for (int i = 0; i < game::ComputerPanelHandler::kTabCount; ++i) {
        const float x =
            -kRowWidth / 2.0f + kTabWidth / 2.0f + static_cast<float>(i) * (kTabWidth + kTabGap);
        engine::Image& face =
            ui.Panel("computerPanelBtn" + std::to_string(i), strip.Owner(),
                     Layout::At({0.5f, 0.5f}, {x, 0.0f}, {kTabWidth, 110.0f}), kBlack);
        auto& button = face.Owner().AddComponent<engine::Button>();
        // The job board's tab calls its own method without an argument, so a lesson's copy of
        // the tab (which runs only such listeners) opens the board too.
        if (i == static_cast<int>(game::ComputerPanelType::rentAThugPanel))
            button.onClick.AddSceneListener(target, "RentAThugPnlEnableBtn");
        else
            button.onClick.AddSceneListener(target, "ClickOnPanelBtn", i);
        engine::Text& label = ui.Label("Caption", face.Owner(), Layout::Fill(), kTabLabels[i],
                                       kCaptionSize, engine::FontStyle::Bold);
        label.wrap = false;
        handler.computerPanelBtns[i] = &button;
        handler.computerPanelBtnsTxt[i] = &label;
    }

    // The open tab fills the rest of the desktop.
    engine::SceneObject& area = ui.Element(
        "TabArea", root, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -130.0f}, {-60.0f, -320.0f}});
    handler.computerThiefToolPanelHandler = &BuildToolShop(ui, scene, area);
    handler.rentAThugPnl = &BuildRentAThugPanel(scene, area);
    handler.comingSoonPnl = &BuildComingSoon(ui, area);
    handler.computerBlackBayPanelHandler = &BuildBlackBay(ui, area);

    root.SetActive(false);
    return handler;
}

}  // namespace content
