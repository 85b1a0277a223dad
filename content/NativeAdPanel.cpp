/*
 * Lays out a native advert and wires it to an engine::NativeAdView. The view sits on the root
 * object while everything drawn hangs under a child card, so the card can be hidden without
 * switching off the object that holds the view. The labels are created here and handed to the view
 * by address.
 */
#include "content/NativeAdPanel.h"

#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/services/NativeAdView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/DisablAppOpenNative.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

// An alpha of 0.95 leaves the card slightly see-through; the badge, its text and the action panel
// are opaque.
const glm::vec4 kCardColor{0.12f, 0.2f, 0.32f, 0.95f};
const glm::vec4 kBadgeColor{0.95f, 0.7f, 0.2f, 1.0f};
const glm::vec4 kBadgeTextColor{0.1f, 0.1f, 0.15f, 1.0f};
const glm::vec4 kActionColor{0.2f, 0.55f, 0.3f, 1.0f};

}  // namespace

void BuildNativeAdPanel(engine::Scene& scene, engine::SceneObject& canvas) {
    UiBuilder ui(scene);
    // Right of the menu's buttons and under its subtitle.
    engine::SceneObject& root = ui.Element(
        "nativeAdView", canvas, Layout::At({1.0f, 0.5f}, {-260.0f, -170.0f}, {440.0f, 500.0f}));
    auto& view = root.AddComponent<engine::NativeAdView>();
    view.unitId = "house-native-menu";
    root.AddComponent<game::DisablAppOpenNative>();

    engine::SceneObject& card = ui.Panel("nativeAdCard", root, Layout::Fill(), kCardColor).Owner();
    engine::SceneObject& badge =
        ui.Panel("AdBadge", card, Layout::At({0.0f, 1.0f}, {45.0f, -30.0f}, {70.0f, 40.0f}),
                 kBadgeColor)
            .Owner();
    // This caption is fixed, so the view gets no pointer to it, unlike the four labels below.
    ui.Label("Caption", badge, Layout::Fill(), "AD", 28.0f, engine::FontStyle::Bold,
             kBadgeTextColor);
    // The link to the view is this pointer, not the object's name.
    view.advertiserText = &ui.Label("advertiserTxt", card,
                                    Layout::At({0.0f, 1.0f}, {250.0f, -30.0f}, {280.0f, 40.0f}), "",
                                    28.0f, engine::FontStyle::Italic, kDimTextColor);
    view.headlineText =
        &ui.Label("headlineTxt", card, Layout::At({0.5f, 1.0f}, {0.0f, -130.0f}, {400.0f, 120.0f}),
                  "", 46.0f, engine::FontStyle::Bold, kAccentColor);
    view.bodyText = &ui.Label(
        "bodyTxt", card, Layout::At({0.5f, 0.5f}, {0.0f, -20.0f}, {400.0f, 160.0f}), "", 34.0f);
    // Drawn like a button; the whole card takes the tap.
    engine::SceneObject& action =
        ui.Panel("callToAction", card, Layout::At({0.5f, 0.0f}, {0.0f, 75.0f}, {340.0f, 90.0f}),
                 kActionColor)
            .Owner();
    view.callToActionText =
        &ui.Label("callToActionTxt", action, Layout::Fill(), "", 38.0f, engine::FontStyle::Bold);
    view.adCard = &card;
    // Hidden only after its children exist and the view has its pointers. The root stays active,
    // so switching the card on is enough to show the advert.
    card.SetActive(false);
}

}  // namespace content
