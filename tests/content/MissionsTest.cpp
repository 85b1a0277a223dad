/*
 * Plays the story's missions and their tasks inside the real gameplay scene. LoadGame stores the
 * mission number, passes through the splash and enters the game; a test then either inspects the
 * shipped mission list or adds a task of its own and starts it with Begin. Player, canvas and
 * managers are reached through the SingletonManager of the scene that is loaded now, so they can
 * be used only after LoadGame. Taps go through the event system, and time moves only when a test
 * runs frames.
 */
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/TimelineDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/GameManager.h"
#include "game/frame/LoadingController.h"
#include "game/items/Item.h"
#include "game/items/PlayerInventory.h"
#include "game/missions/MissionHandler.h"
#include "game/missions/MissionManager.h"
#include "game/missions/Task_CallPickup.h"
#include "game/missions/Task_ControlPanelStatusChanger.h"
#include "game/missions/Task_CurrentMissionFailWithTrigger.h"
#include "game/missions/Task_OnToolEquipAction.h"
#include "game/missions/Task_PickupItem.h"
#include "game/missions/Task_ReachLocation.h"
#include "game/missions/Task_ScreenFade.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/tutorial/Task_ShowTutorialOnButton.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

using engine::LogLevel;
using game::SingletonManager;

// The gameplay scene as the game loads it from the main menu: after the splash, so the sound
// catalogue and the loading bar are there, with a silent audio device and a screen that takes
// taps through the event system.
class MissionsTest : public ContentFixture {
protected:
    // Past the story: no mission runs unless the test says so.
    static constexpr int kFreePlay = 1000;

    // The size set here is the one that taps and the pointer test are measured against.
    MissionsTest() {
        screen_.SetSize(1280, 720);
        engine_.Systems().Add(screen_);
    }

    // The mission number has to be stored before the gameplay scene loads, because the scene
    // starts from it: 0 begins the story, while the default leaves the tests free of running
    // missions. The closing frame gives the new scene its first update.
    void LoadGame(int currentMission = kFreePlay) {
        prefs_.SetInt("CurrentMission", currentMission);
        ASSERT_TRUE(engine_.Scenes().LoadSceneNow("Splash"));
        ASSERT_TRUE(engine_.Scenes().LoadSceneNow("GamePlay"));
        RunFrame();
    }
    // Looked up on each call and not kept, because reloading the gameplay scene replaces the
    // instance. The helpers below build on it for the same reason.
    [[nodiscard]] static SingletonManager& Registry() { return *SingletonManager::Instance; }
    [[nodiscard]] static game::CanvasManager& Canvas() { return *Registry().canvasManager; }
    [[nodiscard]] static game::FPSControllerNewInputs& Controller() {
        return *Registry().mainPlayer->fpsController;
    }

    // A tap at the middle of what `object` shows, through the event system.
    void Tap(const engine::SceneObject& object) {
        // The object needs a RectTransform. The tap goes to a place and not to the object, so
        // something lying on top could receive it instead.
        const glm::vec2 at = object.GetComponent<engine::RectTransform>()->WorldRect().Center();
        events_.PointerDown(engine::EventSystem::kScriptPointer, at);
        events_.PointerUp(engine::EventSystem::kScriptPointer, at);
    }

    template <class T>
    T& NewTask(const char* name, const glm::vec3& position = glm::vec3(0.0f)) {
        // A task made here is in no mission's list, so the mission runner does not start it; the
        // test does, or the task's trigger acts by itself. The object is put in place before the
        // component is added.
        engine::SceneObject& object = engine_.Scenes().ActiveScene().CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>();
    }
    // A trigger volume four metres wide around `object`'s place.
    static void Volume(engine::Component& on) {
        // The collider goes on the same object as the task and is marked as a trigger, so it
        // reports the player without blocking the way.
        auto& volume = on.Owner().AddComponent<engine::BoxCollider>();
        volume.SetIsTrigger(true);
        volume.SetSize(glm::vec3(4.0f));
    }
    // Starts the task's routine as the runner would; whether it still runs afterwards.
    bool Begin(game::MissionTask& task) {
        // The routine runs up to its first wait inside StartRoutine, so false means the task was
        // already over by then. The handle is overwritten, so Running speaks of the task begun
        // last.
        handle_ = task.StartRoutine(task.ExecuteTask());
        return Running();
    }
    [[nodiscard]] bool Running() { return engine_.Routines().IsRunning(handle_); }
    // Stands the player on foot at `position`, as the game's own travel does.
    void StandPlayerAt(const glm::vec3& position) {
        // PlacePlayer takes an object to stand on and not a position, so each call leaves one more
        // mark object in the scene.
        engine::SceneObject& mark = engine_.Scenes().ActiveScene().CreateObject("mark");
        mark.GetTransform().SetPosition(position);
        Registry().gameManager->PlacePlayer(&mark);
    }
    [[nodiscard]] static bool Ringing() {
        // Needs the sound collection that the splash brings in. A sound that is not found counts
        // as not ringing.
        const game::PlaySfx* ring =
            game::SoundCollection::Instance->GetSfx(game::SoundId::TelephoneRinging);
        return ring && ring->source->IsPlaying();
    }

    // The silent output lets sources play and finish on a machine without sound hardware, which
    // the ringing and voice checks rely on.
    engine::AudioDevice device_{engine_, {engine::AudioDevice::Output::Silent, "", 32}};
    engine::Screen screen_;
    engine::EventSystem events_{engine_};
    engine::RoutineHandle handle_;
};

// The story's list as shipped: every reference found, the first mission begun at the wheel, and
// every task type of both catalogues played somewhere in it, with one fail zone.
TEST_F(MissionsTest, TheStoryIsReadFromItsFileWithEveryReferenceFoundAndEveryTaskTypeUsed) {
    // Created before the load, because the warnings about references are logged while the scene is
    // being read.
    engine::LogCapture log;
    LoadGame(0);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "the reference is empty"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "matches nothing"));
    ASSERT_TRUE(Registry().missionManager);
    const game::MissionManager& manager = *Registry().missionManager;
    // A lower bound, so missions can be added without changing the test. It also keeps the index 0
    // below in range.
    ASSERT_GE(manager.missions.size(), 6u);
    EXPECT_TRUE(manager.missions[0].missionParentObj->ActiveSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Starting Task: Fade in"));

    std::set<std::string> used;
    for (const game::Mission& mission : manager.missions) {
        ASSERT_TRUE(mission.missionParentObj) << mission.missionName;
        for (const auto& task : mission.tasks) {
            ASSERT_TRUE(task) << mission.missionName;
            // typeid on the dereferenced task gives its actual class and not the base, and the
            // engine's type table turns that into the registered name. A type missing from the
            // table is skipped here and then fails in the list below if it is named there.
            if (const engine::TypeInfo* info = engine_.Types().Find(std::type_index(typeid(*task))))
                used.insert(info->name);
            // The cutscene is needed only where the flag is set, and the object it refers to must
            // carry a director that can play it.
            if (task->hasEndingCutscene) {
                ASSERT_TRUE(task->endCutscene) << task->taskName;
                EXPECT_NE(task->endCutscene->GetComponent<engine::TimelineDirector>(), nullptr);
            }
        }
    }
    // These are registered names, so their spelling has to match the registration exactly, odd
    // ones included. The check runs one way: a type used in a mission but absent from this list
    // does not fail.
    for (const char* type :
         {"Task_AutoGoHome", "Task_AutoGoPawnShop", "Task_BreakObject", "Task_CallPickup",
          "Task_CanvasStatusChange", "Task_ControlPanelStatusChanger", "Task_CurrentToolUnEquip",
          "Task_CutsceneStatusChanger", "Task_Delay", "Task_ObjectsStatusChanger",
          "Task_ObjectStatusChanger", "Task_HouseDoorLockStatusChanger", "Task_HouseStatusAutoSet",
          "Task_ItemPickWithoutInstantiate", "Task_LocationIconEnableForMissionItem",
          "Task_LocationIconStatus", "Task_OnToolEquipAction", "Task_PickupItem",
          "Task_PlayerPositionSet", "Task_ReachLocation", "Task_ScreenFade",
          "Task_SleepPnlCloseAction", "Task_TimeStatusChangeer",
          // The button lessons.
          "Task_ShowTutorialOnButton", "Task_WaitUntilButtonPressed", "Task_BreakWindowBtnTutorial",
          "Task_CrouchBtnTutorialEnable", "Task_GotoPawnShopBtnTutorial",
          "Task_GotoHomeOnPawnShopBtnTutorial", "Task_ShowTutorialOnPawnShopPnl",
          "Task_ShowTutorialOnSelectMissionPnl"}) {
        EXPECT_TRUE(used.contains(type)) << type;
    }
    // The fail zone is searched for in the scene and not in the missions' task lists, since it
    // acts through its trigger and not as a step that is played in turn.
    EXPECT_NE(
        engine_.Scenes().ActiveScene().FindObjectOfType<game::Task_CurrentMissionFailWithTrigger>(
            true),
        nullptr);
    // Every call says its words and has its voice.
    for (const auto* call :
         engine_.Scenes().ActiveScene().FindObjectsOfType<game::Task_CallPickup>(true)) {
        EXPECT_FALSE(call->description.empty()) << call->taskName;
        EXPECT_TRUE(call->clip) << call->taskName;
    }
}

// A new game's bag is empty and the tool shop's lesson sells the first lock pick: a call that
// speaks of one before then sends a newcomer looking for a tool they do not have.
TEST_F(MissionsTest, NoCallSpeaksOfALockPickBeforeTheToolShopSellsOne) {
    LoadGame(0);
    ASSERT_TRUE(Registry().missionManager);
    // Matches a whole word "pick" after one of the listed words, in any case. "Take your pick" and
    // "a lock pick" match; "pick up the phone" does not, as no listed word comes before it, nor
    // does "the pickup", where the word goes on.
    const std::regex lockPick(R"(\b(that|the|this|a|your|lock|simple) pick\b)", std::regex::icase);
    bool sold = false;
    for (const game::Mission& mission : Registry().missionManager->missions) {
        // The flag outlives the inner loop, so the order checked is that of the whole story:
        // missions in turn, and tasks in turn within them.
        for (const auto& task : mission.tasks) {
            // The lesson is recognised by the name of the button it points at. From that task on,
            // calls may mention a lock pick.
            if (const auto* lesson =
                    dynamic_cast<const game::Task_ShowTutorialOnButton*>(task.Get()))
                sold = sold || (lesson->btn && lesson->btn->Owner().Name() == "buyNowBtn");
            const auto* call = dynamic_cast<const game::Task_CallPickup*>(task.Get());
            if (call && !sold) {
                EXPECT_FALSE(std::regex_search(call->description, lockPick))
                    << call->taskName << ": " << call->description;
            }
        }
    }
    // Guards the test itself. If the button were renamed or the lesson dropped, the sale would go
    // unnoticed, and this line says so.
    EXPECT_TRUE(sold);
}

// The shipped pointer stays whole on the screen wherever its target lies: pinned to an edge or a
// corner, not mostly off it where a newcomer never sees it.
TEST_F(MissionsTest, ThePointerShowsWholeOnTheScreenForATargetOffItOrBehindThePlayer) {
    LoadGame();
    // Asserted together because the loop reads through both references.
    ASSERT_TRUE(Canvas().locationIconObj && Canvas().mainCam);
    const engine::Transform& eye = Canvas().mainCam->Owner().GetTransform();
    engine::SceneObject& target = engine_.Scenes().ActiveScene().CreateObject("target");
    const glm::vec2 screen = engine::Screen::SizeOf(engine_);
    const struct {
        const char* name;
        glm::vec3 offset;  // from the eye, along its right, up and forward axes
    } cases[] = {{"behind and below", {2.0f, -3.0f, -10.0f}},
                 {"behind and above", {-2.0f, 3.0f, -10.0f}},
                 {"far to the left ahead", {-40.0f, 0.0f, 5.0f}},
                 {"ahead and far up", {0.0f, 60.0f, 5.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds the world position from the camera's own axes, so the cases hold whichever way
        // the player faces. The offset (2, -3, -10) lies 2 to the right, 3 down and 10 behind.
        target.GetTransform().SetPosition(eye.Position() + eye.Right() * c.offset.x +
                                          eye.Up() * c.offset.y + eye.Forward() * c.offset.z);
        // Switched on again for each case after the target has moved; the frame that follows lets
        // the pointer take its place.
        Canvas().LocationIconStatus(true, &target);
        RunFrame();
        const engine::UiRect shown =
            Canvas().locationIconObj->GetComponent<engine::RectTransform>()->WorldRect();
        // An icon shrunk to nothing would pass the four edge checks below without being visible,
        // so its width is checked first.
        EXPECT_GT(shown.Size().x, 0.0f);
        EXPECT_GE(shown.min.x, 0.0f);
        EXPECT_GE(shown.min.y, 0.0f);
        EXPECT_LE(shown.max.x, screen.x);
        EXPECT_LE(shown.max.y, screen.y);
    }
}

TEST_F(MissionsTest, AMissionFileThatCannotBeUsedRefusesTheGameWithItsFileAndLine) {
    // The game's own content, but for a broken mission list.
    const engine::ContentFolder shipped = engine::ContentFolder::Current();
    const std::string content = folder_.File("content");
    // A real folder and not a link, because one file in it has to differ. Linking the whole folder
    // would make the write below land among the shipped files.
    std::filesystem::create_directories(content + "/missions");
    for (const auto& entry : std::filesystem::directory_iterator(shipped.Path())) {
        if (entry.path().filename() != "missions")
            std::filesystem::create_symlink(
                entry.path(), std::filesystem::path(content) / entry.path().filename());
    }
    // The other lists of the folder (the job board's) as they are.
    for (const auto& entry : std::filesystem::directory_iterator(shipped.PathOf("missions"))) {
        // Leaves the name free, so the broken list is written as a new file here and not through a
        // link to the shipped one.
        if (entry.path().filename() != "Missions.json")
            std::filesystem::create_symlink(entry.path(), std::filesystem::path(content) /
                                                              "missions" / entry.path().filename());
    }
    // The line breaks inside this text matter: "Nowhere" is on its third line, and the error is
    // expected to point to Missions.json:3. Reformatting the text means changing that number too.
    ASSERT_TRUE(engine::Files::WriteAtomic(content + "/missions/Missions.json", R"({"object": {
  "name": "MissionManager",
  "components": [{"MissionManager": {"missions": [{"tasks": ["Nowhere"]}]}}]}})"));
    engine::ContentFolder::SetCurrent(engine::ContentFolder::Locate(content).Value());
    const engine::Result<void> checked = engine_.Scenes().CheckContent();
    // The current folder is shared state, so it is put back before the first assertion. An ASSERT
    // that fails leaves the test at once, and later tests would otherwise read the broken copy.
    engine::ContentFolder::SetCurrent(shipped);
    ASSERT_FALSE(checked);
    EXPECT_NE(checked.Error().find("missions/Missions.json:3"), std::string::npos)
        << checked.Error();
    // The message must also quote the reference that was not found, as the line alone could hold
    // several.
    EXPECT_NE(checked.Error().find("no object of missions/Missions.json matches \"Nowhere\""),
              std::string::npos)
        << checked.Error();
}

TEST_F(MissionsTest, AnsweringACallStopsTheRingingAndShowsTheCallerWhileTheVoicePlays) {
    LoadGame();
    // 1000 samples on one channel at 1000 per second make the one second that the last wait of
    // this test is based on.
    const auto voice = engine::AudioClip::FromSamples(
        "voice", std::vector<std::int16_t>(1000, 1000), 1, 1000);  // one second
    auto& call = NewTask<game::Task_CallPickup>("call");
    call.clip = voice;
    call.description = "Uncle Vic: the job is on.";
    engine::SceneObject& answer = Canvas().pickCallButton->Owner();

    // No frame is run between Begin and the checks below, so the button, the phone and the ringing
    // must be there from the task's first step.
    ASSERT_TRUE(Begin(call));
    EXPECT_TRUE(answer.ActiveSelf());
    EXPECT_TRUE(Controller().cellPhone->ActiveSelf()) << "the phone is in the hand";
    EXPECT_TRUE(Ringing());
    EXPECT_FALSE(Canvas().callPnl->ActiveSelf());
    // Several frames without a tap show that the call does not answer itself or run out.
    for (int frame = 0; frame < 8; ++frame) RunFrame();
    EXPECT_TRUE(Running()) << "it rings until answered";
    EXPECT_TRUE(Ringing());

    // The tap falls inside a frame, as real input would. Two more frames give the task time to
    // notice it and finish.
    InNextFrame([&] { Tap(answer); });
    RunFrame();
    RunFrame();
    EXPECT_FALSE(Running()) << "over without waiting for the voice";
    EXPECT_TRUE(call.callPicked);
    EXPECT_FALSE(answer.ActiveSelf());
    EXPECT_FALSE(Controller().cellPhone->ActiveSelf());
    EXPECT_FALSE(Ringing());
    EXPECT_TRUE(Canvas().callPnl->ActiveSelf());
    EXPECT_EQ(Canvas().callPnlDescription->text, "Uncle Vic: the job is on.");
    EXPECT_EQ(Canvas().callPnlAudioSource->Clip(), voice);
    EXPECT_TRUE(Canvas().callPnlAudioSource->IsPlaying());
    // A listener left on the shared button would fire again when a later call is answered, so the
    // task has to remove its own.
    EXPECT_TRUE(Canvas().pickCallButton->onClick.RuntimeListeners().empty());

    // The voice lasts one second; the extra quarter leaves room for the frames in which its end is
    // noticed and the panel hidden.
    RunUntil(engine_.GetTime().ScaledTime() + 1.25);
    EXPECT_FALSE(Canvas().callPnl->ActiveSelf()) << "hidden once the voice has played";
}

TEST_F(MissionsTest, APlaceReachedBeforeItsTaskComesUpCompletesTheTaskAtOnce) {
    LoadGame();
    // The game starts at the wheel, and this trigger is meant to be reached by a player on foot.
    GetOutOfTheCar();
    const glm::vec3 place{-34.0f, 1.2f, -5.5f};
    auto& reach = NewTask<game::Task_ReachLocation>("reach", place);
    Volume(reach);
    // The volume exists for a frame before the player arrives, so the arrival is a real entry into
    // it.
    RunFrame();
    StandPlayerAt(place);
    RunFrame();
    RunFrame();
    // The task has not been started yet, so the flag was set by the trigger alone.
    ASSERT_TRUE(reach.isPlayerReached);
    // Moves the player 20 away from a volume that reaches 2 from its middle. If Begin still ends
    // at once, the task went by the remembered visit and not by where the player stands.
    StandPlayerAt(place + glm::vec3(0.0f, 0.0f, -20.0f));
    RunFrame();
    EXPECT_FALSE(Begin(reach)) << "done on its first frame";
}

TEST_F(MissionsTest, AnItemOnlyTheToolListHoldsIsPutOutAndTakingItEndsTheTask) {
    LoadGame();
    auto& pickup = NewTask<game::Task_PickupItem>("pickup");
    // The flashlight has its record in the tool list and none in the loot list, so the task has to
    // look there as well.
    pickup.houseItemType = game::HouseItemType::FlashLight;
    engine::SceneObject& spot = engine_.Scenes().ActiveScene().CreateObject("spot");
    // The log line checked below prints these coordinates with two decimals, so the two have to
    // change together.
    spot.GetTransform().SetPosition({-39.0f, 0.2f, -5.6f});
    pickup.placementTransform = &spot;
    engine::LogCapture log;
    ASSERT_TRUE(Begin(pickup));
    ASSERT_TRUE(pickup.instantiatedItem);
    game::Item& item = *pickup.instantiatedItem;
    ASSERT_TRUE(item.itemData);
    // Shows that the item was built from the tool's record and kept its kind.
    EXPECT_EQ(item.itemData->type, game::ItemType::toolType);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Instantiating item at: (-39.00, 0.20, -5.60)"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Moving to item: " + item.Owner().Name()));
    RunFrame();
    EXPECT_TRUE(Running());

    // Calls the interaction directly, without walking up to the item; the frame after it lets the
    // waiting task see that the item was taken.
    item.OnIntraction();
    RunFrame();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(pickup.isFinished);
    EXPECT_TRUE(Registry().mainPlayer->playerInventory->FindItemByName("FlashLight"));
}

TEST_F(MissionsTest, WhileDrivingTheControlsTaskShowsAndHidesOnlyTheCarControls) {
    LoadGame();
    ASSERT_EQ(Canvas().playerType, game::PlayerType::Car);
    // The two control sets are hidden in different ways: the on-foot panel by an alpha of 0, the
    // car panel by switching its object off. That is why the checks below read different things.
    const auto onFootHidden = [] {
        return Canvas().playerControlPnlCanvasGroup &&
               Canvas().playerControlPnlCanvasGroup->Alpha() == 0.0f;
    };
    ASSERT_TRUE(onFootHidden());
    // Hides first and shows second, so the second pass has to bring back what the first one took
    // away.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        auto& task = NewTask<game::Task_ControlPanelStatusChanger>("controls");
        task.PlayerControlls = shown;
        // The result is ignored because the effect has to be visible straight after the start,
        // whether or not the routine is still running.
        Begin(task);
        EXPECT_EQ(Canvas().carControlPnl->ActiveSelf(), shown);
        EXPECT_TRUE(onFootHidden());
        RunFrame();
    }
}

// The bag has one hook for equipping a tool, and beginning a task replaces what is in it. The
// first call reaches the older task; after the newer one begins, two calls give 1 and 2. Were the
// hooks added up, the older count would be 3.
TEST_F(MissionsTest, TheLatestToolEquipTaskOwnsTheBagsHook) {
    LoadGame();
    int first = 0;
    int second = 0;
    auto& older = NewTask<game::Task_OnToolEquipAction>("older");
    older.toolEquipEvent.AddListener([&] { ++first; });
    auto& newer = NewTask<game::Task_OnToolEquipAction>("newer");
    newer.toolEquipEvent.AddListener([&] { ++second; });
    game::PlayerInventory& bag = *Registry().mainPlayer->playerInventory;
    ASSERT_TRUE(Begin(older));
    bag.onEquipToolAction.Invoke();
    ASSERT_TRUE(Begin(newer));
    bag.onEquipToolAction.Invoke();
    bag.onEquipToolAction.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2) << "the hook stays installed after the task";
}

struct FailCase {
    const char* name;
    bool isFadeOut;
    // Seconds from the entry to the checkpoint panel, and the fade image's alpha then.
    double panelAfter;
    float alpha;

    friend void PrintTo(const FailCase& c, std::ostream* out) { *out << c.name; }
};

// Combines the gameplay fixture with the case table, so both kinds of failure run through the same
// steps and differ only in the delay and the fade.
class FailZone : public MissionsTest, public testing::WithParamInterface<FailCase> {};

TEST_P(FailZone, OpensTheCheckpointPanelWhoseButtonReloadsTheGameAndRestartsTheMission) {
    // Starts the story's first mission, because the end of the test checks that this same mission
    // begins again.
    LoadGame(0);
    GetOutOfTheCar();
    const glm::vec3 zone{-34.0f, 1.2f, -25.0f};
    // The zone is not started with Begin: the player's entry into its volume is what sets it off.
    // The fade flag is set before the player gets there.
    auto& fail = NewTask<game::Task_CurrentMissionFailWithTrigger>("failZone", zone);
    fail.isFadeOut = GetParam().isFadeOut;
    Volume(fail);
    RunFrame();

    engine::LogCapture log;
    StandPlayerAt(zone);
    const double entered = engine_.GetTime().ScaledTime();
    engine::SceneObject& panel = *Canvas().loadCheckpointPnl;
    while (!panel.ActiveSelf() && engine_.GetTime().ScaledTime() < entered + 3.0) RunFrame();
    // The loop gives up three seconds after the entry, so a panel that does not open fails here
    // instead of hanging the test.
    ASSERT_TRUE(panel.ActiveSelf());
    // The tolerance covers the size of a frame step: the fading case accepts up to 1.01 seconds
    // and the immediate one up to 0.51.
    EXPECT_NEAR(engine_.GetTime().ScaledTime() - entered, GetParam().panelAfter, 0.51);
    EXPECT_FLOAT_EQ(Canvas().fadeImg->color.a, GetParam().alpha);

    // Refers to the manager of the scene that is about to be replaced. The reference turns empty
    // once that manager is destroyed, which is how the loop below notices the reload.
    const engine::Ref<SingletonManager> failed = SingletonManager::Instance;
    InNextFrame([&] { Tap(Canvas().loadCheckpointBtn->Owner()); });
    RunFrame();
    EXPECT_FALSE(panel.ActiveSelf());
    // The loading controller comes from the splash and survives the reload, so this reference
    // stays usable while the scene beneath it changes.
    const game::LoadingController& loading = *game::LoadingController::Instance;
    EXPECT_TRUE(loading.loadingPnl->ActiveSelf());
    const double pressed = engine_.GetTime().ScaledTime();
    while (failed && engine_.GetTime().ScaledTime() < pressed + 5.0) RunFrame();
    ASSERT_FALSE(failed) << "the gameplay scene was loaded again";
    // The reload is due at half of the five-second bar. Anything from 1.74 to 3.26 seconds passes,
    // which leaves room for long frames.
    EXPECT_NEAR(engine_.GetTime().ScaledTime() - pressed, 2.5, 0.76) << "halfway through the bar";
    EXPECT_TRUE(loading.loadingPnl->ActiveSelf());

    // Drops what was logged up to the reload, so the messages checked below must come from the new
    // scene's next frame.
    log.Clear();
    RunFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Mission Start: 0"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Starting Task: Fade in"));
    // Registry is asked again here and gives the new scene's manager; the one the test began with
    // is gone.
    EXPECT_EQ(Registry().missionManager->missionHandler->CurrentTaskIndex(), 0);
    // The fallback of -1 tells a preference that was lost from one that still holds mission 0.
    EXPECT_EQ(prefs_.GetInt("CurrentMission", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailZone,
                         testing::Values(FailCase{"AtOnce", false, 0.0, 0.0f},
                                         FailCase{"AfterAFadeToBlack", true, 0.5, 1.0f}),
                         [](const testing::TestParamInfo<FailCase>& info) {
                             // The returned text becomes the last part of the test's name, so the
                             // case names may hold only letters, digits and underscores and must
                             // differ from each other.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace content::test
