#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/SoundId.h"
#include "game/audio/SoundItem.h"

namespace game {

class PlaySfx;

// The one catalogue of the game's sounds, kept for the whole run: the first created is the
// Instance and survives scene loads; a later copy removes its object at once. Short effects
// and music beds are looked up by id; starting a bed stops the others, so one plays at a time.
// Callers test Instance first and skip the sound when it is empty.
class SoundCollection : public engine::Component {
public:
    static inline engine::Ref<SoundCollection> Instance;

    std::vector<SoundItem> collection;
    std::vector<SoundItem> bgLoopSounds;

    // An effect for `id`, chosen at random among its item's sources, not yet playing; null when
    // no effect item has that id.
    [[nodiscard]] PlaySfx* GetSfx(SoundId id);
    // Stops every music bed (fading out, or at once with `instantStopOthers`) and returns one
    // for `id` for the caller to Play(true); null when no bed has that id.
    PlaySfx* PlayBG_SFX(SoundId id, bool instantStopOthers = false);
    // These silence at once, without fades.
    void StopAllBGs();
    void StopAllCollections();
    // The player's effect and music volumes, applied to every source of that list.
    void CollectionVolumeAssign(float vol);
    void BGVolumeAssign(float vol);

    // The two calls nearly every caller makes: play effect `id`, or start music bed `id`, when
    // the catalogue exists and has it; otherwise nothing happens.
    static void PlayEffect(SoundId id);
    static void PlayMusic(SoundId id);
    // The effect of the SoundId written by name ("Click"), for the listeners a scene file binds
    // to buttons that do not play their own; an unknown name is logged.
    void PlayEffectNamed(const std::string& soundId);

protected:
    void OnCreate() override;

private:
    [[nodiscard]] PlaySfx* Pick(const std::vector<SoundItem>& items, SoundId id) const;
    template <class Action>
    static void ForEachSource(const std::vector<SoundItem>& items, Action&& action);
};

}  // namespace game
