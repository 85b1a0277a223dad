#include "game/services/AdCardsHandler.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/services/AdNetwork.h"
#include "game/audio/SoundCollection.h"
#include "game/services/AdsHandler.h"

namespace game {
namespace {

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

int WholeSecondsLeft(float seconds) {
    return static_cast<int>(std::ceil(seconds));
}

}  // namespace

bool AdCardsHandler::Present(const engine::AdCard& card, engine::AdNetwork& network) {
    if (card.format == engine::AdFormat::Banner) {
        banner_ = card;
        bannerNetwork_ = &network;
        PlaceBanner(card.position);
        SetText(bannerTxt, fmt::format("AD  {}", card.headline));
        SetActive(bannerPnl, true);
        return true;
    }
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
    timeScaleBefore_ = time.TimeScale();
    time.SetTimeScale(0.0f);
    return true;
}

void AdCardsHandler::OnFrame() {
    if (!card_) return;
    cardSeconds_ += GetTime().UnscaledDeltaTime();
    if (IsRewarded(*card_)) {
        const float left = card_->rewardSeconds - cardSeconds_;
        if (left > 0.0f) {
            SetText(adTimerTxt, fmt::format("Reward in {}", WholeSecondsLeft(left)));
            return;
        }
        // The count is over: the reward is earned and the card goes by itself.
        rewardEarned_ = true;
        if (cardNetwork_) cardNetwork_->ReportRewardEarned(card_->id);
        EndCard();
        return;
    }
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
    const int id = card_->id;
    engine::AdNetwork* network = cardNetwork_;
    card_.reset();
    cardNetwork_ = nullptr;
    SetActive(adCloseBtn, false);
    SetActive(adCardPnl, false);
    GetEngine().GetTime().SetTimeScale(timeScaleBefore_);
    if (network) network->ReportClosed(id);
}

void AdCardsHandler::ClickAdCard() {
    if (!card_ || !cardNetwork_) return;
    cardNetwork_->ReportClicked(card_->id);
    if (AdsHandler::Instance) AdsHandler::Instance->IsAdshowing = true;
}

void AdCardsHandler::ClickBanner() {
    if (!banner_ || !bannerNetwork_) return;
    bannerNetwork_->ReportClicked(banner_->id);
    if (AdsHandler::Instance) AdsHandler::Instance->IsAdshowing = true;
}

void AdCardsHandler::Dismiss(int cardId) {
    if (banner_ && banner_->id == cardId) {
        banner_.reset();
        bannerNetwork_ = nullptr;
        SetActive(bannerPnl, false);
    }
    if (card_ && card_->id == cardId) {
        card_.reset();
        cardNetwork_ = nullptr;
        SetActive(adCardPnl, false);
        GetEngine().GetTime().SetTimeScale(timeScaleBefore_);
    }
}

void AdCardsHandler::DismissAll() {
    if (banner_) Dismiss(banner_->id);
    if (card_) Dismiss(card_->id);
}

void AdCardsHandler::PlaceBanner(const std::string& position) {
    if (!bannerRect) return;
    glm::vec2 anchor{0.5f, 1.0f};
    glm::vec2 offset{0.0f, -55.0f};
    if (position == "bottom") {
        anchor = {0.5f, 0.0f};
        offset = {0.0f, 55.0f};
    } else if (position == "bottom-left") {
        anchor = {0.0f, 0.0f};
        offset = {380.0f, 55.0f};
    }
    bannerRect->SetAnchors(anchor, anchor);
    bannerRect->SetAnchoredPosition(offset);
}

}  // namespace game
