/*
 * Takes one job's row through its two steps, accepting and claiming. A press counts only while the
 * row's number is the board's current job, and isAccept picks the step. Accepting lets the board
 * start the job and then rings the first call; claiming pays the reward, saves the next job's
 * number and has the board style the next row.
 */
#include "game/economy/RentAThugMissionItemHandler.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundCollection.h"
#include "game/economy/RentAThugPnl.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/StorageManager.h"
#include "game/missions/MissionAnalytics.h"
#include "game/missions/MissionManager.h"
#include "game/ui/CoinBurst.h"

namespace game {

void RentAThugMissionItemHandler::SetValues(const std::string& HouseSP,
                                            const std::string& missionItemSP,
                                            const std::string& houseName,
                                            const std::string& missionTitle, int missionPrice,
                                            int mission) {
    if (houseImg) houseImg->sprite = HouseSP;
    if (missionItemImg) missionItemImg->sprite = missionItemSP;
    if (houseNameTxt) houseNameTxt->text = houseName;
    if (missionTitleTxt) missionTitleTxt->text = missionTitle;
    // Kept as a number because Claim pays from it.
    missionCoins = missionPrice;
    if (missionPriceTxt) missionPriceTxt->text = fmt::format("${}", missionPrice);
    missionNum = mission;
}

void RentAThugMissionItemHandler::ClaimAcceptBtnAction() {
    SoundCollection::PlayEffect(SoundId::Click);
    RentAThugPnl* owner = board.Get();
    // Claiming moves the saved number on, so later presses on a claimed row end here too.
    if (!owner || owner->CurrentMission() != missionNum) return;
    if (!isAccept) {
        Accept(*owner);
    } else {
        Claim(*owner);
    }
}

void RentAThugMissionItemHandler::Accept(RentAThugPnl& owner) {
    // A job whose item cannot be found stays on offer; the board has said why.
    if (!owner.ActivateCurrentMission(missionNum)) return;
    owner.ActivateCallOnStartMission(missionNum);
    if (claimAcceptBtnTxt) claimAcceptBtnTxt->text = "Claim";
    isAccept = true;
    // The reward waits for the item: the board enables the button again when it is opened with the
    // item collected.
    if (claimAcceptBtn) claimAcceptBtn->interactable = false;
}

void RentAThugMissionItemHandler::Claim(RentAThugPnl& owner) {
    // isClaimed is set before the payment, so one row pays once.
    if (isClaimed || !owner.isMissionItemCollected) return;
    isClaimed = true;
    if (StorageManager* storage = PlayerLookup::Storage()) storage->UpdateCoins(missionCoins);
    BurstCoins(owner);

    const int count = static_cast<int>(owner.rentAThugMissions.size());
    const MissionManager* missions = MissionManager::Current();
    // Jobs are numbered after the story's missions: with 20 of those, job 2 is reported as 22.
    MissionAnalytics::LevelComplete((missions ? missions->MissionCount() : 0) + missionNum);
    if (auto* prefs = GetEngine().Systems().Get<engine::Preferences>()) {
        // After the last of 5 jobs, index 4, the saved number becomes 5, which the board takes as
        // everything done.
        if (count >= missionNum) prefs->SetInt(RentAThugPnl::CurrentMissionKey, missionNum + 1);
        prefs->SetInt(RentAThugPnl::MissionStartedKey, 0);
    }

    if (missionCompletedImg) missionCompletedImg->Owner().SetActive(true);
    if (claimAcceptBtn) claimAcceptBtn->interactable = false;
    // Both flags are cleared before the next row is styled; otherwise that row would come up as
    // already accepted.
    owner.isMissionAccepted = false;
    owner.isMissionItemCollected = false;
    owner.ActiveCurrentMissionSlot();
}

void RentAThugMissionItemHandler::BurstCoins(RentAThugPnl& owner) const {
    // The board may be gone when the coins land, so the callback tests a reference.
    const engine::Ref<RentAThugPnl> landing(&owner);
    CoinBurst::Play(missionPriceRect ? &missionPriceRect->GetTransform() : nullptr, owner.coinsPos,
                    [landing] {
                        if (landing) landing->ShowCoins();
                    });
}

}  // namespace game
