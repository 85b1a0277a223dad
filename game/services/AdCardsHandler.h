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
// and earns its reward when the count ends) and a banner strip. The game is paused while a
// full-screen card is up. Cards count in real time. Kept across scene loads with the ad package.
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

    bool Present(const engine::AdCard& card, engine::AdNetwork& network) override;
    void Dismiss(int cardId) override;
    // Takes every card away without telling the networks (they are going away).
    void DismissAll();

    // The card's close button and a tap on the card or the banner.
    void CloseAdCard();
    void ClickAdCard();
    void ClickBanner();

    // What is up, for tests and the harness.
    [[nodiscard]] const std::optional<engine::AdCard>& ShownCard() const { return card_; }
    [[nodiscard]] const std::optional<engine::AdCard>& ShownBanner() const { return banner_; }

protected:
    void OnFrame() override;

private:
    void EndCard();
    void PlaceBanner(const std::string& position);

    std::optional<engine::AdCard> card_;
    engine::AdNetwork* cardNetwork_ = nullptr;
    float cardSeconds_ = 0.0f;
    bool rewardEarned_ = false;
    float timeScaleBefore_ = 1.0f;
    std::optional<engine::AdCard> banner_;
    engine::AdNetwork* bannerNetwork_ = nullptr;
};

}  // namespace game
