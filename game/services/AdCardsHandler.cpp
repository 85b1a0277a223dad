/*
 * Shows the adverts that networks hand over and reports back what the player does with them.
 * Present fills a banner place or the single full-screen card; OnFrame then counts the card's
 * seconds until it ends by itself or offers its close button. EndCard takes the card away and
 * reports it closed, while Dismiss and DismissAll take adverts down without a report. However a
 * full-screen card goes, it goes through RemoveCard, which gives back the time scale that Present
 * saved.
 */
#include "game/services/AdCardsHandler.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/services/AdNetwork.h"
#include "game/audio/SoundCollection.h"
#include "game/services/AdsHandler.h"

namespace game {
namespace {

// Canvas units between a banner and the screen's edge.
constexpr float kBannerMargin = 5.0f;

bool IsRewarded(const engine::AdCard& card) {
    return card.rewardSeconds > 0.0f;
}

std::string KindLabel(engine::AdFormat format) {
    switch (format) {
        case engine::AdFormat::Rewarded:
        case engine::AdFormat::RewardedInterstitial:
            return "REWARDED ADVERT";
        case engine::AdFormat::AppOpen:
            return "WELCOME BACK - ADVERT";
        default:
            return "ADVERT";
    }
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Rounds up, so the count does not read 0 while time is left: 2.1 seconds shows as 3 and 0.4 as 1.
int WholeSecondsLeft(float seconds) {
    return static_cast<int>(std::ceil(seconds));
}

}  // namespace

// Puts a banner against the screen's edge that `position` names ("top", "bottom",
// "bottom-left"; the top by default).
void PlaceBanner(const engine::Ref<engine::RectTransform>& rect, const std::string& position) {
    if (!rect) return;
    glm::vec2 anchor{0.5f, 1.0f};
    if (position == "bottom") {
        anchor = {0.5f, 0.0f};
    } else if (position == "bottom-left") {
        anchor = {0.0f, 0.0f};
    }
    // Half the size plus the margin on each axis: a 320 by 50 strip gives (165, 30). At the top
    // anchor that becomes an offset of (0, -30), at the bottom-left one (165, 30).
    const glm::vec2 reach = rect->SizeDelta() * 0.5f + kBannerMargin;
    // Inwards from the anchor's edges; centred along an edge whose anchor is halfway.
    const glm::vec2 inwards{anchor.x == 0.5f ? 0.0f : 1.0f - 2.0f * anchor.x,
                            1.0f - 2.0f * anchor.y};
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(reach * inwards);
}

bool AdCardsHandler::Present(const engine::AdCard& card, engine::AdNetwork& network) {
    if (card.format == engine::AdFormat::Banner) {
        PresentBanner(card, network);
        return true;
    }
    // One full-screen card at a time: a second is refused, not queued. Without a panel the card is
    // refused too, before time is stopped for something the player could not see.
    if (card_ || !adCardPnl) return false;
    card_ = card;
    cardNetwork_ = &network;
    cardSeconds_ = 0.0f;
    rewardEarned_ = false;
    SetText(adKindTxt, KindLabel(card.format));
    SetText(adHeadlineTxt, card.headline);
    SetText(adBodyTxt, card.body);
    SetText(adTimerTxt, "");
    SetActive(adCloseBtn, false);
    adCardPnl->SetActive(true);
    // The world waits while the player watches.
    engine::Time& time = GetEngine().GetTime();
    // Reached only when no card is up, so the saved scale is not the zero set below for an earlier
    // card. A game that was already paused stays paused afterwards.
    timeScaleBefore_ = time.TimeScale();
    time.SetTimeScale(0.0f);
    return true;
}

void AdCardsHandler::OnFrame() {
    if (!card_) return;
    // Unscaled, because the time scale is zero while the card is up and a scaled count would stand
    // still.
    cardSeconds_ += GetTime().UnscaledDeltaTime();
    if (IsRewarded(*card_)) {
        const float left = card_->rewardSeconds - cardSeconds_;
        if (left > 0.0f) {
            SetText(adTimerTxt, fmt::format("Reward in {}", WholeSecondsLeft(left)));
            return;
        }
        // The count is over: the reward is earned and the card goes by itself.
        rewardEarned_ = true;
        // Reported before EndCard, which clears the card and its network.
        if (cardNetwork_) cardNetwork_->ReportRewardEarned(card_->id);
        EndCard();
        return;
    }
    // With a delay of 5 seconds and 3.2 gone, 1.8 are left and the text reads "Close in 2".
    const float left = card_->closeDelaySeconds - cardSeconds_;
    if (left > 0.0f) {
        SetText(adTimerTxt, fmt::format("Close in {}", WholeSecondsLeft(left)));
    } else {
        SetText(adTimerTxt, "");
        SetActive(adCloseBtn, true);
    }
}

void AdCardsHandler::CloseAdCard() {
    if (!card_) return;
    SoundCollection::PlayEffect(SoundId::Click);
    // A rewarded card runs its count to the end; a plain card waits for its delay.
    if (IsRewarded(*card_) || cardSeconds_ < card_->closeDelaySeconds) return;
    EndCard();
}

void AdCardsHandler::EndCard() {
    // Both are copied first because RemoveCard clears them. The report comes last, when the place
    // is free again, so a card presented from inside the report is not refused.
    const int id = card_->id;
    engine::AdNetwork* network = cardNetwork_;
    RemoveCard();
    if (network) network->ReportClosed(id);
}

void AdCardsHandler::ClickAdCard() {
    if (!card_ || !cardNetwork_) return;
    cardNetwork_->ReportClicked(card_->id);
    // AdsHandler reads this flag when the player comes back to the game and then holds back its
    // app-open advert.
    if (AdsHandler::Instance) AdsHandler::Instance->IsAdshowing = true;
}

void AdCardsHandler::PresentBanner(const engine::AdCard& card, engine::AdNetwork& network) {
    const bool rectangle = card.bannerSize == engine::BannerSize::Rectangle;
    ShownBannerAd& shown = rectangle ? rectBanner_ : banner_;
    // A new banner in the same place takes the old one's place: its network hears it closed.
    if (shown.card && shown.network) shown.network->ReportClosed(shown.card->id);
    shown = {card, &network};
    if (rectangle) {
        PlaceBanner(rectBannerRect, card.position);
        SetText(rectBannerTxt, fmt::format("<b>{}</b>\n{}", card.headline, card.body));
        SetActive(rectBannerPnl, true);
    } else {
        PlaceBanner(bannerRect, card.position);
        SetText(bannerTxt, fmt::format("AD  {}", card.headline));
        SetActive(bannerPnl, true);
    }
}

void AdCardsHandler::ClickOn(ShownBannerAd& shown) {
    if (!shown.card || !shown.network) return;
    shown.network->ReportClicked(shown.card->id);
    if (AdsHandler::Instance) AdsHandler::Instance->IsAdshowing = true;
}

void AdCardsHandler::ClickBanner() {
    ClickOn(banner_);
}

void AdCardsHandler::ClickRectBanner() {
    ClickOn(rectBanner_);
}

void AdCardsHandler::Dismiss(const engine::AdNetwork& network, int cardId) {
    // Ids are compared together with the network, since two networks may number their cards alike.
    // A call for a card that has already been replaced matches nothing and changes nothing.
    const auto matches = [&](const std::optional<engine::AdCard>& card,
                             const engine::AdNetwork* from) {
        return card && card->id == cardId && from == &network;
    };
    if (matches(banner_.card, banner_.network)) {
        banner_ = {};
        SetActive(bannerPnl, false);
    }
    if (matches(rectBanner_.card, rectBanner_.network)) {
        rectBanner_ = {};
        SetActive(rectBannerPnl, false);
    }
    if (matches(card_, cardNetwork_)) RemoveCard();
}

void AdCardsHandler::RemoveCard() {
    card_.reset();
    cardNetwork_ = nullptr;
    SetActive(adCloseBtn, false);
    SetActive(adCardPnl, false);
    GetEngine().GetTime().SetTimeScale(timeScaleBefore_);
}

void AdCardsHandler::DismissAll() {
    banner_ = {};
    rectBanner_ = {};
    SetActive(bannerPnl, false);
    SetActive(rectBannerPnl, false);
    // RemoveCard also sets the time scale, so without a card it would overwrite the current scale
    // with an old saved one.
    if (card_) RemoveCard();
}

}  // namespace game
