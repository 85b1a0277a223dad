/*
 * Checks that the day-night clock raises its day or night event whenever the player changes place,
 * that the music follows, and that the time is saved as the scene is left. The fixture adds the
 * clock and four looping music beds to the driving world, with the clock's events wired both to
 * its own music methods and to plain counters. The tests start in the City, clear the counters
 * once things have settled, act, and compare the counts with the beds found playing. StartInCity
 * has to come first, as the clock exists only once the scene is built.
 */
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/GameTypes.h"
#include "game/missions/Task_CurrentMissionFailWithTrigger.h"
#include "game/time/LightingManager.h"
#include "game/world/HouseHandler.h"
#include "game/world/HouseInteriorTriggerHandler.h"
#include "tests/game/ui/DrivingFixture.h"

namespace game {
namespace {

// The driving world with the day-night clock, whose events play the day and night music as the
// game's scene has them, and a sound catalogue with the game's music beds. The saved game is
// new, so the clock starts at 19:00, at night.
class TimeOfDayEventsTest : public test::DrivingFixture {
protected:
    TimeOfDayEventsTest() {
        RegisterGameTypes(engine_.Types());
        // The earlier builder is copied before extras_ is replaced. Calling extras_ from inside
        // the new lambda would call the lambda itself without end.
        const auto world = extras_;
        extras_ = [this, world](engine::Scene& scene) {
            // The world goes first, because BuildClockAndMusic looks up the SingletonManager in
            // the scene.
            world(scene);
            BuildClockAndMusic(scene);
        };
        // Empty scenes under these names give the actions that leave the game something to load.
        engine_.Scenes().RegisterScene("MainMenu", [](engine::Scene&) {});
        engine_.Scenes().RegisterScene("GamePlay", [](engine::Scene&) {});
    }

    void BuildClockAndMusic(engine::Scene& scene) {
        clock_ = &scene.CreateObject("lightingManager").AddComponent<LightingManager>();
        // Slow enough that no test here sees the hour change.
        clock_->SpeedOfTime = 0.01f;
        clock_->OnDayStart.AddSceneListener(clock_, "PlayDayBG");
        clock_->OnNightStart.AddSceneListener(clock_, "PlayNightBG");
        // These listeners sit beside the ones that start the music, so the tests can tell an event
        // that was raised twice from music that merely plays.
        clock_->OnDayStart.AddListener([this] { ++dayEvents_; });
        clock_->OnNightStart.AddListener([this] { ++nightEvents_; });
        scene.FindObjectOfType<SingletonManager>()->lightingManager = clock_;

        // The beds are put together inside one lifecycle batch, so that playOnAwake, the clip and
        // the catalogue entries are filled in by the time it ends.
        engine_.GetLifecycle().BeginBatch();
        auto& catalogue = scene.CreateObject("SoundCollection").AddComponent<SoundCollection>();
        for (const SoundId id : {SoundId::GamePlayDayBG, SoundId::GamePlayNightBG,
                                 SoundId::PawnShopBG, SoundId::GamePlaySuspenceBG}) {
            engine::SceneObject& bed = scene.CreateObject("bed" + std::to_string(int(id)));
            auto& source = bed.AddComponent<engine::AudioSource>();
            // The clip loops, so a bed that was started is still playing whenever a test looks,
            // and silence means it was stopped or never started.
            source.SetClip(engine::AudioClip::FromSamples(
                bed.Name(), std::vector<std::int16_t>(10000, 1000), 1, 1000));
            source.SetLoop(true);
            auto& sfx = bed.AddComponent<PlaySfx>();
            sfx.source = &source;
            sfx.playOnAwake = false;
            // Each entry gets exactly one source, which Playing() relies on when it reads
            // source[0].
            catalogue.bgLoopSounds.push_back({id, {&sfx}});
        }
        engine_.GetLifecycle().EndBatch();
    }

    // The one music bed playing, or none.
    [[nodiscard]] std::vector<SoundId> Playing() const {
        // Returns a list rather than a single id, so that two beds playing at once fail the
        // comparison instead of one hiding the other.
        std::vector<SoundId> playing;
        for (const SoundItem& item : SoundCollection::Instance->bgLoopSounds) {
            if (item.source[0]->source->IsPlaying()) playing.push_back(item.soundId);
        }
        return playing;
    }
    void ResetCounts() { dayEvents_ = nightEvents_ = 0; }
    // The division is cut down to whole frames and one frame is added, so the run does not fall
    // short of the time asked for.
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds / kDelta) + 1); }

    static constexpr glm::vec3 kHouseAt{0.0f, 1.1f, -15.0f};

    LightingManager* clock_ = nullptr;
    int dayEvents_ = 0;
    int nightEvents_ = 0;
};

TEST_F(TimeOfDayEventsTest, TheSavedTimeIsSetOnTheFirstFrameWithItsEvent) {
    StartInCity();
    EXPECT_FLOAT_EQ(clock_->TimeOfDay, 19.0f) << "a new game starts at 19:00";
    EXPECT_EQ(clock_->CurrentTimeTxt, "19:00");
    EXPECT_EQ(dayEvents_, 0);
    // Arriving in the City and setting the clock each raise it.
    EXPECT_EQ(nightEvents_, 2);
    // Both events ask for the night music, yet it is the only bed playing.
    EXPECT_EQ(Playing(), std::vector<SoundId>{SoundId::GamePlayNightBG});
}

// One way of changing place, with what it should cause. "from" is where the player stands
// beforehand, "staged" marks the journeys that run behind the loading bar and take time, and "act"
// sets off the change.
struct CallSite {
    const char* name;
    PlayerDestination from;
    bool staged;
    std::function<void(GameManager&, CanvasManager&)> act;
    int events;     // leaving the City also gets the player out of the car, which raises one
    SoundId music;  // what plays after it, at night
};

// GoogleTest finds this by its name and argument type and uses it to print a failing parameter,
// which would otherwise appear as raw bytes.
void PrintTo(const CallSite& site, std::ostream* out) {
    *out << site.name;
}

class TimeOfDayCallSiteTest : public TimeOfDayEventsTest,
                              public testing::WithParamInterface<CallSite> {};

TEST_P(TimeOfDayCallSiteTest, RaisesTheEventOfTheTimeAndTheMusicFollows) {
    const CallSite& site = GetParam();
    withLoadingBar_ = site.staged;
    StartInCity();
    // StartInCity already leaves the player in the City, so only the pawn shop needs a journey
    // first.
    if (site.from == PlayerDestination::PawnShop) Manager().GotoPawnShop();
    RunSeconds(0.5f);
    // The half second before this lets the events of arriving go by, so that only those caused by
    // the action are counted.
    ResetCounts();
    site.act(Manager(), Canvas());
    // A staged journey is given its full duration and half a second more; a direct one has done
    // its work within 0.1 seconds.
    RunSeconds(site.staged ? GameManager::JourneyDuration + 0.5f : 0.1f);
    EXPECT_EQ(nightEvents_, site.events);
    EXPECT_EQ(dayEvents_, 0);
    EXPECT_EQ(Playing(), std::vector<SoundId>{site.music});
}

constexpr PlayerDestination City = PlayerDestination::City;
constexpr PlayerDestination PawnShop = PlayerDestination::PawnShop;

// Journeys from the City expect 2 events, one for getting out of the car and one for the journey.
// From the pawn shop the player is already out of the car, so there is 1, and SwitchToPlayer alone
// also gives 1.
INSTANTIATE_TEST_SUITE_P(
    Journeys, TimeOfDayCallSiteTest,
    testing::Values(
        CallSite{"Home", City, false, [](GameManager& m, CanvasManager&) { m.GotoPlayerHouse(); },
                 2, SoundId::GamePlayNightBG},
        CallSite{"PawnShop", City, false, [](GameManager& m, CanvasManager&) { m.GotoPawnShop(); },
                 2, SoundId::PawnShopBG},
        // From the pawn shop: the City's music, not the shop's.
        CallSite{"City", PawnShop, false, [](GameManager& m, CanvasManager&) { m.GotoCity(); }, 1,
                 SoundId::GamePlayNightBG},
        CallSite{"StagedHome", City, true,
                 [](GameManager& m, CanvasManager&) { m.GotoPlayerHouseOnPnlAction(); }, 2,
                 SoundId::GamePlayNightBG},
        CallSite{"StagedPawnShop", City, true,
                 [](GameManager& m, CanvasManager&) { m.GotoPawnShopOnPnlAction(); }, 2,
                 SoundId::PawnShopBG},
        CallSite{"StagedCity", PawnShop, true,
                 [](GameManager& m, CanvasManager&) { m.GotoCityOnPnlAction(); }, 1,
                 SoundId::GamePlayNightBG},
        CallSite{"LeavingTheCar", City, false,
                 [](GameManager&, CanvasManager& c) { c.SwitchToPlayer(); }, 1,
                 SoundId::GamePlayNightBG}),
    [](const testing::TestParamInfo<CallSite>& info) { return std::string(info.param.name); });

TEST_F(TimeOfDayEventsTest, LeavingAHouseGivesTheSuspenseUpForTheMusicOfTheTime) {
    StartInCity();
    Canvas().SwitchToPlayer();
    engine::Scene& scene = engine_.Scenes().ActiveScene();
    auto& house = scene.CreateObject("House").AddComponent<HouseHandler>();
    engine::SceneObject& volume = scene.CreateObject("InteriorVolume");
    volume.GetTransform().SetPosition(kHouseAt);
    auto& trigger = volume.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    // The box reaches 3 units from kHouseAt along z, so the later move of 10 units puts the player
    // well outside it.
    trigger.SetSize({6.0f, 3.0f, 6.0f});
    volume.AddComponent<HouseInteriorTriggerHandler>().currentHouse = &house;
    const auto moveTo = [this](const glm::vec3& at) {
        Player().GetTransform().SetPosition(at);
        // Setting the position only places the player; the frames let the trigger notice the entry
        // or exit.
        Run(2);
    };

    moveTo(kHouseAt);
    EXPECT_EQ(Playing(), std::vector<SoundId>{SoundId::GamePlaySuspenceBG});
    // Cleared after entering, so the single event counted below belongs to leaving.
    ResetCounts();
    moveTo(kHouseAt + glm::vec3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(nightEvents_, 1);
    EXPECT_EQ(Playing(), std::vector<SoundId>{SoundId::GamePlayNightBG});
}

TEST_F(TimeOfDayEventsTest, TheTimeIsSavedAsTheSceneIsLeft) {
    StartInCity();
    engine::Scene& scene = engine_.Scenes().ActiveScene();
    engine::SceneObject& panel = scene.CreateObject("loadCheckpointPnl");
    // The arrest path opens this panel and its button reloads the scene, so both are supplied
    // before any of the ways out is tried.
    Canvas().loadCheckpointPnl = &panel;
    Canvas().loadCheckpointBtn =
        &scene.CreateObject("loadCheckpointBtn").AddComponent<engine::Button>();
    // Reads the hour back from the save file on disk. A file that cannot be read gives -1, which
    // matches no hour used here, while a file without the entry makes at() throw.
    const auto savedTime = [this] {
        const auto text = engine::Files::ReadText(folder_.File("StorageData.json"));
        return text ? nlohmann::json::parse(*text).at("TimeOfDay").get<float>() : -1.0f;
    };
    const std::function<void()> leaves[] = {
        [this] { Canvas().GotoMainMenu(); },
        [this] {
            Canvas().OpenCheckPointPnlAfterArrested();
            Canvas().loadCheckpointBtn->onClick.Invoke();
        },
        // The mission-fail zone's reload, which its checkpoint button runs.
        [&scene] {
            scene.CreateObject("failZone")
                .AddComponent<Task_CurrentMissionFailWithTrigger>()
                .ReloadScene();
        },
    };
    // The hours are 3.25, 13.25 and 23.25: all within one day and all different, so a value left
    // by the previous way out cannot pass for a new save.
    float time = 3.25f;
    for (const auto& leave : leaves) {
        clock_->TimeOfDay = time;
        leave();
        // No frame runs between leaving and this check, so the save has to happen within the call
        // itself.
        EXPECT_FLOAT_EQ(savedTime(), time);
        time += 10.0f;
    }
}

}  // namespace
}  // namespace game
