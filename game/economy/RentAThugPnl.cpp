/*
 * Runs the job board: lists the jobs from the saved current one onward, starts a job by hooking
 * its item's pickup, and rings the phone at the start and at the pickup. Preferences hold the
 * current job's number and whether it has been started. A row first calls ActivateCurrentMission,
 * and only if that succeeds ActivateCallOnStartMission; the pickup hook later sets
 * isMissionItemCollected, without which the row cannot claim.
 */
#include "game/economy/RentAThugPnl.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/RentAThugMissionItemHandler.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/Item.h"
#include "game/items/ItemsManager.h"
#include "game/missions/MissionAnalytics.h"
#include "game/missions/MissionManager.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/ListRows.h"
#include "game/world/HouseManager.h"

namespace game {
namespace {

const glm::vec4 kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const glm::vec4 kWhite(1.0f, 1.0f, 1.0f, 1.0f);

void PhonePose(bool ringing) {
    if (FPSControllerNewInputs* controller = PlayerLookup::Controller())
        controller->CallAnimStatus(ringing);
}

const SingletonManager* Registry() {
    return SingletonManager::Instance.Get();
}

}  // namespace

// Read from the preferences on each call, so the number a claim has just saved counts at once.
// Without a saved number the first job, 0, is current.
int RentAThugPnl::CurrentMission() const {
    const auto* prefs = GetEngine().Systems().Get<engine::Preferences>();
    return prefs ? prefs->GetInt(CurrentMissionKey, 0) : 0;
}

void RentAThugPnl::ShowCoins() {
    const StorageManager* storage = PlayerLookup::Storage();
    if (coinsTxt)
        coinsTxt->text = fmt::format("${}", storage ? storage->storageDetails.totalCoins : 0);
}

void RentAThugPnl::EnablePanel() {
    // Rows left over from an opening that was never closed would show twice.
    ListRows::DestroyAll(iniItems);
    const auto* prefs = GetEngine().Systems().Get<engine::Preferences>();
    // Restored from the saved flag, so a job accepted earlier comes back with its Claim button
    // instead of being offered again.
    isMissionAccepted = prefs && prefs->GetInt(MissionStartedKey, 0) != 0;
    ShowCoins();
    float height = kListBaseHeight;
    // Set before the rows are made, so a missing template leaves the list at its empty height.
    if (itemsContainerTrans) itemsContainerTrans->SetHeight(height);

    const int count = static_cast<int>(rentAThugMissions.size());
    const int first = CurrentMission();
    // With the jobs all done a missing template is no error, since no row is needed; the loop
    // below then runs zero times.
    if (first < count && !itemUITemplate.IsSet()) {
        engine::Log::Error("The rent-a-thug board has no row template: its jobs are not shown");
    } else {
        const SingletonManager* registry = Registry();
        const ItemsManager* items = registry ? registry->itemsManager.Get() : nullptr;
        engine::Transform* list =
            itemsContainerTrans ? &itemsContainerTrans->Owner().GetTransform() : nullptr;
        // Finished jobs are left out: with 5 jobs and 2 saved, the rows are for jobs 2, 3 and 4,
        // so a row's place in iniItems is not its job number. The lower bound keeps a negative
        // saved number from being used as an index.
        for (int m = std::max(first, 0); m < count; ++m) {
            const RentAThugMission& job = rentAThugMissions[static_cast<std::size_t>(m)];
            engine::SceneObject& object = GetEngine().Instantiate(itemUITemplate, list);
            auto* row = object.GetComponent<RentAThugMissionItemHandler>();
            // The same template serves the remaining jobs, so one failure ends the loop.
            if (!row) {
                engine::Log::Error(
                    "The rent-a-thug row template has no RentAThugMissionItemHandler");
                GetEngine().Destroy(object);
                break;
            }
            // The row ignores presses until it has its board.
            row->board = this;
            const std::string item(HouseItemTypeName(job.houseItemType));
            row->SetValues(job.houseSP, items ? items->GetSpriteWithName(item) : std::string(),
                           item, job.missionTitle, job.missionPrice, m);
            iniItems.emplace_back(row);
            const auto* rect = row->GetComponent<engine::RectTransform>();
            height += kRowSpacing + (rect ? rect->Size().y : 0.0f);
        }
        if (itemsContainerTrans) itemsContainerTrans->SetHeight(height);
    }

    // The first row is the current job. Passing false leaves its button as the template has it,
    // unless the job is accepted or its item collected.
    if (!iniItems.empty() && iniItems.front()) StyleAsCurrent(*iniItems.front(), false);
    // Tested against the job count and not the rows, so a missing template does not pass for a
    // finished board.
    if (allMissionsDoneObj) allMissionsDoneObj->SetActive(first >= count);
    Owner().SetActive(true);
}

void RentAThugPnl::ClosePanel() {
    ListRows::DestroyAll(iniItems);
    Owner().SetActive(false);
}

void RentAThugPnl::StyleAsCurrent(RentAThugMissionItemHandler& row, bool interactable) const {
    if (row.thisBGImg) row.thisBGImg->sprite = currentMissionSP;
    if (row.claimAcceptBtnImg) row.claimAcceptBtnImg->sprite = claimBtnSP;
    engine::Button* button = row.claimAcceptBtn.Get();
    // An accepted job first gets its button disabled, and the last line of the method enables it
    // again if the item is collected. Swapping the two would leave a reward that cannot be
    // claimed.
    if (isMissionAccepted) {
        row.isAccept = true;
        if (row.claimAcceptBtnTxt) row.claimAcceptBtnTxt->text = "Claim";
        if (button) button->interactable = false;
    }
    if (row.claimAcceptBtnTxt) row.claimAcceptBtnTxt->color = kBlack;
    if (row.houseNameTxt) row.houseNameTxt->color = kWhite;
    // The colours above do not need the button, so a row without one is still styled that far.
    if (!button) return;
    button->Owner().SetActive(true);
    if (interactable || isMissionItemCollected) button->interactable = true;
}

// Called from a claim, while the claimed row still heads the list, so the next job's row is at
// index 1. When the claimed job was the last there is no second row and nothing happens.
void RentAThugPnl::ActiveCurrentMissionSlot() {
    if (iniItems.size() >= 2 && iniItems[1]) StyleAsCurrent(*iniItems[1], true);
}

Item* RentAThugPnl::GetCurrentMissionCollectableItem(int current) {
    if (current < 0 || current >= static_cast<int>(rentAThugMissions.size())) return nullptr;
    const RentAThugMission& job = rentAThugMissions[static_cast<std::size_t>(current)];
    const SingletonManager* registry = Registry();
    HouseManager* houses = registry ? registry->houseManager.Get() : nullptr;
    if (!houses) return nullptr;
    // Looks before asking the house to put items out, so a house that already holds the item is
    // left alone.
    Item* item = houses->GetHouseItem(job.houseNum, job.houseItemType);
    // A house the player has not been in puts its items out when asked; one whose item is
    // already gone never will, so the asking stops.
    for (int tries = 0; !item && tries < kItemPlacementTries; ++tries) {
        // Each try puts items out and looks again. The loop stops at the first find, or after
        // kItemPlacementTries with item still null, which the caller reports.
        houses->InstantiateHouseItemWithoutTriger(job.houseNum);
        item = houses->GetHouseItem(job.houseNum, job.houseItemType);
    }
    return item;
}

// The item is looked up before anything is changed, so a failure leaves the flags, the preferences
// and the marker as they were, and the false result keeps the row on offer.
bool RentAThugPnl::ActivateCurrentMission(int current) {
    Item* item = GetCurrentMissionCollectableItem(current);
    if (!item) {
        // A number off the board is told apart from a missing item first, because the second
        // message reads the job by that index.
        if (current < 0 || current >= static_cast<int>(rentAThugMissions.size())) {
            engine::Log::Error("There is no rent-a-thug job {}: nothing is started", current);
        } else {
            const RentAThugMission& job = rentAThugMissions[static_cast<std::size_t>(current)];
            engine::Log::Error(
                "Rent-a-thug job {} (\"{}\"): house {} has no {} to steal; the job "
                "is not started",
                current, job.missionTitle, job.houseNum, HouseItemTypeName(job.houseItemType));
        }
        return false;
    }

    // Jobs count on from the story's missions.
    if (const MissionManager* missions = MissionManager::Current();
        missions && missions->AllMissionsNotCompleted()) {
        // The same sum as on claiming, so a job's start and completion carry one number.
        MissionAnalytics::LevelStart(current + missions->MissionCount());
    }
    // The item may outlive the board, so its hook tests a reference before calling back.
    const engine::Ref<RentAThugPnl> self(this);
    // The hook keeps the job's number, which lets OnMissionItemPicked tell a stale pickup from the
    // current one.
    item->AssignOnPickedItemAction([self, current] {
        if (self) self->OnMissionItemPicked(current);
    });
    if (CanvasManager* canvas = CanvasManager::Current())
        canvas->LocationIconStatus(true, &item->Owner());
    // Saved so that the next opening of the board still finds the job accepted.
    if (auto* prefs = GetEngine().Systems().Get<engine::Preferences>())
        prefs->SetInt(MissionStartedKey, 1);
    isMissionAccepted = true;
    return true;
}

void RentAThugPnl::OnMissionItemPicked(int current) {
    // A job claimed or given up since leaves its old item's hook behind.
    if (current != CurrentMission() || !isMissionAccepted) return;
    // The index needs no range check: the hook is set only after an item was found, and that
    // requires a job on the board.
    const RentAThugMission& job = rentAThugMissions[static_cast<std::size_t>(current)];
    RingCall(job.onItemPickCallClip, job.onItemPickTxt);
    if (CanvasManager* canvas = CanvasManager::Current()) canvas->LocationIconStatus(false, {});
    // From here on Claim accepts a press; the row's button follows when the board is next opened.
    isMissionItemCollected = true;
}

// Kept apart from starting the job, so the phone rings only once the start has succeeded.
void RentAThugPnl::ActivateCallOnStartMission(int current) {
    if (current < 0 || current >= static_cast<int>(rentAThugMissions.size())) return;
    const RentAThugMission& job = rentAThugMissions[static_cast<std::size_t>(current)];
    RingCall(job.onMissionStartClip, job.onMissionStartTxt);
}

void RentAThugPnl::RingCall(std::shared_ptr<const engine::AudioClip> clip,
                            const std::string& description) {
    // References and not bare pointers, because the player may answer long after this method has
    // returned.
    const engine::Ref<CanvasManager> canvas = CanvasManager::Current();
    const engine::Ref<engine::Button> button = canvas ? canvas->pickCallButton : nullptr;
    // Only the call is dropped: the job itself goes on, since the callers do not wait for an
    // answer.
    if (!button) {
        engine::Log::Warning("There is no answer button: the call \"{}\" is left out", description);
        return;
    }
    button->Owner().SetActive(true);
    PhonePose(true);
    // The listener owns the clip and its own copy of the text, as the arguments are gone by the
    // time of the press.
    button->onClick.AddListener([canvas, button, clip = std::move(clip), description] {
        // Done before the button is tested, so the phone pose ends even if the button has gone.
        PhonePose(false);
        if (!button) return;
        button->Owner().SetActive(false);
        if (canvas) canvas->EnableCallPnl(clip, description);
        // Without this the next call's press would open this call again as well. It comes last
        // because it removes the very listener that is running, whose captures the steps above
        // use.
        button->onClick.RemoveAllListeners();
    });
}

}  // namespace game
