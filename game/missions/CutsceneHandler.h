#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"

namespace game {

// Plays the cut-scenes missions put before and after their tasks.
class CutsceneHandler {
public:
    // Ends at once for no object. Otherwise every background loop stops, the object is shown
    // and its timeline director plays from the start for its duration in seconds (without a
    // director: a warning, and one frame); then the object is hidden and the day loop starts as
    // music, whatever the time of day.
    static engine::Routine PlayCutscene(engine::Ref<engine::SceneObject> cutscene);
};

}  // namespace game
