/*
 * Plays one cut-scene as a routine that the caller waits on, swapping the background sound for the
 * scene and bringing music back afterwards.
 */
#include "game/missions/CutsceneHandler.h"

#include "engine/anim/TimelineDirector.h"
#include "engine/core/Log.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitForSeconds.h"
#include "game/audio/SoundCollection.h"

namespace game {

engine::Routine CutsceneHandler::PlayCutscene(engine::Ref<engine::SceneObject> cutscene) {
    if (!cutscene) co_return;
    if (SoundCollection::Instance) SoundCollection::Instance->StopAllBGs();
    cutscene->SetActive(true);
    const engine::Ref<engine::TimelineDirector> director =
        cutscene->GetComponent<engine::TimelineDirector>();
    if (director) {
        // A playback left over from an earlier run starts again from its beginning.
        director->Stop();
        director->Play();
        co_await engine::WaitForSeconds(director->Duration());
        // The wait spans many frames, so the director and the object are tested again before use.
        // A playback still running after its duration is cut off here.
        if (director && director->IsPlaying()) director->Stop();
    } else {
        engine::Log::Warning("The cutscene '{}' has no timeline director; it lasts one frame",
                             cutscene->Name());
        co_await engine::WaitForNextFrame();
    }
    if (cutscene) cutscene->SetActive(false);
    // Reached even if the object has gone meanwhile, so the game isn't left silent.
    SoundCollection::PlayMusic(SoundId::GamePlayDayBG);
}

}  // namespace game
