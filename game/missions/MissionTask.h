#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"

namespace game {

// One scripted step of a mission, placed in the scene with its settings and listed in a
// mission's tasks. The runner plays its optional starting cut-scene, awaits ExecuteTask (the task
// is complete when that routine ends; it has no failure outcome), then its optional ending
// cut-scene. The routine runs nested in the runner's own, so it goes on while the task's object
// is inactive.
class MissionTask : public engine::Component {
public:
    // Written to the log when the task starts.
    std::string taskName;
    // The cut-scenes are played only when both the flag and the object are set.
    bool hasStartingCutscene = false;
    bool hasEndingCutscene = false;
    engine::Ref<engine::SceneObject> startCutscene;
    engine::Ref<engine::SceneObject> endCutscene;

    virtual engine::Routine ExecuteTask() = 0;
};

}  // namespace game
