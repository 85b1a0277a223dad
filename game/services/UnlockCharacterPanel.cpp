/*
 * Counts down on the panel, then asks the rewarded unit for an advert and hides the panel.
 * Declining takes the same route through ResetAndHide, without the advert.
 */
#include "game/services/UnlockCharacterPanel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/WaitForRealSeconds.h"
#include "game/services/AdsHandler.h"
#include "game/services/Rewarded.h"

namespace game {
namespace {

Rewarded* RewardedUnit() {
    return AdsHandler::Instance ? AdsHandler::Instance->rewarded.Get() : nullptr;
}

}  // namespace

bool UnlockCharacterPanel::IsAdAvailable() {
    const Rewarded* unit = RewardedUnit();
    return unit && unit->HasAd();
}

void UnlockCharacterPanel::OnEnable() {
    StartRoutine(Countdown());
}

engine::Routine UnlockCharacterPanel::Countdown() {
    while (count > 0) {
        if (countdownText) countdownText->text = fmt::format("Ads Starting in {} sec", count);
        co_await engine::WaitForRealSeconds(1.0f);
        --count;
    }
    if (Rewarded* unit = RewardedUnit()) {
        // The panel is hidden right after this request, while the reward may come later. The
        // callback therefore holds a Ref and tests it before invoking rewardAction.
        unit->ShowAd([self = engine::Ref<UnlockCharacterPanel>(this)] {
            if (self) self->rewardAction.Invoke();
        });
    } else {
        engine::Log::Warning("AdsHandler instance is null! Ad was not shown.");
    }
    // Reached whether or not an advert was shown, so the panel closes and its count returns to 5
    // either way.
    ResetAndHide();
}

void UnlockCharacterPanel::OnDisable() {
    // Hidden along with its parent, it starts again from the top when shown.
    count = CountFrom;
}

void UnlockCharacterPanel::Nothanks() {
    ResetAndHide();
}

void UnlockCharacterPanel::ResetAndHide() {
    count = CountFrom;
    // Hiding stops the count, should it still run.
    Owner().SetActive(false);
}

}  // namespace game
