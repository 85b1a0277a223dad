/*
 * Answers sound requests by id with one playable source, and spreads volume changes and stops over
 * two separate lists, effects and music beds. The lookups only choose a source and hand it back;
 * the play helpers then start it, as an effect or as music. The static helpers go through the
 * shared instance and do nothing while it is empty.
 */
#include "game/audio/SoundCollection.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/audio/PlaySfx.h"
#include "game/frame/SingleInstance.h"

namespace game {

template <class Action>
void SoundCollection::ForEachSource(const std::vector<SoundItem>& items, Action&& action) {
    for (const SoundItem& item : items) {
        for (const engine::Ref<PlaySfx>& sfx : item.source) {
            if (sfx) action(*sfx);
        }
    }
}

void SoundCollection::OnCreate() {
    // A duplicate leaves here, before it pushes the stored levels to sources of its own.
    if (!SingleInstance::Keep(Instance, *this)) return;
    // The sliders store the levels; bring them back to the sources at every start of the game.
    CollectionVolumeAssign(PlaySfx::StoredLevel(GetEngine(), false));
    BGVolumeAssign(PlaySfx::StoredLevel(GetEngine(), true));
}

PlaySfx* SoundCollection::GetSfx(SoundId id) {
    return Pick(collection, id);
}

PlaySfx* SoundCollection::PlayBG_SFX(SoundId id, bool instantStopOthers) {
    // The stops run before the pick, so the requested bed is stopped as well, and an id without a
    // bed still ends the current music.
    ForEachSource(bgLoopSounds, [instantStopOthers](PlaySfx& sfx) {
        if (instantStopOthers) {
            sfx.InstantStop();
        } else {
            sfx.Stop();
        }
    });
    return Pick(bgLoopSounds, id);
}

void SoundCollection::StopAllBGs() {
    ForEachSource(bgLoopSounds, [](PlaySfx& sfx) { sfx.InstantStop(); });
}

void SoundCollection::StopAllCollections() {
    ForEachSource(collection, [](PlaySfx& sfx) { sfx.InstantStop(); });
}

void SoundCollection::CollectionVolumeAssign(float vol) {
    ForEachSource(collection, [vol](PlaySfx& sfx) { sfx.AssignVolume(vol); });
}

void SoundCollection::BGVolumeAssign(float vol) {
    ForEachSource(bgLoopSounds, [vol](PlaySfx& sfx) { sfx.AssignVolume(vol); });
}

PlaySfx* SoundCollection::Pick(const std::vector<SoundItem>& items, SoundId id) const {
    for (const SoundItem& item : items) {
        // The first item with the id decides: a second entry for the same id is never reached,
        // even if the first has no sources.
        if (item.soundId != id) continue;
        if (item.source.empty()) return nullptr;
        // The size acts as an excluded upper bound: three sources give index 0, 1 or 2.
        const int index = GetRandom().Range(0, static_cast<int>(item.source.size()));
        return item.source[static_cast<std::size_t>(index)].Get();
    }
    return nullptr;
}

void SoundCollection::PlayEffect(SoundId id) {
    if (SoundCollection* sounds = Instance.Get()) {
        if (PlaySfx* effect = sounds->GetSfx(id)) effect->Play(false);
    }
}

void SoundCollection::PlayEffectNamed(const std::string& soundId) {
    const engine::EnumInfo* ids = GetEngine().Types().FindEnum(typeid(SoundId));
    // An unregistered enum and an unknown name both give an empty optional, so the one test below
    // covers both.
    const std::optional<int> id = ids ? ids->ValueOf(soundId) : std::nullopt;
    if (!id) {
        engine::Log::Warning("There is no sound effect \"{}\"", soundId);
        return;
    }
    if (PlaySfx* effect = GetSfx(static_cast<SoundId>(*id))) effect->Play(false);
}

void SoundCollection::PlayMusic(SoundId id) {
    if (SoundCollection* sounds = Instance.Get()) {
        if (PlaySfx* music = sounds->PlayBG_SFX(id)) music->Play(true);
    }
}

}  // namespace game
