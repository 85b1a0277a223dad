#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/services/AdCard.h"
#include "engine/services/AdPresenter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// Draws the ad networks' adverts as the game's own cards: a full-screen card (an interstitial or
// app-open card whose close button appears after a few seconds, a rewarded card that counts down
// and earns its reward when the count ends), a banner strip and a rectangle banner. The game is
// paused while a full-screen card is up. Cards count in real time. Kept across scene loads with
// the ad package.
class AdCardsHandler : public engine::Component, public engine::AdPresenter {
public:
    // The full-screen card and its parts.
    engine::Ref<engine::SceneObject> adCardPnl;
    engine::Ref<engine::Text> adKindTxt;
    engine::Ref<engine::Text> adHeadlineTxt;
    engine::Ref<engine::Text> adBodyTxt;
    engine::Ref<engine::Text> adTimerTxt;
    engine::Ref<engine::SceneObject> adCloseBtn;
    // The banner strip and its text.
    engine::Ref<engine::SceneObject> bannerPnl;
    engine::Ref<engine::RectTransform> bannerRect;
    engine::Ref<engine::Text> bannerTxt;
    // The rectangle banner, its placement and its text.
    engine::Ref<engine::SceneObject> rectBannerPnl;
    engine::Ref<engine::RectTransform> rectBannerRect;
    engine::Ref<engine::Text> rectBannerTxt;

    bool Present(const engine::AdCard& card, engine::AdNetwork& network) override;
    void Dismiss(const engine::AdNetwork& network, int cardId) override;
    // Takes every card away without telling the networks (they are going away).
    void DismissAll();

    // The card's close button and a tap on the card or a banner.
    void CloseAdCard();
    void ClickAdCard();
    void ClickBanner();
    void ClickRectBanner();

    // What is up, for tests and the harness.
    [[nodiscard]] const std::optional<engine::AdCard>& ShownCard() const { return card_; }
    [[nodiscard]] const std::optional<engine::AdCard>& ShownBanner() const { return banner_.card; }
    [[nodiscard]] const std::optional<engine::AdCard>& ShownRectBanner() const {
        return rectBanner_.card;
    }

protected:
    void OnFrame() override;

private:
    // A banner that is up and the network it came from.
    struct ShownBannerAd {
        std::optional<engine::AdCard> card;
        engine::AdNetwork* network = nullptr;
    };

    void EndCard();
    // Takes the full-screen card away and lets the game go on.
    void RemoveCard();
    void PresentBanner(const engine::AdCard& card, engine::AdNetwork& network);
    static void ClickOn(ShownBannerAd& shown);

    std::optional<engine::AdCard> card_;
    engine::AdNetwork* cardNetwork_ = nullptr;
    float cardSeconds_ = 0.0f;
    bool rewardEarned_ = false;
    float timeScaleBefore_ = 1.0f;
    ShownBannerAd banner_;
    ShownBannerAd rectBanner_;
};

}  // namespace game
