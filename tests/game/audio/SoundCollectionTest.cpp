/*
 * Checks the sound catalogue: looking effects up by id, starting one music bed over another,
 * stopping and setting the volume of a whole list, and surviving a scene change. The tests build a
 * catalogue in the active scene, ask it for a sound, play what it hands back and read the audio
 * source behind it. A catalogue lookup and the Play that follows are separate steps, but asking
 * for a bed already acts on the beds that are playing. Time passes through Frames, a tenth of a
 * second a step.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "tests/game/audio/SoundFixture.h"

namespace game::test {
namespace {

// For volumes that come out of a multiplication or a fade step. Where a fade has ended, the tests
// compare exactly, since it must land on the target itself.
constexpr float kTolerance = 1e-5f;

// A catalogue with two effects (Click with three sources) and two faded music beds.
class SoundCollectionTest : public SoundFixture {
protected:
    // The batch stays open until both lists are filled, so the catalogue starts with its sounds in
    // place. NewSfx opens a batch of its own inside this one, so batches have to nest.
    SoundCollection& NewCatalogue(const std::string& name = "SoundCollection") {
        engine::Lifecycle& lifecycle = engine_.GetLifecycle();
        lifecycle.BeginBatch();
        engine::SceneObject& root = engine_.Scenes().ActiveScene().CreateObject(name);
        auto& catalogue = root.AddComponent<SoundCollection>();
        // The effects hang below the catalogue's object, which is why they come along when it
        // outlives its scene.
        engine::Transform* under = &root.GetTransform();
        catalogue.collection.push_back(
            {SoundId::Click,
             {&Effect("click1", under), &Effect("click2", under), &Effect("click3", under)}});
        catalogue.collection.push_back({SoundId::DoorOpen, {&Effect("door", under)}});
        catalogue.bgLoopSounds.push_back({SoundId::MainMenuBG, {&Bed("menu", under)}});
        catalogue.bgLoopSounds.push_back({SoundId::GamePlayDayBG, {&Bed("day", under)}});
        lifecycle.EndBatch();
        return catalogue;
    }
    PlaySfx& Effect(const std::string& name, engine::Transform* parent) {
        return NewSfx(
            name, false, [](PlaySfx&) {}, parent);
    }
    PlaySfx& Bed(const std::string& name, engine::Transform* parent) {
        return NewSfx(
            name, true,
            [](PlaySfx& s) {
                // A level other than 1 shows whether a list volume is multiplied with the sound's
                // own: 0.2 on the list must give 0.1.
                s.defaultVolume = 0.5f;
                s.UseInFadeEffect = true;
                s.UseOutFadeEffect = true;
            },
            parent);
    }
    // Finds a sound in whichever list holds it; the id must be in one of them. For a bed the
    // lookup also stops the other beds at once, so call it before starting them.
    PlaySfx& Only(SoundCollection& catalogue, SoundId id) {
        PlaySfx* sfx = catalogue.GetSfx(id);
        if (!sfx) sfx = catalogue.PlayBG_SFX(id, true);
        EXPECT_NE(sfx, nullptr);
        return *sfx;
    }
};

TEST_F(SoundCollectionTest, LookupIsByIdWithinItsOwnList) {
    SoundCollection& catalogue = NewCatalogue();
    EXPECT_EQ(catalogue.GetSfx(SoundId::DoorOpen), catalogue.collection[1].source[0].Get());
    EXPECT_EQ(catalogue.PlayBG_SFX(SoundId::GamePlayDayBG),
              catalogue.bgLoopSounds[1].source[0].Get());
    // Not in the list asked, or in none at all: nothing, and the caller skips the sound.
    EXPECT_EQ(catalogue.GetSfx(SoundId::MainMenuBG), nullptr);
    EXPECT_EQ(catalogue.PlayBG_SFX(SoundId::Click), nullptr);
    EXPECT_EQ(catalogue.GetSfx(SoundId::Loading), nullptr);

    // The first item with the id answers; one with no source left answers nothing.
    catalogue.collection.insert(catalogue.collection.begin(), SoundItem{SoundId::DoorOpen, {}});
    // The empty item put in front hides the filled one behind it: the search ends at the first
    // match.
    EXPECT_EQ(catalogue.GetSfx(SoundId::DoorOpen), nullptr);
    catalogue.collection.erase(catalogue.collection.begin());
    PlaySfx& door = *catalogue.GetSfx(SoundId::DoorOpen);
    engine_.Destroy(door.Owner());
    // The destruction takes effect with the frame. The item stays in the list, but its dead source
    // no longer counts.
    Frames(1);
    EXPECT_EQ(catalogue.GetSfx(SoundId::DoorOpen), nullptr);
    catalogue.CollectionVolumeAssign(0.5f);  // a destroyed source is passed over
}

TEST_F(SoundCollectionTest, SeveralSourcesArePickedAtRandomEachTime) {
    SoundCollection& catalogue = NewCatalogue();
    std::map<PlaySfx*, int> picks;
    for (int i = 0; i < 300; ++i) ++picks[catalogue.GetSfx(SoundId::Click)];
    ASSERT_EQ(picks.size(), 3u);
    for (const auto& [sfx, count] : picks) {
        // An even draw gives about 100 picks a source with a spread of about 8, so 60 lies far
        // below what chance explains.
        EXPECT_GT(count, 60) << sfx->Owner().Name();
        EXPECT_EQ(sfx->source->IsPlaying(), false) << "a lookup does not play";
    }
}

TEST_F(SoundCollectionTest, ReplayingThePlayingBedFadesInAgainFromSilence) {
    SoundCollection& catalogue = NewCatalogue();
    Frames(1);
    PlaySfx* menu = catalogue.PlayBG_SFX(SoundId::MainMenuBG);
    ASSERT_NE(menu, nullptr);
    menu->Play(true);
    // Two seconds, well past the ten fade steps of 0.05 that lead from silence to 0.5.
    Frames(20);
    ASSERT_EQ(menu->source->Volume(), 0.5f);
    ASSERT_GT(menu->source->Time(), 1.5);

    // Its fade-out starts...
    EXPECT_EQ(catalogue.PlayBG_SFX(SoundId::MainMenuBG), menu);
    EXPECT_TRUE(FadeRunning(*menu));
    // The first fade step is taken inside the call: 0.5 less 0.05.
    EXPECT_NEAR(menu->source->Volume(), 0.45f, kTolerance);
    // ...and the Play that follows cancels it, restarting the clip from silence.
    menu->Play(true);
    EXPECT_EQ(menu->source->Time(), 0.0);
    EXPECT_NEAR(menu->source->Volume(), 0.05f, kTolerance);
    // Also long enough for the cancelled fade-out to have stopped the clip, had it still been
    // running.
    Frames(30);
    EXPECT_TRUE(menu->source->IsPlaying());
    EXPECT_EQ(menu->source->Volume(), 0.5f);
}

TEST_F(SoundCollectionTest, StartingABedStopsTheOthers) {
    SoundCollection& catalogue = NewCatalogue();
    Frames(1);
    PlaySfx& menu = *catalogue.PlayBG_SFX(SoundId::MainMenuBG);
    menu.Play(true);
    Frames(20);

    // Through its fade-out...
    PlaySfx& day = *catalogue.PlayBG_SFX(SoundId::GamePlayDayBG);
    day.Play(true);
    // Halfway through the ten steps of the fade-out the old bed is still heard, only quieter.
    Frames(5);
    EXPECT_TRUE(menu.source->IsPlaying());
    EXPECT_LT(menu.source->Volume(), 0.5f);
    Frames(10);
    EXPECT_FALSE(menu.source->IsPlaying());
    EXPECT_TRUE(day.source->IsPlaying());

    // ...or at once.
    catalogue.PlayBG_SFX(SoundId::MainMenuBG, true)->Play(true);
    EXPECT_FALSE(day.source->IsPlaying());
    // An instant stop leaves the volume at the bed's own level, not at zero.
    EXPECT_EQ(day.source->Volume(), 0.5f);
}

TEST_F(SoundCollectionTest, StopAllSilencesItsListAtOnce) {
    SoundCollection& catalogue = NewCatalogue();
    Frames(1);
    PlaySfx& door = Only(catalogue, SoundId::DoorOpen);
    PlaySfx& day = Only(catalogue, SoundId::GamePlayDayBG);
    door.Play(false);
    day.Play(true);

    catalogue.StopAllBGs();
    EXPECT_FALSE(day.source->IsPlaying());
    // The beds have a fade-out switched on, and stopping the list must skip it.
    EXPECT_FALSE(FadeRunning(day));
    EXPECT_TRUE(door.source->IsPlaying());

    catalogue.StopAllCollections();
    EXPECT_FALSE(door.source->IsPlaying());
}

TEST_F(SoundCollectionTest, VolumeAssignReachesOnlyItsOwnList) {
    SoundCollection& catalogue = NewCatalogue();
    PlaySfx& door = Only(catalogue, SoundId::DoorOpen);
    PlaySfx& day = Only(catalogue, SoundId::GamePlayDayBG);

    catalogue.CollectionVolumeAssign(0.4f);
    for (const SoundItem& item : catalogue.collection) {
        for (const auto& sfx : item.source) {
            EXPECT_EQ(sfx->BaseVolume, 0.4f) << sfx->Owner().Name();
            // Effects keep a level of 1 of their own, so the list's volume arrives unchanged, also
            // at sources that have not been played.
            EXPECT_NEAR(sfx->source->Volume(), 0.4f, kTolerance) << sfx->Owner().Name();
        }
    }
    EXPECT_EQ(day.BaseVolume, 1.0f);
    EXPECT_EQ(day.source->Volume(), 0.5f);

    catalogue.BGVolumeAssign(0.5f);
    EXPECT_EQ(day.BaseVolume, 0.5f);
    // The bed's own 0.5 times the list's 0.5.
    EXPECT_NEAR(day.source->Volume(), 0.25f, kTolerance);
    EXPECT_EQ(door.BaseVolume, 0.4f);
}

TEST_F(SoundCollectionTest, StoredLevelsReachTheSourcesWhenTheGameStarts) {
    // Stored before the catalogue exists, because it takes its levels over as it starts; no frame
    // is run before they are read.
    prefs_.SetFloat("Sounds", 0.5f);
    prefs_.SetFloat("Musics", 0.2f);
    SoundCollection& catalogue = NewCatalogue();
    EXPECT_NEAR(Only(catalogue, SoundId::DoorOpen).source->Volume(), 0.5f, kTolerance);
    EXPECT_NEAR(Only(catalogue, SoundId::MainMenuBG).source->Volume(), 0.1f, kTolerance);
}

TEST_F(SoundCollectionTest, FirstCatalogueServesTheWholeRun) {
    engine_.Scenes().RegisterScene("Next", [](engine::Scene& scene) { scene.CreateObject("x"); });
    SoundCollection& first = NewCatalogue("first");
    EXPECT_EQ(SoundCollection::Instance.Get(), &first);

    SoundCollection& second = NewCatalogue("second");
    // A reference that turns false once the object is destroyed, so it can be asked after the
    // scene has gone.
    const engine::Ref<engine::SceneObject> secondObject = &second.Owner();
    EXPECT_FALSE(secondObject->ActiveSelf()) << "taken out at once";
    EXPECT_EQ(SoundCollection::Instance.Get(), &first);

    // Replaces the scene both catalogues were created in: the first is carried over, the second
    // goes with it.
    engine_.Scenes().LoadSceneNow("Next");
    EXPECT_FALSE(secondObject);
    ASSERT_TRUE(SoundCollection::Instance);
    EXPECT_EQ(SoundCollection::Instance.Get(), &first);
    // Its effects came along.
    PlaySfx* door = first.GetSfx(SoundId::DoorOpen);
    ASSERT_NE(door, nullptr);
    door->Play(false);
    EXPECT_TRUE(door->source->IsPlaying());

    engine_.Destroy(first.Owner());
    Frames(1);
    EXPECT_FALSE(SoundCollection::Instance) << "a destroyed catalogue counts as none";
}

}  // namespace
}  // namespace game::test
