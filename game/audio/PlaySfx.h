#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {
class Engine;
}

namespace game {

// One playable sound around an audio source: its own level, a random pitch range and optional
// fades in and out. The level heard is defaultVolume × BaseVolume, where BaseVolume is the
// player's volume setting for its kind; fades run to and from that level, so a moved slider
// also holds for faded music. Effects and music honour the "Sounds" and "Musics" settings: at 0
// they do not start.
class PlaySfx : public engine::Component {
public:
    static constexpr std::string_view SoundsKey = "Sounds";
    static constexpr std::string_view MusicsKey = "Musics";

    engine::Ref<engine::AudioSource> source;
    // The player's volume for this kind, last assigned through AssignVolume.
    float BaseVolume = 1.0f;
    // The effect's own full level.
    float defaultVolume = 1.0f;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    // Seconds from full level to silence and back; 0 or less means at once.
    float fadeOutTime = 1.0f;
    float fadeInTime = 1.0f;
    // Played as an effect each time the component is enabled.
    bool playOnAwake = true;
    bool UseInFadeEffect = false;
    bool UseOutFadeEffect = false;
    // The fade running now, in or out: starting either cancels the other.
    engine::RoutineHandle outCoro;

    // The stored "Musics" (music) or "Sounds" level, 1 when unset or without preferences.
    [[nodiscard]] static float StoredLevel(engine::Engine& engine, bool isMusic);

    // Starts the clip from its beginning at a fresh random pitch, fading in when asked to.
    // Does nothing while the player's level for this kind is 0 or less.
    void Play(bool isMusic);
    // Stops the clip, fading out first when asked to.
    void Stop();
    // Silences the clip at once, cancelling any fade.
    void InstantStop();
    // BaseVolume = `volume`; the source takes the new level at once.
    void AssignVolume(float volume);
    [[nodiscard]] float FullVolume() const { return defaultVolume * BaseVolume; }

protected:
    void OnEnable() override;

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    void StopFade();
    [[nodiscard]] float RandomPitch() const;
};

}  // namespace game
