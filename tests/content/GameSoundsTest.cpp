/*
 * Triggers one game event after another and checks that the catalogue's sound for it starts. SetUp
 * loads the splash, then the game, and puts the player on foot; the single test then goes through
 * a table of cases, each with an action and the sound it should start. Before each action the
 * sounds are stopped and the expected one is checked to be silent, so a sound left over from an
 * earlier case cannot pass for a new one.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/input/Keyboard.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/PlayerLookup.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerAttack.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/ui/CanvasManager.h"
#include "game/world/BrokableWallsHandler.h"
#include "game/world/DoorHandler.h"
#include "game/world/InOutInteractable.h"
#include "game/world/WindowHandler.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

using game::SoundCollection;
using game::SoundId;

// The game as it runs: the splash makes the sound catalogue that lives on, then the City with
// the player on foot, a keyboard for the player's keys and a silent sound device.
class GameSoundsTest : public ContentFixture {
protected:
    void SetUp() override {
        keyboard_.Attach(engine_);
        engine_.Scenes().LoadSceneNow("Splash");
        RunFrame();
        engine_.Scenes().LoadSceneNow("GamePlay");
        RunFrame();
        GetOutOfTheCar();
        // The collection made by the splash must have outlived the change of scene, since
        // Playing() uses it without a check.
        ASSERT_TRUE(SoundCollection::Instance);
    }
    // The scenes go while the sound device and the keyboard are still there.
    void TearDown() override {
        engine_.Shutdown();
        keyboard_.Detach();
    }

    // Some effect of the catalogue's item for `id`, in either list, is playing.
    [[nodiscard]] static bool Playing(SoundId id) {
        const SoundCollection& sounds = *SoundCollection::Instance;
        for (const auto* list : {&sounds.collection, &sounds.bgLoopSounds}) {
            for (const game::SoundItem& item : *list) {
                if (item.soundId != id) continue;
                for (const auto& effect : item.source) {
                    // Each link is tested first, as an item may have an empty effect or an effect
                    // without a source.
                    if (effect && effect->source && effect->source->IsPlaying()) return true;
                }
            }
        }
        return false;
    }
    // A short step: the shortest effects are still playing after it.
    void Step() { engine_.RunFrame(0.05f); }

    template <class T>
    T& Found(const char* name) {
        // The ASSERT macros cannot be used in a function that returns a value, hence EXPECT below;
        // the name must belong to an object with a T on it.
        engine::SceneObject* object = engine_.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }

    engine::Keyboard keyboard_;
    // Built after the base class, whose engine it needs, and destroyed before the keyboard and
    // that engine.
    engine::AudioDevice audio_{engine_, {engine::AudioDevice::Output::Silent, "", 32}};
};

TEST_F(GameSoundsTest, EachEventPlaysItsSound) {
    game::DoorHandler& door = Found<game::DoorHandler>("Door1");
    game::WindowHandler& window = Found<game::WindowHandler>("Window1");
    // The houses' insides wait, hidden, for the player to come in.
    auto* board = engine_.FindObjectOfType<game::BrokableWallsHandler>(true);
    auto* drawer = engine_.FindObjectOfType<game::InOutInteractable>(true);
    ASSERT_TRUE(board && drawer);
    for (engine::SceneObject* inside : {&board->Owner(), &drawer->Owner()}) {
        // Switches on the object and every parent above it, because one inactive parent is enough
        // to keep it inactive in the scene.
        for (engine::Transform* at = &inside->GetTransform(); at; at = at->Parent()) {
            at->Owner().SetActive(true);
        }
    }
    game::PlayerScriptsContainer& player = *game::PlayerLookup::Player();
    struct Case {
        const char* event;
        std::function<void()> act;
        SoundId sound;
    };
    // The order counts: the window has to be struck before it is slid open as a broken one, and
    // the main menu comes last because loading it takes away the scene that door, window, board,
    // drawer and player belong to.
    const std::vector<Case> cases{
        {"an unlocked door is opened",
         [&] {
             door.isLocked = false;
             door.OnIntraction();
         },
         SoundId::DoorOpen},
        {"a window is struck", [&] { window.OnHit(); }, SoundId::WindowBreak},
        {"the broken window is slid open", [&] { window.OnIntraction(); }, SoundId::WindowRailing},
        {"a board is struck", [&] { board->OnHit(); }, SoundId::WoodBreak},
        {"a drawer is pulled", [&] { drawer->OnIntraction(); }, SoundId::DrawerOpen},
        {"the crowbar swings",
         [&] {
             player.playerAttack->PerformAttack();
             // Gives the swing 3 * 0.05 = 0.15 s to reach its sound before the check.
             for (int i = 0; i < 3; ++i) Step();
         },
         SoundId::Attack},
        {"the jump key",
         [&] {
             keyboard_.SetKey("space", true);
             Step();
         },
         SoundId::Jump},
        {"an item is grabbed", [&] { player.fpsController->TriggerGrabAnim(); }, SoundId::PickObj},
        {"a button of the display", [&] { game::CanvasManager::Current()->OpenInHandInventory(); },
         SoundId::Click},
        {"the main menu opens",
         [&] {
             engine_.Scenes().LoadSceneNow("MainMenu");
             Step();
         },
         SoundId::MainMenuBG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        SoundCollection::Instance->StopAllCollections();
        SoundCollection::Instance->StopAllBGs();
        // Releases the key held by the jump case, so that it is no longer down in the cases that
        // follow.
        keyboard_.SetKey("space", false);
        // Lets the stopped sounds and the released key take effect before the silence is checked.
        Step();
        ASSERT_FALSE(Playing(c.sound));
        c.act();
        EXPECT_TRUE(Playing(c.sound));
    }
}

}  // namespace
}  // namespace content::test
