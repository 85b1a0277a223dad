/*
 * Builds the advert interface in code and wires it to the components that run it.
 * FillAdsPackageGroup turns one object into a canvas, adds the service and advert components to
 * it, and then passes the card handler, and for the banner the adverts handler too, to helpers
 * that create the panels and store pointers to them. The handlers have to exist before the panels,
 * because the buttons take the card handler as their click target. The full-screen panels, banners
 * and countdown panel start switched off. BuildAdTimer makes the countdown on a canvas of its own.
 */
#include "content/AdsPackage.h"

#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/AdCardsHandler.h"
#include "game/services/AdTimerScript.h"
#include "game/services/AdsHandler.h"
#include "game/services/AdsPackageGroup.h"
#include "game/services/AppAnalytics.h"
#include "game/services/AppOpen.h"
#include "game/services/BannerAd.h"
#include "game/services/FarwaterDataManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/Interstitial.h"
#include "game/services/Rewarded.h"
#include "game/services/RewardedInterstitial.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

// Adverts cover everything else, the loading bar and the global panels included.
constexpr int kAdCardsSortOrder = 300;
// The offsets and widths in BuildCard are written against this size: the 1100-wide headline, for
// one, leaves 70 units free on either side of a 1240-wide card.
constexpr float kCardWidth = 1240.0f;
constexpr float kCardHeight = 760.0f;
// Clear of the panels it shows beside, which leave the screen's corners free.
constexpr glm::vec2 kRectBannerSize{300.0f, 250.0f};

const glm::vec4 kShadeColor{0.0f, 0.0f, 0.0f, 0.82f};
const glm::vec4 kCardColor{0.12f, 0.2f, 0.32f, 1.0f};
const glm::vec4 kCloseColor{0.55f, 0.2f, 0.2f, 1.0f};
const glm::vec4 kLearnColor{0.2f, 0.55f, 0.3f, 1.0f};
const glm::vec4 kBannerColor{0.95f, 0.95f, 0.9f, 1.0f};
const glm::vec4 kBannerTextColor{0.1f, 0.1f, 0.15f, 1.0f};
// Thinner than the shade (0.6 against 0.82), so more of the game shows through behind the
// countdown.
const glm::vec4 kBreakColor{0.0f, 0.0f, 0.0f, 0.6f};

// The second a full-screen advert takes to open, under the card.
engine::SceneObject& BuildAdBackground(UiBuilder& ui, engine::SceneObject& canvas) {
    engine::SceneObject& background = ui.Panel("AdBg", canvas, Layout::Fill(), kShadeColor).Owner();
    ui.Label("Loading", background, Layout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 100.0f}),
             "Advert loading...", 50.0f, engine::FontStyle::Italic, kDimTextColor);
    // The label is a child of the background, so the one switch hides both.
    background.SetActive(false);
    return background;
}

void BuildCard(UiBuilder& ui, engine::SceneObject& canvas, game::AdCardsHandler& cards) {
    // The shade takes every touch, so nothing under the card can be pressed.
    engine::SceneObject& panel = ui.Panel("adCardPnl", canvas, Layout::Fill(), kShadeColor).Owner();
    engine::SceneObject& card =
        ui.Panel("AdCard", panel, Layout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {kCardWidth, kCardHeight}),
                 kCardColor)
            .Owner();
    // Hung from the card's top-left corner: centred 260 in and 480 wide, it runs from 20 to 500
    // units off the left edge.
    cards.adKindTxt =
        &ui.Label("adKindTxt", card, Layout::At({0.0f, 1.0f}, {260.0f, -60.0f}, {480.0f, 70.0f}),
                  "", 36.0f, engine::FontStyle::Bold, kDimTextColor);
    cards.adHeadlineTxt = &ui.Label("adHeadlineTxt", card,
                                    Layout::At({0.5f, 0.5f}, {0.0f, 140.0f}, {1100.0f, 150.0f}), "",
                                    78.0f, engine::FontStyle::Bold, kAccentColor);
    engine::Text& body = ui.Label(
        "adBodyTxt", card, Layout::At({0.5f, 0.5f}, {0.0f, -20.0f}, {1050.0f, 160.0f}), "", 44.0f);
    // The body is the one text on the card set to wrap, within its box of 1050 by 160.
    body.wrap = true;
    cards.adBodyTxt = &body;
    // Shares the top-right corner with the close button: this text covers 20 to 380 units from the
    // right edge and the button 20 to 240, so they overlap when both are shown.
    cards.adTimerTxt =
        &ui.Label("adTimerTxt", card, Layout::At({1.0f, 1.0f}, {-200.0f, -60.0f}, {360.0f, 70.0f}),
                  "", 40.0f, engine::FontStyle::Bold);
    // The click method is named by a string here and on the other buttons, so a rename in
    // AdCardsHandler has to be repeated in this file.
    ui.ButtonTo("adLearnMoreBtn", card, Layout::At({0.5f, 0.0f}, {0.0f, 110.0f}, {520.0f, 120.0f}),
                "LEARN MORE", 48.0f, kLearnColor, &cards, "ClickAdCard");
    cards.adCloseBtn = &ui.ButtonTo("adCloseBtn", card,
                                    Layout::At({1.0f, 1.0f}, {-130.0f, -60.0f}, {220.0f, 90.0f}),
                                    "CLOSE", 40.0f, kCloseColor, &cards, "CloseAdCard")
                            .Owner();
    // Switched off apart from the panel, so that opening the card does not by itself bring up the
    // button.
    cards.adCloseBtn->SetActive(false);
    cards.adCardPnl = &panel;
    panel.SetActive(false);
}

void BuildBanner(UiBuilder& ui, engine::SceneObject& canvas, game::AdCardsHandler& cards,
                 game::AdsHandler& ads) {
    // Centred 55 below the top edge and 110 tall, the strip sits flush with the top of the screen;
    // the 100-tall banner on the same centre leaves 5 units of it above and below. The strip is
    // handed to the adverts handler, while the banner itself goes to the card handler.
    engine::SceneObject& backing =
        ui.Panel("bannerBG", canvas, Layout::At({0.5f, 1.0f}, {0.0f, -55.0f}, {1920.0f, 110.0f}),
                 kShadeColor)
            .Owner();
    backing.SetActive(false);
    ads.bannerBG = &backing;
    engine::Button& banner = ui.ButtonTo(
        "bannerPnl", canvas, Layout::At({0.5f, 1.0f}, {0.0f, -55.0f}, {1000.0f, 100.0f}), "", 38.0f,
        kBannerColor, &cards, "ClickBanner");
    // ButtonTo returns the button and not its caption, so the text is looked up among the
    // children. If none is found, the colour is skipped and bannerTxt is null.
    engine::Text* caption = banner.Owner().GetComponentInChildren<engine::Text>();
    if (caption) caption->color = kBannerTextColor;
    cards.bannerTxt = caption;
    cards.bannerRect = banner.Owner().GetComponent<engine::RectTransform>();
    cards.bannerPnl = &banner.Owner();
    banner.Owner().SetActive(false);

    // A medium rectangle; the handler puts it in the corner it is shown in.
    engine::Button& rect = ui.ButtonTo("rectBannerPnl", canvas,
                                       Layout::At({0.0f, 0.0f}, {0.0f, 0.0f}, kRectBannerSize), "",
                                       26.0f, kBannerColor, &cards, "ClickRectBanner");
    // Look the caption up before AdMark is added below: until then the search cannot come back
    // with the mark instead of the advert's text.
    engine::Text* text = rect.Owner().GetComponentInChildren<engine::Text>();
    if (text) {
        text->color = kBannerTextColor;
        text->style = engine::FontStyle::Normal;
    }
    ui.Label("AdMark", rect.Owner(), Layout::At({0.0f, 1.0f}, {40.0f, -25.0f}, {60.0f, 36.0f}),
             "AD", 26.0f, engine::FontStyle::Bold, kBannerTextColor);
    cards.rectBannerTxt = text;
    // Kept along with the object because the handler moves this rectangle to a corner, which the
    // layout given above leaves open.
    cards.rectBannerRect = rect.Owner().GetComponent<engine::RectTransform>();
    cards.rectBannerPnl = &rect.Owner();
    rect.Owner().SetActive(false);
}

}  // namespace

void BuildAdsPackageGroup(engine::Scene& scene) {
    FillAdsPackageGroup(scene.CreateObject("AdsPackageGroup"));
}

// Works on an object that already exists and takes the scene from it. Each call adds a new set of
// components and panels without looking for earlier ones, so fill an object once.
void FillAdsPackageGroup(engine::SceneObject& root) {
    UiBuilder ui(root.GetScene());
    ui.MakeCanvasOn(root, kAdCardsSortOrder);
    root.AddComponent<game::AdsPackageGroup>();
    root.AddComponent<game::AppAnalytics>();
    root.AddComponent<game::GameAnalyticsManager>();
    root.AddComponent<game::FarwaterDataManager>();

    auto& ads = root.AddComponent<game::AdsHandler>();
    ads.primaryNetworkKey = "prowl-house-ads";
    // Each advert format is a component of its own on the root, linked here from the adverts
    // handler. The reference to the handler stays in use while more components are added to the
    // same object, so it relies on components keeping their address.
    ads.interstitial = &root.AddComponent<game::Interstitial>();
    ads.interstitial->adUnitIds = {"partner-interstitial-1", "partner-interstitial-2"};
    ads.rewarded = &root.AddComponent<game::Rewarded>();
    ads.rewarded->adUnitIds = {"partner-rewarded-1", "partner-rewarded-2"};
    ads.rewardedInterstitial = &root.AddComponent<game::RewardedInterstitial>();
    ads.rewardedInterstitial->adUnitIds = {"partner-rewarded-interstitial-1"};
    ads.appOpen = &root.AddComponent<game::AppOpen>();
    ads.appOpen->adUnitIds = {"partner-app-open-1"};
    ads.bannerAd = &root.AddComponent<game::BannerAd>();
    ads.bannerAd->adUnitIds = {"partner-banner-1"};

    auto& cards = root.AddComponent<game::AdCardsHandler>();
    ads.adCards = &cards;
    // These calls fix the order of the children on the canvas: loading background, banners, card.
    // The background belongs under the card, so keep it ahead of BuildCard.
    ads.AdBg = &BuildAdBackground(ui, root);
    BuildBanner(ui, root, cards, ads);
    BuildCard(ui, root, cards);
}

game::AdTimerScript& BuildAdTimer(engine::Scene& scene) {
    UiBuilder ui(scene);
    // One below the adverts' order, 299 against 300, so an advert that opens covers the countdown.
    engine::SceneObject& canvas = ui.MakeCanvas("AdTimerCanvas", kAdCardsSortOrder - 1);
    auto& timer = canvas.AddComponent<game::AdTimerScript>();
    // Centred 200 below the top and 120 tall, the panel spans 140 to 260 units down, which keeps
    // it clear of the 110-unit banner strip.
    engine::SceneObject& panel =
        ui.Panel("adPanel", canvas, Layout::At({0.5f, 1.0f}, {0.0f, -200.0f}, {700.0f, 120.0f}),
                 kBreakColor)
            .Owner();
    timer.countdownText = &ui.Label("countdownText", panel, Layout::Fill(), "", 56.0f,
                                    engine::FontStyle::Bold, kAccentColor);
    timer.adPanel = &panel;
    // The timer component sits on the canvas object, not on this panel, so hiding the panel does
    // not switch off the object that runs the countdown.
    panel.SetActive(false);
    return timer;
}

}  // namespace content
