#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/economy/ComputerInteractionHandler.h"
#include "game/economy/ComputerPanelHandler.h"
#include "game/economy/RentAThugMissionItemHandler.h"
#include "game/economy/RentAThugPnl.h"
#include "game/frame/StorageManager.h"
#include "game/items/Item.h"
#include "game/items/ItemsManager.h"
#include "game/missions/Task_LocationIconEnableForMissionItem.h"
#include "game/world/HouseManager.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

using game::RentAThugMission;
using game::RentAThugMissionItemHandler;
using game::RentAThugPnl;
using game::SingletonManager;

// The gameplay scene past the story, loaded after the splash (the sound catalogue, the loading
// bar), with a silent audio device and a screen whose taps go through the event system. The
// board is the game's own, with the jobs of its file.
class RentAThugJobsTest : public ContentFixture {
protected:
    RentAThugJobsTest() {
        screen_.SetSize(1280, 720);
        engine_.Systems().Add(screen_);
        prefs_.SetInt("CurrentMission", 1000);
    }

    void LoadGame() {
        ASSERT_TRUE(engine_.Scenes().LoadSceneNow("Splash"));
        ASSERT_TRUE(engine_.Scenes().LoadSceneNow("GamePlay"));
        RunFrame();
    }

    [[nodiscard]] static SingletonManager& Registry() { return *SingletonManager::Instance; }
    [[nodiscard]] static game::CanvasManager& Canvas() { return *Registry().canvasManager; }
    [[nodiscard]] static RentAThugPnl& Board() {
        return *Canvas().computerPanelHandler->rentAThugPnl;
    }
    [[nodiscard]] static const RentAThugMission& Job(int m) {
        return Board().rentAThugMissions.at(static_cast<std::size_t>(m));
    }
    [[nodiscard]] RentAThugMissionItemHandler& Row(std::size_t i) const {
        return *Board().iniItems.at(i);
    }
    [[nodiscard]] static int Coins() {
        return Registry().storageManager->storageDetails.totalCoins;
    }
    [[nodiscard]] int Pref(const char* key) const { return prefs_.GetInt(key, 0); }

    // A tap at the middle of what `object` shows, in the next frame's input phase, after the
    // layout of the frame before.
    void Tap(const engine::SceneObject& object) {
        InNextFrame([this, &object] {
            const glm::vec2 at = object.GetComponent<engine::RectTransform>()->WorldRect().Center();
            events_.PointerDown(engine::EventSystem::kScriptPointer, at);
            events_.PointerUp(engine::EventSystem::kScriptPointer, at);
        });
        RunFrame();
    }
    // The computer used, then its rent-a-thug tab tapped.
    void OpenBoard() {
        engine_.Scenes()
            .ActiveScene()
            .FindObjectOfType<game::ComputerInteractionHandler>(true)
            ->OnIntraction();
        RunFrame();
        Tap(Canvas().computerPanelHandler->computerPanelBtns[3]->Owner());
        ASSERT_TRUE(Board().Owner().ActiveSelf());
    }
    void CloseComputer() {
        Tap(Canvas().computerPanelHandler->Owner().GetTransform().Find("closeBtn")->Owner());
    }
    void TapRowButton(std::size_t row) { Tap(Row(row).claimAcceptBtn->Owner()); }
    // The answer button, the call panel's text and its clip, and whether the phone rings.
    [[nodiscard]] static engine::SceneObject& Answer() { return Canvas().pickCallButton->Owner(); }
    [[nodiscard]] static bool Ringing() {
        const game::PlaySfx* ring =
            game::SoundCollection::Instance->GetSfx(game::SoundId::TelephoneRinging);
        return ring && ring->source->IsPlaying();
    }
    // The call panel shows `text` while `clip` plays.
    static void ExpectCall(const std::string& text,
                           const std::shared_ptr<const engine::AudioClip>& clip) {
        EXPECT_TRUE(Canvas().callPnl->ActiveSelf());
        EXPECT_EQ(Canvas().callPnlDescription->text, text);
        EXPECT_EQ(Canvas().callPnlAudioSource->Clip(), clip);
        EXPECT_TRUE(Canvas().callPnlAudioSource->IsPlaying());
    }
    // Job `m`'s item as its house holds it.
    [[nodiscard]] static game::Item* HouseItem(int m) {
        return Registry().houseManager->GetHouseItem(Job(m).houseNum, Job(m).houseItemType);
    }
    // The location pointer shows and sits where the display puts `item` on the screen (within a
    // few pixels: the view may have settled a little since the pointer was placed).
    void ExpectPointerAt(const game::Item& item) {
        RunFrame();
        const engine::SceneObject& pointer = *Canvas().locationIconObj;
        ASSERT_TRUE(pointer.ActiveSelf());
        // Kept half its own size from the edges, so it shows whole.
        const glm::vec2 size = pointer.GetComponent<engine::RectTransform>()->SizeDelta();
        const glm::vec3 expected = game::CanvasManager::LocationIconPosition(
            Canvas().mainCam->WorldToScreenPoint(item.GetTransform().Position()),
            glm::ivec2(engine::Screen::SizeOf(engine_)), std::max(size.x, size.y) / 2);
        const glm::vec3 at = pointer.GetTransform().Position();
        EXPECT_NEAR(at.x, expected.x, 3.0f);
        EXPECT_NEAR(at.y, expected.y, 3.0f);
    }
    // Accepts the current job on the board, answers the briefing, and takes the job's item.
    void AcceptAndTake(int m) {
        TapRowButton(0);
        CloseComputer();
        Tap(Answer());
        game::Item* item = HouseItem(m);
        ASSERT_NE(item, nullptr);
        item->OnIntraction();
        RunFrame();
        Tap(Answer());
    }

    engine::AudioDevice device_{engine_, {engine::AudioDevice::Output::Silent, "", 32}};
    engine::Screen screen_;
    engine::EventSystem events_{engine_};
};

// The shipped jobs: at least six, paying more each time, over at least four houses and four
// kinds of item that the houses really hold, each with its house's picture, a title, both calls'
// texts and spoken clips.
TEST_F(RentAThugJobsTest, TheBoardsJobsPayMoreEachTimeForItemsTheirHousesHold) {
    LoadGame();
    const std::vector<RentAThugMission>& jobs = Board().rentAThugMissions;
    ASSERT_GE(jobs.size(), 6u);
    const auto* atlas = engine_.Systems().Get<engine::SpriteAtlas>();
    ASSERT_NE(atlas, nullptr);
    std::set<int> houses;
    std::set<game::HouseItemType> kinds;
    for (std::size_t m = 0; m < jobs.size(); ++m) {
        const RentAThugMission& job = jobs[m];
        SCOPED_TRACE(job.missionTitle);
        if (m > 0) {
            EXPECT_GT(job.missionPrice, jobs[m - 1].missionPrice);
        }
        EXPECT_FALSE(job.missionTitle.empty());
        EXPECT_NE(atlas->Find(job.houseSP), nullptr);
        EXPECT_FALSE(job.onMissionStartTxt.empty());
        EXPECT_FALSE(job.onItemPickTxt.empty());
        ASSERT_TRUE(job.onMissionStartClip && job.onItemPickCallClip);
        EXPECT_GT(job.onMissionStartClip->Length(), 1.0f);
        EXPECT_GT(job.onItemPickCallClip->Length(), 1.0f);
        EXPECT_NE(job.onMissionStartClip, job.onItemPickCallClip);
        Registry().houseManager->InstantiateHouseItemWithoutTriger(job.houseNum);
        EXPECT_NE(HouseItem(static_cast<int>(m)), nullptr) << "house " << job.houseNum;
        houses.insert(job.houseNum);
        kinds.insert(job.houseItemType);
    }
    EXPECT_GE(houses.size(), 4u);
    EXPECT_GE(kinds.size(), 4u);
}

// A new game lists every job; only the first row is styled as current and only it reacts: a
// press on another job's button (shown for the test) does nothing.
TEST_F(RentAThugJobsTest, AFreshGameListsEveryJobAndOnlyTheFirstIsCurrent) {
    LoadGame();
    OpenBoard();
    const RentAThugPnl& board = Board();
    ASSERT_EQ(board.iniItems.size(), board.rentAThugMissions.size());
    const auto& items = *Registry().itemsManager;
    for (std::size_t i = 0; i < board.iniItems.size(); ++i) {
        const RentAThugMissionItemHandler& row = Row(i);
        const RentAThugMission& job = Job(static_cast<int>(i));
        SCOPED_TRACE(job.missionTitle);
        const std::string item(game::HouseItemTypeName(job.houseItemType));
        EXPECT_EQ(row.missionNum, static_cast<int>(i));
        EXPECT_EQ(row.missionTitleTxt->text, job.missionTitle);
        EXPECT_EQ(row.houseNameTxt->text, item);
        EXPECT_EQ(row.missionPriceTxt->text, "$" + std::to_string(job.missionPrice));
        EXPECT_EQ(row.houseImg->sprite, job.houseSP);
        EXPECT_EQ(row.missionItemImg->sprite, items.GetSpriteWithName(item));
        EXPECT_EQ(row.thisBGImg->sprite == board.currentMissionSP, i == 0);
        EXPECT_EQ(row.claimAcceptBtn->Owner().ActiveSelf(), i == 0);
    }
    EXPECT_TRUE(Row(0).claimAcceptBtn->interactable);
    EXPECT_EQ(Row(0).claimAcceptBtnTxt->text, "Accept");
    EXPECT_EQ(Row(0).claimAcceptBtnImg->sprite, board.claimBtnSP);
    EXPECT_EQ(board.coinsTxt->text, "$" + std::to_string(Coins()));
    EXPECT_FALSE(board.allMissionsDoneObj->ActiveSelf());

    Row(1).claimAcceptBtn->Owner().SetActive(true);
    TapRowButton(1);
    EXPECT_FALSE(Row(1).isAccept);
    EXPECT_EQ(Row(1).claimAcceptBtnTxt->text, "Accept");
    EXPECT_EQ(Pref(RentAThugPnl::MissionStartedKey), 0);
    EXPECT_FALSE(Answer().ActiveSelf());
    EXPECT_FALSE(Canvas().locationIconObj->ActiveSelf());
}

// Accepting rings the briefing and points at the job's item; answering shows the briefing while
// its clip plays. Taking the item rings the second call and hides the pointer, and the board
// then offers the claim.
TEST_F(RentAThugJobsTest, AcceptingRingsTheBriefingAndTakingTheItemRingsAgainAndOpensTheClaim) {
    LoadGame();
    OpenBoard();
    TapRowButton(0);
    EXPECT_EQ(Pref(RentAThugPnl::MissionStartedKey), 1);
    EXPECT_EQ(Row(0).claimAcceptBtnTxt->text, "Claim");
    EXPECT_FALSE(Row(0).claimAcceptBtn->interactable) << "nothing to claim before the pick-up";
    EXPECT_TRUE(Answer().ActiveSelf());
    EXPECT_TRUE(Ringing());
    game::Item* item = HouseItem(0);
    ASSERT_NE(item, nullptr);
    ExpectPointerAt(*item);

    CloseComputer();
    Tap(Answer());
    EXPECT_FALSE(Answer().ActiveSelf());
    EXPECT_FALSE(Ringing());
    ExpectCall(Job(0).onMissionStartTxt, Job(0).onMissionStartClip);

    item->OnIntraction();
    RunFrame();
    EXPECT_FALSE(Canvas().locationIconObj->ActiveSelf());
    EXPECT_TRUE(Answer().ActiveSelf());
    EXPECT_TRUE(Ringing());
    Tap(Answer());
    ExpectCall(Job(0).onItemPickTxt, Job(0).onItemPickCallClip);

    OpenBoard();
    EXPECT_EQ(Row(0).claimAcceptBtnTxt->text, "Claim");
    EXPECT_TRUE(Row(0).claimAcceptBtn->interactable);
}

// The claim pays the reward at once; the coins burst from the price to the board's counter,
// which shows the new total when they land. The claimed row shows its mark and the next job
// becomes current; the board opened again lists the jobs from the next one on.
TEST_F(RentAThugJobsTest, ClaimingPaysAtOnceBurstsTheCoinsAndMakesTheNextJobCurrent) {
    LoadGame();
    OpenBoard();
    AcceptAndTake(0);
    OpenBoard();
    const int before = Coins();
    TapRowButton(0);

    EXPECT_EQ(Coins(), before + Job(0).missionPrice);
    EXPECT_EQ(Pref("Coins"), before + Job(0).missionPrice);
    EXPECT_EQ(Canvas().totalCoinsTxt->text, "$" + std::to_string(Coins()));
    EXPECT_EQ(Pref(RentAThugPnl::CurrentMissionKey), 1);
    EXPECT_EQ(Pref(RentAThugPnl::MissionStartedKey), 0);
    EXPECT_TRUE(Row(0).missionCompletedImg->Owner().ActiveSelf());
    EXPECT_FALSE(Row(0).claimAcceptBtn->interactable);
    EXPECT_EQ(Row(1).thisBGImg->sprite, Board().currentMissionSP);
    EXPECT_TRUE(Row(1).claimAcceptBtn->Owner().ActiveSelf());
    EXPECT_TRUE(Row(1).claimAcceptBtn->interactable);
    EXPECT_EQ(Row(1).claimAcceptBtnTxt->text, "Accept");

    const engine::ParticleBurst& burst = *Canvas().coinsPartilce;
    ASSERT_TRUE(burst.Owner().ActiveSelf());
    EXPECT_EQ(burst.attractorTarget.Get(), Board().coinsPos.Get());
    EXPECT_EQ(Board().coinsTxt->text, "$" + std::to_string(before)) << "until the coins land";
    for (int frame = 0; frame < 20 && burst.Owner().ActiveSelf(); ++frame) RunFrame();
    EXPECT_FALSE(burst.Owner().ActiveSelf());
    EXPECT_EQ(Board().coinsTxt->text, "$" + std::to_string(Coins()));

    // A second press on the claimed row pays nothing.
    Row(0).claimAcceptBtn->interactable = true;
    TapRowButton(0);
    EXPECT_EQ(Coins(), before + Job(0).missionPrice);

    CloseComputer();
    OpenBoard();
    ASSERT_EQ(Board().iniItems.size(), Board().rentAThugMissions.size() - 1);
    EXPECT_EQ(Row(0).missionNum, 1);
    EXPECT_EQ(Row(0).missionTitleTxt->text, Job(1).missionTitle);
}

// Claiming the last job leaves the board with no rows and says every job is done.
TEST_F(RentAThugJobsTest, TheLastJobClaimedLeavesTheBoardComplete) {
    LoadGame();
    const int last = static_cast<int>(Board().rentAThugMissions.size()) - 1;
    prefs_.SetInt(RentAThugPnl::CurrentMissionKey, last);
    OpenBoard();
    ASSERT_EQ(Board().iniItems.size(), 1u);
    AcceptAndTake(last);
    OpenBoard();
    TapRowButton(0);
    EXPECT_EQ(Pref(RentAThugPnl::CurrentMissionKey), last + 1);
    EXPECT_TRUE(Row(0).missionCompletedImg->Owner().ActiveSelf());

    CloseComputer();
    OpenBoard();
    EXPECT_TRUE(Board().iniItems.empty());
    EXPECT_TRUE(Board().allMissionsDoneObj->ActiveSelf());
}

// A game started with a job under way arms its item and the pointer again, without a call;
// the claim waits for a new pick-up, which rings the second call.
TEST_F(RentAThugJobsTest, ARestartWithAnAcceptedJobArmsItsItemAgainWithoutACall) {
    prefs_.SetInt(RentAThugPnl::CurrentMissionKey, 2);
    prefs_.SetInt(RentAThugPnl::MissionStartedKey, 1);
    LoadGame();
    game::Item* item = HouseItem(2);
    ASSERT_NE(item, nullptr) << "the job's house put its items out";
    ExpectPointerAt(*item);
    EXPECT_FALSE(Answer().ActiveSelf());
    EXPECT_FALSE(Ringing());

    OpenBoard();
    EXPECT_EQ(Row(0).missionNum, 2);
    EXPECT_EQ(Row(0).claimAcceptBtnTxt->text, "Claim");
    EXPECT_FALSE(Row(0).claimAcceptBtn->interactable);

    CloseComputer();
    GetOutOfTheCar();
    item->OnIntraction();  // a printer: carried in both hands
    RunFrame();
    EXPECT_TRUE(Answer().ActiveSelf());
    Tap(Answer());
    ExpectCall(Job(2).onItemPickTxt, Job(2).onItemPickCallClip);
    OpenBoard();
    EXPECT_TRUE(Row(0).claimAcceptBtn->interactable);
}

// A house asked a few times for an item it does not hold gives up: the job is logged with its
// house and stays on offer, and neither the coins nor the settings change.
TEST_F(RentAThugJobsTest, AJobWhoseItemIsGoneIsLoggedAndNotStarted) {
    LoadGame();
    Registry().houseManager->InstantiateHouseItemWithoutTriger(Job(0).houseNum);
    game::Item* taken = HouseItem(0);
    ASSERT_NE(taken, nullptr);
    taken->OnIntraction();
    RunFrame();
    ASSERT_EQ(HouseItem(0), nullptr);
    const int coins = Coins();

    OpenBoard();
    engine::LogCapture log;
    TapRowButton(0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Rent-a-thug job 0 (\"" + Job(0).missionTitle +
                                 "\"): house 1 has no " +
                                 std::string(game::HouseItemTypeName(Job(0).houseItemType))));
    EXPECT_EQ(Pref(RentAThugPnl::MissionStartedKey), 0);
    EXPECT_EQ(Pref(RentAThugPnl::CurrentMissionKey), 0);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Row(0).isAccept);
    EXPECT_EQ(Row(0).claimAcceptBtnTxt->text, "Accept");
    EXPECT_TRUE(Row(0).claimAcceptBtn->interactable);
    EXPECT_FALSE(Answer().ActiveSelf());
    EXPECT_FALSE(Canvas().locationIconObj->ActiveSelf());
}

// The missions' pointer task asks the game's own board for the current job's item.
TEST_F(RentAThugJobsTest, TheMissionsPointerTaskPointsAtTheCurrentJobsItem) {
    prefs_.SetInt(RentAThugPnl::CurrentMissionKey, 1);
    LoadGame();
    auto& task = engine_.Scenes()
                     .ActiveScene()
                     .CreateObject("pointAtTheJob")
                     .AddComponent<game::Task_LocationIconEnableForMissionItem>();
    task.StartRoutine(task.ExecuteTask());
    game::Item* item = HouseItem(1);
    ASSERT_NE(item, nullptr);
    ExpectPointerAt(*item);
}

}  // namespace
}  // namespace content::test
