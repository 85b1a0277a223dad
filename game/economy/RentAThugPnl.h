#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/economy/RentAThugMission.h"
#include "game/missions/IRentAThugBoard.h"

namespace engine {
class AudioClip;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class Item;
class RentAThugMissionItemHandler;

// The home computer's rent-a-thug board: a row per job from the current one on. Jobs are done
// one after another. Accepting the current job rings the briefing call and points the display's
// location icon at the job's item; taking the item rings a second call and opens the claim;
// claiming pays the reward in a coin burst and makes the next job current. The current job and
// whether it is under way are the preferences "RentAThugMission" and "MissionStarted", so an
// accepted job is armed again after a restart. Rows exist only while the board is open; the
// board is the handler's own object.
class RentAThugPnl : public engine::Component, public IRentAThugBoard {
public:
    static constexpr const char* CurrentMissionKey = "RentAThugMission";
    static constexpr const char* MissionStartedKey = "MissionStarted";
    static constexpr float kListBaseHeight = 10.0f;
    static constexpr float kRowSpacing = 17.0f;
    // How often the house is asked to put out its items before a job is given up as one whose
    // house does not hold its item.
    static constexpr int kItemPlacementTries = 3;

    // In job order.
    std::vector<RentAThugMission> rentAThugMissions;
    // The board's coin counter; the reward's coins fly to `coinsPos`.
    engine::Ref<engine::Text> coinsTxt;
    engine::Ref<engine::SceneObject> coinsPos;
    // The current job's row background and button face.
    std::string currentMissionSP;
    std::string claimBtnSP;
    // A row: its root carries a RentAThugMissionItemHandler.
    engine::Template itemUITemplate;
    // The scrolling list's content; its height follows the rows.
    engine::Ref<engine::RectTransform> itemsContainerTrans;
    // Shown instead of the list once every job is claimed.
    engine::Ref<engine::SceneObject> allMissionsDoneObj;
    std::vector<engine::Ref<RentAThugMissionItemHandler>> iniItems;
    bool isMissionAccepted = false;
    // Forgotten at a restart: the item must be taken again.
    bool isMissionItemCollected = false;

    // Builds the rows from the current job on and shows the board.
    void EnablePanel();
    // Takes the rows away and hides the board.
    void ClosePanel();
    // Arms job `current`: hooks the pick-up of its item, points the location icon at it and
    // marks the job started. A job whose house does not come up with its item is logged and left
    // as it was; false then.
    bool ActivateCurrentMission(int current);
    // Rings the briefing call of job `current`.
    void ActivateCallOnStartMission(int current);
    // After a claim: the next row (the claimed job still shows as the first) becomes current.
    void ActiveCurrentMissionSlot();
    // The item of job `current` in its house, the house asked to put out its items when they
    // are not there yet; null for a job that does not exist or whose house holds no such item.
    [[nodiscard]] Item* GetCurrentMissionCollectableItem(int current) override;

    // The preference "RentAThugMission".
    [[nodiscard]] int CurrentMission() const;
    // Shows the coin total on the board's counter.
    void ShowCoins();

    // The player's phone rings: the answer button shows and, once pressed, the call panel shows
    // `description` while `clip` plays.
    static void RingCall(std::shared_ptr<const engine::AudioClip> clip,
                         const std::string& description);

private:
    // Row `row` as the current job's: its face, its button and the button's label. The button
    // reacts when `interactable` or once the item is taken.
    void StyleAsCurrent(RentAThugMissionItemHandler& row, bool interactable) const;
    void OnMissionItemPicked(int current);
};

}  // namespace game
