/*
 * Builds the game's sound catalogue in a scene and checks its contents against a table of expected
 * sounds, then checks that it outlives a scene change. The table says for each sound which list it
 * belongs in and whether it loops. Two scene names share one builder, so loading them in turn
 * makes a second catalogue compete with the first. SoundCollection::Instance is the shared access
 * point through which both tests reach the catalogue.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/SoundCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "tests/game/audio/SoundFixture.h"

namespace game::test {
namespace {

// What the catalogue must say about one sound. The music flag also decides whether fades are
// expected, since only the background loops fade in and out.
struct Expected {
    bool music;  // in the background loops
    bool loops;
};

// Every sound the game triggers; Loading, femaleDying and maleDying are played by nothing.
const std::map<SoundId, Expected> kExpected = {
    {SoundId::Click, {false, false}},
    {SoundId::WindowBreak, {false, false}},
    {SoundId::WoodBreak, {false, false}},
    {SoundId::PickObj, {false, false}},
    {SoundId::TelephoneRinging, {false, true}},
    {SoundId::DoorOpen, {false, false}},
    {SoundId::WindowRailing, {false, false}},
    {SoundId::DrawerOpen, {false, false}},
    {SoundId::PoliceSciren, {false, true}},
    {SoundId::Attack, {false, false}},
    {SoundId::Jump, {false, false}},
    {SoundId::DropItem, {false, false}},
    {SoundId::itemSell, {false, false}},
    {SoundId::errorSound, {false, false}},
    {SoundId::NPCsCaughtBoy, {false, false}},
    {SoundId::NPCsCaughtGirl, {false, false}},
    {SoundId::malePathBlock, {false, false}},
    {SoundId::femalePathBlock, {false, false}},
    {SoundId::MainMenuBG, {true, true}},
    {SoundId::GamePlayDayBG, {true, true}},
    {SoundId::GamePlayNightBG, {true, true}},
    {SoundId::GamePlaySuspenceBG, {true, true}},
    {SoundId::PawnShopBG, {true, true}},
    {SoundId::CarBG, {true, true}},
};

class SoundCatalogueTest : public SoundFixture {
protected:
    SoundCatalogueTest() {
        // Both names use the same builder, so the second load tries to create a catalogue while
        // one already exists.
        engine_.Scenes().RegisterScene("First", content::BuildSoundCollection);
        engine_.Scenes().RegisterScene("Again", content::BuildSoundCollection);
    }
};

TEST_F(SoundCatalogueTest, EverySoundIsListedOnceInItsListReadyButSilent) {
    // The capture has to exist before the scene loads, or errors logged while the sounds are read
    // would go unnoticed.
    engine::LogCapture log;
    engine_.Scenes().LoadSceneNow("First");
    Frames(1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "every sound file reads";
    ASSERT_TRUE(SoundCollection::Instance);
    const SoundCollection& catalogue = *SoundCollection::Instance;

    std::map<SoundId, int> seen;
    for (const bool music : {false, true}) {
        for (const SoundItem& item : music ? catalogue.bgLoopSounds : catalogue.collection) {
            // Counted across both lists, so a sound placed in each of them shows up as 2.
            ++seen[item.soundId];
            const auto expected = kExpected.find(item.soundId);
            // This must end the test on failure, because the lines below dereference the entry.
            ASSERT_NE(expected, kExpected.end()) << static_cast<int>(item.soundId);
            EXPECT_EQ(music, expected->second.music) << static_cast<int>(item.soundId);
            // Also guards the access to the first element on the next line.
            ASSERT_EQ(item.source.size(), 1u);
            const PlaySfx& sfx = *item.source[0];
            ASSERT_TRUE(sfx.source);
            ASSERT_TRUE(sfx.source->Clip());
            EXPECT_GT(sfx.source->Clip()->Length(), 0.0);
            EXPECT_EQ(sfx.source->Loop(), expected->second.loops) << sfx.Owner().Name();
            // Loading a scene must not start anything. Sounds wait for an explicit Play.
            EXPECT_FALSE(sfx.source->IsPlaying()) << sfx.Owner().Name();
            EXPECT_FALSE(sfx.playOnAwake);
            EXPECT_EQ(sfx.UseInFadeEffect, music) << sfx.Owner().Name();
            EXPECT_EQ(sfx.UseOutFadeEffect, music) << sfx.Owner().Name();
            EXPECT_LE(sfx.minPitch, sfx.maxPitch);
            EXPECT_GT(sfx.defaultVolume, 0.0f);
        }
    }
    // Each id seen was found in the table, so equal sizes mean that none is missing. The counts
    // after it rule out duplicates.
    EXPECT_EQ(seen.size(), kExpected.size());
    for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << static_cast<int>(id);
}

TEST_F(SoundCatalogueTest, ALaterSceneKeepsTheFirstCatalogue) {
    engine_.Scenes().LoadSceneNow("First");
    // The plain pointer is kept only to compare identity after the second load.
    const SoundCollection* first = SoundCollection::Instance.Get();
    ASSERT_NE(first, nullptr);

    engine_.Scenes().LoadSceneNow("Again");
    Frames(1);
    EXPECT_EQ(SoundCollection::Instance.Get(), first);
    // The surviving catalogue lives outside the active scene, and the copy built by the second
    // scene must be gone from it.
    EXPECT_EQ(engine_.Scenes().ActiveScene().FindObjectOfType<SoundCollection>(), nullptr);

    PlaySfx* music = SoundCollection::Instance->PlayBG_SFX(SoundId::MainMenuBG);
    ASSERT_NE(music, nullptr);
    music->Play(true);
    // Three seconds give the fade-in time to finish. This shows that the kept players still
    // advance after the scene they came from was replaced.
    Frames(30);
    EXPECT_TRUE(music->source->IsPlaying());
    // The fade ends exactly on its target, which equals defaultVolume as long as the player's
    // BaseVolume is 1.
    EXPECT_EQ(music->source->Volume(), music->defaultVolume);
}

}  // namespace
}  // namespace game::test
