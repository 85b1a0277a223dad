#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Collider;
}

namespace game {

// A mission-fail zone: a trigger volume that fails the running mission when the player walks
// in. The screen fades to black (with `isFadeOut`) and the checkpoint panel opens; its load
// button reloads the gameplay scene, which starts the mission again from its first task since
// its number was not advanced. Each entry runs this again. Not a mission task.
class Task_CurrentMissionFailWithTrigger : public engine::Component {
public:
    // Seconds of the fade to black.
    static constexpr float FadeDuration = 0.5f;

    bool isFadeOut = false;

    engine::Routine ExecuteTask();
    // Reloads the gameplay scene under the loading bar (at once without one).
    void ReloadScene();

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
