#include "content/SoundCatalogue.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFolder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/audio/SoundId.h"

namespace content {
namespace {

using game::SoundId;

enum class Kind {
    Effect,      // played once
    LoopEffect,  // an effect that rings until stopped
    Music,       // a background loop, faded in and out
};

struct Sound {
    std::string_view file;  // "<file>.wav" in the sound folder
    SoundId id;
    Kind kind;
    float volume;
    float minPitch;
    float maxPitch;
};

// Small pitch spreads keep sounds heard again and again from sounding mechanical; voices and
// tunes keep theirs so they do not go out of tune.
constexpr std::array kSounds{
    Sound{"click", SoundId::Click, Kind::Effect, 0.6f, 0.95f, 1.05f},
    Sound{"window_break", SoundId::WindowBreak, Kind::Effect, 0.9f, 0.92f, 1.08f},
    Sound{"wood_break", SoundId::WoodBreak, Kind::Effect, 0.9f, 0.92f, 1.08f},
    Sound{"pick_up", SoundId::PickObj, Kind::Effect, 0.7f, 0.95f, 1.05f},
    Sound{"phone_ring", SoundId::TelephoneRinging, Kind::LoopEffect, 0.8f, 1.0f, 1.0f},
    Sound{"door", SoundId::DoorOpen, Kind::Effect, 0.8f, 0.95f, 1.05f},
    Sound{"window_sash", SoundId::WindowRailing, Kind::Effect, 0.8f, 0.95f, 1.05f},
    Sound{"drawer", SoundId::DrawerOpen, Kind::Effect, 0.7f, 0.95f, 1.05f},
    Sound{"police_siren", SoundId::PoliceSciren, Kind::LoopEffect, 0.7f, 1.0f, 1.0f},
    Sound{"attack", SoundId::Attack, Kind::Effect, 0.8f, 0.9f, 1.1f},
    Sound{"jump", SoundId::Jump, Kind::Effect, 0.6f, 0.95f, 1.05f},
    Sound{"drop", SoundId::DropItem, Kind::Effect, 0.7f, 0.95f, 1.05f},
    Sound{"cash_register", SoundId::itemSell, Kind::Effect, 0.8f, 1.0f, 1.0f},
    Sound{"error", SoundId::errorSound, Kind::Effect, 0.6f, 1.0f, 1.0f},
    Sound{"voice_caught_male", SoundId::NPCsCaughtBoy, Kind::Effect, 1.0f, 0.97f, 1.03f},
    Sound{"voice_caught_female", SoundId::NPCsCaughtGirl, Kind::Effect, 1.0f, 0.97f, 1.03f},
    Sound{"voice_blocked_male", SoundId::malePathBlock, Kind::Effect, 1.0f, 0.97f, 1.03f},
    Sound{"voice_blocked_female", SoundId::femalePathBlock, Kind::Effect, 1.0f, 0.97f, 1.03f},
    Sound{"music_main_menu", SoundId::MainMenuBG, Kind::Music, 0.5f, 1.0f, 1.0f},
    Sound{"music_day", SoundId::GamePlayDayBG, Kind::Music, 0.45f, 1.0f, 1.0f},
    Sound{"music_night", SoundId::GamePlayNightBG, Kind::Music, 0.45f, 1.0f, 1.0f},
    Sound{"music_suspense", SoundId::GamePlaySuspenceBG, Kind::Music, 0.5f, 1.0f, 1.0f},
    Sound{"music_pawn_shop", SoundId::PawnShopBG, Kind::Music, 0.45f, 1.0f, 1.0f},
    Sound{"car_engine", SoundId::CarBG, Kind::Music, 0.6f, 1.0f, 1.0f},
};

// Beds cross over this way: the old one fades out while the next fades in.
constexpr float kMusicFadeInSeconds = 1.5f;
constexpr float kMusicFadeOutSeconds = 1.0f;

}  // namespace

void BuildSoundCollection(engine::Scene& scene) {
    // The catalogue of an earlier scene serves the run: reading every sound again only for the
    // copy to remove itself would slow the load down.
    if (game::SoundCollection::Instance) return;
    engine::SceneObject& root = scene.CreateObject("SoundCollection");
    auto& catalogue = root.AddComponent<game::SoundCollection>();
    for (const Sound& sound : kSounds) {
        std::shared_ptr<const engine::AudioClip> clip = engine::LoadGeneratedSound(sound.file);
        // LoadWav has logged which file and why.
        if (!clip) continue;

        engine::SceneObject& object =
            scene.CreateObject(std::string(sound.file), &root.GetTransform());
        auto& source = object.AddComponent<engine::AudioSource>();
        source.SetClip(std::move(clip));
        source.SetLoop(sound.kind != Kind::Effect);
        auto& sfx = object.AddComponent<game::PlaySfx>();
        sfx.source = &source;
        sfx.defaultVolume = sound.volume;
        sfx.minPitch = sound.minPitch;
        sfx.maxPitch = sound.maxPitch;
        sfx.playOnAwake = false;
        const bool music = sound.kind == Kind::Music;
        sfx.UseInFadeEffect = music;
        sfx.UseOutFadeEffect = music;
        sfx.fadeInTime = kMusicFadeInSeconds;
        sfx.fadeOutTime = kMusicFadeOutSeconds;

        (music ? catalogue.bgLoopSounds : catalogue.collection)
            .push_back(game::SoundItem{sound.id, {&sfx}});
    }
}

}  // namespace content
